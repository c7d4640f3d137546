// The page: reads the controls into one options record, asks the kit module
// (the same C++ as the command line, compiled to WebAssembly) for the pages,
// paints the selected one on a canvas as a preview and offers them as downloads.
//
// Adding an option of the kit: a control in index.html, its field in
// readOptions() below, and the same field in WebKitOptions (kit_module.cpp),
// which copies it into KitOptions.
"use strict";

// Texts of the page, by language; the page takes the first of the browser's
// languages it has. Every kit language gets its entry here.
const TEXTS = {
  en: {
    pages: { tq_mater: "Mater front (plate)", tq_rete: "Rete", tq_materb: "Mater back", tq_guide: "Guide", tq_rules: "Rule strips" },
    plateFor: (latitude) => `Plate for ${latitude}`,
    drawnFor: (latitude) => `Drawn for ${latitude}`,
    sameAtEveryLatitude: "The same at every latitude",
    wholeKit: (format, count) =>
      `The whole kit (ZIP of ${COUNT_WORDS[count] ?? count} ${format.toUpperCase()} pages)`,
    classicTexts: "Classic (German, English and Latin)",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8.5 × 11 in)" },
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 in)" },
    sheet: (n) => `Sheet ${n}`,
    sheetNote: "Empty: the paper above and the kit's own size (198.5 mm). The parts go on as many sheets as they need.",
    layouts: { classic: "Classic", revised: "Revised: upright texts, pierce marks, sighting vanes" },
    guideAlways: "The revised layout always comes with the guide page.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Choose a catalogue file to draw its stars.",
    catalogueRead: (name) => `Stars from ${name}.`,
    refused: "Nothing is drawn while a field holds what the kit cannot take; its note says why.",
    hemispheres: { north: "Northern hemisphere", south: "Southern hemisphere" },
    version: (version) => `Version ${version}`,
    loadFailed: "The kit could not be loaded in this browser: ",
    footerText: "The footer",
    yearMean: "Empty: the mean calendar of 2024–2031, the examples of 2029.",
    yearClassic: "The classic layout keeps its calendar; a year is drawn by the revised layout.",
    placesLoading: "Loading the list of towns …",
    placesFailed: "The list of towns could not be loaded: give the latitude, longitude and time zone by hand.",
    placeUnresolved: "Pick a town from the list, or press Enter to look the name up.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; taken as the largest of ${count} towns of that name (the others are listed).`,
  },
};

const COUNT_WORDS = { 3: "three", 4: "four", 5: "five" };

// The languages of the pages, each named in its own language, whatever the
// page's own language is.
const LANGUAGE_NAMES = {
  en: "English",
  de: "Deutsch",
  fr: "Français",
  es: "Español",
  it: "Italiano",
  nl: "Nederlands",
  pt: "Português",
};

// The order the preview's tabs take: the plate first, it is what changes.
const TAB_ORDER = ["tq_mater", "tq_rete", "tq_materb", "tq_guide"];

function pageTexts() {
  for (const tag of navigator.languages || [navigator.language || "en"]) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (TEXTS[language]) return TEXTS[language];
  }
  return TEXTS.en;
}

const texts = pageTexts();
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
  pageDownloads: byId("page-downloads"),
  loadError: byId("load-error"),
};

const state = {
  kit: null,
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
  year: 0, // the calendar's year as --year takes it; 0 for none (the decade's mean)
  yearValid: true,
  catalogue: new Uint8Array(0),
  catalogueName: "",
  catalogueProblem: "", // why the chosen catalogue file cannot be used, as --stars says it; "" when it can
  tab: "tq_mater",
  stems: [], // the pages of the kit for the options, in the order they are written
  guideChosen: false, // the guide box as the user left it (the revised layout checks it and holds it)
  preview: null, // what the previewed page draws (drawKitPreview), painted again when the canvas changes size
  previewStem: "", // the page it shows
  previewOptions: null, // the options it was drawn for
  previewKey: "",
  drawings: 0, // pages previewed so far: the preview's identity
  inputStart: null,
  timings: { firstPreview: null, redraws: [] },
};

// Every choice on the page, as the kit module takes it.
function readOptions() {
  return {
    latitude: state.latitude ?? 0,
    south: state.south,
    twilight: ui.form.elements.twilight.checked,
    format: ui.form.elements.format.value,
    footer: ui.footer.value,
    stars: ui.form.elements.stars.value,  // "bundled", "own" (--stars FILE) or "none" (--no-stars)
    catalogue: state.catalogue,
    catalogueName: state.catalogueName,
    language: ui.language.value,
    paper: ui.form.elements.paper.value,
    customPaper: ui.customPaper.value.trim(),  // --paper WIDTHxHEIGHT; "" for the paper above
    diameter: ui.diameter.value.trim(),  // --diameter MM; "" for the kit's own size
    layout: ui.form.elements.layout.value,
    guide: state.guideChosen,
    // The classic layout keeps its calendar: the field is held and gives no year.
    year: ui.form.elements.layout.value === "revised" ? state.year : 0,
    placeName: state.place ? state.place.name : "",
    placeLatitude: state.place ? state.place.latitude : NaN,
    longitude: state.longitude,
    zone: state.zone,
    zoneState: zoneStateFunction(state.zone),
  };
}

// Time zones from the browser's own time-zone data: the offset from UTC at
// an instant is what the zone's clock reads then minus the instant.
const zoneClocks = new Map();

function zoneClock(zone) {
  let clock = zoneClocks.get(zone);
  if (!clock) {
    clock = new Intl.DateTimeFormat("en-US", {
      timeZone: zone, hourCycle: "h23", year: "numeric", month: "numeric", day: "numeric",
      hour: "numeric", minute: "numeric", second: "numeric",
    });
    zoneClocks.set(zone, clock);
  }
  return clock;
}

// Minutes east of UTC at the instant (milliseconds since 1970).
function zoneOffsetMinutes(zone, instant) {
  const parts = {};
  for (const part of zoneClock(zone).formatToParts(new Date(instant))) parts[part.type] = Number(part.value);
  const clock = Date.UTC(parts.year, parts.month - 1, parts.day, parts.hour, parts.minute, parts.second);
  return Math.round((clock - Math.floor(instant / 1000) * 1000) / 60000);
}

// The zone's state at an instant as the module takes it: [offset in minutes,
// summer time]. Summer time is an offset greater than the smaller of the
// year's January and July offsets (the standard time, north or south).
function zoneStateFunction(zone) {
  if (!zone || !knownZone(zone)) return undefined;
  const standard = new Map(); // year -> standard offset
  return (instant) => {
    const year = new Date(instant).getUTCFullYear();
    if (!standard.has(year))
      standard.set(year, Math.min(zoneOffsetMinutes(zone, Date.UTC(year, 0, 1)), zoneOffsetMinutes(zone, Date.UTC(year, 6, 1))));
    const offset = zoneOffsetMinutes(zone, instant);
    return [offset, offset > standard.get(year)];
  };
}

// A time-zone name the browser knows, spelt as its database spells it
// ("europe/berlin" is refused, as the command line refuses it).
const knownZones = new Map();

function knownZone(name) {
  if (!knownZones.has(name)) knownZones.set(name, zoneKnownToBrowser(name));
  return knownZones.get(name);
}

function zoneKnownToBrowser(name) {
  if (!/^[A-Za-z]/.test(name)) return false;
  try {
    const resolved = new Intl.DateTimeFormat("en-US", { timeZone: name }).resolvedOptions().timeZone;
    return resolved === name || resolved.toLowerCase() !== name.toLowerCase();
  } catch {
    return false;
  }
}

// One page of the kit for the options: { name, bytes, warnings }.
function buildPage(stem, options = readOptions()) {
  return state.kit.makeKitPage(stem, options);
}

function showNote(element, message, kind) {
  element.textContent = message;
  element.classList.toggle("error", kind === "error");
}

// The latitude field read as the command line reads its argument: the value
// drawn, or a message why the text is no latitude. The slider follows the field.
function readLatitudeField() {
  const read = state.kit.readLatitude(ui.latitude.value);
  ui.latitude.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.latitudeNote, read.message, read.valid ? "note" : "error");
  state.latitude = read.valid ? read.latitude : null;
  state.south = read.valid && read.south;
  ui.hemisphere.textContent = state.south ? "° S" : "° N";
  // Said to a screen reader when it changes; the symbol alone says little.
  const hemisphere = texts.hemispheres[state.south ? "south" : "north"];
  if (read.valid && ui.hemisphereSaid.textContent !== hemisphere) ui.hemisphereSaid.textContent = hemisphere;
  // The slider runs from the south pole (-90) to the north pole (90).
  if (read.valid && document.activeElement !== ui.slider)
    ui.slider.value = String(state.south ? -read.latitude : read.latitude);
  updateDownloads();
}

// The footer must be drawable in the pages' font and fit on the sheet, as on
// the command line: the paper is part of the options it is read with.
function readFooterField() {
  const read = state.kit.readFooter(ui.footer.value, readOptions());
  state.footerValid = read.valid;
  ui.footer.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.footerNote, read.valid ? "" : `${texts.footerText} ${read.message}`, "error");
  updateDownloads();
}

// The paper of one's own size and the diameter as --paper and --diameter
// read them; a paper too small for a part is refused, naming one that holds it.
function readSheetField() {
  const read = state.kit.readSheet(readOptions());
  state.sheetValid = read.valid;
  ui.customPaper.setAttribute("aria-invalid", String(!read.valid));
  ui.diameter.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.sheetNote, read.valid ? texts.sheetNote : read.message, read.valid ? "note" : "error");
  updateDownloads();
}

// The year as --year reads it: empty for the decade's mean, else a year the
// calendar is drawn for. The classic layout holds the field.
function readYearField() {
  const revised = ui.form.elements.layout.value === "revised";
  ui.year.disabled = !revised;
  const read = state.kit.readYear(ui.year.value);
  state.year = read.valid ? read.year : 0;
  state.yearValid = !revised || read.valid;
  ui.year.setAttribute("aria-invalid", String(!state.yearValid));
  if (!revised) showNote(ui.yearNote, texts.yearClassic, "note");
  else if (!read.valid) showNote(ui.yearNote, read.message, "error");
  else showNote(ui.yearNote, read.year === 0 ? texts.yearMean : "", "note");
  updateDownloads();
}

function latitudeLabel() {
  return state.latitude === null ? "" : `${state.latitude.toFixed(1)}° ${state.south ? "S" : "N"}`;
}

// The latitude as the command line takes it: negative in the south.
function signedLatitude() {
  return state.latitude === null ? "" : (state.south ? -state.latitude : state.latitude).toFixed(1);
}

const kThinnestLine = 0.7; // device pixels: thinner lines would fade away on a screen

function cssColour(numbers, at) {
  const channel = (i) => Math.round(numbers[at + i] * 255);
  return `rgb(${channel(0)},${channel(1)},${channel(2)})`;
}

// Paints the page's lines and texts (page points, origin at the lower left,
// y up) on the preview canvas, scaled to its size on the screen.
function paintPreview() {
  const commands = state.preview;
  if (!commands) return;
  const pageTop = commands.size.height; // points: y of the page's top edge, as the PDF and SVG pages place it
  const canvas = ui.preview;
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const scale = width / commands.size.width;
  const context = canvas.getContext("2d");
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = "white";
  context.fillRect(0, 0, width, height);
  context.lineCap = "butt";
  context.lineJoin = "miter";

  // Lines drawn one after another with the same pen are stroked as one path.
  const lines = commands.lines;
  let pen = "";
  const stroke = () => {
    if (pen) context.stroke();
  };
  for (let i = 0; i < lines.length; i += 8) {
    const lineWidth = Math.max(lines[i + 3] * scale, kThinnestLine);
    const colour = cssColour(lines, i);
    const thisPen = `${colour} ${lineWidth}`;
    if (thisPen !== pen) {
      stroke();
      pen = thisPen;
      context.strokeStyle = colour;
      context.lineWidth = lineWidth;
      context.beginPath();
    }
    context.moveTo(lines[i + 4] * scale, (pageTop - lines[i + 5]) * scale);
    context.lineTo(lines[i + 6] * scale, (pageTop - lines[i + 7]) * scale);
  }
  stroke();

  const texts = commands.texts;
  const characters = commands.characters.split("\n");
  context.textBaseline = "alphabetic";
  context.textAlign = "left";
  for (let i = 0, n = 0; i < texts.length; i += 7, n++) {
    context.fillStyle = cssColour(texts, i);
    context.font = `${texts[i + 3] * scale}px Helvetica, Arial, "Nimbus Sans", "Liberation Sans", sans-serif`;
    const x = texts[i + 4] * scale;
    const y = (pageTop - texts[i + 5]) * scale;
    const angle = texts[i + 6];
    if (angle === 0) {
      context.fillText(characters[n], x, y);
    } else {
      // Counter-clockwise on the page is clockwise with the screen's y down.
      const radians = (-angle * Math.PI) / 180;
      context.setTransform(Math.cos(radians), Math.sin(radians), -Math.sin(radians), Math.cos(radians), x, y);
      context.fillText(characters[n], 0, 0);
      context.setTransform(1, 0, 0, 1, 0, 0);
    }
  }
}

// Whether every field holds what the command line would take.
function optionsValid() {
  return state.latitude !== null && state.footerValid && state.sheetValid && state.yearValid && state.placeValid &&
    state.longitudeValid &&
    state.zoneValid && !(ui.form.elements.stars.value === "own" && state.catalogueProblem);
}

// A refused field leaves no page on the canvas, whichever tab is selected:
// the canvas is blanked and says why, until every field is taken again.
function clearPreview() {
  state.preview = null;
  state.previewKey = "";
  state.previewOptions = null;
  const context = ui.preview.getContext("2d");
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, ui.preview.width, ui.preview.height);
  ui.preview.setAttribute("aria-label", `${texts.pages[state.tab] ?? sheetTitle(state.tab)}: ${texts.refused}`);
  ui.preview.dataset.latitude = "";
  ui.caption.textContent = texts.refused;
}

// The own catalogue refused as --stars refuses its file; the note says why.
function showCatalogueProblem() {
  if (ui.form.elements.stars.value === "own" && state.catalogueProblem)
    showNote(ui.starsNote, state.catalogueProblem, "error");
  updateDownloads();
}

// The preview of the selected page: what the kit draws, painted on a canvas.
function drawPreview() {
  if (!optionsValid()) {
    clearPreview();
    return;
  }
  const options = { ...readOptions(), format: "svg" };
  const readsLatitude = state.kit.pageReadsLatitude(state.tab, options);
  const key = JSON.stringify([state.tab, readsLatitude ? options.latitude : null, options.south, options.twilight,
                              options.footer, options.stars, options.catalogueName, options.catalogue.length,
                              options.language, options.paper, options.customPaper, options.diameter,
                              options.layout, options.guide, options.year,
                              options.placeName, options.placeLatitude, options.longitude, options.zone]);
  const drawn = key !== state.previewKey;
  if (drawn) {
    const page = state.kit.drawKitPreview(state.tab, options);
    page.size = state.kit.pageSize(options);
    // The canvas takes the sheet's proportions.
    ui.preview.style.aspectRatio = `${page.size.width} / ${page.size.height}`;
    state.previewKey = key;
    state.preview = page;
    state.previewStem = state.tab;
    state.previewOptions = options;
    paintPreview();
    state.drawings += 1;
    ui.preview.dataset.drawing = String(state.drawings);
    showCatalogueWarnings(options, page);
  }
  const title = texts.pages[state.tab] ?? sheetTitle(state.tab);
  const drawnFor = state.tab === "tq_mater" ? texts.plateFor : texts.drawnFor;
  const caption = readsLatitude ? drawnFor(latitudeLabel()) : texts.sameAtEveryLatitude;
  ui.preview.setAttribute("aria-label", `${title}: ${caption}`);
  ui.preview.dataset.latitude = readsLatitude ? signedLatitude() : "";
  ui.caption.textContent = caption;
  if (state.inputStart !== null || (drawn && state.timings.firstPreview === null)) noteRedraw();
}

function showCatalogueWarnings(options, page) {
  if (options.stars === "own" && options.catalogue.length === 0 && !options.catalogueName) {
    showNote(ui.starsNote, texts.chooseCatalogue, "note");
  } else if (page.warnings.length > 0) {
    showNote(ui.starsNote, page.warnings.join(" "), "note");
  } else if (state.tab === "tq_rete" || options.stars !== "own") {
    showNote(ui.starsNote, options.stars === "own" ? texts.catalogueRead(options.catalogueName) : "", "note");
  }
}

function noteRedraw() {
  const now = performance.now();
  if (state.timings.firstPreview === null) state.timings.firstPreview = now;
  if (state.inputStart !== null) {
    state.timings.redraws.push(now - state.inputStart);
    state.inputStart = null;
  }
}

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

const mimeTypes = { pdf: "application/pdf", svg: "image/svg+xml" };

function downloadPage(stem) {
  const options = readOptions();
  const page = buildPage(stem, options);
  download(page.name, page.bytes, mimeTypes[options.format]);
}

function downloadKit() {
  const options = readOptions();
  const files = state.kit.kitPageStems(options).map((stem) => buildPage(stem, options));
  const place = `${state.latitude.toFixed(1)}${state.south ? "S" : "N"}`;
  download(`tessarindol_${place}_${options.format}.zip`, makeZip(files), "application/zip");
}

function updateDownloads() {
  const format = ui.form.elements.format.value;
  const ready = state.kit !== null && optionsValid();
  ui.downloadKit.disabled = !ready;
  ui.downloadKit.textContent = texts.wholeKit(format, state.stems.length);
  for (const button of ui.pageDownloads.querySelectorAll("button")) {
    button.disabled = !ready;
    button.textContent = texts.download(`${button.dataset.stem}.${format}`, texts.pages[button.dataset.stem] ?? sheetTitle(button.dataset.stem));
  }
}

function selectTab(stem, focus) {
  state.tab = stem;
  for (const tab of ui.tabs.querySelectorAll("[role=tab]")) {
    const selected = tab.dataset.stem === stem;
    tab.setAttribute("aria-selected", String(selected));
    tab.tabIndex = selected ? 0 : -1;
    if (selected) {
      ui.panel.setAttribute("aria-labelledby", tab.id);
      if (focus) tab.focus();
    }
  }
  drawPreview();
}

// The tabs of the preview and the download buttons, one for each page of the
// kit for the options; built again when the options change the pages (the
// guide page comes and goes).
function buildTabsAndButtons() {
  const stems = state.kit.kitPageStems(readOptions());
  if (JSON.stringify(stems) === JSON.stringify(state.stems)) return;
  state.stems = stems;
  const tabs = [...TAB_ORDER.filter((stem) => stems.includes(stem)),
                ...stems.filter((stem) => !TAB_ORDER.includes(stem))];
  ui.tabs.replaceChildren();
  for (const stem of tabs) {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.id = `tab-${stem}`;
    tab.dataset.stem = stem;
    tab.setAttribute("aria-controls", "preview-panel");
    tab.textContent = texts.pages[stem] ?? sheetTitle(stem);
    tab.addEventListener("click", () => selectTab(stem, false));
    ui.tabs.append(tab);
  }
  ui.pageDownloads.replaceChildren();
  for (const stem of stems) {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.stem = stem;
    button.className = "page-download";
    button.addEventListener("click", () => downloadPage(stem));
    item.append(button);
    ui.pageDownloads.append(item);
  }
  updateDownloads();
  selectTab(tabs.includes(state.tab) ? state.tab : tabs[0], false);
}

// "tq_sheet2" is "Sheet 2": the sheets of parts placed by the program.
function sheetTitle(stem) {
  const sheet = /^tq_sheet(\d+)$/.exec(stem);
  return sheet ? texts.sheet(sheet[1]) : stem;
}

// Arrow keys, Home and End move between the tabs.
function onTabKey(event) {
  const tabs = [...ui.tabs.querySelectorAll("[role=tab]")].map((tab) => tab.dataset.stem);
  const at = tabs.indexOf(state.tab);
  const next = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 }[event.key];
  if (next === undefined) return;
  event.preventDefault();
  selectTab(tabs[(next + tabs.length) % tabs.length], true);
}

// A group of radio buttons, one for each word of the kit's list.
function buildChoices(fieldset, name, words, labels) {
  words.forEach((word, at) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = name;
    radio.value = word;
    radio.checked = at === 0; // the first is the classic kit's
    label.append(radio, ` ${labels[word] ?? word}`);
    fieldset.append(label);
  });
}

// The choices of the kit's options, in the order of the kit's lists: the
// classic texts first, then every language named in its own language.
function buildOptionControls() {
  const choices = state.kit.kitChoices();
  const classic = new Option(texts.classicTexts, "", true, true);
  const languages = choices.languages.map((code) => {
    const option = new Option(LANGUAGE_NAMES[code] ?? code, code);
    option.lang = code; // read out in its own language
    return option;
  });
  ui.language.append(classic, ...languages);
  buildChoices(ui.papers, "paper", choices.papers, texts.papers);
  // The larger named papers, offered in the field for a paper of one's own size.
  byId("sheet-papers").append(...choices.sheetPapers.map((word) => new Option(texts.sheetPapers[word] ?? word, word)));
  buildChoices(ui.layouts, "layout", choices.layouts, texts.layouts);
}

// The revised layout always has the guide page: its box shows that, checked
// and held, and shows the user's own choice again with the classic layout.
// The longitude field read as --longitude reads its argument.
function readLongitudeField() {
  const read = state.kit.readLongitude(ui.longitude.value.trim());
  ui.longitude.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.longitudeNote, read.message, read.valid ? "note" : "error");
  state.longitudeValid = read.valid;
  state.longitude = read.valid ? read.longitude : NaN;
  updateDownloads();
}

// The zone field read as --zone reads its argument: an unknown zone is an error.
function readZoneField() {
  const text = ui.zone.value.trim();
  const read = state.kit.readZone(text, knownZone);
  ui.zone.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.zoneNote, read.message, read.valid ? "note" : "error");
  state.zoneValid = read.valid;
  state.zone = read.valid ? text : "";
  updateDownloads();
}

// The towns of the place search and the module that searches them, loaded
// when the town field is first used: scripts beside the page (a page opened
// from disk may load scripts, not fetch files).
function loadGazetteer() {
  if (!state.gazetteerLoad) {
    showNote(ui.placeNote, texts.placesLoading, "note");
    const loadScript = (name) => new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(name));
      document.head.append(script);
    });
    state.gazetteerLoad = Promise.all([loadScript("places.js"), loadScript("places_module.js")]).then(async () => {
      const search = await createPlacesModule();
      const gazetteer = new search.WebGazetteer(window.tessarindolPlaces ?? "");
      delete window.tessarindolPlaces;
      if (gazetteer.problem()) throw new Error(gazetteer.problem());
      return gazetteer;
    }).then((gazetteer) => {
      state.gazetteer = gazetteer;
      if (ui.placeNote.textContent === texts.placesLoading) showNote(ui.placeNote, "", "note");
      onPlaceTyped();
      return gazetteer;
    }, (error) => {
      showNote(ui.placeNote, texts.placesFailed, "error");
      throw error;
    });
    state.gazetteerLoad.catch(() => {});
  }
  return state.gazetteerLoad;
}

// The towns listed under the field, each a button that takes it.
function listPlaces(places) {
  ui.placeSuggestions.replaceChildren(...places.map((place) => {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `${place.typeAs} (${place.description})`;
    button.dataset.typeAs = place.typeAs;
    button.addEventListener("click", onInput(() => {
      ui.place.value = place.typeAs;
      takePlace(place, texts.placeTaken(place.description));
      ui.place.focus();
    }));
    item.append(button);
    return item;
  }));
}

// The town fills the latitude (and hemisphere), the longitude and the zone,
// as --place gives them; each may be changed by hand afterwards.
function takePlace(place, note) {
  state.place = { typeAs: place.typeAs, name: place.pageName, latitude: place.latitude };
  state.placeValid = true;
  listPlaces([]);
  ui.place.setAttribute("aria-invalid", "false");
  showNote(ui.placeNote, note, "note");
  ui.latitude.value = state.kit.placeLatitudeText(place.latitude);
  readLatitudeField();
  ui.longitude.value = String(place.longitude);
  readLongitudeField();
  ui.zone.value = place.zone;
  readZoneField();
}

// As the user types: the largest towns whose name begins so. A name is taken
// when it is picked from the list or looked up (Enter, or leaving the field).
function onPlaceTyped() {
  const text = ui.place.value.trim();
  if (state.place && text === state.place.typeAs) return;
  state.place = null;
  state.placeValid = text === "";
  ui.place.setAttribute("aria-invalid", "false");
  showNote(ui.placeNote, text === "" || !state.gazetteer ? ui.placeNote.textContent : texts.placeUnresolved, "note");
  if (text === "") showNote(ui.placeNote, "", "note");
  listPlaces(state.gazetteer && text !== "" ? state.gazetteer.suggest(text, 8) : []);
  updateDownloads();
}

// The name looked up as --place looks it up.
async function lookUpPlace() {
  const text = ui.place.value.trim();
  if (text === "" || (state.place && text === state.place.typeAs)) return;
  let gazetteer;
  try {
    gazetteer = await loadGazetteer();
  } catch {
    return;
  }
  if (ui.place.value.trim() !== text) return;
  state.inputStart = performance.now();
  const found = gazetteer.find(text);
  if (found.place) {
    takePlace(found.place, found.others.length > 0 ? texts.placeOthers(found.place.description, found.matches)
                                                   : texts.placeTaken(found.place.description));
    listPlaces(found.others);
  } else {
    state.placeValid = false;
    ui.place.setAttribute("aria-invalid", "true");
    showNote(ui.placeNote, found.message, "error");
    listPlaces(found.others.length > 0 ? found.others : gazetteer.suggest(text, 8));
    updateDownloads();
  }
  drawPreview();
}

function showGuide() {
  const revised = ui.form.elements.layout.value === "revised";
  ui.guide.disabled = revised;
  ui.guide.checked = revised || state.guideChosen;
  showNote(ui.guideNote, revised ? texts.guideAlways : "", "note");
}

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
    ui.latitude.value = Number(ui.slider.value).toFixed(1);
    readLatitudeField();
  }));
  ui.footer.addEventListener("input", onInput(readFooterField));
  ui.year.addEventListener("input", onInput(readYearField));
  ui.tabs.addEventListener("keydown", onTabKey);
  // Options that may change which pages the kit has.
  const pagesChanged = onInput(() => {
    showGuide();
    readYearField();
    readSheetField();
    buildTabsAndButtons();
    readFooterField();
  });
  ui.customPaper.addEventListener("input", pagesChanged);
  ui.diameter.addEventListener("input", pagesChanged);
  ui.language.addEventListener("change", pagesChanged);
  for (const radio of ui.form.elements.paper) radio.addEventListener("change", pagesChanged);
  for (const radio of ui.form.elements.layout) radio.addEventListener("change", pagesChanged);
  ui.guide.addEventListener("change", (event) => {
    state.guideChosen = ui.guide.checked;
    pagesChanged(event);
  });
  for (const radio of ui.form.elements.format) radio.addEventListener("change", updateDownloads);
  ui.form.elements.twilight.addEventListener("change", onInput(() => {}));
  for (const radio of ui.form.elements.stars) radio.addEventListener("change", onInput(showCatalogueProblem));
  ui.catalogue.addEventListener("change", async () => {
    const file = ui.catalogue.files[0];
    if (!file) return;
    state.catalogue = new Uint8Array(await file.arrayBuffer());
    state.catalogueName = file.name;
    const read = state.kit.readCatalogue(state.catalogue, file.name);
    state.catalogueProblem = read.valid ? "" : read.message;
    ui.form.elements.stars.value = "own";
    showCatalogueProblem();
    state.previewKey = "";
    selectTab("tq_rete", false);
  });
  // The canvas is painted again, sharp, when its size on the screen changes.
  new ResizeObserver(() => paintPreview()).observe(ui.preview);
  ui.form.addEventListener("submit", (event) => event.preventDefault());
  ui.downloadKit.addEventListener("click", downloadKit);
}

async function start() {
  try {
    state.kit = await createKitModule();
  } catch (error) {
    ui.loadError.textContent = texts.loadFailed + error;
    ui.loadError.hidden = false;
    return;
  }
  buildOptionControls();
  ui.version.textContent = texts.version(state.kit.programVersion());
  showGuide();
  buildTabsAndButtons();
  wireControls();
  readLatitudeField();
  readLongitudeField();
  readZoneField();
  readYearField();
  readSheetField();
  selectTab(state.tab, false);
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
}

start();
