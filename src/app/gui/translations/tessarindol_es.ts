<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>catálogo incluido</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>ninguna (red sin estrellas)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>En «Estrellas», en las opciones, la red puede dibujarse sin estrellas.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>latitud norte</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>latitud sur</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>No se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>El pie de página contiene el carácter %1, que la fuente de las páginas no puede mostrar.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>El pie de página no cabe en la página: mide %1 pt, y entre su comienzo y el borde de la hoja hay sitio para %2 pt (%3 mm), los primeros %4 de sus %5 caracteres.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>No se ha escrito nada: la latitud no es un número.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>Generar el recortable %1</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 no se puede usar; la red se dibuja sin estrellas.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>Esperando a otra ejecución que escribe en la carpeta %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>Escribiendo el recortable en la carpeta %1 …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Cancelado: no se escribió nada.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>La zona horaria está vacía: escriba la zona de la ciudad (p. ej. Europe/Berlin) o una diferencia con UTC (p. ej. +01:00).</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>El papel propio no es un tamaño: escriba ancho x alto en mm, p. ej. 600x400, cada lado de 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>Las piezas necesitan más de %1 hojas; elija un papel más grande.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>Las piezas no caben en el papel: debe medir al menos %1 × %2 mm.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>El papel más pequeño de la lista que basta: %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>catálogo propio…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Elegir un catálogo de estrellas</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Catálogos de estrellas (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 se dibuja como %2: como máximo 90°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 se dibuja como %2: como mínimo 0°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 se dibuja como %2: redondeado a 0,1°.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>carpeta no encontrada</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>disco de solo lectura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1: el registro %2 no se dibuja: su estrella quedaría fuera de la página o sobrepasaría su borde (declinación más allá de %3° a %4°, según la ascensión recta).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1: %2 estrellas no se dibujan (registros %3): quedarían fuera de la página o sobrepasarían su borde (declinación más allá de %4° a %5°, según la ascensión recta).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1: el nombre del registro %2 no encuentra sitio libre junto a su estrella y se omite.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1: %2 nombres de estrellas no encuentran sitio libre junto a su estrella y se omiten (registros %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1: el registro %2 contiene algo que no es un número donde debe haber uno; nada se dibuja a partir de él.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1: el registro %2 termina antes de sus seis números y no se dibuja.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1: el registro %2 tiene más de 255 bytes antes de su coma; se dibuja sin nombre y no se lee nada después.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1: el nombre del registro %2 supera los 255 bytes; se dibujan sus primeros 255 bytes y no se lee nada después.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Escrito en %1:
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>No escrito en %1:
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Esta página del recortable no se ha escrito:</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Estas páginas del recortable no se han escrito:</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1: el registro %2 no se dibuja: su magnitud daría una cruz más grande que la página.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1: el registro %2 no tiene coma antes de su nombre; todo lo que sigue hasta el final del catálogo se salta y no se dibuja.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1: el registro %2 contiene un retorno de carro sin salto de línea; el texto que sigue se lee como parte del registro %2 y los registros que hay allí no se dibujan.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Eliminadas, por ser páginas de un kit anterior: %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>No se encontró ningún catálogo de estrellas (buscado: %1). No se escribió nada.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Otra ejecución está escribiendo en la carpeta %1 y no la libera. No se escribió nada.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>La carpeta %1 no se puede bloquear (%2); para ello debe poder leerse. No se escribió nada.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>el catálogo ocupa más de %1 MiB, lo máximo que admite una red</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>no llegaron datos por la tubería con nombre en %1 s; nada escribe en ella</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>la tubería con nombre dejó de enviar datos durante %1 s antes de su fin; lo que escribe en ella se ha detenido</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>no contiene ningún registro de estrella (está vacío); para una red sin estrellas, elija «ninguna» en «Estrellas»</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>no se puede leer ni una estrella: su primer registro no son seis números, y la lectura se detiene ahí</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>la línea %1 contiene el carácter %2, que la fuente de las páginas no puede mostrar</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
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
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisferio</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>classic (German, English, Latin)</source>
        <translation>clásico (alemán, inglés, latín)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Idioma de las páginas</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clásico</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>revisado</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Página de montaje y uso</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Todo el recortable en un solo archivo PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Todas las páginas en un archivo en lugar de un archivo por página; solo PDF</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Un archivo</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Media %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>El año del anillo del calendario y de los ejemplos (diseño revisado)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Cortadora láser</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG en capas: cortar (rojo), grabar (negro), marcar pliegues (azul); DXF siempre lo es</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Textos como contornos</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Ancho de corte </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>El ancho de corte del láser (0,1–0,4 mm): los contornos se desplazan la mitad</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Año del calendario</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Mapa estelar en transparencia</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>Para recortar</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>Para recortar: la red como una sola pieza calada de cartulina, con punteros a las estrellas brillantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Anchura mínima</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>La parte más estrecha de la red recortada; solo los últimos 2 mm de un puntero se estrechan hacia su punta</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Ciudad, p. ej. Zúrich</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Longitud: 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Zona horaria: Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Ningún lugar con ese nombre, o varios: elija uno de la lista.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>ancho x alto en mm, p. ej. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Una hoja del tamaño que quiera, de 100 a 3500 mm por lado; vacío: el papel de arriba. Las piezas se reparten en tantas hojas como necesiten.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Papel propio</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>tamaño del kit (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>El diámetro de la madre, de 100 a 500 mm: todas las piezas se amplían o reducen con él.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
</context>
</TS>
