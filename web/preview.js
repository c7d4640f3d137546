// The preview: the selected page as the kit module draws it (its lines and
// texts in page points), painted on a canvas scaled to the screen; the tabs
// that choose the page.
"use strict";

// The order the preview's tabs take: the plate first, it is what changes.
const TAB_ORDER = ["tq_mater", "tq_rete", "tq_materb", "tq_guide"];

const kThinnestLine = 0.7; // device pixels: thinner lines would fade away on a screen

function cssColour(numbers, at) {
  const channel = (i) => Math.round(numbers[at + i] * 255);
  return `rgb(${channel(0)},${channel(1)},${channel(2)})`;
}

// Paints the page's lines and texts (page points, origin at the lower left,
// y up) on the preview canvas, scaled to its size on the screen.
function paintPreview() {
  const commands = state.preview;
  const painting = ++state.paintings;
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
  // A page of very many lines (a large catalogue's stars) is painted a slice
  // at a time, the page taking input between the slices; a newer picture
  // stops the painting of an older one.
  const lines = commands.lines;
  let at = 0;
  const paintSlice = () => {
    if (painting !== state.paintings) return;
    paintLines(context, lines, at, Math.min(lines.length, at + kLinesPerSlice * 8), scale, pageTop);
    at += kLinesPerSlice * 8;
    if (at < lines.length) setTimeout(paintSlice, 0);
    else paintTexts(context, commands, scale, pageTop);
  };
  paintSlice();
}

const kLinesPerSlice = 50000; // lines painted at once: some 30 ms on a slow machine

// Paints the lines from..to (indices into the list of numbers): a page point
// (x, y) lands at x * scale + shiftX, (pageTop - y) * scale + shiftY.
function paintLines(context, lines, from, to, scale, pageTop, shiftX = 0, shiftY = 0) {
  let pen = "";
  const stroke = () => {
    if (pen) context.stroke();
  };
  for (let i = from; i < to; i += 8) {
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
    context.moveTo(lines[i + 4] * scale + shiftX, (pageTop - lines[i + 5]) * scale + shiftY);
    context.lineTo(lines[i + 6] * scale + shiftX, (pageTop - lines[i + 7]) * scale + shiftY);
  }
  stroke();
}

// Paints the texts, placed as paintLines places the lines.
function paintTexts(context, commands, scale, pageTop, shiftX = 0, shiftY = 0) {
  const texts = commands.texts;
  const characters = commands.characters.split("\n");
  context.textBaseline = "alphabetic";
  context.textAlign = "left";
  for (let i = 0, n = 0; i < texts.length; i += 7, n++) {
    context.fillStyle = cssColour(texts, i);
    context.font = `${texts[i + 3] * scale}px Helvetica, Arial, "Nimbus Sans", "Liberation Sans", sans-serif`;
    const x = texts[i + 4] * scale + shiftX;
    const y = (pageTop - texts[i + 5]) * scale + shiftY;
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

// A refused field leaves no page on the canvas, whichever tab is selected:
// the canvas is blanked and says why, until every field is taken again.
function clearPreview() {
  state.preview = null;
  state.paintings += 1;
  state.previewKey = "";
  state.previewOptions = null;
  const context = ui.preview.getContext("2d");
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, ui.preview.width, ui.preview.height);
  ui.preview.setAttribute("aria-label", `${texts.pages[state.tab] ?? sheetTitle(state.tab)}: ${texts.refused}`);
  ui.preview.dataset.latitude = "";
  ui.caption.textContent = texts.refused;
}

// The preview of the selected page: what the kit draws, painted on a canvas.
function drawPreview() {
  const instrument = state.tab === "instrument";
  ui.preview.style.display = instrument ? "none" : "";
  ui.caption.style.display = instrument ? "none" : "";
  // The instrument view waits for the whole module: its sky is not in the preview module.
  ui.panel.setAttribute("aria-busy", String(instrument && !state.whole));
  if (state.whole) instrumentView.show(instrument);
  if (instrument) return;
  if (!optionsValid()) {
    clearPreview();
    return;
  }
  const options = { ...readOptions(), format: "svg", purpose: "print", textOutlines: false };
  const readsLatitude = state.kit.pageReadsLatitude(state.tab, options);
  const key = JSON.stringify([state.tab, readsLatitude ? options.latitude : null, options.south, options.twilight,
                              options.footer, options.stars, options.catalogueName, state.catalogueReads,
                              options.language, options.paper, options.customPaper, options.diameter, options.layout, options.guide, options.year,
                              options.placeName, options.placeLatitude, options.longitude, options.zone,
                              options.rete, options.minWidth]);
  const drawn = key !== state.previewKey;
  if (drawn) {
    state.previewKey = key;
    const stem = state.tab;
    const show = (page) => {
      // The preview module leaves the cut-out rete to the whole module,
      // which is on its way: the page is drawn when it comes.
      if (page?.needsWholeModule) {
        state.previewKey = "";
        ui.panel.setAttribute("aria-busy", "true");
        return;
      }
      ui.panel.setAttribute("aria-busy", "false");
      page.size = state.kit.pageSize(options);
      // The canvas takes the sheet's proportions.
      ui.preview.style.aspectRatio = `${page.size.width} / ${page.size.height}`;
      ui.preview.style.setProperty("--sheet-ratio", String(page.size.width / page.size.height));
      state.preview = page;
      state.previewStem = stem;
      state.previewOptions = options;
      paintPreview();
      state.drawings += 1;
      ui.preview.dataset.drawing = String(state.drawings);
      showCatalogueWarnings(options, page);
    };
    if (options.stars === "own" && state.kit.pageReadsCatalogue(stem, options)) {
      // The stars of the own catalogue, which may be many, are drawn by the
      // worker; the preview shows them when they come, if still wanted.
      inKitWorker("preview", { stem, options: workerOptions(options) },
                  () => state.kit.drawKitPreview(stem, withOwnCatalogue(stem, options))).then((page) => {
        if (state.previewKey !== key) return;
        show(page);
        if (state.inputStart !== null) noteRedraw();
      });
    } else {
      show(state.kit.drawKitPreview(stem, options));
    }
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
  if (state.timings.firstPreview === null) {
    state.timings.firstPreview = now;
    // Marked once the frame that shows the first preview has been painted:
    // the page's loading time as a user sees it (bench/web_first_preview.py).
    requestAnimationFrame(() => setTimeout(() => performance.mark("tessarindol-first-preview"), 0));
  }
  if (state.inputStart !== null) {
    state.timings.redraws.push(now - state.inputStart);
    state.inputStart = null;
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
  // The instrument view: the parts assembled, beside the pages.
  const instrumentTab = document.createElement("button");
  instrumentTab.type = "button";
  instrumentTab.setAttribute("role", "tab");
  instrumentTab.id = "tab-instrument";
  instrumentTab.dataset.stem = "instrument";
  instrumentTab.setAttribute("aria-controls", "preview-panel");
  instrumentTab.textContent = texts.pages.instrument;
  instrumentTab.addEventListener("click", () => selectTab("instrument", false));
  ui.tabs.append(instrumentTab);
  tabs.push("instrument");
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
