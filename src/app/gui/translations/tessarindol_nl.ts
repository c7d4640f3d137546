<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Sterren</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>meegeleverde catalogus</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>geen (rete zonder sterren)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>Onder ‘Sterren’ in de opties kan de rete zonder sterren worden getekend.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>noorderbreedte</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>zuiderbreedte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>Niets geschreven: %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>De voettekst bevat het teken %1, dat het lettertype van de pagina’s niet kan tonen.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>De voettekst past niet op de pagina: hij is %1 pt breed, en tussen zijn begin en de rand van het vel is plaats voor %2 pt (%3 mm), de eerste %4 van zijn %5 tekens.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Voer een getal in.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>Niets geschreven: de breedte is geen getal.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Openen:</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>%1-bouwplaat maken</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 kan niet worden gebruikt; de rete wordt zonder sterren getekend.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>Wachten op een andere run die in de map %1 schrijft …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>De bouwplaat wordt in de map %1 geschreven …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Geannuleerd: er is niets geschreven.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>De tijdzone is leeg: typ de zone van de plaats (bijv. Europe/Berlin) of een verschil met UTC (bijv. +01:00).</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>Het eigen papier is geen formaat: typ breedte x hoogte in mm, bijv. 600x400, elke zijde 100 tot 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>De onderdelen hebben meer dan %1 vellen nodig; kies groter papier.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>De onderdelen passen niet op het papier: het moet minstens %1 × %2 mm zijn.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>Het kleinste papier uit de lijst dat volstaat: %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>eigen catalogus…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Sterrencatalogus kiezen</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Sterrencatalogi (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 wordt getekend als %2: hoogstens 90°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 wordt getekend als %2: minstens 0°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 wordt getekend als %2: afgerond op 0,1°.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>map niet gevonden</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>geen map</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>een map staat in de weg</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>alleen-lezen schijf</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>naam te lang</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>systeemfout %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1: record %2 wordt niet getekend: zijn ster zou buiten de pagina vallen of over de rand reiken (declinatie voorbij %3° tot %4°, afhankelijk van de rechte klimming).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1: %2 sterren worden niet getekend (records %3): ze zouden buiten de pagina vallen of over de rand reiken (declinatie voorbij %4° tot %5°, afhankelijk van de rechte klimming).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1: de naam van record %2 vindt geen vrije plaats naast zijn ster en wordt weggelaten.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1: %2 sterrennamen vinden geen vrije plaats naast hun ster en worden weggelaten (records %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1: record %2 bevat iets anders dan een getal waar een getal hoort; vanaf daar wordt niets getekend.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1: record %2 eindigt vóór zijn zes getallen en wordt niet getekend.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1: record %2 heeft meer dan 255 bytes vóór zijn komma; het wordt zonder naam getekend en daarna wordt niets gelezen.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1: de naam van record %2 is langer dan 255 bytes; de eerste 255 bytes worden getekend en daarna wordt niets gelezen.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Geschreven in %1:
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>Niet geschreven in %1:
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Niet geschreven: %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Deze pagina van de bouwplaat is niet geschreven:</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Deze pagina’s van de bouwplaat zijn niet geschreven:</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1: record %2 wordt niet getekend: zijn magnitude zou een kruis groter dan de pagina geven.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1: record %2 heeft geen komma vóór de naam; alles daarna tot het einde van de catalogus wordt overgeslagen en niet getekend.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1: record %2 bevat een regelterugloop zonder regelopvoer; de tekst daarna wordt als deel van record %2 gelezen, en de records daar worden niet getekend.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Verwijderd, als pagina’s van een eerdere bouwplaat: %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>Geen sterrencatalogus gevonden (gezocht: %1). Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Een andere run schrijft in de map %1 en geeft die niet vrij. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>De map %1 kan niet worden vergrendeld (%2); daarvoor moet hij leesbaar zijn. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>de catalogus is groter dan %1 MiB, het meeste dat een rete kan dragen</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>er kwamen binnen %1 s geen gegevens door de named pipe; niets schrijft erin</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>de benoemde pipe stuurde %1 s lang geen gegevens meer vóór haar einde; wat erin schrijft, is blijven steken</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>hij bevat geen enkele sterregel (hij is leeg); kies voor een rete zonder sterren „geen” onder „Sterren”</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>er is geen enkele ster uit te lezen: de eerste regel bestaat niet uit zes getallen, en daar stopt het lezen</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>regel %1 bevat het teken %2, dat het lettertype van de pagina’s niet kan tonen</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
        <translation>De sterrencatalogus %1 kan niet worden gebruikt: %2. Er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>tq::KitOptionControls</name>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Zuid</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halfrond</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Schemering</translation>
    </message>
    <message>
        <source>classic (German, English, Latin)</source>
        <translation>klassiek (Duits, Engels, Latijn)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Taal van de pagina&apos;s</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassiek</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>herzien</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Pagina met bouw- en gebruiksaanwijzing</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Hele bouwplaat als één pdf-bestand (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Alle pagina&apos;s in één bestand in plaats van een bestand per pagina; alleen pdf</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Eén bestand</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Gemiddelde %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>Het jaar van de kalenderring en de voorbeelden (herziene opmaak)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Lasersnijder</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG in lagen: snijden (rood), graveren (zwart), rillen (blauw); DXF is dat altijd</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Teksten als contouren</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Snijbreedte </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>De snijbreedte van de laser (0,1–0,4 mm): de contouren worden met de helft verschoven</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Snijden</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Kalenderjaar</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Sterrenkaart op folie</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>Om uit te snijden</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>Om uit te snijden: de rete als één opengewerkt stuk karton, met wijzers naar de heldere sterren</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Minimale breedte</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>Het smalste deel van de uitgesneden rete; alleen de laatste 2 mm van een wijzer lopen smaller toe naar de punt</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Stad, bijv. Zürich</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Lengte: 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Tijdzone: Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Geen plaats met deze naam, of meerdere: kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>breedte x hoogte in mm, bijv. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Een vel van eigen formaat, 100 tot 3500 mm per zijde; leeg: het papier hierboven. De onderdelen worden over zoveel vellen verdeeld als nodig.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Eigen papier</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>bouwplaatformaat (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>De diameter van de moeder, 100 tot 500 mm: alle onderdelen worden ermee vergroot of verkleind.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
</context>
</TS>
