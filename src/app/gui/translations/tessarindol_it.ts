<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>catalogo incluso</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>nessuna (rete senza stelle)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>In «Stelle» tra le opzioni la rete si può disegnare senza stelle.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>latitudine nord</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>latitudine sud</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Cartella di uscita</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>Nulla è stato scritto: %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>Il piè di pagina contiene il carattere %1, che il carattere tipografico delle pagine non può mostrare.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>Il piè di pagina non entra nella pagina: è largo %1 pt, e tra il suo inizio e il bordo del foglio c’è posto per %2 pt (%3 mm), i primi %4 dei suoi %5 caratteri.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>Nulla è stato scritto: la latitudine non è un numero.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Apri:</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Scegli la cartella di uscita</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>Genera il kit %1</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 non può essere usato; la rete è disegnata senza stelle.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>In attesa di un’altra esecuzione che scrive nella cartella %1 …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>La carta personalizzata non è una misura: scrivete larghezza x altezza in mm, p. es. 600x400, ogni lato da 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>I pezzi richiedono più di %1 fogli; scegliete una carta più grande.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>I pezzi non entrano nella carta: deve misurare almeno %1 × %2 mm.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>La carta più piccola dell’elenco che basta: %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>catalogo proprio…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Scegli un catalogo stellare</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Cataloghi stellari (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 è disegnato come %2: al massimo 90°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 è disegnato come %2: almeno 0°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 è disegnato come %2: arrotondato a 0,1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>cartella non trovata</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>una cartella ha questo nome</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>disco di sola lettura</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1: il record %2 non è disegnato: la sua stella cadrebbe fuori dalla pagina (declinazione a sud di circa −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1: il nome del record %2 non trova posto libero accanto alla sua stella ed è omesso.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1: %2 nomi di stelle non trovano posto libero accanto alla loro stella e sono omessi (record %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1: il record %2 contiene qualcosa che non è un numero dove ne serve uno; da lì in poi nulla è disegnato.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1: il record %2 termina prima dei suoi sei numeri e non è disegnato.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: il record %2 ha più di 255 byte prima della virgola; è disegnato senza nome e dopo di esso non si legge nulla.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: il nome del record %2 supera i 255 byte; ne sono disegnati i primi 255 byte e dopo non si legge nulla.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Scritto in %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>Non scritto in %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>Non scritto: %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>Questa pagina del kit non è stata scritta:</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>Queste pagine del kit non sono state scritte:</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1: il record %2 non è disegnato: la sua magnitudine darebbe una croce più grande della pagina.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1: il record %2 non ha una virgola prima del nome; tutto ciò che segue fino alla fine del catalogo viene saltato e non disegnato.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1: il record %2 contiene un ritorno a capo senza avanzamento di riga; il testo che segue viene letto nel record %2 e i record lì contenuti non vengono disegnati.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Rimosse, in quanto pagine di un kit precedente: %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>Nessun catalogo stellare trovato (cercato: %1). Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Un’altra esecuzione sta scrivendo nella cartella %1 e non la rilascia. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>La cartella %1 non può essere bloccata (%2); per questo deve essere leggibile. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>il catalogo supera %1 MiB, il massimo che una rete può portare</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>nessun dato è arrivato dalla pipe con nome entro %1 s; nulla vi scrive</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>la riga %1 contiene il carattere %2, che il carattere tipografico delle pagine non può mostrare</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
        <translation>Il catalogo stellare %1 non può essere usato: %2. Non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>tq::KitOptionControls</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Emisfero</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>klassisch (Deutsch, Englisch, Latein)</source>
        <translation>classica (tedesco, inglese, latino)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Lingua delle pagine</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classica</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>rivista</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Impaginazione</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Pagina di montaggio e uso</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Tutto il kit in un solo file PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>Tutte le pagine in un file invece di un file per pagina; solo PDF</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>Un file</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Media %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>L&apos;anno dell&apos;anello del calendario e degli esempi (impaginazione rivista)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Taglio laser</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG a livelli: taglio (rosso), incisione (nero), cordonatura (blu); il DXF lo è sempre</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Testi come contorni</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Larghezza di taglio </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>La larghezza di taglio del laser (0,1–0,4 mm): i contorni sono spostati della metà</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Anno del calendario</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Mappa stellare su pellicola</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>Da ritagliare</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>Da ritagliare: la rete come un unico pezzo traforato di cartoncino, con indici sulle stelle luminose</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Larghezza minima</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>La parte più stretta della rete ritagliata; solo gli ultimi 2 mm di un indice si assottigliano verso la punta</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Città, ad es. Zurigo</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Longitudine: 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Fuso orario: Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>Nessun luogo con questo nome, o più di uno: sceglietene uno dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>larghezza x altezza in mm, p. es. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>Un foglio della misura voluta, da 100 a 3500 mm per lato; vuoto: la carta sopra. I pezzi sono distribuiti su quanti fogli servono.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Carta personalizzata</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>misura del kit (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>Il diametro della madre, da 100 a 500 mm: tutti i pezzi sono ingranditi o ridotti con esso.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diametro</translation>
    </message>
</context>
</TS>
