<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>catálogo incluido</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>ninguna (red sin estrellas)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>En «Estrellas», en las opciones, la red puede dibujarse sin estrellas.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>latitud norte</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>latitud sur</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>No se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>El pie de página contiene el carácter %1, que la fuente de las páginas no puede mostrar.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>El pie de página no cabe en la página: mide %1 pt, y entre su comienzo y el borde de la hoja hay sitio para %2 pt (%3 mm), los primeros %4 de sus %5 caracteres.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>No se ha escrito nada: la latitud no es un número.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>Generar el recortable %1</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 no se puede usar; la red se dibuja sin estrellas.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>Esperando a otra ejecución que escribe en la carpeta %1 …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>El papel propio no es un tamaño: escriba ancho x alto en mm, p. ej. 600x400, cada lado de 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>Las piezas necesitan más de %1 hojas; elija un papel más grande.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>Las piezas no caben en el papel: debe medir al menos %1 × %2 mm.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>El papel más pequeño de la lista que basta: %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>catálogo propio…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Elegir un catálogo de estrellas</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Catálogos de estrellas (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 se dibuja como %2: como máximo 90°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 se dibuja como %2: como mínimo 0°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 se dibuja como %2: redondeado a 0,1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>carpeta no encontrada</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>disco de solo lectura</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1: el registro %2 no se dibuja: su estrella quedaría fuera de la página (declinación al sur de unos −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1: el nombre del registro %2 no encuentra sitio libre junto a su estrella y se omite.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1: %2 nombres de estrellas no encuentran sitio libre junto a su estrella y se omiten (registros %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1: el registro %2 contiene algo que no es un número donde debe haber uno; nada se dibuja a partir de él.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1: el registro %2 termina antes de sus seis números y no se dibuja.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: el registro %2 tiene más de 255 bytes antes de su coma; se dibuja sin nombre y no se lee nada después.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: el nombre del registro %2 supera los 255 bytes; se dibujan sus primeros 255 bytes y no se lee nada después.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Escrito en %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>No escrito en %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>Esta página del recortable no se ha escrito:</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>Estas páginas del recortable no se han escrito:</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1: el registro %2 no se dibuja: su magnitud daría una cruz más grande que la página.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1: el registro %2 no tiene coma antes de su nombre; todo lo que sigue hasta el final del catálogo se salta y no se dibuja.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1: el registro %2 contiene un retorno de carro sin salto de línea; el texto que sigue se lee como parte del registro %2 y los registros que hay allí no se dibujan.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Eliminadas, por ser páginas de un kit anterior: %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>No se encontró ningún catálogo de estrellas (buscado: %1). No se escribió nada.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Otra ejecución está escribiendo en la carpeta %1 y no la libera. No se escribió nada.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>La carpeta %1 no se puede bloquear (%2); para ello debe poder leerse. No se escribió nada.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>el catálogo ocupa más de %1 MiB, lo máximo que admite una red</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>no llegaron datos por la tubería con nombre en %1 s; nada escribe en ella</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>la línea %1 contiene el carácter %2, que la fuente de las páginas no puede mostrar</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
        <translation>El catálogo de estrellas %1 no se puede usar: %2. No se escribió nada.</translation>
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
        <translation>Norte</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Hemisferio</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>klassisch (Deutsch, Englisch, Latein)</source>
        <translation>clásico (alemán, inglés, latín)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Idioma de las páginas</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>clásico</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>revisado</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Página de montaje y uso</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Todo el recortable en un solo archivo PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>Todas las páginas en un archivo en lugar de un archivo por página; solo PDF</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>Un archivo</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Media %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>El año del anillo del calendario y de los ejemplos (diseño revisado)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Cortadora láser</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG en capas: cortar (rojo), grabar (negro), marcar pliegues (azul); DXF siempre lo es</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Textos como contornos</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Ancho de corte </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>El ancho de corte del láser (0,1–0,4 mm): los contornos se desplazan la mitad</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Año del calendario</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Mapa estelar en transparencia</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>Para recortar</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>Para recortar: la red como una sola pieza calada de cartulina, con punteros a las estrellas brillantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Anchura mínima</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>La parte más estrecha de la red recortada; solo los últimos 2 mm de un puntero se estrechan hacia su punta</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Ciudad, p. ej. Zúrich</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Longitud: 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Zona horaria: Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>Ningún lugar con ese nombre, o varios: elija uno de la lista.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>ancho x alto en mm, p. ej. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>Una hoja del tamaño que quiera, de 100 a 3500 mm por lado; vacío: el papel de arriba. Las piezas se reparten en tantas hojas como necesiten.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Papel propio</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>tamaño del kit (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>El diámetro de la madre, de 100 a 500 mm: todas las piezas se amplían o reducen con él.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diámetro</translation>
    </message>
</context>
</TS>
