// The instrument view: the kit's parts assembled as on the desk, the mater
// front with its plate, the rete over it as a transparent film and the rule
// on top, all on one pivot. The rete turns with the local sidereal time (by
// dragging it, by the keyboard, or by the date and time fields), the rule
// lies over the Sun's place on the rete's ecliptic (or over a star), and the
// page reads out what the instrument shows: the Sun's altitude and azimuth,
// the light of the sky, the named stars above the horizon and the day's
// sunrise and sunset. The astronomy is the module's (InstrumentSky).
//
// The plate page and the rete page are painted once per change of the
// options into canvases of their own; a frame only turns and lays them over
// each other (instrument_drawing.js). The view's texts are in
// instrument_texts.js; both are loaded before this script.
"use strict";

const instrumentView = (() => {
  // The texts in the page's language, chosen by init from the page's hooks
  // (instrument_texts.js may run after this script: nothing here reads it before).
  let words = null;
  const FIRST_YEAR = 1900; // the years the solar theory holds for (kFirstSolarYear, kLastSolarYear)
  const LAST_YEAR = 2100;
  const SIDEREAL_MINUTES_PER_DEGREE = 1436.0682 / 360; // the sky turns once in a sidereal day
  const MS_PER_MINUTE = 60000;
  const JULIAN_DAY_OF_1970 = 2440587.5; // Julian day of 1970 January 1, 0h UT
  const KEY_STEP = 10; // minutes per arrow key
  const QUIET_BEFORE_SPEAKING = 600; // ms: the live region speaks once the turning stops

  let page = null; // the page's hooks: { language, kit, readOptions, optionsValid, zoneState, latitude, south }
  let root = null;
  const ui = {};
  const view = {
    shown: false,
    key: "", // the options the layers were painted for
    sky: null, // InstrumentSky for the options' stars
    skyKey: "",
    // The own catalogue the layers and the sky were made from: the bytes
    // themselves (a new array for every file taken), since two files may
    // share a name and a length but not their stars.
    layerBytes: null,
    skyBytes: null,
    layers: null, // the plate, the rete and the rule painted for the options (instrumentDrawing.paintLayers)
    localMs: null, // the date and time of the fields, as milliseconds of a UTC clock reading them
    ruleAngle: 0, // page degrees, counter-clockwise, when the rule is turned by hand
    drawnRuleAngle: 0, // page degrees: where the rule lay in the last frame
    readout: null,
    frame: 0, // the pending animation frame
    drag: null,
    frameTimes: [], // ms spent composing each frame
    speakTimer: 0,
    nowNote: "",
    timeProblem: false, // the date and time fields hold no date of 1900 to 2100 and time
  };

  const element = (tag, attributes = {}, ...children) => {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === "text") node.textContent = value;
      else node.setAttribute(name, value);
    }
    node.append(...children);
    return node;
  };

  function build(container) {
    root = container;
    ui.date = element("input", { type: "date", id: "instrument-date", required: "", min: `${FIRST_YEAR}-01-01`,
      max: `${LAST_YEAR}-12-31` });
    ui.time = element("input", { type: "time", id: "instrument-time", step: "60", required: "" });
    ui.now = element("button", { type: "button", id: "instrument-now", text: words.now });
    ui.ruleOn = element("select", { id: "instrument-rule" });
    ui.ruleAngle = element("input", { type: "range", id: "instrument-rule-angle", min: "0", max: "360", step: "1",
      value: "0", "aria-label": words.ruleAngle });
    ui.canvas = element("canvas", { id: "instrument-canvas", tabindex: "0", role: "slider", "aria-label": words.label,
      "aria-valuemin": "0", "aria-valuemax": "1439" });
    ui.basis = element("p", { id: "instrument-basis", class: "note" });
    ui.sun = element("p", { id: "instrument-sun" });
    ui.daylight = element("p", { id: "instrument-daylight" });
    ui.riseSet = element("p", { id: "instrument-rise-set" });
    ui.starsTitle = element("h3", { id: "instrument-stars-title", text: words.starsUp });
    ui.stars = element("tbody", { id: "instrument-stars" });
    ui.starsNote = element("p", { id: "instrument-stars-note", class: "note" });
    ui.said = element("p", { class: "visually-hidden", "aria-live": "polite", id: "instrument-said" });
    const labelled = (text, control) => element("label", {}, `${text} `, control);
    ui.ruleAngleLabel = labelled(words.ruleAngle, ui.ruleAngle);
    ui.ruleAngleLabel.hidden = true;
    const controls = element("div", { class: "instrument-controls" },
      labelled(words.date, ui.date), labelled(words.time, ui.time), ui.now,
      labelled(words.ruleOn, ui.ruleOn), ui.ruleAngleLabel);
    const table = element("table", { class: "instrument-stars", "aria-labelledby": "instrument-stars-title" },
      element("thead", {}, element("tr", {}, element("th", { scope: "col", text: words.star }),
        element("th", { scope: "col", text: words.altitude }), element("th", { scope: "col", text: words.azimuth }))),
      ui.stars);
    const readouts = element("div", { class: "instrument-readouts", id: "instrument-readouts" },
      element("h3", { text: words.sun }), ui.sun, ui.daylight, ui.riseSet, ui.starsTitle, table, ui.starsNote);
    // The mater does not turn: it lies on a canvas of its own under the
    // picture, so that a frame paints only what turns.
    ui.plate = element("canvas", { class: "instrument-plate", "aria-hidden": "true" });
    const picture = element("div", { class: "instrument-picture" }, ui.plate, ui.canvas);
    root.replaceChildren(controls, ui.basis, element("div", { class: "instrument-body" }, picture, readouts), ui.said);

    ui.date.addEventListener("input", () => fieldsChanged());
    ui.time.addEventListener("input", () => fieldsChanged());
    ui.now.addEventListener("click", () => setNow());
    ui.ruleOn.addEventListener("change", () => {
      ui.ruleAngleLabel.hidden = ui.ruleOn.value !== "hand";
      if (ui.ruleOn.value === "hand" && view.readout) {
        view.ruleAngle = view.drawnRuleAngle; // it stays where it lay
        ui.ruleAngle.value = String(Math.round(((view.ruleAngle % 360) + 360) % 360));
      }
      requestFrame();
    });
    ui.ruleAngle.addEventListener("input", () => {
      view.ruleAngle = Number(ui.ruleAngle.value);
      requestFrame();
    });
    ui.canvas.addEventListener("pointerdown", onPointerDown);
    ui.canvas.addEventListener("pointermove", onPointerMove);
    ui.canvas.addEventListener("pointerup", onPointerUp);
    ui.canvas.addEventListener("pointercancel", onPointerUp);
    ui.canvas.addEventListener("keydown", onKey);
    new ResizeObserver(() => {
      if (view.shown) {
        view.key = "";
        update();
      }
    }).observe(ui.canvas);
  }

  // --- Time: the fields read as the clock of the place's zone, UTC, or sun time.

  const pad = (n) => String(n).padStart(2, "0");

  function place() {
    const options = page.readOptions();
    const latitude = page.latitude();
    const hasLongitude = Number.isFinite(options.longitude);
    let basis = "apparent";
    if (hasLongitude) basis = options.zone ? "zone" : "utc";
    return { latitude, longitude: hasLongitude ? options.longitude : 0, zone: options.zone, basis,
      zoneState: options.zoneState };
  }

  // Minutes east of UTC of the place's clock at a UTC instant (ms).
  function offsetAt(where, utcMs) {
    if (where.basis !== "zone") return 0;
    const fixed = page.kit.fixedOffsetMinutes(where.zone);
    if (Number.isFinite(fixed)) return fixed;
    return where.zoneState ? where.zoneState(utcMs)[0] : 0;
  }

  // The UTC instant (ms) at which the place's clock reads localMs; in a
  // spring-forward gap the reading is taken with the offset before it.
  function utcOfLocal(where, localMs) {
    let utc = localMs - offsetAt(where, localMs) * MS_PER_MINUTE;
    utc = localMs - offsetAt(where, utc) * MS_PER_MINUTE;
    return utc;
  }

  function julianDayOf(where, localMs) {
    if (where.basis === "apparent") {
      const d = new Date(localMs);
      const hours = d.getUTCHours() + d.getUTCMinutes() / 60 + d.getUTCSeconds() / 3600;
      return page.kit.apparentTimeJulianDay(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), hours);
    }
    return utcOfLocal(where, localMs) / 86400000 + JULIAN_DAY_OF_1970;
  }

  function readFields() {
    const date = /^(\d{4})-(\d{2})-(\d{2})$/.exec(ui.date.value);
    const time = /^(\d{2}):(\d{2})/.exec(ui.time.value);
    if (!date || !time || Number(date[1]) < FIRST_YEAR || Number(date[1]) > LAST_YEAR) return null;
    return Date.UTC(Number(date[1]), Number(date[2]) - 1, Number(date[3]), Number(time[1]), Number(time[2]));
  }

  function showFields() {
    const d = new Date(view.localMs);
    ui.date.value = `${String(d.getUTCFullYear()).padStart(4, "0")}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
    ui.time.value = `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}`;
  }

  function fieldsChanged() {
    const localMs = readFields();
    view.timeProblem = localMs === null;
    ui.date.setAttribute("aria-invalid", String(view.timeProblem));
    if (localMs === null) {
      // The instrument keeps the last date and time it was given, to turn on
      // from, but shows no Sun and no stars for a date it cannot read.
      ui.basis.textContent = words.invalidTime;
      ui.basis.classList.add("error");
      clearSky();
      return;
    }
    ui.basis.classList.remove("error");
    view.localMs = localMs;
    view.nowNote = "";
    requestFrame();
  }

  // The current instant on the place's clock; without a longitude, sun time
  // at the meridian of the device's time zone (its standard offset).
  function setNow() {
    const utcMs = Date.now();
    const where = place();
    let note = "";
    if (where.basis === "apparent") {
      const year = new Date(utcMs).getFullYear();
      const standard = -Math.max(new Date(year, 0, 1).getTimezoneOffset(), new Date(year, 6, 1).getTimezoneOffset());
      const meridian = standard / 4; // degrees east: 15 for every hour
      const jd = utcMs / 86400000 + JULIAN_DAY_OF_1970;
      const minutes = meridian * 4 + page.kit.equationOfTime(jd);
      view.localMs = utcMs + minutes * MS_PER_MINUTE;
      note = words.nowApparent(longitudeText(meridian));
    } else {
      view.localMs = utcMs + offsetAt(where, utcMs) * MS_PER_MINUTE;
    }
    view.localMs = Math.floor(view.localMs / MS_PER_MINUTE) * MS_PER_MINUTE;
    showFields();
    fieldsChanged();
    view.nowNote = note;
    requestFrame();
  }

  function moveTime(minutes) {
    if (view.localMs === null) return;
    view.localMs += minutes * MS_PER_MINUTE;
    showFields();
    fieldsChanged();
  }


  // --- Painting the pages into the layers, once per change of the options.

  // The bytes of the user's own catalogue (the page holds them; the options
  // carry only its name).
  function ownBytes() {
    return page.catalogueBytes();
  }

  // The options the parts are drawn with: the page's, on A4 (the pivot in
  // the middle of the sheet; the parts are the same on every paper).
  function partOptions() {
    return { ...page.readOptions(), paper: "a4", format: "svg" };
  }

  function paintLayers() {
    const options = partOptions();
    const ratio = window.devicePixelRatio || 1;
    const size = Math.max(64, Math.round(ui.canvas.clientWidth * ratio));
    const key = JSON.stringify([size, options.latitude, options.south, options.twilight, options.footer, options.stars,
      options.catalogueName, options.language, options.layout, options.year,
      options.placeName, options.placeLatitude, options.longitude, options.zone]);
    if (key === view.key && ownBytes() === view.layerBytes) return;
    view.key = key;
    view.layerBytes = ownBytes();
    ui.canvas.width = size;
    ui.canvas.height = size;
    const south = options.south && options.latitude !== 0;
    const mater = page.kit.drawKitPreview("tq_mater", options);
    const rete = page.kit.drawKitPreview("tq_rete", page.withOwnCatalogue("tq_rete", options));
    view.layers = instrumentDrawing.paintLayers(ui.plate, mater, rete, size,
      { revised: options.layout === "revised", south });

    // The sky of the options' stars, read once per change.
    const skyKey = JSON.stringify([options.stars, options.catalogueName, south, options.layout]);
    if (skyKey !== view.skyKey || ownBytes() !== view.skyBytes) {
      if (view.sky) view.sky.delete();
      view.sky = new page.kit.InstrumentSky(options.stars, ownBytes(), south, options.layout);
      view.skyKey = skyKey;
      view.skyBytes = ownBytes();
      const chosen = ui.ruleOn.value;
      const choices = [new Option(words.ruleSun, "sun")];
      for (const star of view.sky.ruleStars())
        choices.push(new Option(star.name, `star:${star.rightAscension}`));
      choices.push(new Option(words.ruleByHand, "hand"));
      ui.ruleOn.replaceChildren(...choices);
      ui.ruleOn.value = [...ui.ruleOn.options].some((o) => o.value === chosen) ? chosen : "sun";
    }
  }

  // --- Turning: the rete with the time, the rule over the Sun, a star or by hand.

  // Page degrees of the rule: over the Sun's place on the rete, over the
  // chosen star, or where it was turned by hand.
  function ruleAngleFor(readout) {
    const chosen = ui.ruleOn.value;
    const south = page.south();
    if (chosen === "hand") return view.ruleAngle;
    if (chosen.startsWith("star:")) return instrumentDrawing.directionOf(Number(chosen.slice(5)), readout, south);
    return instrumentDrawing.directionOf(readout.sunOnRete.rightAscension, readout, south);
  }

  function requestFrame() {
    if (!view.shown || view.frame) return;
    view.frame = requestAnimationFrame(() => {
      view.frame = 0;
      frame();
    });
  }

  function frame() {
    if (!view.shown || view.localMs === null || !view.layers) return;
    if (view.timeProblem) {
      ui.basis.textContent = words.invalidTime;
      return;
    }
    const where = place();
    const jd = julianDayOf(where, view.localMs);
    view.readout = view.sky.readout(jd, where.latitude, where.longitude);
    compose();
    showReadout(where, jd);
  }

  // One frame: the plate, the rete turned over it, the rule over both.
  function compose() {
    const start = performance.now();
    const rule = ruleAngleFor(view.readout);
    view.drawnRuleAngle = rule;
    instrumentDrawing.compose(ui.canvas.getContext("2d"), view.layers, view.readout, rule, page.south());
    view.frameTimes.push(performance.now() - start);
    if (view.frameTimes.length > 2000) view.frameTimes.splice(0, 1000);
  }

  // --- Readouts.

  // No rete, no rule and no readouts: for options or a date the view cannot
  // show; the next frame brings them back.
  function clearSky() {
    if (view.frame) {
      cancelAnimationFrame(view.frame);
      view.frame = 0;
    }
    const context = ui.canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, ui.canvas.width, ui.canvas.height);
    view.readout = null;
    for (const part of [ui.sun, ui.daylight, ui.riseSet, ui.starsNote]) {
      part.textContent = "";
      for (const name of Object.keys(part.dataset)) delete part.dataset[name];
    }
    ui.stars.replaceChildren();
    clearTimeout(view.speakTimer);
    ui.said.textContent = "";
    ui.canvas.removeAttribute("aria-valuenow");
    ui.canvas.removeAttribute("aria-valuetext");
  }

  const degreesText = (value) => `${Math.round(value)}°`;
  const compass = (azimuth) => words.compass[Math.round(azimuth / 22.5) % 16];
  const azimuthText = (azimuth) => `${Math.round(azimuth) % 360}° (${compass(azimuth)})`;

  function longitudeText(longitude) {
    const rounded = Math.round(Math.abs(longitude) * 100) / 100;
    return rounded === 0 ? "0°" : `${rounded}° ${words.compass[longitude < 0 ? 12 : 4]}`;
  }

  function offsetText(minutes) {
    if (minutes === 0) return "UTC";
    const size = Math.abs(minutes);
    return `UTC${minutes < 0 ? "−" : "+"}${Math.floor(size / 60)}${size % 60 ? `:${pad(size % 60)}` : ""}`;
  }

  // A time of the day in hours, as the clock shows it: "21:04".
  function clockText(hours) {
    const minutes = ((Math.round(hours * 60) % 1440) + 1440) % 1440;
    return `${pad(Math.floor(minutes / 60))}:${pad(minutes % 60)}`;
  }

  // The same for hours counted from the midnight that begins the date shown:
  // a time on the next day (a sunset after midnight) or the day before is
  // marked so, "00:03 (+1 day)".
  function clockTextOfDate(hours) {
    const days = Math.floor(Math.round(hours * 60) / 1440);
    return days === 0 ? clockText(hours) : words.dayShift(clockText(hours), days);
  }

  function showReadout(where, jd) {
    const r = view.readout;
    const localDate = new Date(view.localMs);
    const year = localDate.getUTCFullYear();
    const month = localDate.getUTCMonth() + 1;
    const day = localDate.getUTCDate();
    if (where.basis === "zone") {
      const offset = offsetAt(where, utcOfLocal(where, view.localMs));
      ui.basis.textContent = words.basisZone(where.zone, offsetText(offset), longitudeText(where.longitude));
    } else if (where.basis === "utc") {
      ui.basis.textContent = words.basisUtc(longitudeText(where.longitude));
    } else {
      ui.basis.textContent = view.nowNote ? `${words.basisApparent} ${view.nowNote}` : words.basisApparent;
    }
    const sunText = words.sunAt(degreesText(r.sunAltitude), azimuthText(r.sunAzimuth));
    ui.sun.textContent = sunText.charAt(0).toUpperCase() + sunText.slice(1);
    ui.sun.dataset.altitude = r.sunAltitude.toFixed(3);
    ui.sun.dataset.azimuth = r.sunAzimuth.toFixed(3);
    const light = words.daylight[r.daylight];
    ui.daylight.textContent = light;
    ui.daylight.dataset.daylight = ["day", "civil", "nautical", "astronomical", "night"][r.daylight];

    // Sunrise and sunset of the date, on the place's clock.
    const sun = page.kit.sunriseAndSunset(year, month, day, where.latitude, where.longitude);
    let riseSet;
    if (sun.kind === "neverSets") riseSet = words.neverSets;
    else if (sun.kind === "neverRises") riseSet = words.neverRises;
    else if (sun.kind === "grazes") riseSet = words.grazes;
    else if (where.basis === "apparent") {
      riseSet = `${words.riseSet(clockTextOfDate(sun.riseApparent), clockTextOfDate(sun.setApparent))} (${words.sunTime})`;
    } else {
      const onClock = (utHours) => {
        const utcMs = Date.UTC(year, month - 1, day) + utHours * 3600000;
        return clockTextOfDate(utHours + offsetAt(where, utcMs) / 60);
      };
      riseSet = words.riseSet(onClock(sun.riseUt), onClock(sun.setUt));
    }
    ui.riseSet.textContent = `${words.sunriseSunset}${words.colon}${riseSet}`;

    // The named stars up, brightest first.
    const rows = r.starsUp.map((star) => {
      const row = element("tr", {}, element("th", { scope: "row", text: star.name }),
        element("td", { text: degreesText(star.altitude) }), element("td", { text: azimuthText(star.azimuth) }));
      row.dataset.altitude = star.altitude.toFixed(3);
      row.dataset.azimuth = star.azimuth.toFixed(3);
      return row;
    });
    ui.stars.replaceChildren(...rows);
    const more = r.starsUpCount - r.starsUp.length;
    if (view.sky.namedStars() === 0) ui.starsNote.textContent = words.noStars;
    else if (r.starsUpCount === 0) ui.starsNote.textContent = words.noStarsUp;
    else ui.starsNote.textContent = more > 0 ? words.starsMore(more) : "";

    const timeText = `${ui.date.value} ${ui.time.value}`;
    ui.canvas.setAttribute("aria-valuenow", String(localDate.getUTCHours() * 60 + localDate.getUTCMinutes()));
    ui.canvas.setAttribute("aria-valuetext", `${timeText}, ${light}`);
    clearTimeout(view.speakTimer);
    view.speakTimer = setTimeout(() => {
      const names = r.starsUp.slice(0, 5).map((s) => s.name).join(", ");
      ui.said.textContent = words.summary(timeText, light, sunText,
        `${words.starsSaid(r.starsUpCount)}${names ? ` ${names}.` : ""}`);
    }, QUIET_BEFORE_SPEAKING);
    root.dataset.julianDay = String(jd);
  }

  // --- Dragging and keys.

  // The pointer's page angle about the pivot (degrees, counter-clockwise)
  // and its distance in plate units.
  function pointerPolar(event) {
    const box = ui.canvas.getBoundingClientRect();
    const x = event.clientX - box.left - box.width / 2;
    const y = box.height / 2 - (event.clientY - box.top);
    const unitsPerPixel = (2 * instrumentDrawing.VIEW_RADIUS) / box.width;
    return { angle: (Math.atan2(y, x) * 180) / Math.PI, radius: Math.hypot(x, y) * unitsPerPixel };
  }

  function onPointerDown(event) {
    if (!view.readout) return;
    const at = pointerPolar(event);
    if (at.radius > instrumentDrawing.VIEW_RADIUS) return;
    let part = "rete";
    if (ui.ruleOn.value === "hand") {
      const off = Math.abs(((at.angle - view.ruleAngle + 540) % 360) - 180);
      if (off < 8 && at.radius > 0.25) part = "rule";
    }
    view.drag = { part, angle: at.angle, id: event.pointerId };
    ui.canvas.setPointerCapture(event.pointerId);
    ui.canvas.focus();
    event.preventDefault();
  }

  function onPointerMove(event) {
    const drag = view.drag;
    if (!drag || drag.id !== event.pointerId) return;
    const at = pointerPolar(event);
    const turned = ((at.angle - drag.angle + 540) % 360) - 180; // page degrees, counter-clockwise
    drag.angle = at.angle;
    if (drag.part === "rule") {
      view.ruleAngle += turned;
      ui.ruleAngle.value = String(Math.round(((view.ruleAngle % 360) + 360) % 360));
      requestFrame();
      return;
    }
    // The northern rete turns clockwise as time goes on, the southern one
    // counter-clockwise; a degree of turn is a degree of sidereal time.
    const minutes = (page.south() ? turned : -turned) * SIDEREAL_MINUTES_PER_DEGREE;
    view.localMs += minutes * MS_PER_MINUTE;
    showFields();
    requestFrame();
  }

  function onPointerUp(event) {
    if (view.drag && view.drag.id === event.pointerId) {
      view.drag = null;
      // The fields show whole minutes: the instrument takes what they show.
      view.localMs = Math.round(view.localMs / MS_PER_MINUTE) * MS_PER_MINUTE;
      requestFrame();
    }
  }

  function onKey(event) {
    const steps = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
    if (steps !== undefined) moveTime(steps * (event.shiftKey ? 60 : KEY_STEP));
    else if (event.key === "PageUp") moveTime(1440);
    else if (event.key === "PageDown") moveTime(-1440);
    else return;
    event.preventDefault();
  }

  // --- The view shown, hidden and brought up to date by the page.

  function update() {
    if (!view.shown) return;
    if (!page.optionsValid()) {
      ui.basis.textContent = words.refused;
      clearSky();
      view.key = "";
      view.layers = null;
      ui.plate.getContext("2d").clearRect(0, 0, ui.plate.width, ui.plate.height);
      return;
    }
    paintLayers();
    if (view.localMs === null) setNow();
    requestFrame();
  }

  return {
    // hooks: { language (the page's: "en", "de" …), kit, readOptions, optionsValid, latitude (signed degrees),
    // south (), catalogueBytes (), withOwnCatalogue (stem, options) }
    init(container, hooks) {
      page = hooks;
      words = { ...INSTRUMENT_TEXTS.en, ...INSTRUMENT_TEXTS[hooks.language] };
      build(container);
      window.tessarindolInstrument = {
        setDateTime(date, time) {
          ui.date.value = date;
          ui.time.value = time;
          fieldsChanged();
          if (view.frame) {
            cancelAnimationFrame(view.frame);
            view.frame = 0;
          }
          frame();
        },
        readout: () => view.readout,
        frameTimes: view.frameTimes,
        turnBy(pageDegrees) {
          const minutes = (page.south() ? pageDegrees : -pageDegrees) * SIDEREAL_MINUTES_PER_DEGREE;
          view.localMs += minutes * MS_PER_MINUTE;
          showFields();
          frame();
        },
      };
    },
    show(shown) {
      view.shown = shown;
      root.hidden = !shown;
      if (shown) update();
    },
    update,
  };
})();

