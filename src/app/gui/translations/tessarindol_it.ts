<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>catalogo incluso</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>nessuna (rete senza stelle)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>In «Stelle» tra le opzioni la rete si può disegnare senza stelle.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>latitudine nord</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>latitudine sud</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di uscita</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>Nulla è stato scritto: %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>Il piè di pagina contiene il carattere %1, che il carattere tipografico delle pagine non può mostrare.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>Il piè di pagina non entra nella pagina: è largo %1 pt, e tra il suo inizio e il bordo del foglio c’è posto per %2 pt (%3 mm), i primi %4 dei suoi %5 caratteri.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>Nulla è stato scritto: la latitudine non è un numero.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Apri:</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di uscita</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>Genera il kit %1</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 non può essere usato; la rete è disegnata senza stelle.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>In attesa di un’altra esecuzione che scrive nella cartella %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>Scrittura del kit nella cartella %1 …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Annullato: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>Il fuso orario è vuoto: inserire il fuso della città (ad es. Europe/Berlin) o uno scarto da UTC (ad es. +01:00).</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>La carta personalizzata non è una misura: scrivete larghezza x altezza in mm, p. es. 600x400, ogni lato da 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>I pezzi richiedono più di %1 fogli; scegliete una carta più grande.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>I pezzi non entrano nella carta: deve misurare almeno %1 × %2 mm.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>La carta più piccola dell’elenco che basta: %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>catalogo proprio…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Scegli un catalogo stellare</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Cataloghi stellari (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 è disegnato come %2: al massimo 90°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 è disegnato come %2: almeno 0°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 è disegnato come %2: arrotondato a 0,1°.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>cartella non trovata</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>una cartella ha questo nome</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>disco di sola lettura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1: il record %2 non è disegnato: la sua stella cadrebbe fuori dalla pagina o ne oltrepasserebbe il bordo (declinazione oltre %3°–%4°, secondo l’ascensione retta).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1: %2 stelle non sono disegnate (record %3): cadrebbero fuori dalla pagina o ne oltrepasserebbero il bordo (declinazione oltre %4°–%5°, secondo l’ascensione retta).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1: il nome del record %2 non trova posto libero accanto alla sua stella ed è omesso.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1: %2 nomi di stelle non trovano posto libero accanto alla loro stella e sono omessi (record %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1: il record %2 contiene qualcosa che non è un numero dove ne serve uno; da lì in poi nulla è disegnato.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1: il record %2 termina prima dei suoi sei numeri e non è disegnato.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1: il record %2 ha più di 255 byte prima della virgola; è disegnato senza nome e dopo di esso non si legge nulla.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1: il nome del record %2 supera i 255 byte; ne sono disegnati i primi 255 byte e dopo non si legge nulla.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Scritto in %1:
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>Non scritto in %1:
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non scritto: %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Questa pagina del kit non è stata scritta:</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Queste pagine del kit non sono state scritte:</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1: il record %2 non è disegnato: la sua magnitudine darebbe una croce più grande della pagina.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1: il record %2 non ha una virgola prima del nome; tutto ciò che segue fino alla fine del catalogo viene saltato e non disegnato.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1: il record %2 contiene un ritorno a capo senza avanzamento di riga; il testo che segue viene letto nel record %2 e i record lì contenuti non vengono disegnati.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Rimosse, in quanto pagine di un kit precedente: %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>Nessun catalogo stellare trovato (cercato: %1). Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Un’altra esecuzione sta scrivendo nella cartella %1 e non la rilascia. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>La cartella %1 non può essere bloccata (%2); per questo deve essere leggibile. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>il catalogo supera %1 MiB, il massimo che una rete può portare</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>nessun dato è arrivato dalla pipe con nome entro %1 s; nulla vi scrive</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>la pipe con nome non ha più inviato dati per %1 s prima della sua fine; ciò che vi scrive si è bloccato</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>non contiene alcun record di stella (è vuoto); per una rete senza stelle, scegliere «nessuna» in «Stelle»</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>non si può leggere nemmeno una stella: il suo primo record non è di sei numeri, e la lettura si ferma lì</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>la riga %1 contiene il carattere %2, che il carattere tipografico delle pagine non può mostrare</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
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
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Emisfero</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>classic (German, English, Latin)</source>
        <translation>classica (tedesco, inglese, latino)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Lingua delle pagine</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classica</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>rivista</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Impaginazione</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Pagina di montaggio e uso</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Tutto il kit in un solo file PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Tutte le pagine in un file invece di un file per pagina; solo PDF</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Un file</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Media %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>L&apos;anno dell&apos;anello del calendario e degli esempi (impaginazione rivista)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Taglio laser</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG a livelli: taglio (rosso), incisione (nero), cordonatura (blu); il DXF lo è sempre</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Testi come contorni</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Larghezza di taglio </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>La larghezza di taglio del laser (0,1–0,4 mm): i contorni sono spostati della metà</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Anno del calendario</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Mappa stellare su pellicola</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>Da ritagliare</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>Da ritagliare: la rete come un unico pezzo traforato di cartoncino, con indici sulle stelle luminose</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Larghezza minima</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>La parte più stretta della rete ritagliata; solo gli ultimi 2 mm di un indice si assottigliano verso la punta</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Città, ad es. Zurigo</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Longitudine: 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Fuso orario: Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Nessun luogo con questo nome, o più di uno: sceglietene uno dall&apos;elenco.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>larghezza x altezza in mm, p. es. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Un foglio della misura voluta, da 100 a 3500 mm per lato; vuoto: la carta sopra. I pezzi sono distribuiti su quanti fogli servono.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Carta personalizzata</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>misura del kit (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>Il diametro della madre, da 100 a 500 mm: tutti i pezzi sono ingranditi o ridotti con esso.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
</context>
</TS>
