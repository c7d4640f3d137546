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
// each other.
"use strict";

const instrumentView = (() => {
  // The view's texts, by language: the page's languages (app.js); a text
  // missing in one is the English one. The compass points name the azimuths
  // and the east and west of a longitude.
  const LANGUAGE_TEXTS = {
    en: {
      colon: ": ",
      date: "Date",
      time: "Time",
      now: "Now",
      ruleOn: "Rule over",
      ruleSun: "the Sun",
      ruleByHand: "nothing: turn it by hand",
      ruleAngle: "Rule, turned by hand (degrees)",
      label: "The astrolabe: the rete over the plate, turned to the date and time. Drag it, or use the arrow keys: " +
        "left and right by 10 minutes, with Shift by an hour, Page Up and Page Down by a day.",
      basisZone: (zone, offset, longitude) =>
        `Times are the clock time of ${zone} (${offset} on this date) at ${longitude}.`,
      basisUtc: (longitude) => `Times are Universal Time (UTC) at ${longitude}: no time zone is given.`,
      basisApparent:
        "No longitude is given: times are sun time (local apparent solar time, what a sundial and the astrolabe " +
        "show), which may differ from a clock by an hour or more. Give a town or a longitude for clock time.",
      nowApparent: (meridian) =>
        `“Now” read this device's clock as sun time at its time zone's meridian (${meridian}), without summer time.`,
      sun: "Sun",
      sunAt: (altitude, azimuth) => `altitude ${altitude}, azimuth ${azimuth}`,
      daylight: ["Day", "Civil twilight", "Nautical twilight", "Astronomical twilight", "Night"],
      sunriseSunset: "Sunrise and sunset",
      riseSet: (rise, set) => `sunrise ${rise}, sunset ${set}`,
      neverSets: "The Sun does not set on this date.",
      neverRises: "The Sun does not rise on this date.",
      grazes: "The Sun runs along the horizon all day.",
      sunTime: "sun time",
      starsUp: "Named stars above the horizon",
      starsMore: (count) => `and ${count} more`,
      noStarsUp: "None of the rete's named stars is above the horizon.",
      noStars: "The rete has no named stars.",
      star: "Star",
      altitude: "Altitude",
      azimuth: "Azimuth",
      refused: "The astrolabe is drawn when every field holds what the kit can take.",
      invalidTime: "Give a date from 1900 to 2100 and a time.",
      summary: (time, light, sun, stars) => `${time}: ${light}; Sun ${sun}. ${stars}`,
      starsSaid: (count) => `${count} named stars up.`,
      compass: ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"],
    },
    de: {
      colon: ": ",
      date: "Datum",
      time: "Uhrzeit",
      now: "Jetzt",
      ruleOn: "Lineal über",
      ruleSun: "der Sonne",
      ruleByHand: "nichts: von Hand drehen",
      ruleAngle: "Lineal, von Hand gedreht (Grad)",
      label: "Das Astrolabium: die Rete über der Platte, gedreht auf Datum und Uhrzeit. Ziehen Sie sie oder nehmen " +
        "Sie die Pfeiltasten: links und rechts um 10 Minuten, mit Umschalt um eine Stunde, Bild auf und Bild ab um " +
        "einen Tag.",
      basisZone: (zone, offset, longitude) =>
        `Die Zeiten sind die Uhrzeit von ${zone} (${offset} an diesem Tag) bei ${longitude}.`,
      basisUtc: (longitude) => `Die Zeiten sind Weltzeit (UTC) bei ${longitude}: keine Zeitzone angegeben.`,
      basisApparent:
        "Keine Länge angegeben: die Zeiten sind Sonnenzeit (wahre Ortszeit, wie sie eine Sonnenuhr und das " +
        "Astrolabium zeigen) und können von der Uhr um eine Stunde oder mehr abweichen. Für die Uhrzeit einen Ort " +
        "oder eine Länge angeben.",
      nowApparent: (meridian) =>
        `„Jetzt“ las die Uhr dieses Geräts als Sonnenzeit am Meridian seiner Zeitzone (${meridian}), ohne Sommerzeit.`,
      sun: "Sonne",
      sunAt: (altitude, azimuth) => `Höhe ${altitude}, Azimut ${azimuth}`,
      daylight: ["Tag", "Bürgerliche Dämmerung", "Nautische Dämmerung", "Astronomische Dämmerung", "Nacht"],
      sunriseSunset: "Sonnenaufgang und -untergang",
      riseSet: (rise, set) => `Aufgang ${rise}, Untergang ${set}`,
      neverSets: "Die Sonne geht an diesem Tag nicht unter.",
      neverRises: "Die Sonne geht an diesem Tag nicht auf.",
      grazes: "Die Sonne läuft den ganzen Tag am Horizont entlang.",
      sunTime: "Sonnenzeit",
      starsUp: "Benannte Sterne über dem Horizont",
      starsMore: (count) => `und ${count} weitere`,
      noStarsUp: "Keiner der benannten Sterne der Rete steht über dem Horizont.",
      noStars: "Die Rete hat keine benannten Sterne.",
      star: "Stern",
      altitude: "Höhe",
      azimuth: "Azimut",
      refused: "Das Astrolabium wird gezeichnet, sobald jedes Feld etwas enthält, das der Bausatz annimmt.",
      invalidTime: "Bitte ein Datum von 1900 bis 2100 und eine Uhrzeit angeben.",
      summary: (time, light, sun, stars) => `${time}: ${light}; Sonne ${sun}. ${stars}`,
      starsSaid: (count) => `${count} benannte Sterne über dem Horizont.`,
      compass: ["N", "NNO", "NO", "ONO", "O", "OSO", "SO", "SSO", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"],
    },
    fr: {
      colon: " : ",
      date: "Date",
      time: "Heure",
      now: "Maintenant",
      ruleOn: "Règle sur",
      ruleSun: "le Soleil",
      ruleByHand: "rien : la tourner à la main",
      ruleAngle: "Règle, tournée à la main (degrés)",
      label: "L’astrolabe : l’araignée sur le tympan, tournée à la date et à l’heure. Faites-la glisser, ou utilisez " +
        "les flèches : gauche et droite de 10 minutes, avec Maj d’une heure, Page précédente et Page suivante d’un jour.",
      basisZone: (zone, offset, longitude) =>
        `Les heures sont l’heure légale du fuseau ${zone} (${offset} à cette date) à ${longitude}.`,
      basisUtc: (longitude) => `Les heures sont en temps universel (UTC) à ${longitude} : aucun fuseau horaire n’est donné.`,
      basisApparent:
        "Aucune longitude n’est donnée : les heures sont en temps solaire (temps solaire vrai du lieu, celui d’un " +
        "cadran solaire et de l’astrolabe), qui peut s’écarter de la montre d’une heure ou plus. Donnez une ville ou " +
        "une longitude pour l’heure légale.",
      nowApparent: (meridian) =>
        `« Maintenant » a lu l’horloge de cet appareil en temps solaire au méridien de son fuseau (${meridian}), sans heure d’été.`,
      sun: "Soleil",
      sunAt: (altitude, azimuth) => `hauteur ${altitude}, azimut ${azimuth}`,
      daylight: ["Jour", "Crépuscule civil", "Crépuscule nautique", "Crépuscule astronomique", "Nuit"],
      sunriseSunset: "Lever et coucher du Soleil",
      riseSet: (rise, set) => `lever ${rise}, coucher ${set}`,
      neverSets: "Le Soleil ne se couche pas à cette date.",
      neverRises: "Le Soleil ne se lève pas à cette date.",
      grazes: "Le Soleil longe l’horizon toute la journée.",
      sunTime: "temps solaire",
      starsUp: "Étoiles nommées au-dessus de l’horizon",
      starsMore: (count) => `et ${count} de plus`,
      noStarsUp: "Aucune des étoiles nommées de l’araignée n’est au-dessus de l’horizon.",
      noStars: "L’araignée n’a pas d’étoiles nommées.",
      star: "Étoile",
      altitude: "Hauteur",
      azimuth: "Azimut",
      refused: "L’astrolabe est dessiné quand chaque champ contient ce que le kit peut prendre.",
      invalidTime: "Donnez une date de 1900 à 2100 et une heure.",
      summary: (time, light, sun, stars) => `${time} : ${light} ; Soleil ${sun}. ${stars}`,
      starsSaid: (count) => `${count} étoiles nommées au-dessus de l’horizon.`,
      compass: ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"],
    },
    es: {
      colon: ": ",
      date: "Fecha",
      time: "Hora",
      now: "Ahora",
      ruleOn: "Regla sobre",
      ruleSun: "el Sol",
      ruleByHand: "nada: girarla a mano",
      ruleAngle: "Regla, girada a mano (grados)",
      label: "El astrolabio: la red sobre la lámina, girada a la fecha y la hora. Arrástrela o use las flechas: " +
        "izquierda y derecha 10 minutos, con Mayús una hora, Re Pág y Av Pág un día.",
      basisZone: (zone, offset, longitude) =>
        `Las horas son la hora oficial de ${zone} (${offset} en esta fecha) en ${longitude}.`,
      basisUtc: (longitude) => `Las horas son tiempo universal (UTC) en ${longitude}: no se ha dado zona horaria.`,
      basisApparent:
        "No se ha dado longitud: las horas son hora solar (tiempo solar verdadero del lugar, el que muestran un reloj " +
        "de sol y el astrolabio), que puede diferir del reloj en una hora o más. Dé una ciudad o una longitud para la " +
        "hora oficial.",
      nowApparent: (meridian) =>
        `«Ahora» leyó el reloj de este dispositivo como hora solar en el meridiano de su zona horaria (${meridian}), sin horario de verano.`,
      sun: "Sol",
      sunAt: (altitude, azimuth) => `altura ${altitude}, acimut ${azimuth}`,
      daylight: ["Día", "Crepúsculo civil", "Crepúsculo náutico", "Crepúsculo astronómico", "Noche"],
      sunriseSunset: "Salida y puesta del Sol",
      riseSet: (rise, set) => `salida ${rise}, puesta ${set}`,
      neverSets: "El Sol no se pone en esta fecha.",
      neverRises: "El Sol no sale en esta fecha.",
      grazes: "El Sol recorre el horizonte todo el día.",
      sunTime: "hora solar",
      starsUp: "Estrellas con nombre sobre el horizonte",
      starsMore: (count) => `y ${count} más`,
      noStarsUp: "Ninguna de las estrellas con nombre de la red está sobre el horizonte.",
      noStars: "La red no tiene estrellas con nombre.",
      star: "Estrella",
      altitude: "Altura",
      azimuth: "Acimut",
      refused: "El astrolabio se dibuja cuando cada campo contiene lo que el kit admite.",
      invalidTime: "Dé una fecha de 1900 a 2100 y una hora.",
      summary: (time, light, sun, stars) => `${time}: ${light}; Sol ${sun}. ${stars}`,
      starsSaid: (count) => `${count} estrellas con nombre sobre el horizonte.`,
      compass: ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"],
    },
    it: {
      colon: ": ",
      date: "Data",
      time: "Ora",
      now: "Adesso",
      ruleOn: "Regola su",
      ruleSun: "il Sole",
      ruleByHand: "niente: girarla a mano",
      ruleAngle: "Regola, girata a mano (gradi)",
      label: "L’astrolabio: la rete sopra il timpano, girata alla data e all’ora. Trascinala, o usa i tasti freccia: " +
        "sinistra e destra di 10 minuti, con Maiusc di un’ora, Pag su e Pag giù di un giorno.",
      basisZone: (zone, offset, longitude) =>
        `Gli orari sono l’ora civile di ${zone} (${offset} in questa data) a ${longitude}.`,
      basisUtc: (longitude) => `Gli orari sono in tempo universale (UTC) a ${longitude}: non è dato un fuso orario.`,
      basisApparent:
        "Non è data la longitudine: gli orari sono ora solare (tempo solare vero del luogo, quello di una meridiana e " +
        "dell’astrolabio), che può differire dall’orologio di un’ora o più. Indica una città o una longitudine per l’ora civile.",
      nowApparent: (meridian) =>
        `«Adesso» ha letto l’orologio di questo dispositivo come ora solare al meridiano del suo fuso (${meridian}), senza ora legale.`,
      sun: "Sole",
      sunAt: (altitude, azimuth) => `altezza ${altitude}, azimut ${azimuth}`,
      daylight: ["Giorno", "Crepuscolo civile", "Crepuscolo nautico", "Crepuscolo astronomico", "Notte"],
      sunriseSunset: "Alba e tramonto",
      riseSet: (rise, set) => `alba ${rise}, tramonto ${set}`,
      neverSets: "Il Sole non tramonta in questa data.",
      neverRises: "Il Sole non sorge in questa data.",
      grazes: "Il Sole corre lungo l’orizzonte tutto il giorno.",
      sunTime: "ora solare",
      starsUp: "Stelle con nome sopra l’orizzonte",
      starsMore: (count) => `e altre ${count}`,
      noStarsUp: "Nessuna delle stelle con nome della rete è sopra l’orizzonte.",
      noStars: "La rete non ha stelle con nome.",
      star: "Stella",
      altitude: "Altezza",
      azimuth: "Azimut",
      refused: "L’astrolabio si disegna quando ogni campo contiene ciò che il kit accetta.",
      invalidTime: "Indica una data dal 1900 al 2100 e un’ora.",
      summary: (time, light, sun, stars) => `${time}: ${light}; Sole ${sun}. ${stars}`,
      starsSaid: (count) => `${count} stelle con nome sopra l’orizzonte.`,
      compass: ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"],
    },
    nl: {
      colon: ": ",
      date: "Datum",
      time: "Tijd",
      now: "Nu",
      ruleOn: "Liniaal over",
      ruleSun: "de zon",
      ruleByHand: "niets: met de hand draaien",
      ruleAngle: "Liniaal, met de hand gedraaid (graden)",
      label: "Het astrolabium: het net over de plaat, gedraaid naar datum en tijd. Sleep het, of gebruik de pijltoetsen: " +
        "links en rechts 10 minuten, met Shift een uur, Page Up en Page Down een dag.",
      basisZone: (zone, offset, longitude) =>
        `De tijden zijn de kloktijd van ${zone} (${offset} op deze datum) op ${longitude}.`,
      basisUtc: (longitude) => `De tijden zijn wereldtijd (UTC) op ${longitude}: er is geen tijdzone opgegeven.`,
      basisApparent:
        "Er is geen lengte opgegeven: de tijden zijn zonnetijd (ware plaatselijke zonnetijd, wat een zonnewijzer en het " +
        "astrolabium tonen), die een uur of meer van de klok kan afwijken. Geef een plaats of een lengte voor de kloktijd.",
      nowApparent: (meridian) =>
        `„Nu” las de klok van dit apparaat als zonnetijd op de meridiaan van zijn tijdzone (${meridian}), zonder zomertijd.`,
      sun: "Zon",
      sunAt: (altitude, azimuth) => `hoogte ${altitude}, azimut ${azimuth}`,
      daylight: ["Dag", "Burgerlijke schemering", "Nautische schemering", "Astronomische schemering", "Nacht"],
      sunriseSunset: "Zonsopkomst en zonsondergang",
      riseSet: (rise, set) => `opkomst ${rise}, ondergang ${set}`,
      neverSets: "De zon gaat op deze datum niet onder.",
      neverRises: "De zon komt op deze datum niet op.",
      grazes: "De zon loopt de hele dag langs de horizon.",
      sunTime: "zonnetijd",
      starsUp: "Sterren met een naam boven de horizon",
      starsMore: (count) => `en nog ${count}`,
      noStarsUp: "Geen van de sterren met een naam op het net staat boven de horizon.",
      noStars: "Het net heeft geen sterren met een naam.",
      star: "Ster",
      altitude: "Hoogte",
      azimuth: "Azimut",
      refused: "Het astrolabium wordt getekend zodra elk veld iets bevat dat de bouwplaat aanneemt.",
      invalidTime: "Geef een datum van 1900 tot 2100 en een tijd.",
      summary: (time, light, sun, stars) => `${time}: ${light}; zon ${sun}. ${stars}`,
      starsSaid: (count) => `${count} sterren met een naam boven de horizon.`,
      compass: ["N", "NNO", "NO", "ONO", "O", "OZO", "ZO", "ZZO", "Z", "ZZW", "ZW", "WZW", "W", "WNW", "NW", "NNW"],
    },
    pt: {
      colon: ": ",
      date: "Data",
      time: "Hora",
      now: "Agora",
      ruleOn: "Régua sobre",
      ruleSun: "o Sol",
      ruleByHand: "nada: rodá-la à mão",
      ruleAngle: "Régua, rodada à mão (graus)",
      label: "O astrolábio: a aranha sobre a lâmina, rodada para a data e a hora. Arraste-a ou use as setas: " +
        "esquerda e direita 10 minutos, com Shift uma hora, Page Up e Page Down um dia.",
      basisZone: (zone, offset, longitude) =>
        `As horas são a hora legal de ${zone} (${offset} nesta data) a ${longitude}.`,
      basisUtc: (longitude) => `As horas são tempo universal (UTC) a ${longitude}: não foi dado fuso horário.`,
      basisApparent:
        "Não foi dada a longitude: as horas são hora solar (tempo solar verdadeiro do lugar, o que mostram um relógio " +
        "de sol e o astrolábio), que pode diferir do relógio uma hora ou mais. Indique uma cidade ou uma longitude para a hora legal.",
      nowApparent: (meridian) =>
        `«Agora» leu o relógio deste dispositivo como hora solar no meridiano do seu fuso (${meridian}), sem hora de verão.`,
      sun: "Sol",
      sunAt: (altitude, azimuth) => `altura ${altitude}, azimute ${azimuth}`,
      daylight: ["Dia", "Crepúsculo civil", "Crepúsculo náutico", "Crepúsculo astronómico", "Noite"],
      sunriseSunset: "Nascer e pôr do Sol",
      riseSet: (rise, set) => `nascer ${rise}, pôr ${set}`,
      neverSets: "O Sol não se põe nesta data.",
      neverRises: "O Sol não nasce nesta data.",
      grazes: "O Sol corre ao longo do horizonte todo o dia.",
      sunTime: "hora solar",
      starsUp: "Estrelas com nome acima do horizonte",
      starsMore: (count) => `e mais ${count}`,
      noStarsUp: "Nenhuma das estrelas com nome da aranha está acima do horizonte.",
      noStars: "A aranha não tem estrelas com nome.",
      star: "Estrela",
      altitude: "Altura",
      azimuth: "Azimute",
      refused: "O astrolábio é desenhado quando cada campo contém o que o kit aceita.",
      invalidTime: "Indique uma data de 1900 a 2100 e uma hora.",
      summary: (time, light, sun, stars) => `${time}: ${light}; Sol ${sun}. ${stars}`,
      starsSaid: (count) => `${count} estrelas com nome acima do horizonte.`,
      compass: ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"],
    },
  };
  // The texts in the page's language (chosen by init from the page's hooks).
  let words = LANGUAGE_TEXTS.en;
  const FIRST_YEAR = 1900; // the years the solar theory holds for (kFirstSolarYear, kLastSolarYear)
  const LAST_YEAR = 2100;

  // The page's geometry, in page points of the A4 sheet (origin at the lower
  // left, y up); one plate unit is 144 points.
  const POINTS_PER_UNIT = 144;
  const PIVOT = { x: 297.5, y: 421 }; // the pivot of the mater and the rete on A4
  const VIEW_RADIUS = 2.2; // plate units shown about the pivot: the mater disc (1.954) and its hanging ring
  const DISC_RADIUS = 1.96; // plate units: the mater disc (1.954) and its edge's line; the page around it is left out
  const THRONE_CENTRE = 2.024; // plate units above the pivot: the revised disc's hanging ring
  const THRONE_RADIUS = 0.125; // plate units: the ring (0.12) and its line
  const RETE_RADIUS = 1.675; // plate units: the rete's outer circle (1.67) and its line
  const STRIP_CENTRE = { x: 297.5, y: 61 }; // the hole of the lower rule strip of the mater front, page points
  // The outline of the rule strip about its hole (plate units): the reading
  // edge through the hole, the arm with the declination scale to the right.
  const STRIP_OUTLINE = [[0.26, 0], [1.954, 0], [1.754, 0.2], [-0.06, 0.2], [-0.26, 0], [-1.954, 0], [-1.754, -0.2],
    [0.06, -0.2]];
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
    plate: null, // the canvas under the picture that holds the mater disc (it does not turn)
    rete: null,
    rule: null,
    size: 0, // device pixels of the square view
    scale: 1, // device pixels per page point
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
    ui.starsTitle = element("h3", { text: words.starsUp });
    ui.stars = element("tbody", { id: "instrument-stars" });
    ui.starsNote = element("p", { id: "instrument-stars-note", class: "note" });
    ui.said = element("p", { class: "visually-hidden", "aria-live": "polite", id: "instrument-said" });
    const labelled = (text, control) => element("label", {}, `${text} `, control);
    ui.ruleAngleLabel = labelled(words.ruleAngle, ui.ruleAngle);
    ui.ruleAngleLabel.hidden = true;
    const controls = element("div", { class: "instrument-controls" },
      labelled(words.date, ui.date), labelled(words.time, ui.time), ui.now,
      labelled(words.ruleOn, ui.ruleOn), ui.ruleAngleLabel);
    const table = element("table", { class: "instrument-stars" },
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
      // The instrument stays at the last date and time it was given.
      ui.basis.textContent = words.invalidTime;
      ui.basis.classList.add("error");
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

  // Paints a page's lines and texts with the page point `centre` at the
  // middle of the context's canvas, `scale` pixels per point, with the
  // page's own painters (app.js).
  function paintCommands(context, commands, centre, scale) {
    const half = context.canvas.width / 2;
    const shiftX = half - centre.x * scale;
    context.lineCap = "butt";
    paintLines(context, commands.lines, 0, commands.lines.length, scale, centre.y, shiftX, half);
    paintTexts(context, commands, scale, centre.y, shiftX, half);
  }


  function layer(size) {
    const canvas = document.createElement("canvas");
    canvas.width = size;
    canvas.height = size;
    return canvas;
  }

  function circle(context, radius) {
    const half = context.canvas.width / 2;
    context.beginPath();
    context.arc(half, half, radius, 0, 2 * Math.PI);
  }

  // The options the parts are drawn with: the page's, on A4 (the pivot in
  // the middle of the sheet; the parts are the same on every paper).
  // The bytes of the user's own catalogue (the page holds them; the options
  // carry only its name).
  function ownBytes() {
    return page.catalogueBytes();
  }

  function partOptions() {
    return { ...page.readOptions(), paper: "a4", format: "svg" };
  }

  function paintLayers() {
    const options = partOptions();
    const ratio = window.devicePixelRatio || 1;
    const size = Math.max(64, Math.round(ui.canvas.clientWidth * ratio));
    const key = JSON.stringify([size, options.latitude, options.south, options.twilight, options.footer, options.stars,
      options.catalogueName, ownBytes().length, options.language, options.layout, options.year,
      options.placeName, options.placeLatitude, options.longitude, options.zone]);
    if (key === view.key) return;
    view.key = key;
    view.size = size;
    ui.canvas.width = size;
    ui.canvas.height = size;
    const scale = size / 2 / (VIEW_RADIUS * POINTS_PER_UNIT); // pixels per point
    view.scale = scale;
    const south = options.south && options.latitude !== 0;

    // The mater front: the disc with the plate, clipped from its page.
    view.plate = ui.plate;
    ui.plate.width = size;
    ui.plate.height = size;
    const mater = page.kit.drawKitPreview("tq_mater", options);
    let context = view.plate.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, size, size);
    circle(context, DISC_RADIUS * POINTS_PER_UNIT * scale);
    if (options.layout === "revised") {
      // The hanging ring above the disc, part of the revised disc's outline.
      const half = size / 2;
      const unit = POINTS_PER_UNIT * scale;
      context.moveTo(half + THRONE_RADIUS * unit, half - THRONE_CENTRE * unit);
      context.arc(half, half - THRONE_CENTRE * unit, THRONE_RADIUS * unit, 0, 2 * Math.PI);
    }
    context.fillStyle = "#fffdf7";
    context.fill();
    context.clip();
    paintCommands(context, mater, PIVOT, scale);

    // The rete on its film: a faint tint inside its outer circle, the lines
    // over it, nothing outside.
    view.rete = layer(size);
    const rete = page.kit.drawKitPreview("tq_rete", page.withOwnCatalogue("tq_rete", options));
    context = view.rete.getContext("2d");
    circle(context, RETE_RADIUS * POINTS_PER_UNIT * scale);
    context.fillStyle = "rgba(120, 170, 220, 0.12)";
    context.fill();
    context.clip();
    paintCommands(context, rete, PIVOT, scale);

    // The rule: the mater front's lower strip with its declination scale,
    // its hole at the middle of its layer (mirrored on a southern page).
    view.rule = layer(size);
    context = view.rule.getContext("2d");
    const half = size / 2;
    const unit = POINTS_PER_UNIT * scale;
    const mirror = south ? -1 : 1;
    const outline = () => {
      context.beginPath();
      STRIP_OUTLINE.forEach(([u, v], at) => {
        const x = half + mirror * u * unit;
        const y = half - v * unit;
        if (at === 0) context.moveTo(x, y);
        else context.lineTo(x, y);
      });
      context.closePath();
    };
    outline();
    context.fillStyle = "rgba(255, 250, 235, 0.9)";
    context.fill();
    context.save();
    context.clip();
    paintCommands(context, mater, STRIP_CENTRE, scale);
    context.restore();
    outline();
    context.strokeStyle = "#333";
    context.lineWidth = Math.max(1, 0.5 * scale);
    context.stroke();

    // The sky of the options' stars, read once per change.
    const skyKey = JSON.stringify([options.stars, options.catalogueName, ownBytes().length, south,
      options.layout]);
    if (skyKey !== view.skyKey) {
      if (view.sky) view.sky.delete();
      view.sky = new page.kit.InstrumentSky(options.stars, ownBytes(), south, options.layout);
      view.skyKey = skyKey;
      const chosen = ui.ruleOn.value;
      const choices = [new Option(words.ruleSun, "sun")];
      for (const star of view.sky.ruleStars())
        choices.push(new Option(star.name, `star:${star.rightAscension}`));
      choices.push(new Option(words.ruleByHand, "hand"));
      ui.ruleOn.replaceChildren(...choices);
      ui.ruleOn.value = [...ui.ruleOn.options].some((o) => o.value === chosen) ? chosen : "sun";
    }
  }

  // --- Turning: the angles of the rete and the rule on the page.

  // Page degrees (counter-clockwise) the rete is turned by: the meridian's
  // right ascension at the top of the plate; the southern rete is drawn in a
  // mirror and turns the other way.
  function reteAngle(readout) {
    return page.south() ? readout.meridian2000 - 90 : 90 - readout.meridian2000;
  }

  // Page degrees of the direction of a right ascension on the turned rete.
  function directionOf(rightAscension, readout) {
    return page.south() ? 180 - rightAscension + reteAngle(readout) : rightAscension + reteAngle(readout);
  }

  function ruleAngleFor(readout) {
    const chosen = ui.ruleOn.value;
    if (chosen === "hand") return view.ruleAngle;
    if (chosen.startsWith("star:")) return directionOf(Number(chosen.slice(5)), readout);
    return directionOf(readout.sunOnRete.rightAscension, readout);
  }

  function requestFrame() {
    if (!view.shown || view.frame) return;
    view.frame = requestAnimationFrame(() => {
      view.frame = 0;
      frame();
    });
  }

  function frame() {
    if (!view.shown || view.localMs === null || !view.plate) return;
    const where = place();
    const jd = julianDayOf(where, view.localMs);
    view.readout = view.sky.readout(jd, where.latitude, where.longitude);
    compose();
    showReadout(where, jd);
  }

  // One frame: the plate, the rete turned over it, the rule over both.
  function compose() {
    const start = performance.now();
    const readout = view.readout;
    const context = ui.canvas.getContext("2d");
    const size = view.size;
    const half = size / 2;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, size, size);
    const turnAbout = (pageDegrees, image) => {
      const radians = (-pageDegrees * Math.PI) / 180; // the screen's y runs down
      const c = Math.cos(radians);
      const s = Math.sin(radians);
      context.setTransform(c, s, -s, c, half - c * half + s * half, half - s * half - c * half);
      context.drawImage(image, 0, 0);
    };
    turnAbout(reteAngle(readout), view.rete);
    const rule = ruleAngleFor(readout);
    view.drawnRuleAngle = rule;
    turnAbout(page.south() ? rule - 180 : rule, view.rule);
    // The Sun's place on the rete's ecliptic: a small golden disc over the rule, at the
    // plate radius of its declination (negated on the southern rete).
    const sunDirection = (directionOf(readout.sunOnRete.rightAscension, readout) * Math.PI) / 180;
    const declination = (page.south() ? -1 : 1) * readout.sunOnRete.declination;
    context.setTransform(1, 0, 0, 1, 0, 0);
    const sunRadius = Math.tan(((45 - declination / 2) * Math.PI) / 180) * POINTS_PER_UNIT * view.scale;
    context.beginPath();
    context.arc(half + sunRadius * Math.cos(sunDirection), half - sunRadius * Math.sin(sunDirection),
      Math.max(4, 0.035 * POINTS_PER_UNIT * view.scale), 0, 2 * Math.PI);
    context.fillStyle = "#f2b705";
    context.fill();
    context.lineWidth = 1;
    context.strokeStyle = "#8a5a00";
    context.stroke();
    context.setTransform(1, 0, 0, 1, 0, 0);
    view.frameTimes.push(performance.now() - start);
    if (view.frameTimes.length > 2000) view.frameTimes.splice(0, 1000);
  }

  // --- Readouts.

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
    if (view.timeProblem) ui.basis.textContent = `${words.invalidTime} ${ui.basis.textContent}`;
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
      riseSet = `${words.riseSet(clockText(sun.riseApparent), clockText(sun.setApparent))} (${words.sunTime})`;
    } else {
      const onClock = (utHours) => {
        const utcMs = Date.UTC(year, month - 1, day) + utHours * 3600000;
        return clockText(utHours + offsetAt(where, utcMs) / 60);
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
    const unitsPerPixel = (2 * VIEW_RADIUS) / box.width;
    return { angle: (Math.atan2(y, x) * 180) / Math.PI, radius: Math.hypot(x, y) * unitsPerPixel };
  }

  function onPointerDown(event) {
    if (!view.readout) return;
    const at = pointerPolar(event);
    if (at.radius > VIEW_RADIUS) return;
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
      const context = ui.canvas.getContext("2d");
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.clearRect(0, 0, ui.canvas.width, ui.canvas.height);
      view.key = "";
      view.plate = null;
      ui.plate.getContext("2d").clearRect(0, 0, ui.plate.width, ui.plate.height);
      view.readout = null;
      for (const part of [ui.sun, ui.daylight, ui.riseSet, ui.starsNote]) {
        part.textContent = "";
        for (const name of Object.keys(part.dataset)) delete part.dataset[name];
      }
      ui.stars.replaceChildren();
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
      words = { ...LANGUAGE_TEXTS.en, ...LANGUAGE_TEXTS[hooks.language] };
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
