<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>catálogo incluído</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>nenhuma (aranha sem estrelas)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>Em «Estrelas», nas opções, a aranha pode ser desenhada sem estrelas.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>latitude norte</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>latitude sul</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>Nada foi escrito: %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>O rodapé contém o carácter %1, que a fonte das páginas não consegue mostrar.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>O rodapé não cabe na página: tem %1 pt de largura, e entre o seu início e a margem da folha há espaço para %2 pt (%3 mm), os primeiros %4 dos seus %5 caracteres.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Introduza um número.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>Nada foi escrito: a latitude não é um número.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>Gerar o kit %1</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 não pode ser usado; a aranha é desenhada sem estrelas.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>A aguardar outra execução que escreve na pasta %1 …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>O papel próprio não é um tamanho: escreva largura x altura em mm, p. ex. 600x400, cada lado de 100 a 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>As peças precisam de mais de %1 folhas; escolha um papel maior.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>As peças não cabem no papel: tem de medir pelo menos %1 × %2 mm.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>O papel mais pequeno da lista que chega: %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>catálogo próprio…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Escolher um catálogo de estrelas</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Catálogos de estrelas (*.txt);;Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 é desenhado como %2: no máximo 90°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 é desenhado como %2: no mínimo 0°.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 é desenhado como %2: arredondado a 0,1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>pasta não encontrada</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>uma pasta tem este nome</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>sem espaço no disco</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>disco só de leitura</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>nome demasiado longo</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1: o registo %2 não é desenhado: a sua estrela ficaria fora da página (declinação a sul de cerca de −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1: o nome do registo %2 não encontra lugar livre junto à sua estrela e é omitido.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1: %2 nomes de estrelas não encontram lugar livre junto à sua estrela e são omitidos (registos %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1: o registo %2 contém algo que não é um número onde deve estar um; nada é desenhado a partir dele.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1: o registo %2 termina antes dos seus seis números e não é desenhado.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: o registo %2 tem mais de 255 bytes antes da vírgula; é desenhado sem nome e nada depois dele é lido.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1: o nome do registo %2 tem mais de 255 bytes; os primeiros 255 bytes são desenhados e nada depois dele é lido.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Escrito em %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>Não escrito em %1:
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>Não escrito: %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>Esta página do kit não foi escrita:</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>Estas páginas do kit não foram escritas:</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1: o registo %2 não é desenhado: a sua magnitude daria uma cruz maior do que a página.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1: o registo %2 não tem vírgula antes do nome; tudo o que se segue até ao fim do catálogo é saltado e não é desenhado.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1: o registo %2 contém um retorno de carro sem mudança de linha; o texto seguinte é lido como parte do registo %2 e os registos aí presentes não são desenhados.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Removidas, por serem páginas de um kit anterior: %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>Nenhum catálogo de estrelas encontrado (procurado: %1). Nada foi escrito.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Outra execução está a escrever na pasta %1 e não a liberta. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>A pasta %1 não pode ser bloqueada (%2); para isso tem de ser legível. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>o catálogo tem mais de %1 MiB, o máximo que uma aranha pode levar</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>não chegaram dados pelo pipe com nome em %1 s; nada escreve nele</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>a linha %1 contém o carácter %2, que a fonte das páginas não consegue mostrar</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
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
        <source>Nord</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>Sul</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Hemisfério</translation>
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
        <translation>clássico (alemão, inglês, latim)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Idioma das páginas</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>clássica</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>revista</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Página de montagem e utilização</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Todo o kit num só ficheiro PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>Todas as páginas num ficheiro em vez de um ficheiro por página; só PDF</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>Um ficheiro</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Média %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>O ano do anel do calendário e dos exemplos (desenho revisto)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Cortadora a laser</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG em camadas: corte (vermelho), gravação (preto), vinco (azul); o DXF é sempre assim</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Textos como contornos</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Largura de corte </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>A largura de corte do laser (0,1–0,4 mm): os contornos são deslocados em metade dela</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Ano do calendário</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Mapa estelar em película</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>Para recortar</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>Para recortar: a aranha como uma só peça vazada de cartolina, com ponteiros nas estrelas brilhantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Aranha</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Largura mínima</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>A parte mais estreita da aranha recortada; só os últimos 2 mm de um ponteiro se estreitam até à ponta</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Cidade, p. ex. Zurique</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Longitude: 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Fuso horário: Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>Nenhum lugar com este nome, ou vários: escolha um da lista.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>largura x altura em mm, p. ex. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>Uma folha do tamanho que quiser, de 100 a 3500 mm por lado; vazio: o papel acima. As peças são distribuídas por tantas folhas quantas precisarem.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Papel próprio</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>tamanho do kit (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>O diâmetro da mãe, de 100 a 500 mm: todas as peças são ampliadas ou reduzidas com ele.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diâmetro</translation>
    </message>
</context>
</TS>
