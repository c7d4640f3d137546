// The place: the browser's time zones, the longitude and zone fields, and
// the town search over the gazetteer's largest towns.
"use strict";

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
// year's offsets at 15 January and 15 July, noon UT (the standard time, north
// or south), as the module and the command line decide it (zone_rules.h).
function zoneStateFunction(zone) {
  if (!zone || !knownZone(zone)) return undefined;
  const standard = new Map(); // year -> standard offset
  return (instant) => {
    const year = new Date(instant).getUTCFullYear();
    if (!standard.has(year))
      standard.set(year, Math.min(zoneOffsetMinutes(zone, Date.UTC(year, 0, 15, 12)),
                                  zoneOffsetMinutes(zone, Date.UTC(year, 6, 15, 12))));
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
  const read = state.kit.readZone(text, knownZone, Boolean(state.place));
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
  ui.latitude.value = latitudeFieldText(state.kit.placeLatitudeText(place.latitude));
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
  const hadPlace = state.place !== null;
  state.place = null;
  if (hadPlace && ui.zone.value.trim() === "") readZoneField(); // an empty zone is refused only beside a town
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
