// The page's fields read through the kit module, as the command line reads
// its arguments: each field's value taken into the page's state or refused
// with the command line's message beside it; and the options record the
// module takes, gathered from every control.
"use strict";

// Every choice on the page, as the kit module takes it.
function readOptions() {
  return {
    latitude: state.latitude ?? 0,
    south: state.south,
    twilight: ui.form.elements.twilight.checked,
    format: ui.form.elements.format.value,
    // A laser's layers and outlined texts are the SVG's (the module holds to that too).
    purpose: ui.form.elements.format.value === "svg" && ui.form.elements.laser.checked ? "laser" : "print",
    textOutlines: ui.form.elements.format.value === "svg" && ui.form.elements.laser.checked &&
      ui.form.elements.textOutlines.checked,
    kerf: cutterFormat() ? state.kerf : state.defaults.kerf,
    footer: ui.footer.value,
    stars: ui.form.elements.stars.value,  // "bundled", "own" (--stars FILE) or "none" (--no-stars)
    // The own catalogue reaches the module once, when it is chosen: the
    // module holds it decoded (starCatalogue, see ownCatalogue()), and the
    // options carry no bytes of it.
    catalogue: NO_BYTES,
    catalogueName: state.catalogueName,
    starCatalogue: state.starCatalogue,
    language: ui.language.value,
    paper: ui.form.elements.paper.value,
    customPaper: ui.customPaper.value.trim(),  // --paper WIDTHxHEIGHT; "" for the paper above
    diameter: ui.diameter.value.trim(),  // --diameter MM; "" for the kit's own size
    layout: ui.form.elements.layout.value,
    guide: state.guideChosen,
    // The classic layout keeps its calendar: the field is held and gives no year.
    year: ui.form.elements.layout.value === "revised" ? state.year : state.defaults.year,
    rete: ui.form.elements.rete.value,
    // The film rete has no parts to cut: the field is held and gives the default.
    minWidth: ui.form.elements.rete.value === "cutout" ? state.minWidth : state.defaults.minWidth,
    placeName: state.place ? state.place.name : "",
    placeLatitude: state.place ? state.place.latitude : NaN,
    longitude: state.longitude,
    zone: state.zone,
    zoneState: zoneStateFunction(state.zone),
  };
}

function showNote(element, message, kind) {
  element.textContent = message;
  element.classList.toggle("error", kind === "error");
}

// A signed latitude's text ("-33.9", as a town or the slider gives it) as
// the field shows it: south of the equator by its letter, "33.9° S", so that
// the field and the mark beside it never say the hemisphere twice.
function latitudeFieldText(signed) {
  return signed.startsWith("-") ? `${signed.slice(1)}° S` : signed;
}

// The mark beside the field: the degrees and the hemisphere the field's text
// leaves unsaid. A text with its own letter ("33.9S", "51.1° N") needs none,
// a signed one ("-33.9") only the degree sign.
function hemisphereMark(text, south) {
  if (/[NSns]\s*$/.test(text)) return "";
  if (/^\s*-/.test(text)) return "°";
  return south ? "° S" : "° N";
}

// The latitude field read as the command line reads its argument: the value
// drawn, or a message why the text is no latitude. The slider follows the field.
function readLatitudeField() {
  const read = state.kit.readLatitude(ui.latitude.value);
  ui.latitude.setAttribute("aria-invalid", String(!read.valid));
  showNote(ui.latitudeNote, read.message, read.valid ? "note" : "error");
  state.latitude = read.valid ? read.latitude : null;
  state.south = read.valid && read.south;
  ui.hemisphere.textContent = hemisphereMark(ui.latitude.value, state.south);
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
  showNote(ui.footerNote, read.valid ? "" : texts.footerProblem(read.message), "error");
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
  state.year = read.valid ? read.year : state.defaults.year;
  state.yearValid = !revised || read.valid;
  ui.year.setAttribute("aria-invalid", String(!state.yearValid));
  if (!revised) showNote(ui.yearNote, texts.yearClassic, "note");
  else if (!read.valid) showNote(ui.yearNote, read.message, "error");
  else showNote(ui.yearNote, read.year === 0 ? texts.yearMean : "", "note");
  updateDownloads();
}

// The minimum width as --min-width reads it; the film rete holds the field.
function readMinWidthField() {
  const cutout = ui.form.elements.rete.value === "cutout";
  ui.minWidth.disabled = !cutout;
  const read = state.kit.readMinWidth(ui.minWidth.value.trim());
  state.minWidth = read.valid ? read.minWidth : state.defaults.minWidth;
  state.minWidthValid = !cutout || read.valid;
  ui.minWidth.setAttribute("aria-invalid", String(!state.minWidthValid));
  if (!cutout) showNote(ui.minWidthNote, texts.minWidthFilm, "note");
  else if (!read.valid) showNote(ui.minWidthNote, read.message, "error");
  else showNote(ui.minWidthNote, texts.minWidthNote, "note");
  updateDownloads();
}

function latitudeLabel() {
  return state.latitude === null ? "" : `${state.latitude.toFixed(1)}° ${state.south ? "S" : "N"}`;
}

// The latitude as the command line takes it: negative in the south.
function signedLatitude() {
  return state.latitude === null ? "" : (state.south ? -state.latitude : state.latitude).toFixed(1);
}

// Whether every field holds what the command line would take.
function optionsValid() {
  return state.latitude !== null && state.footerValid && state.sheetValid && state.yearValid && state.minWidthValid && state.kerfValid &&
    state.placeValid &&
    state.longitudeValid &&
    state.zoneValid && !(ui.form.elements.stars.value === "own" && state.catalogueProblem);
}

// The own catalogue refused as --stars refuses its file; the note says why.
function showCatalogueProblem() {
  if (ui.form.elements.stars.value === "own" && state.catalogueProblem)
    showNote(ui.starsNote, state.catalogueProblem, "error");
  updateDownloads();
}

// Whether the chosen format is a cutter's file: DXF, or the SVG for a laser.
function cutterFormat() {
  const format = ui.form.elements.format.value;
  return format === "dxf" || (format === "svg" && ui.form.elements.laser.checked);
}

// The laser's choices are an SVG's: held where another format is chosen;
// the kerf is a cutter's file's.
function showCutterChoices() {
  const svg = ui.form.elements.format.value === "svg";
  ui.form.elements.laser.disabled = !svg;
  ui.form.elements.textOutlines.disabled = !svg || !ui.form.elements.laser.checked;
  readKerfField();
}

// The kerf as --kerf reads it; held where the format is not a cutter's.
function readKerfField() {
  const cutter = cutterFormat();
  ui.kerf.disabled = !cutter;
  const read = state.kit.readKerf(ui.kerf.value.trim());
  state.kerf = read.valid ? read.kerf : state.defaults.kerf;
  state.kerfValid = !cutter || read.valid;
  ui.kerf.setAttribute("aria-invalid", String(!state.kerfValid));
  showNote(ui.kerfNote, cutter && !read.valid ? read.message : "", "error");
  updateDownloads();
}

// The revised layout always has the guide page: its box shows that, checked
// and held, and shows the user's own choice again with the classic layout.
function showGuide() {
  const revised = ui.form.elements.layout.value === "revised";
  ui.guide.disabled = revised;
  ui.guide.checked = revised || state.guideChosen;
  showNote(ui.guideNote, revised ? texts.guideAlways : "", "note");
}

// The fields start from the kit's defaults, the command line's, as the
// module gives them: each field's default is set, which it shows until it is
// changed (a value the browser restored stays). The choices the module lists
// are chosen in buildOptionControls().
function showKitDefaults() {
  const defaults = state.defaults;
  const text = (value) => (value ? String(value) : ""); // none: the field left empty
  ui.latitude.defaultValue = state.kit.placeLatitudeText(defaults.south ? -defaults.latitude : defaults.latitude);
  ui.footer.defaultValue = defaults.footer;
  ui.year.defaultValue = text(defaults.year);
  ui.minWidth.defaultValue = text(defaults.minWidth);
  ui.kerf.defaultValue = text(defaults.kerf);
  ui.customPaper.defaultValue = defaults.customPaper;
  ui.diameter.defaultValue = defaults.diameter;
  for (const radio of ui.form.elements.format) radio.defaultChecked = radio.value === defaults.format;
  ui.form.elements.laser.defaultChecked = defaults.purpose === "laser";
  ui.form.elements.textOutlines.defaultChecked = defaults.textOutlines;
  ui.form.elements.twilight.defaultChecked = defaults.twilight;
  for (const radio of ui.form.elements.stars) radio.defaultChecked = radio.value === defaults.stars;
  state.guideChosen = defaults.guide;
}

// A group of radio buttons, one for each word of the kit's list, the word
// `chosen` checked.
function buildChoices(fieldset, name, words, labels, chosen) {
  words.forEach((word) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = name;
    radio.value = word;
    radio.checked = word === chosen;
    label.append(radio, ` ${labels[word] ?? word}`);
    fieldset.append(label);
  });
}

// The choices of the kit's options, in the order of the kit's lists: the
// classic texts first, then every language named in its own language. The
// web's defaults are chosen.
function buildOptionControls() {
  const choices = state.kit.kitChoices();
  const classic = new Option(texts.classicTexts, "");
  const languages = choices.languages.map((code) => {
    const option = new Option(LANGUAGE_NAMES[code] ?? code, code);
    option.lang = code; // read out in its own language
    return option;
  });
  ui.language.append(classic, ...languages);
  const chosen = (word, words) => (words.includes(word) ? word : words[0]);
  buildChoices(ui.papers, "paper", choices.papers, texts.papers, chosen(WEB_DEFAULTS.paper, choices.papers));
  // The larger named papers, offered in the field for a paper of one's own size.
  byId("sheet-papers").append(...choices.sheetPapers.map((word) => new Option(texts.sheetPapers[word] ?? word, word)));
  buildChoices(ui.layouts, "layout", choices.layouts, texts.layouts, chosen(WEB_DEFAULTS.layout, choices.layouts));
  // The film rete is drawn when none is chosen: its button shows that.
  buildChoices(ui.retes, "rete", choices.retes, texts.retes, chosen(state.defaults.rete, choices.retes));
  state.language = choices.languages.includes(WEB_DEFAULTS.language) ? WEB_DEFAULTS.language : "";
}

// The language menu under the layout: the revised layout has no classic
// mixture (it sets those pages in English), so there the menu shows English
// and offers the classic texts only as held; the user's own choice comes
// back with the classic layout.
function showLanguage() {
  const revised = ui.form.elements.layout.value === "revised";
  const classic = ui.language.options[0];
  classic.disabled = revised;
  classic.textContent = revised ? texts.classicTextsHeld : texts.classicTexts;
  ui.language.value = revised && state.language === "" ? "en" : state.language;
}

// The classic kit is the command line's default: the classic layout with its
// German, English and Latin texts and no guide page. The button offers it, or
// the web's revised kit again when the classic one is chosen.
function isClassicKit() {
  const classic = state.defaults;
  return ui.form.elements.layout.value === classic.layout && state.language === classic.language &&
    state.guideChosen === classic.guide;
}

function chooseKit() {
  const kit = isClassicKit() ? WEB_DEFAULTS : state.defaults;
  ui.form.elements.layout.value = kit.layout;
  state.language = kit.language;
  state.guideChosen = state.defaults.guide;
}

// The kit in a few words beside the download: layout (and guide), language, paper.
function showKitSummary() {
  const options = readOptions();
  const revised = options.layout === "revised";
  const layout = texts.summary[options.layout] + (revised || options.guide ? `, ${texts.summary.guide}` : "");
  const language = state.language === "" && !revised ? texts.summary.classicTexts
                                                      : LANGUAGE_NAMES[ui.language.value] ?? ui.language.value;
  const paper = { a4: "A4", letter: "US Letter" }[options.paper] ?? options.paper;
  ui.kitSummary.textContent = [layout, language, paper].join(" · ");
  ui.classicKit.textContent = isClassicKit() ? texts.revisedKit : texts.classicKit;
}
