<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>bundled catalogue</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>none (rete without stars)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>Under “Stars” in the options the rete can be drawn without stars.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>northern latitude</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>southern latitude</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>Nothing written: %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>The footer holds the character %1, which the page font cannot show.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>Nothing written: the latitude is not a number.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Open:</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>%1 could not be opened.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Choose the output folder</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>Generate %1 kit</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 cannot be used; the rete is drawn without stars.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>Waiting for another run writing into the folder %1 …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>The parts need more than %1 sheets; choose a larger paper.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>The parts do not fit on the paper: it must be at least %1 × %2 mm.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>The smallest paper of the list that holds them: %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>own catalogue…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Choose a star catalogue</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Star catalogues (*.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 is drawn as %2: at most 90°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 is drawn as %2: at least 0°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 is drawn as %2: rounded to 0.1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>a folder is in the way</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1: record %2 is not drawn: its star would fall outside the page (declination south of about −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1: the name of record %2 finds no free place beside its star and is left out.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1: %2 star names find no free place beside their star and are left out (records %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1: record %2 ends before its six numbers and is not drawn.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Written to %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>Not written to %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>Not written: %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>This page of the kit was not written:</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>These pages of the kit were not written:</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Removed, being pages of an earlier kit: %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>No star catalogue found (looked for: %1). Nothing was written.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>the catalogue is larger than %1 MiB, the most a rete can take</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>no data came through the named pipe within %1 s; nothing is writing to it</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>line %1 holds the character %2, which the page font cannot show</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
        <translation>The star catalogue %1 cannot be used: %2. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>tq::KitOptionControls</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>klassisch (Deutsch, Englisch, Latein)</source>
        <translation>classic (German, English, Latin)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Page language</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>revised</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Page on building and using the astrolabe</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Whole kit as one PDF file (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>All pages in one file instead of a file for each page; PDF only</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>One file</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Mean %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>The year of the calendar ring and the examples (revised layout)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Laser cutter</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Texts as outlines</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Kerf </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>The laser's kerf (0.1–0.4 mm): the outlines are offset by half of it</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Calendar year</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Star map on film</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>To cut out</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Minimum width</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Town, e.g. Zürich</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Longitude: 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Time zone: Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>No town of that name, or several: pick one from the list.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>width x height in mm, e.g. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Custom paper</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>kit size (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
</context>
</TS>
