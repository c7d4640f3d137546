// The page: reads the controls into one options record, asks the kit module
// (the same C++ as the command line, compiled to WebAssembly) for the pages,
// paints the selected one on a canvas as a preview and offers them as downloads.
//
// Adding an option of the kit: a control in index.html, its field in
// readOptions() below, and the same field in WebKitOptions (kit_module.cpp),
// which copies it into KitOptions.
"use strict";

// Texts of the page, by language: one table for each of the kit's languages.
// The page speaks the first of the browser's languages it has (English
// otherwise), and the kit's pages start in that language too. Messages the
// module gives about a field's value (a latitude, a footer, a star file, a
// town) are the command line's, in English. Keys named in the page's
// data-text (an element's text) and data-text-label (its aria-label).
const TEXTS = {
  en: {
    kerf: "Kerf of the laser (mm, 0–0.5): the cut outlines are offset by half of it",
    catalogueFormat: "The catalogue format",
    title: "Tessarindol: an astrolabe kit for your latitude",
    intro: "A paper planispheric astrolabe for your latitude: print the pages at 100 %, cut them out and pin them together.",
    latitude: "Latitude",
    latitudeSlider: "Latitude in degrees, negative in the south",
    place: "Town",
    placeHint: "A town fills in the latitude, longitude and time zone.",
    placeSuggestions: "Towns that match",
    downloads: "Download",
    tabs: "Pages of the kit",
    preview: "Preview",
    singlePages: "Single pages",
    moreOptions: "The kit's options",
    kitChoice: "The revised kit has upright texts, pierce marks, sighting vanes and a guide page. " +
      "The classic kit keeps the original layout with German, English and Latin texts.",
    classicKit: "The classic kit instead",
    revisedKit: "The revised kit with its guide instead",
    language: "Language of the pages",
    paper: "Paper",
    layout: "Layout",
    guide: "Guide page: how to build and use the astrolabe",
    format: "File format",
    twilight: "Twilight lines (−6°, −12°, −18°)",
    year: "Calendar year",
    longitude: "Longitude (east positive, such as 13.4 or 3.7W)",
    zone: "Time zone (such as Europe/Berlin or +01:00)",
    stars: "Stars on the rete",
    starsBundled: "the bundled catalogue",
    starsOwn: "my own catalogue:",
    catalogue: "Your own star catalogue",
    starsNone: "no stars",
    footer: "Footer text",
    pages: { tq_mater: "Mater front (plate)", tq_rete: "Rete", tq_materb: "Mater back", tq_guide: "Guide", tq_rules: "Rule strips", instrument: "Astrolabe" },
    plateFor: (latitude) => `Plate for ${latitude}`,
    drawnFor: (latitude) => `Drawn for ${latitude}`,
    sameAtEveryLatitude: "The same at every latitude",
    counts: { 3: "three", 4: "four", 5: "five" },
    wholeKit: (format, count) => `The whole kit (ZIP of ${count} ${format} pages)`,
    wholeKitShort: "The whole kit (ZIP)",
    oneFile: (count) => `Whole kit as one PDF (${count} pages)`,
    classicTexts: "Classic (German, English and Latin)",
    classicTextsHeld: "Classic (German, English and Latin): classic layout only",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8.5 × 11 in)" },
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 in)" },
    sheet: (n) => `Sheet ${n}`,
    sheetNote: "Empty: the paper above and the kit's own size (198.5 mm). The parts go on as many sheets as they need.",
    layouts: { classic: "Classic", revised: "Revised: upright texts, pierce marks, sighting vanes" },
    summary: { classic: "Classic", revised: "Revised", guide: "with guide", classicTexts: "German, English, Latin" },
    guideAlways: "The revised layout always comes with the guide page.",
    retes: { film: "Star map, for transparency film", cutout: "Cut-out: one openwork piece of card, with pointers on the bright stars" },
    minWidthFilm: "The film rete has no parts to cut; the width is for the cut-out rete.",
    minWidthNote: "Only the last 2 mm of a pointer taper below it, to the star.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Choose a catalogue file to draw its stars.",
    catalogueRead: (name) => `Stars from ${name}.`,
    refused: "Nothing is drawn while a field holds what the kit cannot take; its note says why.",
    hemispheres: { north: "Northern hemisphere", south: "Southern hemisphere" },
    version: (version) => `Version ${version}`,
    loadFailed: "The kit could not be loaded in this browser: ",
    footerProblem: (message) => `The footer ${message}`,
    yearMean: "Empty: the mean calendar of 2024–2031, the examples of 2029.",
    yearClassic: "The classic layout keeps its calendar; a year is drawn by the revised layout.",
    placesLoading: "Loading the list of towns …",
    placesFailed: "The list of towns could not be loaded: give the latitude, longitude and time zone by hand.",
    placeUnresolved: "Pick a town from the list, or press Enter to look the name up.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; taken as the largest of ${count} towns of that name (the others are listed).`,
    customPaper: "Larger paper, or your own size (width × height, mm)",
    diameter: "Diameter of the instrument (mm, 100–500)",
    formatDxf: "DXF (for cutters)",
    laser: "SVG for a laser cutter: layers Cut (red), Engrave (black), Score (blue)",
    textOutlines: "Texts as outlines",
    rete: "Rete",
    minWidth: "Narrowest part of the cut-out rete (mm)",
    catalogueLines: "Plain text, one star a line: six numbers, then any text up to a comma, then the name.",
    catalogueDraw: "`1` draw the star's cross (`0`: a point of a figure line only)",
    cataloguePlace: "right ascension and declination in degrees (`101.2872` is 6 h 45 min)",
    catalogueMagnitude: "magnitude, which sets the size of the cross",
    catalogueJoin: "`1` join the star by a line to the star of the line before (constellation figures)",
    catalogueName: "`1` write the name beside it",
    catalogueReading: "The text before the comma is not printed. There are no comment lines: a line whose flags are " +
      "all `0` draws nothing, and reading stops at the first line that does not start with six numbers. " +
      "UTF-8 or Windows-1252, at most 8 MiB.",
    catalogueSample: "Download a sample catalogue",
    catalogueSampleNote: ": Orion with Sirius and Procyon, its first line explaining the columns.",
  },
  de: {
    kerf: "Schnittbreite des Lasers (mm, 0–0,5): die Schnittlinien werden um die Hälfte versetzt",
    catalogueFormat: "Das Format des Katalogs",
    oneFile: (count) => `Ganzer Bausatz als ein PDF (${count} Seiten)`,
    title: "Tessarindol: ein Astrolabium-Bausatz für Ihre geographische Breite",
    intro: "Ein ebenes Astrolabium aus Papier für Ihre Breite: die Seiten in 100 % drucken, ausschneiden und zusammenstecken.",
    latitude: "Geographische Breite",
    latitudeSlider: "Breite in Grad, negativ im Süden",
    place: "Ort",
    placeHint: "Ein Ort setzt Breite, Länge und Zeitzone.",
    placeSuggestions: "Passende Orte",
    downloads: "Herunterladen",
    tabs: "Seiten des Bausatzes",
    preview: "Vorschau",
    singlePages: "Einzelne Seiten",
    moreOptions: "Einstellungen des Bausatzes",
    kitChoice: "Der überarbeitete Bausatz hat aufrechte Beschriftungen, Stechmarken, Visiere und eine Anleitungsseite. " +
      "Der klassische Bausatz behält die ursprüngliche Gestaltung mit deutschen, englischen und lateinischen Texten.",
    classicKit: "Stattdessen der klassische Bausatz",
    revisedKit: "Stattdessen der überarbeitete Bausatz mit Anleitung",
    language: "Sprache der Seiten",
    paper: "Papier",
    layout: "Gestaltung",
    guide: "Anleitungsseite: Bau und Gebrauch des Astrolabiums",
    format: "Dateiformat",
    twilight: "Dämmerungslinien (−6°, −12°, −18°)",
    year: "Kalenderjahr",
    longitude: "Geographische Länge (Osten positiv, etwa 13.4 oder 3.7W)",
    zone: "Zeitzone (etwa Europe/Berlin oder +01:00)",
    stars: "Sterne auf der Rete",
    starsBundled: "der mitgelieferte Katalog",
    starsOwn: "mein eigener Katalog:",
    catalogue: "Ihr eigener Sternkatalog",
    starsNone: "keine Sterne",
    footer: "Fußzeile",
    pages: { tq_mater: "Mater vorn (Platte)", tq_rete: "Rete", tq_materb: "Mater hinten", tq_guide: "Anleitung", tq_rules: "Linealstreifen", instrument: "Astrolabium" },
    plateFor: (latitude) => `Platte für ${latitude}`,
    drawnFor: (latitude) => `Gezeichnet für ${latitude}`,
    sameAtEveryLatitude: "Für jede Breite gleich",
    counts: { 3: "drei", 4: "vier", 5: "fünf" },
    wholeKit: (format, count) => `Ganzer Bausatz (ZIP, ${count} ${format}-Seiten)`,
    wholeKitShort: "Ganzer Bausatz (ZIP)",
    classicTexts: "Klassisch (Deutsch, Englisch und Latein)",
    classicTextsHeld: "Klassisch (Deutsch, Englisch und Latein): nur klassische Gestaltung",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8,5 × 11 Zoll)" },
    layouts: { classic: "Klassisch", revised: "Überarbeitet: aufrechte Texte, Stechmarken, Visiere" },
    summary: { classic: "Klassisch", revised: "Überarbeitet", guide: "mit Anleitung", classicTexts: "Deutsch, Englisch, Latein" },
    guideAlways: "Die überarbeitete Gestaltung hat immer die Anleitungsseite.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Wählen Sie eine Katalogdatei, um ihre Sterne zu zeichnen.",
    catalogueRead: (name) => `Sterne aus ${name}.`,
    refused: "Nichts wird gezeichnet, solange ein Feld etwas enthält, das der Bausatz nicht annimmt; der Hinweis am Feld sagt, warum.",
    hemispheres: { north: "Nordhalbkugel", south: "Südhalbkugel" },
    version: (version) => `Version ${version}`,
    loadFailed: "Der Bausatz konnte in diesem Browser nicht geladen werden: ",
    footerProblem: (message) => `Fußzeile: the footer ${message}`,
    yearMean: "Leer: der mittlere Kalender von 2024–2031, die Beispiele von 2029.",
    yearClassic: "Die klassische Gestaltung behält ihren Kalender; ein Jahr zeichnet die überarbeitete Gestaltung.",
    placesLoading: "Die Liste der Orte wird geladen …",
    placesFailed: "Die Liste der Orte konnte nicht geladen werden: geben Sie Breite, Länge und Zeitzone von Hand ein.",
    placeUnresolved: "Wählen Sie einen Ort aus der Liste, oder drücken Sie die Eingabetaste, um den Namen nachzuschlagen.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; genommen als größter von ${count} Orten dieses Namens (die anderen sind aufgelistet).`,
    customPaper: "Größeres Papier oder eigenes Format (Breite × Höhe, mm)",
    diameter: "Durchmesser des Instruments (mm, 100–500)",
    formatDxf: "DXF (für Schneidgeräte)",
    laser: "SVG für einen Laserschneider: Ebenen Schneiden (rot), Gravieren (schwarz), Ritzen (blau)",
    textOutlines: "Texte als Umrisse",
    rete: "Art der Rete",
    minWidth: "Schmalste Stelle der ausgeschnittenen Rete (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 Zoll)" },
    sheet: (n) => `Bogen ${n}`,
    sheetNote: "Leer: das Papier oben und die eigene Größe des Bausatzes (198,5 mm). Die Teile kommen auf so viele Bögen, wie sie brauchen.",
    retes: { film: "Sternkarte, für Folie", cutout: "Ausgeschnitten: ein durchbrochenes Stück Karton, mit Zeigern auf den hellen Sternen" },
    minWidthFilm: "Die Rete auf Folie hat keine Teile zum Ausschneiden; die Breite gilt für die ausgeschnittene Rete.",
    minWidthNote: "Nur die letzten 2 mm eines Zeigers laufen darunter spitz zum Stern zu.",
    catalogueLines: "Reiner Text, ein Stern pro Zeile: sechs Zahlen, dann beliebiger Text bis zu einem Komma, dann der Name.",
    catalogueDraw: "`1` das Kreuz des Sterns zeichnen (`0`: nur ein Punkt einer Figurenlinie)",
    cataloguePlace: "Rektaszension und Deklination in Grad (`101.2872` sind 6 h 45 min)",
    catalogueMagnitude: "Helligkeit (Magnitude), sie bestimmt die Größe des Kreuzes",
    catalogueJoin: "`1` den Stern durch eine Linie mit dem Stern der Zeile davor verbinden (Sternbildfiguren)",
    catalogueName: "`1` den Namen daneben schreiben",
    catalogueReading: "Der Text vor dem Komma wird nicht gedruckt. Kommentarzeilen gibt es nicht: eine Zeile, deren " +
      "Schalter alle `0` sind, zeichnet nichts, und das Lesen endet an der ersten Zeile, die nicht mit sechs Zahlen " +
      "beginnt. UTF-8 oder Windows-1252, höchstens 8 MiB.",
    catalogueSample: "Einen Beispielkatalog herunterladen",
    catalogueSampleNote: ": Orion mit Sirius und Prokyon; seine erste Zeile erklärt die Spalten.",
  },
  fr: {
    kerf: "Largeur de coupe du laser (mm, 0–0,5) : les contours sont décalés de la moitié",
    catalogueFormat: "Le format du catalogue",
    oneFile: (count) => `Le kit entier en un seul PDF (${count} pages)`,
    title: "Tessarindol : un astrolabe à construire pour votre latitude",
    intro: "Un astrolabe planisphérique en papier pour votre latitude : imprimez les pages à 100 %, découpez-les et assemblez-les avec une attache.",
    latitude: "Latitude",
    latitudeSlider: "Latitude en degrés, négative au sud",
    place: "Ville",
    placeHint: "Une ville remplit la latitude, la longitude et le fuseau horaire.",
    placeSuggestions: "Villes correspondantes",
    downloads: "Télécharger",
    tabs: "Pages du kit",
    preview: "Aperçu",
    singlePages: "Pages séparées",
    moreOptions: "Options du kit",
    kitChoice: "Le kit révisé a des textes droits, des repères de perçage, des pinnules et une page de guide. " +
      "Le kit classique garde la mise en page d’origine avec des textes en allemand, anglais et latin.",
    classicKit: "Le kit classique à la place",
    revisedKit: "Le kit révisé avec son guide à la place",
    language: "Langue des pages",
    paper: "Papier",
    layout: "Mise en page",
    guide: "Page de guide : construire et utiliser l’astrolabe",
    format: "Format de fichier",
    twilight: "Lignes de crépuscule (−6°, −12°, −18°)",
    year: "Année du calendrier",
    longitude: "Longitude (positive à l’est, par exemple 13.4 ou 3.7W)",
    zone: "Fuseau horaire (par exemple Europe/Paris ou +01:00)",
    stars: "Étoiles de l’araignée",
    starsBundled: "le catalogue fourni",
    starsOwn: "mon propre catalogue :",
    catalogue: "Votre propre catalogue d’étoiles",
    starsNone: "pas d’étoiles",
    footer: "Texte du pied de page",
    pages: { tq_mater: "Mère, face (tympan)", tq_rete: "Araignée", tq_materb: "Mère, dos", tq_guide: "Guide", tq_rules: "Bandes d’alidade", instrument: "Astrolabe" },
    plateFor: (latitude) => `Tympan pour ${latitude}`,
    drawnFor: (latitude) => `Dessiné pour ${latitude}`,
    sameAtEveryLatitude: "Identique à toutes les latitudes",
    counts: { 3: "trois", 4: "quatre", 5: "cinq" },
    wholeKit: (format, count) => `Le kit complet (ZIP de ${count} pages ${format})`,
    wholeKitShort: "Le kit complet (ZIP)",
    classicTexts: "Classique (allemand, anglais et latin)",
    classicTextsHeld: "Classique (allemand, anglais et latin) : mise en page classique seulement",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8,5 × 11 po)" },
    layouts: { classic: "Classique", revised: "Révisée : textes droits, repères de perçage, pinnules" },
    summary: { classic: "Classique", revised: "Révisé", guide: "avec guide", classicTexts: "allemand, anglais, latin" },
    guideAlways: "La mise en page révisée a toujours la page de guide.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Choisissez un fichier de catalogue pour dessiner ses étoiles.",
    catalogueRead: (name) => `Étoiles de ${name}.`,
    refused: "Rien n’est dessiné tant qu’un champ contient ce que le kit ne peut pas prendre ; sa note dit pourquoi.",
    hemispheres: { north: "Hémisphère nord", south: "Hémisphère sud" },
    version: (version) => `Version ${version}`,
    loadFailed: "Le kit n’a pas pu être chargé dans ce navigateur : ",
    footerProblem: (message) => `Pied de page : the footer ${message}`,
    yearMean: "Vide : le calendrier moyen de 2024–2031, les exemples de 2029.",
    yearClassic: "La mise en page classique garde son calendrier ; une année est dessinée par la mise en page révisée.",
    placesLoading: "Chargement de la liste des villes …",
    placesFailed: "La liste des villes n’a pas pu être chargée : donnez la latitude, la longitude et le fuseau horaire à la main.",
    placeUnresolved: "Choisissez une ville dans la liste, ou appuyez sur Entrée pour chercher le nom.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description} ; prise comme la plus grande des ${count} villes de ce nom (les autres sont listées).`,
    customPaper: "Papier plus grand, ou votre propre format (largeur × hauteur, mm)",
    diameter: "Diamètre de l’instrument (mm, 100–500)",
    formatDxf: "DXF (pour machines de découpe)",
    laser: "SVG pour découpe laser : calques Découpe (rouge), Gravure (noir), Rainage (bleu)",
    textOutlines: "Textes en contours",
    rete: "Araignée",
    minWidth: "Partie la plus étroite de l’araignée découpée (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 po)" },
    sheet: (n) => `Feuille ${n}`,
    sheetNote: "Vide : le papier ci-dessus et la taille propre du kit (198,5 mm). Les pièces vont sur autant de feuilles qu’il en faut.",
    retes: { film: "Carte du ciel, pour film transparent", cutout: "Découpée : une seule pièce de carton ajourée, avec des pointes sur les étoiles brillantes" },
    minWidthFilm: "L’araignée sur film n’a pas de parties à découper ; la largeur vaut pour l’araignée découpée.",
    minWidthNote: "Seuls les 2 derniers mm d’une pointe s’affinent en dessous, jusqu’à l’étoile.",
    catalogueLines: "Texte brut, une étoile par ligne : six nombres, puis un texte quelconque jusqu’à une virgule, puis le nom.",
    catalogueDraw: "`1` dessiner la croix de l’étoile (`0` : seulement un point d’une ligne de figure)",
    cataloguePlace: "ascension droite et déclinaison en degrés (`101.2872` vaut 6 h 45 min)",
    catalogueMagnitude: "magnitude, qui fixe la taille de la croix",
    catalogueJoin: "`1` relier l’étoile par un trait à l’étoile de la ligne précédente (figures des constellations)",
    catalogueName: "`1` écrire le nom à côté",
    catalogueReading: "Le texte avant la virgule n’est pas imprimé. Il n’y a pas de lignes de commentaire : une ligne " +
      "dont les indicateurs valent tous `0` ne dessine rien, et la lecture s’arrête à la première ligne qui ne commence " +
      "pas par six nombres. UTF-8 ou Windows-1252, 8 Mio au plus.",
    catalogueSample: "Télécharger un catalogue d’exemple",
    catalogueSampleNote: " : Orion avec Sirius et Procyon, sa première ligne explique les colonnes.",
  },
  es: {
    kerf: "Ancho de corte del láser (mm, 0–0,5): los contornos se desplazan la mitad",
    catalogueFormat: "El formato del catálogo",
    oneFile: (count) => `El kit completo en un solo PDF (${count} páginas)`,
    title: "Tessarindol: un astrolabio para construir en su latitud",
    intro: "Un astrolabio planisférico de papel para su latitud: imprima las páginas al 100 %, recórtelas y únalas con un pasador.",
    latitude: "Latitud",
    latitudeSlider: "Latitud en grados, negativa en el sur",
    place: "Ciudad",
    placeHint: "Una ciudad rellena la latitud, la longitud y la zona horaria.",
    placeSuggestions: "Ciudades que coinciden",
    downloads: "Descargar",
    tabs: "Páginas del kit",
    preview: "Vista previa",
    singlePages: "Páginas sueltas",
    moreOptions: "Opciones del kit",
    kitChoice: "El kit revisado tiene textos derechos, marcas de perforación, pínulas y una página de guía. " +
      "El kit clásico mantiene el diseño original con textos en alemán, inglés y latín.",
    classicKit: "El kit clásico en su lugar",
    revisedKit: "El kit revisado con su guía en su lugar",
    language: "Idioma de las páginas",
    paper: "Papel",
    layout: "Diseño",
    guide: "Página de guía: cómo construir y usar el astrolabio",
    format: "Formato de archivo",
    twilight: "Líneas de crepúsculo (−6°, −12°, −18°)",
    year: "Año del calendario",
    longitude: "Longitud (positiva al este, por ejemplo 13.4 o 3.7W)",
    zone: "Zona horaria (por ejemplo Europe/Madrid o +01:00)",
    stars: "Estrellas de la red",
    starsBundled: "el catálogo incluido",
    starsOwn: "mi propio catálogo:",
    catalogue: "Su propio catálogo de estrellas",
    starsNone: "sin estrellas",
    footer: "Texto del pie de página",
    pages: { tq_mater: "Madre, anverso (lámina)", tq_rete: "Red", tq_materb: "Madre, reverso", tq_guide: "Guía", tq_rules: "Tiras de regla", instrument: "Astrolabio" },
    plateFor: (latitude) => `Lámina para ${latitude}`,
    drawnFor: (latitude) => `Dibujada para ${latitude}`,
    sameAtEveryLatitude: "Igual en todas las latitudes",
    counts: { 3: "tres", 4: "cuatro", 5: "cinco" },
    wholeKit: (format, count) => `El kit completo (ZIP de ${count} páginas ${format})`,
    wholeKitShort: "El kit completo (ZIP)",
    classicTexts: "Clásico (alemán, inglés y latín)",
    classicTextsHeld: "Clásico (alemán, inglés y latín): solo con el diseño clásico",
    papers: { a4: "A4 (210 × 297 mm)", letter: "Carta EE. UU. (8,5 × 11 pulg.)" },
    layouts: { classic: "Clásico", revised: "Revisado: textos derechos, marcas de perforación, pínulas" },
    summary: { classic: "Clásico", revised: "Revisado", guide: "con guía", classicTexts: "alemán, inglés, latín" },
    guideAlways: "El diseño revisado siempre lleva la página de guía.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Elija un archivo de catálogo para dibujar sus estrellas.",
    catalogueRead: (name) => `Estrellas de ${name}.`,
    refused: "No se dibuja nada mientras un campo contenga algo que el kit no admite; su nota dice por qué.",
    hemispheres: { north: "Hemisferio norte", south: "Hemisferio sur" },
    version: (version) => `Versión ${version}`,
    loadFailed: "El kit no se pudo cargar en este navegador: ",
    footerProblem: (message) => `Pie de página: the footer ${message}`,
    yearMean: "Vacío: el calendario medio de 2024–2031, los ejemplos de 2029.",
    yearClassic: "El diseño clásico mantiene su calendario; un año lo dibuja el diseño revisado.",
    placesLoading: "Cargando la lista de ciudades …",
    placesFailed: "No se pudo cargar la lista de ciudades: indique la latitud, la longitud y la zona horaria a mano.",
    placeUnresolved: "Elija una ciudad de la lista, o pulse Intro para buscar el nombre.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; tomada como la mayor de ${count} ciudades con ese nombre (las otras se listan).`,
    customPaper: "Papel más grande, o su propio tamaño (ancho × alto, mm)",
    diameter: "Diámetro del instrumento (mm, 100–500)",
    formatDxf: "DXF (para cortadoras)",
    laser: "SVG para cortadora láser: capas Cortar (rojo), Grabar (negro), Marcar (azul)",
    textOutlines: "Textos como contornos",
    rete: "Red",
    minWidth: "Parte más estrecha de la red recortada (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 pulg.)" },
    sheet: (n) => `Hoja ${n}`,
    sheetNote: "Vacío: el papel de arriba y el tamaño propio del kit (198,5 mm). Las piezas van en tantas hojas como necesiten.",
    retes: { film: "Mapa estelar, para lámina transparente", cutout: "Recortada: una pieza calada de cartulina, con punteros en las estrellas brillantes" },
    minWidthFilm: "La red en lámina transparente no tiene partes que recortar; el ancho es para la red recortada.",
    minWidthNote: "Solo los últimos 2 mm de un puntero se afinan por debajo, hasta la estrella.",
    catalogueLines: "Texto plano, una estrella por línea: seis números, luego cualquier texto hasta una coma, luego el nombre.",
    catalogueDraw: "`1` dibujar la cruz de la estrella (`0`: solo un punto de una línea de figura)",
    cataloguePlace: "ascensión recta y declinación en grados (`101.2872` son 6 h 45 min)",
    catalogueMagnitude: "magnitud, que fija el tamaño de la cruz",
    catalogueJoin: "`1` unir la estrella con una línea a la estrella de la línea anterior (figuras de constelaciones)",
    catalogueName: "`1` escribir el nombre al lado",
    catalogueReading: "El texto antes de la coma no se imprime. No hay líneas de comentario: una línea cuyos indicadores " +
      "son todos `0` no dibuja nada, y la lectura se detiene en la primera línea que no empieza con seis números. " +
      "UTF-8 o Windows-1252, como máximo 8 MiB.",
    catalogueSample: "Descargar un catálogo de ejemplo",
    catalogueSampleNote: ": Orión con Sirio y Proción; su primera línea explica las columnas.",
  },
  it: {
    kerf: "Larghezza di taglio del laser (mm, 0–0,5): i contorni sono spostati della metà",
    catalogueFormat: "Il formato del catalogo",
    oneFile: (count) => `Il kit intero in un solo PDF (${count} pagine)`,
    title: "Tessarindol: un astrolabio da costruire per la tua latitudine",
    intro: "Un astrolabio piano di carta per la tua latitudine: stampa le pagine al 100 %, ritagliale e uniscile con un perno.",
    latitude: "Latitudine",
    latitudeSlider: "Latitudine in gradi, negativa a sud",
    place: "Città",
    placeHint: "Una città imposta latitudine, longitudine e fuso orario.",
    placeSuggestions: "Città corrispondenti",
    downloads: "Scarica",
    tabs: "Pagine del kit",
    preview: "Anteprima",
    singlePages: "Pagine singole",
    moreOptions: "Opzioni del kit",
    kitChoice: "Il kit rivisto ha testi diritti, segni per i fori, traguardi di mira e una pagina di guida. " +
      "Il kit classico mantiene l’impaginazione originale con testi in tedesco, inglese e latino.",
    classicKit: "Invece il kit classico",
    revisedKit: "Invece il kit rivisto con la sua guida",
    language: "Lingua delle pagine",
    paper: "Carta",
    layout: "Impaginazione",
    guide: "Pagina di guida: come costruire e usare l’astrolabio",
    format: "Formato dei file",
    twilight: "Linee del crepuscolo (−6°, −12°, −18°)",
    year: "Anno del calendario",
    longitude: "Longitudine (positiva a est, per esempio 13.4 o 3.7W)",
    zone: "Fuso orario (per esempio Europe/Rome o +01:00)",
    stars: "Stelle sulla rete",
    starsBundled: "il catalogo incluso",
    starsOwn: "il mio catalogo:",
    catalogue: "Il tuo catalogo di stelle",
    starsNone: "nessuna stella",
    footer: "Testo a piè di pagina",
    pages: { tq_mater: "Madre, fronte (timpano)", tq_rete: "Rete", tq_materb: "Madre, retro", tq_guide: "Guida", tq_rules: "Strisce della regola", instrument: "Astrolabio" },
    plateFor: (latitude) => `Timpano per ${latitude}`,
    drawnFor: (latitude) => `Disegnata per ${latitude}`,
    sameAtEveryLatitude: "Uguale a ogni latitudine",
    counts: { 3: "tre", 4: "quattro", 5: "cinque" },
    wholeKit: (format, count) => `Il kit intero (ZIP di ${count} pagine ${format})`,
    wholeKitShort: "Il kit intero (ZIP)",
    classicTexts: "Classico (tedesco, inglese e latino)",
    classicTextsHeld: "Classico (tedesco, inglese e latino): solo con l’impaginazione classica",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8,5 × 11 pollici)" },
    layouts: { classic: "Classica", revised: "Rivista: testi diritti, segni per i fori, traguardi di mira" },
    summary: { classic: "Classico", revised: "Rivisto", guide: "con guida", classicTexts: "tedesco, inglese, latino" },
    guideAlways: "L’impaginazione rivista ha sempre la pagina di guida.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Scegli un file di catalogo per disegnarne le stelle.",
    catalogueRead: (name) => `Stelle da ${name}.`,
    refused: "Non si disegna nulla finché un campo contiene qualcosa che il kit non accetta; la sua nota dice perché.",
    hemispheres: { north: "Emisfero nord", south: "Emisfero sud" },
    version: (version) => `Versione ${version}`,
    loadFailed: "Non è stato possibile caricare il kit in questo browser: ",
    footerProblem: (message) => `Piè di pagina: the footer ${message}`,
    yearMean: "Vuoto: il calendario medio del 2024–2031, gli esempi del 2029.",
    yearClassic: "L’impaginazione classica mantiene il suo calendario; un anno lo disegna l’impaginazione rivista.",
    placesLoading: "Caricamento dell’elenco delle città …",
    placesFailed: "Non è stato possibile caricare l’elenco delle città: inserisci a mano latitudine, longitudine e fuso orario.",
    placeUnresolved: "Scegli una città dall’elenco, o premi Invio per cercare il nome.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; presa come la più grande di ${count} città con quel nome (le altre sono elencate).`,
    customPaper: "Carta più grande, o un formato proprio (larghezza × altezza, mm)",
    diameter: "Diametro dello strumento (mm, 100–500)",
    formatDxf: "DXF (per macchine da taglio)",
    laser: "SVG per taglio laser: livelli Taglio (rosso), Incisione (nero), Cordonatura (blu)",
    textOutlines: "Testi come contorni",
    rete: "Tipo di rete",
    minWidth: "Parte più stretta della rete ritagliata (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 pollici)" },
    sheet: (n) => `Foglio ${n}`,
    sheetNote: "Vuoto: la carta qui sopra e la misura propria del kit (198,5 mm). I pezzi vanno su quanti fogli servono.",
    retes: { film: "Mappa stellare, per pellicola trasparente", cutout: "Ritagliata: un solo pezzo di cartoncino traforato, con puntatori sulle stelle luminose" },
    minWidthFilm: "La rete su pellicola non ha parti da ritagliare; la larghezza vale per la rete ritagliata.",
    minWidthNote: "Solo gli ultimi 2 mm di un puntatore si assottigliano sotto questa misura, fino alla stella.",
    catalogueLines: "Testo semplice, una stella per riga: sei numeri, poi un testo qualsiasi fino a una virgola, poi il nome.",
    catalogueDraw: "`1` disegna la croce della stella (`0`: solo un punto di una linea di figura)",
    cataloguePlace: "ascensione retta e declinazione in gradi (`101.2872` sono 6 h 45 min)",
    catalogueMagnitude: "magnitudine, che fissa la grandezza della croce",
    catalogueJoin: "`1` unisci la stella con una linea alla stella della riga precedente (figure delle costellazioni)",
    catalogueName: "`1` scrivi il nome accanto",
    catalogueReading: "Il testo prima della virgola non si stampa. Non ci sono righe di commento: una riga con tutti gli " +
      "indicatori a `0` non disegna nulla, e la lettura si ferma alla prima riga che non inizia con sei numeri. " +
      "UTF-8 o Windows-1252, al massimo 8 MiB.",
    catalogueSample: "Scarica un catalogo di esempio",
    catalogueSampleNote: ": Orione con Sirio e Procione; la sua prima riga spiega le colonne.",
  },
  nl: {
    kerf: "Snijbreedte van de laser (mm, 0–0,5): de snijlijnen schuiven de helft op",
    catalogueFormat: "Het formaat van de catalogus",
    oneFile: (count) => `De hele bouwplaat als één PDF (${count} pagina’s)`,
    title: "Tessarindol: een astrolabium-bouwplaat voor uw breedtegraad",
    intro: "Een papieren planisferisch astrolabium voor uw breedtegraad: druk de pagina’s af op 100 %, knip ze uit en zet ze met een splitpen in elkaar.",
    latitude: "Breedtegraad",
    latitudeSlider: "Breedtegraad in graden, negatief op het zuidelijk halfrond",
    place: "Plaats",
    placeHint: "Een plaats vult breedte, lengte en tijdzone in.",
    placeSuggestions: "Plaatsen die passen",
    downloads: "Downloaden",
    tabs: "Pagina’s van de bouwplaat",
    preview: "Voorbeeld",
    singlePages: "Losse pagina’s",
    moreOptions: "Opties van de bouwplaat",
    kitChoice: "De herziene bouwplaat heeft rechtopstaande teksten, prikmerken, vizieren en een handleiding. " +
      "De klassieke bouwplaat houdt de oorspronkelijke opmaak met Duitse, Engelse en Latijnse teksten.",
    classicKit: "In plaats daarvan de klassieke bouwplaat",
    revisedKit: "In plaats daarvan de herziene bouwplaat met handleiding",
    language: "Taal van de pagina’s",
    paper: "Papier",
    layout: "Opmaak",
    guide: "Handleiding: het astrolabium bouwen en gebruiken",
    format: "Bestandsformaat",
    twilight: "Schemeringslijnen (−6°, −12°, −18°)",
    year: "Kalenderjaar",
    longitude: "Lengtegraad (oost positief, zoals 13.4 of 3.7W)",
    zone: "Tijdzone (zoals Europe/Amsterdam of +01:00)",
    stars: "Sterren op het net",
    starsBundled: "de meegeleverde catalogus",
    starsOwn: "mijn eigen catalogus:",
    catalogue: "Uw eigen sterrencatalogus",
    starsNone: "geen sterren",
    footer: "Voettekst",
    pages: { tq_mater: "Moeder, voorkant (plaat)", tq_rete: "Net (rete)", tq_materb: "Moeder, achterkant", tq_guide: "Handleiding", tq_rules: "Linealen", instrument: "Astrolabium" },
    plateFor: (latitude) => `Plaat voor ${latitude}`,
    drawnFor: (latitude) => `Getekend voor ${latitude}`,
    sameAtEveryLatitude: "Op elke breedtegraad hetzelfde",
    counts: { 3: "drie", 4: "vier", 5: "vijf" },
    wholeKit: (format, count) => `De hele bouwplaat (ZIP met ${count} ${format}-pagina’s)`,
    wholeKitShort: "De hele bouwplaat (ZIP)",
    classicTexts: "Klassiek (Duits, Engels en Latijn)",
    classicTextsHeld: "Klassiek (Duits, Engels en Latijn): alleen met de klassieke opmaak",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8,5 × 11 inch)" },
    layouts: { classic: "Klassiek", revised: "Herzien: rechtopstaande teksten, prikmerken, vizieren" },
    summary: { classic: "Klassiek", revised: "Herzien", guide: "met handleiding", classicTexts: "Duits, Engels, Latijn" },
    guideAlways: "De herziene opmaak heeft altijd de handleiding.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Kies een catalogusbestand om de sterren ervan te tekenen.",
    catalogueRead: (name) => `Sterren uit ${name}.`,
    refused: "Er wordt niets getekend zolang een veld iets bevat dat de bouwplaat niet aanneemt; de opmerking erbij zegt waarom.",
    hemispheres: { north: "Noordelijk halfrond", south: "Zuidelijk halfrond" },
    version: (version) => `Versie ${version}`,
    loadFailed: "De bouwplaat kon in deze browser niet worden geladen: ",
    footerProblem: (message) => `Voettekst: the footer ${message}`,
    yearMean: "Leeg: de gemiddelde kalender van 2024–2031, de voorbeelden van 2029.",
    yearClassic: "De klassieke opmaak houdt haar kalender; een jaar tekent de herziene opmaak.",
    placesLoading: "De lijst met plaatsen wordt geladen …",
    placesFailed: "De lijst met plaatsen kon niet worden geladen: vul breedte, lengte en tijdzone met de hand in.",
    placeUnresolved: "Kies een plaats uit de lijst, of druk op Enter om de naam op te zoeken.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; genomen als de grootste van ${count} plaatsen met die naam (de andere staan in de lijst).`,
    customPaper: "Groter papier, of een eigen formaat (breedte × hoogte, mm)",
    diameter: "Diameter van het instrument (mm, 100–500)",
    formatDxf: "DXF (voor snijmachines)",
    laser: "SVG voor een lasersnijder: lagen Snijden (rood), Graveren (zwart), Rillen (blauw)",
    textOutlines: "Teksten als omtrekken",
    rete: "Soort net",
    minWidth: "Smalste deel van het uitgesneden net (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 inch)" },
    sheet: (n) => `Vel ${n}`,
    sheetNote: "Leeg: het papier hierboven en de eigen maat van de bouwplaat (198,5 mm). De delen komen op zoveel vellen als nodig.",
    retes: { film: "Sterrenkaart, voor transparante folie", cutout: "Uitgesneden: één opengewerkt stuk karton, met wijzers op de heldere sterren" },
    minWidthFilm: "Het net op folie heeft geen delen om uit te snijden; de breedte geldt voor het uitgesneden net.",
    minWidthNote: "Alleen de laatste 2 mm van een wijzer lopen daaronder spits toe, naar de ster.",
    catalogueLines: "Platte tekst, één ster per regel: zes getallen, dan willekeurige tekst tot een komma, dan de naam.",
    catalogueDraw: "`1` het kruisje van de ster tekenen (`0`: alleen een punt van een figuurlijn)",
    cataloguePlace: "rechte klimming en declinatie in graden (`101.2872` is 6 h 45 min)",
    catalogueMagnitude: "magnitude, die de grootte van het kruisje bepaalt",
    catalogueJoin: "`1` de ster met een lijn verbinden met de ster van de regel ervoor (sterrenbeeldfiguren)",
    catalogueName: "`1` de naam ernaast schrijven",
    catalogueReading: "De tekst vóór de komma wordt niet afgedrukt. Er zijn geen commentaarregels: een regel waarvan " +
      "alle vlaggen `0` zijn tekent niets, en het lezen stopt bij de eerste regel die niet met zes getallen begint. " +
      "UTF-8 of Windows-1252, hoogstens 8 MiB.",
    catalogueSample: "Een voorbeeldcatalogus downloaden",
    catalogueSampleNote: ": Orion met Sirius en Procyon; de eerste regel legt de kolommen uit.",
  },
  pt: {
    kerf: "Largura de corte do laser (mm, 0–0,5): os contornos são deslocados metade",
    catalogueFormat: "O formato do catálogo",
    oneFile: (count) => `O kit inteiro num só PDF (${count} páginas)`,
    title: "Tessarindol: um astrolábio para montar na sua latitude",
    intro: "Um astrolábio planisférico de papel para a sua latitude: imprima as páginas a 100 %, recorte-as e una-as com um pino.",
    latitude: "Latitude",
    latitudeSlider: "Latitude em graus, negativa no sul",
    place: "Cidade",
    placeHint: "Uma cidade preenche a latitude, a longitude e o fuso horário.",
    placeSuggestions: "Cidades correspondentes",
    downloads: "Descarregar",
    tabs: "Páginas do kit",
    preview: "Pré-visualização",
    singlePages: "Páginas avulsas",
    moreOptions: "Opções do kit",
    kitChoice: "O kit revisto tem textos direitos, marcas de furação, pínulas e uma página de guia. " +
      "O kit clássico mantém o desenho original com textos em alemão, inglês e latim.",
    classicKit: "Em vez disso, o kit clássico",
    revisedKit: "Em vez disso, o kit revisto com o seu guia",
    language: "Língua das páginas",
    paper: "Papel",
    layout: "Desenho",
    guide: "Página de guia: como montar e usar o astrolábio",
    format: "Formato do ficheiro",
    twilight: "Linhas de crepúsculo (−6°, −12°, −18°)",
    year: "Ano do calendário",
    longitude: "Longitude (positiva a leste, por exemplo 13.4 ou 3.7W)",
    zone: "Fuso horário (por exemplo Europe/Lisbon ou +01:00)",
    stars: "Estrelas da aranha",
    starsBundled: "o catálogo incluído",
    starsOwn: "o meu próprio catálogo:",
    catalogue: "O seu próprio catálogo de estrelas",
    starsNone: "sem estrelas",
    footer: "Texto do rodapé",
    pages: { tq_mater: "Mãe, frente (lâmina)", tq_rete: "Aranha", tq_materb: "Mãe, verso", tq_guide: "Guia", tq_rules: "Tiras da régua", instrument: "Astrolábio" },
    plateFor: (latitude) => `Lâmina para ${latitude}`,
    drawnFor: (latitude) => `Desenhada para ${latitude}`,
    sameAtEveryLatitude: "Igual em todas as latitudes",
    counts: { 3: "três", 4: "quatro", 5: "cinco" },
    wholeKit: (format, count) => `O kit completo (ZIP de ${count} páginas ${format})`,
    wholeKitShort: "O kit completo (ZIP)",
    classicTexts: "Clássico (alemão, inglês e latim)",
    classicTextsHeld: "Clássico (alemão, inglês e latim): só com o desenho clássico",
    papers: { a4: "A4 (210 × 297 mm)", letter: "US Letter (8,5 × 11 pol.)" },
    layouts: { classic: "Clássico", revised: "Revisto: textos direitos, marcas de furação, pínulas" },
    summary: { classic: "Clássico", revised: "Revisto", guide: "com guia", classicTexts: "alemão, inglês, latim" },
    guideAlways: "O desenho revisto tem sempre a página de guia.",
    download: (name, title) => `${name} (${title})`,
    chooseCatalogue: "Escolha um ficheiro de catálogo para desenhar as suas estrelas.",
    catalogueRead: (name) => `Estrelas de ${name}.`,
    refused: "Nada é desenhado enquanto um campo contiver algo que o kit não aceita; a nota do campo diz porquê.",
    hemispheres: { north: "Hemisfério norte", south: "Hemisfério sul" },
    version: (version) => `Versão ${version}`,
    loadFailed: "Não foi possível carregar o kit neste navegador: ",
    footerProblem: (message) => `Rodapé: the footer ${message}`,
    yearMean: "Vazio: o calendário médio de 2024–2031, os exemplos de 2029.",
    yearClassic: "O desenho clássico mantém o seu calendário; um ano é desenhado pelo desenho revisto.",
    placesLoading: "A carregar a lista de cidades …",
    placesFailed: "Não foi possível carregar a lista de cidades: indique a latitude, a longitude e o fuso horário à mão.",
    placeUnresolved: "Escolha uma cidade da lista, ou prima Enter para procurar o nome.",
    placeTaken: (description) => `${description}.`,
    placeOthers: (description, count) =>
      `${description}; tomada como a maior de ${count} cidades com esse nome (as outras estão listadas).`,
    customPaper: "Papel maior, ou o seu próprio tamanho (largura × altura, mm)",
    diameter: "Diâmetro do instrumento (mm, 100–500)",
    formatDxf: "DXF (para máquinas de corte)",
    laser: "SVG para corte a laser: camadas Cortar (vermelho), Gravar (preto), Vincar (azul)",
    textOutlines: "Textos como contornos",
    rete: "Aranha",
    minWidth: "Parte mais estreita da aranha recortada (mm)",
    sheetPapers: { a3: "A3 (297 × 420 mm)", a2: "A2 (420 × 594 mm)", tabloid: "US Tabloid (11 × 17 pol.)" },
    sheet: (n) => `Folha ${n}`,
    sheetNote: "Vazio: o papel acima e o tamanho próprio do kit (198,5 mm). As peças vão em tantas folhas quantas precisarem.",
    retes: { film: "Mapa estelar, para película transparente", cutout: "Recortada: uma só peça de cartolina vazada, com ponteiros nas estrelas brilhantes" },
    minWidthFilm: "A aranha em película não tem partes a recortar; a largura é para a aranha recortada.",
    minWidthNote: "Só os últimos 2 mm de um ponteiro afinam abaixo disto, até à estrela.",
    catalogueLines: "Texto simples, uma estrela por linha: seis números, depois qualquer texto até uma vírgula, depois o nome.",
    catalogueDraw: "`1` desenhar a cruz da estrela (`0`: só um ponto de uma linha de figura)",
    cataloguePlace: "ascensão reta e declinação em graus (`101.2872` são 6 h 45 min)",
    catalogueMagnitude: "magnitude, que define o tamanho da cruz",
    catalogueJoin: "`1` ligar a estrela por uma linha à estrela da linha anterior (figuras das constelações)",
    catalogueName: "`1` escrever o nome ao lado",
    catalogueReading: "O texto antes da vírgula não é impresso. Não há linhas de comentário: uma linha cujos indicadores " +
      "são todos `0` não desenha nada, e a leitura para na primeira linha que não começa com seis números. " +
      "UTF-8 ou Windows-1252, no máximo 8 MiB.",
    catalogueSample: "Descarregar um catálogo de exemplo",
    catalogueSampleNote: ": Órion com Sírio e Prócion; a sua primeira linha explica as colunas.",
  },
};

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

// The browser's preferred languages, most preferred first.
function browserLanguages() {
  return navigator.languages?.length ? navigator.languages : [navigator.language || "en"];
}

// The first of the browser's languages the page speaks; English otherwise.
function browserLanguage() {
  for (const tag of browserLanguages()) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (TEXTS[language]) return language;
  }
  return "en";
}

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

const pageLanguage = browserLanguage();
// A text not yet in the page's language is the English one.
const texts = { ...TEXTS.en, ...TEXTS[pageLanguage] };

// What a newcomer's kit is on the web: the revised layout with its guide, in
// the page's language, on the paper of the browser's region. The classic kit
// (the command line's default) is one click away.
const WEB_DEFAULTS = { layout: "revised", language: pageLanguage, paper: browserPaper() };
const CLASSIC_KIT = { layout: "classic", language: "" };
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
  minWidth: 2, // mm, as --min-width takes it
  minWidthValid: true,
  kerf: 0, // mm, as --kerf takes it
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
    kerf: cutterFormat() ? state.kerf : 0,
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
    year: ui.form.elements.layout.value === "revised" ? state.year : 0,
    rete: ui.form.elements.rete.value,
    // The film rete has no parts to cut: the field is held and gives the default.
    minWidth: ui.form.elements.rete.value === "cutout" ? state.minWidth : 2,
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
  return state.kit.makeKitPage(stem, withOwnCatalogue(stem, options));
}

// The own catalogue decoded by this thread's module, decoded when first
// drawn here and kept until another file replaces it; null for none.
function ownCatalogue() {
  if (!state.starCatalogue && state.catalogue.length > 0)
    state.starCatalogue = new state.kit.WebCatalogue(state.catalogue, state.catalogueName);
  return state.starCatalogue;
}

function withOwnCatalogue(stem, options) {
  if (options.stars !== "own" || options.starCatalogue || options.catalogue.length > 0 ||
      !state.kit.pageReadsCatalogue(stem, options))
    return options;
  return { ...options, starCatalogue: ownCatalogue() };
}

// The kit's worker: a second instance of the module on a thread of its own,
// for what takes long with a large catalogue (reading it, drawing the rete,
// writing its pages and the ZIP), so that the page stays responsive. It is
// made from a Blob of the module's own script text, which works served and
// opened from disk alike; where no worker can be made, the page does the
// same work itself.
const kitWorker = { thread: null, started: null, failed: false, next: 1, replies: new Map() };

// The worker's side: the tasks, run one after another.
function kitWorkerMain() {
  let kit = null;
  let catalogue = null; // the own catalogue, decoded once (WebCatalogue)
  const ready = (options) => ({ ...options, zoneState: zoneStateFunction(options.zone), catalogue: new Uint8Array(0),
                                starCatalogue: options.stars === "own" ? catalogue : null });
  const tasks = {
    start: async ({ wasmModule }) => {
      kit = await createKitModule({ wasmModule });
    },
    catalogue: ({ bytes, name }) => {
      catalogue?.delete();
      catalogue = new kit.WebCatalogue(new Uint8Array(bytes), name);
      return [{ valid: catalogue.valid(), message: catalogue.message() }, []];
    },
    preview: ({ stem, options }) => {
      const page = kit.drawKitPreview(stem, ready(options));
      return [page, page ? [page.lines.buffer, page.texts.buffer] : []];
    },
    page: ({ stem, options }) => {
      const page = kit.makeKitPage(stem, ready(options));
      return [page, [page.bytes.buffer]];
    },
    zip: ({ options, date, name }) => {
      const kitOptions = ready(options);
      const files = kit.kitPageStems(kitOptions).map((stem) => kit.makeKitPage(stem, kitOptions));
      const bytes = makeZip(files, new Date(date));
      return [{ name, bytes }, [bytes.buffer]];
    },
    document: ({ options }) => {
      const document = kit.makeKitDocument(ready(options));
      return [document, document ? [document.bytes.buffer] : []];
    },
  };
  let queue = Promise.resolve();
  self.onmessage = ({ data }) => {
    queue = queue.then(() => tasks[data.task](data)).then(
      (answer) => self.postMessage({ id: data.id, result: answer?.[0] }, answer?.[1] ?? []),
      (error) => self.postMessage({ id: data.id, error: String(error) }));
  };
}

function startKitWorker() {
  // Until the whole module is loaded the page does the work itself.
  if (kitWorker.thread || kitWorker.failed || !state.whole) return;
  // A catalogue the page read before the worker began, handed to it first.
  const catalogue = state.catalogue.length > 0 ? { bytes: state.catalogue.slice().buffer, name: state.catalogueName }
                                               : null;
  try {
    const script = [createKitModule.script,
      ...[makeCrcTable, crc32, dosDateTime, makeZip, zoneClock, zoneOffsetMinutes, zoneStateFunction, knownZone,
          zoneKnownToBrowser, kitWorkerMain].map(String),
      "const crcTable = makeCrcTable();", "const zoneClocks = new Map();", "const knownZones = new Map();",
      "kitWorkerMain();"].join("\n");
    const url = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
    const thread = new Worker(url);
    thread.onmessage = ({ data }) => {
      URL.revokeObjectURL(url);
      const reply = kitWorker.replies.get(data.id);
      kitWorker.replies.delete(data.id);
      if (data.error !== undefined) reply.reject(new Error(data.error));
      else reply.resolve(data.result);
    };
    // A worker that cannot run: the page does the work itself from now on.
    thread.onerror = (event) => {
      event.preventDefault();
      stopKitWorker();
    };
    kitWorker.thread = thread;
    // The worker's module from the WebAssembly the page has compiled already.
    kitWorker.started = createKitModule.compile().then((wasmModule) => askKitWorker("start", { wasmModule }))
      .then(() => catalogue && askKitWorker("catalogue", catalogue, [catalogue.bytes]));
    kitWorker.started.catch(() => stopKitWorker());
  } catch {
    kitWorker.failed = true;
  }
}

function stopKitWorker() {
  kitWorker.thread?.terminate();
  kitWorker.thread = null;
  kitWorker.failed = true;
  for (const reply of kitWorker.replies.values()) reply.reject(new Error("the worker stopped"));
  kitWorker.replies.clear();
}

// A task for the worker; answered by the page itself (`here`) when there is
// no worker or it fails.
function askKitWorker(task, message, transfer = []) {
  if (!kitWorker.thread) return Promise.reject(new Error("no worker"));
  return new Promise((resolve, reject) => {
    const id = kitWorker.next++;
    kitWorker.replies.set(id, { resolve, reject });
    kitWorker.thread.postMessage({ id, task, ...message }, transfer);
  });
}

function inKitWorker(task, message, here, transfer = []) {
  startKitWorker();
  if (!kitWorker.thread) return Promise.resolve().then(here);
  return kitWorker.started.then(() => askKitWorker(task, message, transfer)).catch(() => here());
}

// The options as a message to the worker: its own module holds the catalogue
// and reads the zone from its own time-zone data.
function workerOptions(options) {
  const { zoneState, starCatalogue, catalogue, ...plain } = options;
  return plain;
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
  state.year = read.valid ? read.year : 0;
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
  state.minWidth = read.valid ? read.minWidth : 2;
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

// Whether every field holds what the command line would take.
function optionsValid() {
  return state.latitude !== null && state.footerValid && state.sheetValid && state.yearValid && state.minWidthValid && state.kerfValid &&
    state.placeValid &&
    state.longitudeValid &&
    state.zoneValid && !(ui.form.elements.stars.value === "own" && state.catalogueProblem);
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
  state.kerf = read.valid ? read.kerf : 0;
  state.kerfValid = !cutter || read.valid;
  ui.kerf.setAttribute("aria-invalid", String(!state.kerfValid));
  showNote(ui.kerfNote, cutter && !read.valid ? read.message : "", "error");
  updateDownloads();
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

const mimeTypes = { pdf: "application/pdf", svg: "image/svg+xml", dxf: "image/vnd.dxf" };

// A page with the own catalogue's stars is written by the worker, the
// others at once.
async function downloadPage(stem) {
  const options = readOptions();
  const page = options.stars === "own" && state.kit.pageReadsCatalogue(stem, options)
    ? await inKitWorker("page", { stem, options: workerOptions(options) }, () => buildPage(stem, options))
    : buildPage(stem, options);
  download(page.name, page.bytes, mimeTypes[options.format]);
}

// The ZIP is written by the worker: every page of the kit, stored.
async function downloadKit() {
  const options = readOptions();
  const place = `${state.latitude.toFixed(1)}${state.south ? "S" : "N"}`;
  const name = `tessarindol_${place}_${options.format}.zip`;
  const date = Date.now();
  ui.downloadKit.setAttribute("aria-busy", "true");
  try {
    const zip = await inKitWorker("zip", { options: workerOptions(options), date, name }, () => {
      const files = state.kit.kitPageStems(options).map((stem) => buildPage(stem, options));
      return { name, bytes: makeZip(files, new Date(date)) };
    });
    download(zip.name, zip.bytes, "application/zip");
  } finally {
    ui.downloadKit.removeAttribute("aria-busy");
  }
}

// The whole kit as one PDF, as --one-file writes it (SVG has no pages).
// Written by the worker, like the ZIP: with a large own catalogue it takes a while.
async function downloadOneFile() {
  const options = readOptions();
  ui.downloadOneFile.setAttribute("aria-busy", "true");
  try {
    const kit = await inKitWorker("document", { options: workerOptions(options) },
                                  () => state.kit.makeKitDocument(withOwnCatalogue("tq_rete", options)));
    if (kit) download(kit.name, kit.bytes, mimeTypes.pdf);
  } finally {
    ui.downloadOneFile.removeAttribute("aria-busy");
  }
}

function updateDownloads() {
  const format = ui.form.elements.format.value;
  const ready = state.whole && optionsValid();
  ui.downloadKit.disabled = !ready;
  const count = state.stems.length;
  ui.downloadOneFile.disabled = !ready;
  // One document holds the pages of A4 or Letter, not a kit placed on sheets of its own size.
  const options = readOptions();
  ui.downloadOneFile.hidden = format !== "pdf" || options.customPaper !== "" || options.diameter !== "";
  ui.downloadOneFile.textContent = texts.oneFile(texts.counts[count] ?? count);
  ui.downloadKit.textContent = texts.wholeKit(format.toUpperCase(), texts.counts[count] ?? count);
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
  buildChoices(ui.retes, "rete", choices.retes, texts.retes, chosen("film", choices.retes));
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
  return ui.form.elements.layout.value === CLASSIC_KIT.layout && state.language === CLASSIC_KIT.language &&
    !state.guideChosen;
}

function chooseKit() {
  const kit = isClassicKit() ? WEB_DEFAULTS : CLASSIC_KIT;
  ui.form.elements.layout.value = kit.layout;
  state.language = kit.language;
  state.guideChosen = false;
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

// The page's own texts in its language: every element named by data-text
// (its text) or data-text-label (its accessible name). In an element's text,
// what stands between backticks is code, as a catalogue line holds it.
function showPageTexts() {
  document.documentElement.lang = pageLanguage;
  document.title = texts.title;
  // A key no table has keeps the element's own (English) text.
  const text = (key) => texts[key] ?? TEXTS.en[key];
  for (const element of document.querySelectorAll("[data-text]")) {
    const value = text(element.dataset.text);
    if (typeof value !== "string") continue;
    element.replaceChildren(...value.split("`").map((part, i) => {
      if (i % 2 === 0) return part;
      const code = document.createElement("code");
      code.textContent = part;
      return code;
    }));
  }
  for (const element of document.querySelectorAll("[data-text-label]")) {
    const value = text(element.dataset.textLabel);
    if (typeof value === "string") element.setAttribute("aria-label", value);
  }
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
  ui.catalogue.addEventListener("change", async () => {
    const file = ui.catalogue.files[0];
    if (!file) return;
    const reads = ++state.catalogueReading; // a file chosen later wins
    const bytes = new Uint8Array(await file.arrayBuffer());
    // Read and decoded by the worker, which keeps it for the pages it writes;
    // this thread's module decodes it only if it draws it itself.
    let held = null;
    let heldBy = null;
    const read = await inKitWorker("catalogue", { bytes: bytes.slice().buffer, name: file.name }, () => {
      heldBy = state.kit;
      held = new state.kit.WebCatalogue(bytes, file.name);
      return { valid: held.valid(), message: held.message() };
    });
    if (reads !== state.catalogueReading) {
      held?.delete();
      return;
    }
    // Decoded by the preview module, replaced since: decoded again when drawn.
    if (heldBy !== state.kit) {
      held?.delete();
      held = null;
    }
    state.starCatalogue?.delete();
    state.starCatalogue = held;
    state.catalogue = bytes;
    state.catalogueName = file.name;
    state.catalogueReads += 1;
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
// the instrument view's script by script elements, which work served and
// opened from disk alike; the page swaps to it when both are ready and
// enables the downloads and the instrument view. Both modules draw the same
// previews, but for the cut-out rete, which only the whole module draws.
function loadWholeKit() {
  Promise.all([loadScript("kit_module.js").then(() => createKitModule()), loadScript("instrument.js")])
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
