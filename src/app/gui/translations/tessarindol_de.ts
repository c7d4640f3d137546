<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>mitgelieferter Katalog</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>keine (Rete ohne Sterne)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>nördlicher Breitengrad</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>südlicher Breitengrad</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>Nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>Nichts geschrieben: Die Breite ist keine Zahl.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>Erzeuge %1 Bastelsatz</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>Schreibe den Bastelsatz in den Ordner %1 …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Abgebrochen: Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>Die Zeitzone ist leer: Geben Sie die Zone des Ortes (etwa Europe/Berlin) oder einen Abstand zu UTC (etwa +01:00) ein.</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>Das kleinste Papier der Liste, das reicht: %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>eigener Katalog…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Sternkatalog wählen</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Sternkataloge (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 wird als %2 gezeichnet: höchstens 90°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 wird als %2 gezeichnet: mindestens 0°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>ein Ordner steht im Weg</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>schreibgeschützter Datenträger</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite oder reichte über ihren Rand (Deklination jenseits von %3° bis %4°, je nach Rektaszension).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1: %2 Sterne werden nicht gezeichnet (Datensätze %3): sie lägen außerhalb der Seite oder reichten über ihren Rand (Deklination jenseits von %4° bis %5°, je nach Rektaszension).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Geschrieben in %1:
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>Nicht geschrieben in %1:
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Diese Seite des Bastelsatzes wurde nicht geschrieben:</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Entfernt, da von einem früheren Bastelsatz: %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>die benannte Pipe hat %1 s lang vor ihrem Ende keine Daten mehr geliefert; was hineinschreibt, ist ins Stocken geraten</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>er enthält keinen Sterneintrag (er ist leer); für eine Rete ohne Sterne „keine“ unter „Sterne“ wählen</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>aus ihm lässt sich kein einziger Stern lesen: sein erster Eintrag besteht nicht aus sechs Zahlen, und dort endet das Lesen</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
        <translation>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>tq::KitOptionControls</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>classic (German, English, Latin)</source>
        <translation>klassisch (Deutsch, Englisch, Latein)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Sprache der Seiten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassisch</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>überarbeitet</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Gestaltung</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Seite mit Bau- und Gebrauchsanleitung</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Eine Datei</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Mittel %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Laserschneider</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Texte als Umrisse</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Schnittbreite </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Kalenderjahr</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Sternkarte auf Folie</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>zum Ausschneiden</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Mindestbreite</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Stadt, z. B. Zürich</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Länge: 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Zeitzone: Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>Breite x Höhe in mm, z. B. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Eigenes Papier</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>Bausatzgröße (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
</context>
</TS>
