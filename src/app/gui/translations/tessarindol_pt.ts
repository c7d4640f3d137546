<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>catálogo incluído</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>nenhuma (aranha sem estrelas)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>Em «Estrelas», nas opções, a aranha pode ser desenhada sem estrelas.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>latitude norte</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>latitude sul</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>Nada foi escrito: %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>O rodapé contém o carácter %1, que a fonte das páginas não consegue mostrar.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>O rodapé não cabe na página: tem %1 pt de largura, e entre o seu início e a margem da folha há espaço para %2 pt (%3 mm), os primeiros %4 dos seus %5 caracteres.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Introduza um número.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>Nada foi escrito: a latitude não é um número.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>Gerar o kit %1</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 não pode ser usado; a aranha é desenhada sem estrelas.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>A aguardar outra execução que escreve na pasta %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>A escrever o kit na pasta %1 …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Cancelado: nada foi escrito.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>O fuso horário está vazio: escreva o fuso da cidade (p. ex. Europe/Berlin) ou uma diferença em relação a UTC (p. ex. +01:00).</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>O papel próprio não é um tamanho: escreva largura x altura em mm, p. ex. 600x400, cada lado de 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>As peças precisam de mais de %1 folhas; escolha um papel maior.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>As peças não cabem no papel: tem de medir pelo menos %1 × %2 mm.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>O papel mais pequeno da lista que chega: %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>catálogo próprio…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Escolher um catálogo de estrelas</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Catálogos de estrelas (*.txt);;Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 é desenhado como %2: no máximo 90°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 é desenhado como %2: no mínimo 0°.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 é desenhado como %2: arredondado a 0,1°.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>pasta não encontrada</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>uma pasta tem este nome</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>sem espaço no disco</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>disco só de leitura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nome demasiado longo</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1: o registo %2 não é desenhado: a sua estrela ficaria fora da página ou passaria da sua margem (declinação além de %3° a %4°, conforme a ascensão reta).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1: %2 estrelas não são desenhadas (registos %3): ficariam fora da página ou passariam da sua margem (declinação além de %4° a %5°, conforme a ascensão reta).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1: o nome do registo %2 não encontra lugar livre junto à sua estrela e é omitido.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1: %2 nomes de estrelas não encontram lugar livre junto à sua estrela e são omitidos (registos %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1: o registo %2 contém algo que não é um número onde deve estar um; nada é desenhado a partir dele.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1: o registo %2 termina antes dos seus seis números e não é desenhado.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1: o registo %2 tem mais de 255 bytes antes da vírgula; é desenhado sem nome e nada depois dele é lido.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1: o nome do registo %2 tem mais de 255 bytes; os primeiros 255 bytes são desenhados e nada depois dele é lido.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Escrito em %1:
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>Não escrito em %1:
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Não escrito: %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Esta página do kit não foi escrita:</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Estas páginas do kit não foram escritas:</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1: o registo %2 não é desenhado: a sua magnitude daria uma cruz maior do que a página.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1: o registo %2 não tem vírgula antes do nome; tudo o que se segue até ao fim do catálogo é saltado e não é desenhado.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1: o registo %2 contém um retorno de carro sem mudança de linha; o texto seguinte é lido como parte do registo %2 e os registos aí presentes não são desenhados.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Removidas, por serem páginas de um kit anterior: %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>Nenhum catálogo de estrelas encontrado (procurado: %1). Nada foi escrito.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Outra execução está a escrever na pasta %1 e não a liberta. Nada foi escrito.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>A pasta %1 não pode ser bloqueada (%2); para isso tem de ser legível. Nada foi escrito.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ficheiro não encontrado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>o catálogo tem mais de %1 MiB, o máximo que uma aranha pode levar</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>não chegaram dados pelo pipe com nome em %1 s; nada escreve nele</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>o pipe nomeado deixou de enviar dados durante %1 s antes do seu fim; o que escreve nele parou</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>não contém nenhum registo de estrela (está vazio); para uma aranha sem estrelas, escolha «nenhuma» em «Estrelas»</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>não se consegue ler uma única estrela: o seu primeiro registo não tem seis números, e a leitura para aí</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>a linha %1 contém o carácter %2, que a fonte das páginas não consegue mostrar</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
        <translation>O catálogo de estrelas %1 não pode ser usado: %2. Nada foi escrito.</translation>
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
        <translation>Sul</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisfério</translation>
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
        <translation>clássico (alemão, inglês, latim)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Idioma das páginas</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clássica</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>revista</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Página de montagem e utilização</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Todo o kit num só ficheiro PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Todas as páginas num ficheiro em vez de um ficheiro por página; só PDF</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Um ficheiro</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Média %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>O ano do anel do calendário e dos exemplos (desenho revisto)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Cortadora a laser</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG em camadas: corte (vermelho), gravação (preto), vinco (azul); o DXF é sempre assim</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Textos como contornos</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Largura de corte </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>A largura de corte do laser (0,1–0,4 mm): os contornos são deslocados em metade dela</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Ano do calendário</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Mapa estelar em película</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>Para recortar</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>Para recortar: a aranha como uma só peça vazada de cartolina, com ponteiros nas estrelas brilhantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Aranha</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Largura mínima</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>A parte mais estreita da aranha recortada; só os últimos 2 mm de um ponteiro se estreitam até à ponta</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Cidade, p. ex. Zurique</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Longitude: 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Fuso horário: Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Nenhum lugar com este nome, ou vários: escolha um da lista.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>largura x altura em mm, p. ex. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Uma folha do tamanho que quiser, de 100 a 3500 mm por lado; vazio: o papel acima. As peças são distribuídas por tantas folhas quantas precisarem.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Papel próprio</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>tamanho do kit (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>O diâmetro da mãe, de 100 a 500 mm: todas as peças são ampliadas ou reduzidas com ele.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
</context>
</TS>
