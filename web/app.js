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
    pages: { tq_mater: "Mater front (plate)", tq_rete: "Rete", tq_materb: "Mater back" },
    plateFor: (latitude) => `Plate for ${latitude}`,
    sameAtEveryLatitude: "The same at every latitude",
    wholeKit: (format) => `The whole kit (ZIP of three ${format.toUpperCase()} pages)`,
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Choose a catalogue file to draw its stars.",
    catalogueRead: (name) => `Stars from ${name}.`,
    loadFailed: "The kit could not be loaded in this browser: ",
    footerText: "The footer",
  },
};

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
  hemisphere: byId("hemisphere"),
  footer: byId("footer"),
  footerNote: byId("footer-note"),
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
  catalogue: new Uint8Array(0),
  catalogueName: "",
  tab: "tq_mater",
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
    stars: ui.form.elements.stars.value,
    catalogue: state.catalogue,
    catalogueName: state.catalogueName,
  };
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
  // The slider runs from the south pole (-90) to the north pole (90).
  if (read.valid && document.activeElement !== ui.slider)
    ui.slider.value = String(state.south ? -read.latitude : read.latitude);
  updateDownloads();
}

// The footer must be drawable in the pages' font, as on the command line.
function readFooterField() {
  const read = state.kit.readPageText(ui.footer.value);
  state.footerValid = read.valid;
  ui.footer.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.footerNote, read.valid ? "" : `${texts.footerText} ${read.message}`, "error");
  updateDownloads();
}

function latitudeLabel() {
  return state.latitude === null ? "" : `${state.latitude.toFixed(1)}° ${state.south ? "S" : "N"}`;
}

// The latitude as the command line takes it: negative in the south.
function signedLatitude() {
  return state.latitude === null ? "" : (state.south ? -state.latitude : state.latitude).toFixed(1);
}

const kPageWidth = 595.2756; // points: the A4 sheet's width
const kPageTop = 842; // points: y of the page's top edge, as the PDF and SVG pages place it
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
  const canvas = ui.preview;
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const scale = width / kPageWidth;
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
    context.moveTo(lines[i + 4] * scale, (kPageTop - lines[i + 5]) * scale);
    context.lineTo(lines[i + 6] * scale, (kPageTop - lines[i + 7]) * scale);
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
    const y = (kPageTop - texts[i + 5]) * scale;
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

// The preview of the selected page: what the kit draws, painted on a canvas.
function drawPreview() {
  if (state.latitude === null || !state.footerValid) return; // the last good page stays; the note says why
  const options = { ...readOptions(), format: "svg" };
  const readsLatitude = state.kit.pageReadsLatitude(state.tab);
  const key = JSON.stringify([state.tab, readsLatitude ? options.latitude : null, options.south, options.twilight,
                              options.footer, options.stars,
                              options.catalogueName, options.catalogue.length]);
  const drawn = key !== state.previewKey;
  if (drawn) {
    const page = state.kit.drawKitPreview(state.tab, options);
    state.previewKey = key;
    state.preview = page;
    state.previewStem = state.tab;
    state.previewOptions = options;
    paintPreview();
    state.drawings += 1;
    ui.preview.dataset.drawing = String(state.drawings);
    showCatalogueWarnings(options, page);
  }
  const title = texts.pages[state.tab];
  const caption = readsLatitude ? texts.plateFor(latitudeLabel()) : texts.sameAtEveryLatitude;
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
  const files = state.kit.kitPageStems().map((stem) => buildPage(stem, options));
  const place = `${state.latitude.toFixed(1)}${state.south ? "S" : "N"}`;
  download(`tessarindol_${place}_${options.format}.zip`, makeZip(files), "application/zip");
}

function updateDownloads() {
  const format = ui.form.elements.format.value;
  const ready = state.kit !== null && state.latitude !== null && state.footerValid;
  ui.downloadKit.disabled = !ready;
  ui.downloadKit.textContent = texts.wholeKit(format);
  for (const button of ui.pageDownloads.querySelectorAll("button")) {
    button.disabled = !ready;
    button.textContent = texts.download(`${button.dataset.stem}.${format}`, texts.pages[button.dataset.stem]);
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

function buildTabsAndButtons() {
  const stems = ["tq_mater", "tq_rete", "tq_materb"]; // the plate first: it is what changes
  for (const stem of stems) {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.id = `tab-${stem}`;
    tab.dataset.stem = stem;
    tab.setAttribute("aria-controls", "preview-panel");
    tab.textContent = texts.pages[stem];
    tab.addEventListener("click", () => selectTab(stem, false));
    ui.tabs.append(tab);
  }
  ui.tabs.addEventListener("keydown", (event) => {
    const at = stems.indexOf(state.tab);
    const next = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: stems.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    selectTab(stems[(next + stems.length) % stems.length], true);
  });
  for (const stem of state.kit.kitPageStems()) {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.stem = stem;
    button.className = "page-download";
    button.addEventListener("click", () => downloadPage(stem));
    item.append(button);
    ui.pageDownloads.append(item);
  }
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
  ui.slider.addEventListener("input", onInput(() => {
    ui.latitude.value = Number(ui.slider.value).toFixed(1);
    readLatitudeField();
  }));
  ui.footer.addEventListener("input", onInput(readFooterField));
  for (const radio of ui.form.elements.format) radio.addEventListener("change", updateDownloads);
  ui.form.elements.twilight.addEventListener("change", onInput(() => {}));
  for (const radio of ui.form.elements.stars) radio.addEventListener("change", onInput(() => {}));
  ui.catalogue.addEventListener("change", async () => {
    const file = ui.catalogue.files[0];
    if (!file) return;
    state.catalogue = new Uint8Array(await file.arrayBuffer());
    state.catalogueName = file.name;
    ui.form.elements.stars.value = "own";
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
  buildTabsAndButtons();
  wireControls();
  readLatitudeField();
  selectTab(state.tab, false);
  // For scripts driving the page (the browser tests and the benchmark).
  window.tessarindolPage = {
    buildPage: (stem, options) => buildPage(stem, { ...readOptions(), ...options }),
    readOptions,
    // The previewed page as the SVG writer makes it for the same options.
    previewText: () =>
      state.previewOptions === null ? "" : new TextDecoder().decode(buildPage(state.previewStem, state.previewOptions).bytes),
    timings: state.timings,
  };
  document.documentElement.dataset.ready = "true";
}

start();
