<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Sterne</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>mitgelieferter Katalog</source>
        <translation>catalogue fourni</translation>
    </message>
    <message>
        <source>keine (Rete ohne Sterne)</source>
        <translation>aucune (araignée sans étoiles)</translation>
    </message>
    <message>
        <source>Unter „Sterne“ in den Optionen lässt sich die Rete ohne Sterne zeichnen.</source>
        <translation>Sous « Étoiles » dans les options, l’araignée peut être dessinée sans étoiles.</translation>
    </message>
    <message>
        <source>nördlicher Breitengrad</source>
        <translation>latitude nord</translation>
    </message>
    <message>
        <source>südlicher Breitengrad</source>
        <translation>latitude sud</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Ausgabeordner</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Nichts geschrieben: %1</source>
        <translation>Rien n’a été écrit : %1</translation>
    </message>
    <message>
        <source>Die Fußzeile enthält das Zeichen %1, das die Schrift der Seiten nicht zeigen kann.</source>
        <translation>Le pied de page contient le caractère %1, que la police des pages ne peut pas afficher.</translation>
    </message>
    <message>
        <source>Die Fußzeile passt nicht auf die Seite: Sie ist %1 pt breit, zwischen ihrem Anfang und dem Rand des Blatts ist Platz für %2 pt (%3 mm), die ersten %4 ihrer %5 Zeichen.</source>
        <translation>Le pied de page ne tient pas sur la page : il mesure %1 pt, et entre son début et le bord de la feuille il y a de la place pour %2 pt (%3 mm), soit les %4 premiers de ses %5 caractères.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Entrez un nombre.</translation>
    </message>
    <message>
        <source>Nichts geschrieben: Die Breite ist keine Zahl.</source>
        <translation>Rien n’a été écrit : la latitude n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Öffnen:</source>
        <translation>Ouvrir :</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>Ausgabeordner wählen</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Erzeuge %1 Bastelsatz</source>
        <translation>Générer le kit %1</translation>
    </message>
    <message>
        <source>%1 kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.</source>
        <translation>%1 ne peut pas être utilisé ; l’araignée est dessinée sans étoiles.</translation>
    </message>
    <message>
        <source>Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …</source>
        <translation>Attente d’un autre lancement qui écrit dans le dossier %1 …</translation>
    </message>
    <message>
        <source>Das eigene Papier ist keine Größe: Geben Sie Breite x Höhe in mm ein, z. B. 600x400, je Seite 100 bis 3500 mm.</source>
        <translation>Le papier personnalisé n’est pas une taille : saisissez largeur x hauteur en mm, p. ex. 600x400, chaque côté de 100 à 3500 mm.</translation>
    </message>
    <message>
        <source>Die Teile brauchen mehr als %1 Blätter; wählen Sie ein größeres Papier.</source>
        <translation>Les pièces demandent plus de %1 feuilles ; choisissez un papier plus grand.</translation>
    </message>
    <message>
        <source>Die Teile passen nicht auf das Papier: Es muss mindestens %1 × %2 mm groß sein.</source>
        <translation>Les pièces ne tiennent pas sur le papier : il doit mesurer au moins %1 × %2 mm.</translation>
    </message>
    <message>
        <source>Das kleinste Papier der Liste, das reicht: %1.</source>
        <translation>Le plus petit papier de la liste qui suffit : %1.</translation>
    </message>
    <message>
        <source>eigener Katalog…</source>
        <translation>catalogue personnel…</translation>
    </message>
    <message>
        <source>Sternkatalog wählen</source>
        <translation>Choisir un catalogue d’étoiles</translation>
    </message>
    <message>
        <source>Sternkataloge (*.txt);;Alle Dateien (*)</source>
        <translation>Catalogues d’étoiles (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 wird als %2 gezeichnet: höchstens 90°.</source>
        <translation>%1 est dessiné comme %2 : 90° au plus.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: mindestens 0°.</source>
        <translation>%1 est dessiné comme %2 : 0° au moins.</translation>
    </message>
    <message>
        <source>%1 wird als %2 gezeichnet: auf 0,1° gerundet.</source>
        <translation>%1 est dessiné comme %2 : arrondi à 0,1°.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>ein Ordner steht im Weg</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>disque en lecture seule</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: sein Stern läge außerhalb der Seite (Deklination südlich von etwa −50°).</source>
        <translation>%1 : l’enregistrement %2 n’est pas dessiné : son étoile tomberait hors de la page (déclinaison au sud d’environ −50°).</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 findet keinen freien Platz neben seinem Stern und wird weggelassen.</source>
        <translation>%1 : le nom de l’enregistrement %2 ne trouve pas de place libre près de son étoile et est omis.</translation>
    </message>
    <message>
        <source>%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen (Datensätze %3).</source>
        <translation>%1 : %2 noms d’étoiles ne trouvent pas de place libre près de leur étoile et sont omis (enregistrements %3).</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; ab ihm wird nichts gezeichnet.</source>
        <translation>%1 : l’enregistrement %2 contient autre chose qu’un nombre là où un nombre est attendu ; rien n’est dessiné à partir de lui.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht gezeichnet.</source>
        <translation>%1 : l’enregistrement %2 se termine avant ses six nombres et n’est pas dessiné.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er wird ohne Namen gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1 : l’enregistrement %2 a plus de 255 octets avant sa virgule ; il est dessiné sans nom, et rien n’est lu après lui.</translation>
    </message>
    <message>
        <source>%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine ersten 255 Bytes werden gezeichnet, danach wird nichts gelesen.</source>
        <translation>%1 : le nom de l’enregistrement %2 dépasse 255 octets ; ses 255 premiers octets sont dessinés, et rien n’est lu après lui.</translation>
    </message>
    <message>
        <source>Geschrieben in %1:
%2</source>
        <translation>Écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben in %1:
%2</source>
        <translation>Non écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <source>Diese Seite des Bastelsatzes wurde nicht geschrieben:</source>
        <translation>Cette page du kit n’a pas été écrite :</translation>
    </message>
    <message>
        <source>Diese Seiten des Bastelsatzes wurden nicht geschrieben:</source>
        <translation>Ces pages du kit n’ont pas été écrites :</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 wird nicht gezeichnet: seine Helligkeit ergäbe ein Kreuz größer als die Seite.</source>
        <translation>%1 : l’enregistrement %2 n’est pas dessiné : sa magnitude donnerait une croix plus grande que la page.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 hat kein Komma vor seinem Namen; alles danach bis zum Ende des Katalogs wird überlesen und nicht gezeichnet.</source>
        <translation>%1 : l’enregistrement %2 n’a pas de virgule avant son nom ; tout ce qui suit jusqu’à la fin du catalogue est sauté et n’est pas dessiné.</translation>
    </message>
    <message>
        <source>%1: Datensatz %2 enthält einen Wagenrücklauf ohne Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, Datensätze dort werden nicht gezeichnet.</source>
        <translation>%1 : l’enregistrement %2 contient un retour chariot sans saut de ligne ; le texte qui suit est lu dans l’enregistrement %2, et les enregistrements qui s’y trouvent ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>Entfernt, da von einem früheren Bastelsatz: %1</source>
        <translation>Supprimées, car pages d’un kit précédent : %1</translation>
    </message>
    <message>
        <source>Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.</source>
        <translation>Aucun catalogue d’étoiles trouvé (cherché : %1). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. Nichts wurde geschrieben.</source>
        <translation>Un autre lancement écrit dans le dossier %1 et ne le libère pas. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. Nichts wurde geschrieben.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé (%2) ; il doit pour cela être lisible. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen</source>
        <translation>le catalogue dépasse %1 Mio, le maximum que peut porter une araignée</translation>
    </message>
    <message>
        <source>Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts schreibt hinein</source>
        <translation>aucune donnée n’est arrivée par le tube nommé en %1 s ; rien n’y écrit</translation>
    </message>
    <message>
        <source>Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht zeigen kann</source>
        <translation>la ligne %1 contient le caractère %2, que la police des pages ne peut pas afficher</translation>
    </message>
    <message>
        <source>Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.</source>
        <translation>Le catalogue d’étoiles %1 ne peut pas être utilisé : %2. Rien n’a été écrit.</translation>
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
        <translation>Nord</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Halbkugel</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>klassisch (Deutsch, Englisch, Latein)</source>
        <translation>classique (allemand, anglais, latin)</translation>
    </message>
    <message>
        <source>Sprache der Seiten</source>
        <translation>Langue des pages</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classique</translation>
    </message>
    <message>
        <source>überarbeitet</source>
        <translation>révisée</translation>
    </message>
    <message>
        <source>Gestaltung</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Seite mit Bau- und Gebrauchsanleitung</source>
        <translation>Page de montage et d&apos;utilisation</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Ganzer Bastelsatz als eine PDF-Datei (tq_kit.pdf)</source>
        <translation>Tout le kit en un seul fichier PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>Alle Seiten in einer Datei statt einer Datei je Seite; nur für PDF</source>
        <translation>Toutes les pages dans un seul fichier au lieu d&apos;un fichier par page ; PDF seulement</translation>
    </message>
    <message>
        <source>Eine Datei</source>
        <translation>Un seul fichier</translation>
    </message>
    <message>
        <source>Mittel %1–%2</source>
        <translation>Moyenne %1–%2</translation>
    </message>
    <message>
        <source>Das Jahr des Kalenderrings und der Beispiele (überarbeitete Gestaltung)</source>
        <translation>L&apos;année de l&apos;anneau du calendrier et des exemples (mise en page révisée)</translation>
    </message>
    <message>
        <source>Laserschneider</source>
        <translation>Découpeuse laser</translation>
    </message>
    <message>
        <source>SVG in Ebenen: Schneiden (rot), Gravieren (schwarz), Ritzen (blau); DXF ist immer so</source>
        <translation>SVG en calques : découpe (rouge), gravure (noir), rainage (bleu) ; le DXF l’est toujours</translation>
    </message>
    <message>
        <source>Texte als Umrisse</source>
        <translation>Textes en contours</translation>
    </message>
    <message>
        <source>Schnittbreite </source>
        <translation>Largeur de coupe </translation>
    </message>
    <message>
        <source>Die Schnittbreite des Lasers (0,1–0,4 mm): die Umrisse werden um die Hälfte versetzt</source>
        <translation>La largeur de coupe du laser (0,1–0,4 mm) : les contours sont décalés de sa moitié</translation>
    </message>
    <message>
        <source>Schneiden</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Kalenderjahr</source>
        <translation>Année du calendrier</translation>
    </message>
    <message>
        <source>Sternkarte auf Folie</source>
        <translation>Carte du ciel sur film</translation>
    </message>
    <message>
        <source>zum Ausschneiden</source>
        <translation>À découper</translation>
    </message>
    <message>
        <source>Zum Ausschneiden: die Rete als ein durchbrochenes Stück aus Karton, mit Zeigern auf die hellen Sterne</source>
        <translation>À découper : l&apos;araignée en une seule pièce ajourée de carton, avec des pointes sur les étoiles brillantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Araignée</translation>
    </message>
    <message>
        <source>Mindestbreite</source>
        <translation>Largeur minimale</translation>
    </message>
    <message>
        <source>Der schmalste Steg der ausgeschnittenen Rete; nur die letzten 2 mm eines Zeigers laufen schmaler zur Spitze</source>
        <translation>La partie la plus étroite de l&apos;araignée découpée ; seuls les 2 derniers mm d&apos;une pointe s&apos;amincissent vers son bout</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Stadt, z. B. Zürich</source>
        <translation>Ville, p. ex. Zurich</translation>
    </message>
    <message>
        <source>Länge: 8.55E</source>
        <translation>Longitude : 8.55E</translation>
    </message>
    <message>
        <source>Zeitzone: Europe/Zurich</source>
        <translation>Fuseau : Europe/Zurich</translation>
    </message>
    <message>
        <source>Kein Ort dieses Namens, oder mehrere: wählen Sie einen aus der Liste.</source>
        <translation>Aucun lieu de ce nom, ou plusieurs : choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Breite x Höhe in mm, z. B. 600x400</source>
        <translation>largeur x hauteur en mm, p. ex. 600x400</translation>
    </message>
    <message>
        <source>Ein Blatt eigener Größe, 100 bis 3500 mm je Seite; leer: das Papier oben. Die Teile werden auf so viele Blätter verteilt, wie sie brauchen.</source>
        <translation>Une feuille de votre taille, de 100 à 3500 mm par côté ; vide : le papier ci-dessus. Les pièces sont réparties sur autant de feuilles qu’il faut.</translation>
    </message>
    <message>
        <source>Eigenes Papier</source>
        <translation>Papier personnalisé</translation>
    </message>
    <message>
        <source>Bausatzgröße (%1 mm)</source>
        <translation>taille du kit (%1 mm)</translation>
    </message>
    <message>
        <source>Der Durchmesser der Mater, 100 bis 500 mm: alle Teile werden mit ihm vergrößert oder verkleinert.</source>
        <translation>Le diamètre de la mère, de 100 à 500 mm : toutes les pièces sont agrandies ou réduites avec lui.</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diamètre</translation>
    </message>
</context>
</TS>
