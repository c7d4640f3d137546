<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Sterren</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>meegeleverde catalogus</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>geen (rete zonder sterren)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>Onder ‘Sterren’ in de opties kan de rete zonder sterren worden getekend.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>noorderbreedte</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>zuiderbreedte</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>Niets geschreven: %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>De voettekst bevat het teken %1, dat het lettertype van de pagina’s niet kan tonen.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>De voettekst past niet op de pagina: hij is %1 pt breed, en tussen zijn begin en de rand van het vel is plaats voor %2 pt (%3 mm), de eerste %4 van zijn %5 tekens.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Voer een getal in.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>Niets geschreven: de breedte is geen getal.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Openen:</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>%1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>%1-bouwplaat maken</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 kan niet worden gebruikt; de rete wordt zonder sterren getekend.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>Wachten op een andere run die in de map %1 schrijft …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>Het eigen papier is geen formaat: typ breedte x hoogte in mm, bijv. 600x400, elke zijde 100 tot 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>De onderdelen hebben meer dan %1 vellen nodig; kies groter papier.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>De onderdelen passen niet op het papier: het moet minstens %1 × %2 mm zijn.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>Het kleinste papier uit de lijst dat volstaat: %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>eigen catalogus…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Sterrencatalogus kiezen</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Sterrencatalogi (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 wordt getekend als %2: hoogstens 90°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 wordt getekend als %2: minstens 0°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 wordt getekend als %2: afgerond op 0,1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>map niet gevonden</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>geen map</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>een map staat in de weg</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>alleen-lezen schijf</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>naam te lang</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>systeemfout %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1: record %2 wordt niet getekend: zijn ster zou buiten de pagina vallen (declinatie ten zuiden van ongeveer −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1: de naam van record %2 vindt geen vrije plaats naast zijn ster en wordt weggelaten.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1: %2 sterrennamen vinden geen vrije plaats naast hun ster en worden weggelaten (records %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1: record %2 bevat iets anders dan een getal waar een getal hoort; vanaf daar wordt niets getekend.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1: record %2 eindigt vóór zijn zes getallen en wordt niet getekend.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: record %2 heeft meer dan 255 bytes vóór zijn komma; het wordt zonder naam getekend en daarna wordt niets gelezen.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: de naam van record %2 is langer dan 255 bytes; de eerste 255 bytes worden getekend en daarna wordt niets gelezen.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Geschreven in %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>Niet geschreven in %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>Niet geschreven: %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>Deze pagina van de bouwplaat is niet geschreven:</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>Deze pagina’s van de bouwplaat zijn niet geschreven:</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1: record %2 wordt niet getekend: zijn magnitude zou een kruis groter dan de pagina geven.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1: record %2 heeft geen komma vóór de naam; alles daarna tot het einde van de catalogus wordt overgeslagen en niet getekend.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1: record %2 bevat een regelterugloop zonder regelopvoer; de tekst daarna wordt als deel van record %2 gelezen, en de records daar worden niet getekend.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Verwijderd, als pagina’s van een eerdere bouwplaat: %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>Geen sterrencatalogus gevonden (gezocht: %1). Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Een andere run schrijft in de map %1 en geeft die niet vrij. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>De map %1 kan niet worden vergrendeld (%2); daarvoor moet hij leesbaar zijn. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>de catalogus is groter dan %1 MiB, het meeste dat een rete kan dragen</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>er kwamen binnen %1 s geen gegevens door de named pipe; niets schrijft erin</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>regel %1 bevat het teken %2, dat het lettertype van de pagina’s niet kan tonen</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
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
        <source>Nord</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>Zuid</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Halfrond</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Schemering</translation>
    </message>
    <message>
        <source>klassisch (Deutsch, Englisch, Latein)</source>
        <translation>klassiek (Duits, Engels, Latijn)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Taal van de pagina&apos;s</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>klassiek</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>herzien</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Pagina met bouw- en gebruiksaanwijzing</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Hele bouwplaat als één pdf-bestand (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>Alle pagina&apos;s in één bestand in plaats van een bestand per pagina; alleen pdf</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>Eén bestand</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Gemiddelde %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>Het jaar van de kalenderring en de voorbeelden (herziene opmaak)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Lasersnijder</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG in lagen: snijden (rood), graveren (zwart), rillen (blauw); DXF is dat altijd</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Teksten als contouren</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Snijbreedte </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>De snijbreedte van de laser (0,1–0,4 mm): de contouren worden met de helft verschoven</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Snijden</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Kalenderjaar</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Sterrenkaart op folie</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>Om uit te snijden</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>Om uit te snijden: de rete als één opengewerkt stuk karton, met wijzers naar de heldere sterren</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Minimale breedte</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>Het smalste deel van de uitgesneden rete; alleen de laatste 2 mm van een wijzer lopen smaller toe naar de punt</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Stad, bijv. Zürich</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Lengte: 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Tijdzone: Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>Geen plaats met deze naam, of meerdere: kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>breedte x hoogte in mm, bijv. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>Een vel van eigen formaat, 100 tot 3500 mm per zijde; leeg: het papier hierboven. De onderdelen worden over zoveel vellen verdeeld als nodig.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Eigen papier</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>bouwplaatformaat (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>De diameter van de moeder, 100 tot 500 mm: alle onderdelen worden ermee vergroot of verkleind.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
</context>
</TS>
