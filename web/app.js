// The page: reads the controls into one options record, asks the kit module
// (the same C++ as the command line, compiled to WebAssembly) for the pages,
// paints the selected one on a canvas as a preview and offers them as downloads.
//
// The page's scripts are classic scripts, not modules (a browser refuses
// modules to a page opened from disk), run in the order index.html names
// them; they share the page's globals, each declared once in one of them:
//   texts.js      the page's texts in seven languages; the page's language
//   fields.js     the options record; each field read through the module
//   preview.js    the preview painted on its canvas; the tabs
//   worker.js     the pages built here or in the kit's worker; the star file
//   downloads.js  the downloads
//   towns.js      the place: the browser's time zones, longitude, zone, towns
//   app.js        the page's state, its controls wired up, its start
// The instrument view's scripts (instrument_texts.js, instrument_drawing.js,
// instrument.js) come with the whole module.
//
// Adding an option of the kit: a control in index.html, its field in
// readOptions() (fields.js), and the same field in WebKitOptions
// (web_options.h), which kitOptions() copies into KitOptions and
// webKitOptions() gives its default.
"use strict";

// Countries whose printers are loaded with US Letter (the Americas that kept
// the US sizes, and the Philippines); every other country uses A4.
const LETTER_COUNTRIES = new Set(["US", "CA", "MX", "PH", "PR", "GU", "VI", "AS", "MP", "UM",
                                  "CL", "CO", "VE", "CR", "GT", "SV", "NI", "PA", "BZ", "DO"]);

// The paper of the browser's region: the country of the first of its
// languages that names one ("en-US", "de-CH", "es-419"); A4 when none does.
function browserPaper() {
  for (const tag of browserLanguages()) {
    let region;
    try {
      region = new Intl.Locale(String(tag)).region;
    } catch {
      continue;
    }
    if (region) return LETTER_COUNTRIES.has(region.toUpperCase()) ? "letter" : "a4";
  }
  return "a4";
}

// What a newcomer's kit is on the web: the revised layout with its guide, in
// the page's language, on the paper of the browser's region, over the kit's
// defaults (the module's kitDefaults(), the command line's). The classic kit,
// the command line's default, is one click away.
const WEB_DEFAULTS = { layout: "revised", language: pageLanguage, paper: browserPaper() };
const byId = (id) => document.getElementById(id);

const ui = {
  form: byId("options"),
  latitude: byId("latitude"),
  slider: byId("latitude-slider"),
  latitudeNote: byId("latitude-note"),
  place: byId("place"),
  placeSuggestions: byId("place-suggestions"),
  placeNote: byId("place-note"),
  longitude: byId("longitude"),
  longitudeNote: byId("longitude-note"),
  zone: byId("zone"),
  zoneNote: byId("zone-note"),
  hemisphere: byId("hemisphere"),
  hemisphereSaid: byId("hemisphere-said"),
  version: byId("version"),
  footer: byId("footer"),
  language: byId("language"),
  papers: byId("paper-choices"),
  layouts: byId("layout-choices"),
  retes: byId("rete-choices"),
  minWidth: byId("min-width"),
  kerf: byId("kerf"),
  kerfNote: byId("kerf-note"),
  minWidthNote: byId("min-width-note"),
  guide: byId("guide"),
  guideNote: byId("guide-note"),
  footerNote: byId("footer-note"),
  year: byId("year"),
  yearNote: byId("year-note"),
  customPaper: byId("custom-paper"),
  diameter: byId("diameter"),
  sheetNote: byId("sheet-note"),
  catalogue: byId("catalogue"),
  starsNote: byId("stars-note"),
  tabs: byId("tabs"),
  panel: byId("preview-panel"),
  preview: byId("preview-image"),
  caption: byId("preview-caption"),
  downloadKit: byId("download-kit"),
  classicKit: byId("classic-kit"),
  kitSummary: byId("kit-summary"),
  downloadOneFile: byId("download-one-file"),
  pageDownloads: byId("page-downloads"),
  loadError: byId("load-error"),
};

const NO_BYTES = new Uint8Array(0);

const state = {
  kit: null, // the preview module until the whole module is ready, then the whole one
  whole: false, // the whole module, with the pages' writers and the instrument's sky, is ready
  defaults: null, // the kit's defaults, the command line's, as the module gives them (kitDefaults)
  latitude: null, // the adjusted latitude the plate is drawn for; null while the field holds no latitude
  south: false, // the southern kit
  footerValid: true,
  sheetValid: true, // the paper of one's own size and the diameter taken, and the parts fit the paper
  // The place, as --place, --longitude and --zone give it.
  gazetteer: null, // the towns of places.js, read by the module (WebGazetteer); null until the town field is used
  gazetteerLoad: null, // the promise of it
  place: null, // the town taken: { typeAs, name as the pages print it, latitude }; null for none
  placeValid: true, // false while the town field holds a name not (yet) taken
  longitude: NaN, // degrees, east positive; NaN for none
  longitudeValid: true,
  zone: "", // as typed: an IANA name or an offset; "" for none
  zoneValid: true,
  // Set by their fields (the defaults where a field is held or refused):
  year: 0, // the calendar's year as --year takes it; 0 for none (the decade's mean)
  yearValid: true,
  minWidth: null, // mm, as --min-width takes it
  minWidthValid: true,
  kerf: null, // mm, as --kerf takes it
  kerfValid: true,
  catalogue: NO_BYTES, // the bytes of the chosen catalogue file
  catalogueName: "",
  catalogueReads: 0, // catalogue files taken so far: the catalogue's identity
  catalogueReading: 0, // catalogue files chosen so far (the last one is taken)
  // The chosen file decoded by this thread's module (a WebCatalogue), made
  // when first needed here (the kit's worker holds its own); null for none.
  starCatalogue: null,
  catalogueProblem: "", // why the chosen catalogue file cannot be used, as --stars says it; "" when it can
  tab: "tq_mater",
  stems: [], // the pages of the kit for the options, in the order they are written
  guideChosen: false, // the guide box as the user left it (the revised layout checks it and holds it)
  language: "", // the language chosen, "" for the classic texts (shown as English under the revised layout)
  preview: null, // what the previewed page draws (drawKitPreview), painted again when the canvas changes size
  previewStem: "", // the page it shows
  previewOptions: null, // the options it was drawn for
  previewKey: "",
  drawings: 0, // pages previewed so far: the preview's identity
  paintings: 0, // pictures painted on the canvas so far (a large one is painted in slices)
  inputStart: null,
  timings: { firstPreview: null, redraws: [] },
};

function onInput(handler) {
  return (event) => {
    state.inputStart = performance.now();
    handler(event);
    drawPreview();
  };
}

function wireControls() {
  ui.latitude.addEventListener("input", onInput(readLatitudeField));
  ui.place.addEventListener("focus", () => loadGazetteer());
  ui.place.addEventListener("input", onInput(() => {
    loadGazetteer();
    onPlaceTyped();
  }));
  // Enter, or leaving the field other than for its list, looks the name up.
  ui.place.addEventListener("keydown", (event) => {
    if (event.key === "Enter") lookUpPlace();
    if (event.key === "ArrowDown") ui.placeSuggestions.querySelector("button")?.focus();
  });
  ui.place.addEventListener("blur", (event) => {
    if (!ui.placeSuggestions.contains(event.relatedTarget)) lookUpPlace();
  });
  ui.placeSuggestions.addEventListener("keydown", (event) => {
    const buttons = [...ui.placeSuggestions.querySelectorAll("button")];
    const at = buttons.indexOf(document.activeElement);
    if (event.key === "ArrowDown" && at + 1 < buttons.length) buttons[at + 1].focus();
    else if (event.key === "ArrowUp") (at > 0 ? buttons[at - 1] : ui.place).focus();
    else return;
    event.preventDefault();
  });
  ui.longitude.addEventListener("input", onInput(readLongitudeField));
  ui.zone.addEventListener("input", onInput(readZoneField));
  ui.slider.addEventListener("input", onInput(() => {
    ui.latitude.value = latitudeFieldText(Number(ui.slider.value).toFixed(1));
    readLatitudeField();
  }));
  ui.footer.addEventListener("input", onInput(readFooterField));
  ui.year.addEventListener("input", onInput(readYearField));
  ui.minWidth.addEventListener("input", onInput(readMinWidthField));
  ui.kerf.addEventListener("input", onInput(readKerfField));
  for (const radio of ui.form.elements.rete) radio.addEventListener("change", onInput(readMinWidthField));
  ui.tabs.addEventListener("keydown", onTabKey);
  // Options that may change which pages the kit has.
  const pagesChanged = onInput(() => {
    showGuide();
    showLanguage();
    readYearField();
    readSheetField();
    buildTabsAndButtons();
    readFooterField();
    showKitSummary();
  });
  ui.language.addEventListener("change", (event) => {
    state.language = ui.language.value;
    pagesChanged(event);
  });
  ui.classicKit.addEventListener("click", (event) => {
    chooseKit();
    pagesChanged(event);
  });
  ui.customPaper.addEventListener("input", pagesChanged);
  ui.diameter.addEventListener("input", pagesChanged);
  for (const radio of ui.form.elements.paper) radio.addEventListener("change", pagesChanged);
  for (const radio of ui.form.elements.layout) radio.addEventListener("change", pagesChanged);
  ui.guide.addEventListener("change", (event) => {
    state.guideChosen = ui.guide.checked;
    pagesChanged(event);
  });
  for (const radio of ui.form.elements.format) radio.addEventListener("change", () => {
    showCutterChoices();
    updateDownloads();
  });
  showCutterChoices();
  ui.form.elements.twilight.addEventListener("change", onInput(() => {}));
  ui.form.elements.laser.addEventListener("change", showCutterChoices);
  for (const radio of ui.form.elements.stars) radio.addEventListener("change", onInput(showCatalogueProblem));
  ui.catalogue.addEventListener("change", readCatalogueFile);
  // The canvas is painted again, sharp, when its size on the screen changes.
  new ResizeObserver(() => paintPreview()).observe(ui.preview);
  ui.form.addEventListener("submit", (event) => event.preventDefault());
  ui.downloadKit.addEventListener("click", downloadKit);
  ui.downloadOneFile.addEventListener("click", downloadOneFile);
}

async function start() {
  showPageTexts();
  try {
    state.kit = await createKitPreviewModule();
  } catch (error) {
    showLoadError(error);
    return;
  }
  state.defaults = state.kit.kitDefaults();
  showKitDefaults();
  buildOptionControls();
  ui.version.textContent = texts.version(state.kit.programVersion());
  showGuide();
  showLanguage();
  buildTabsAndButtons();
  wireControls();
  readLatitudeField();
  readLongitudeField();
  readZoneField();
  readYearField();
  showKitSummary();
  readMinWidthField();
  readSheetField();
  selectTab(state.tab, false);
  // The whole module, once the first preview is on the screen.
  requestAnimationFrame(() => setTimeout(loadWholeKit, 0));
}

function showLoadError(error) {
  ui.loadError.textContent = texts.loadFailed + error;
  ui.loadError.hidden = false;
}

// The whole module: the preview module's code with the pages' writers, the
// union of outlines (the cut-out rete) and the instrument's sky, loaded with
// the instrument view's scripts by script elements, which work served and
// opened from disk alike; the page swaps to it when both are ready and
// enables the downloads and the instrument view. Both modules draw the same
// previews, but for the cut-out rete, which only the whole module draws.
function loadWholeKit() {
  const instrument = ["instrument_texts.js", "instrument_drawing.js", "instrument.js"].map(loadScript);
  Promise.all([loadScript("kit_module.js").then(() => createKitModule()), ...instrument])
    .then(([kit]) => useWholeKit(kit), showLoadError);
}

// A script of the page, loaded by a script element; rejects with its name.
function loadScript(name) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = name;
    script.onload = resolve;
    script.onerror = () => reject(name);
    document.head.append(script);
  });
}

function useWholeKit(kit) {
  // The own catalogue as the preview module decoded it: decoded again by the
  // whole module when next drawn.
  state.starCatalogue?.delete();
  state.starCatalogue = null;
  state.kit = kit;
  state.whole = true;
  // The instrument view, loaded with the whole module: its sky is the whole module's.
  instrumentView.init(byId("instrument"), {
    language: pageLanguage,
    get kit() {
      return state.kit;
    },
    readOptions,
    optionsValid,
    latitude: () => (state.south ? -state.latitude : state.latitude),
    south: () => state.south,
    catalogueBytes: () => state.catalogue,
    withOwnCatalogue,
  });
  updateDownloads();
  drawPreview();
  // For scripts driving the page (the browser tests and the benchmark).
  window.tessarindolPage = {
    buildPage: (stem, options) => buildPage(stem, { ...readOptions(), ...options }),
    readOptions,
    // The previewed page as the SVG writer makes it for the same options.
    previewText: () =>
      state.previewOptions === null ? "" : new TextDecoder().decode(buildPage(state.previewStem, state.previewOptions).bytes),
    timings: state.timings,
    // A zone's [offset in minutes, summer time] at an instant (milliseconds), as the pages get it.
    zoneState: (zone, instant) => zoneStateFunction(zone)?.(instant) ?? null,
  };
  document.documentElement.dataset.ready = "true";
  // The worker, from the whole module.
  (window.requestIdleCallback ?? setTimeout)(startKitWorker);
}

start();
