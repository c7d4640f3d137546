<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>tq::CTessarindolDlg</name>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>bundled catalogue</source>
        <translation>catalogue fourni</translation>
    </message>
    <message>
        <source>none (rete without stars)</source>
        <translation>aucune (araignée sans étoiles)</translation>
    </message>
    <message>
        <source>Under “Stars” in the options the rete can be drawn without stars.</source>
        <translation>Sous « Étoiles » dans les options, l’araignée peut être dessinée sans étoiles.</translation>
    </message>
    <message>
        <source>northern latitude</source>
        <translation>latitude nord</translation>
    </message>
    <message>
        <source>southern latitude</source>
        <translation>latitude sud</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Nothing written: %1</source>
        <translation>Rien n’a été écrit : %1</translation>
    </message>
    <message>
        <source>The footer holds the character %1, which the page font cannot show.</source>
        <translation>Le pied de page contient le caractère %1, que la police des pages ne peut pas afficher.</translation>
    </message>
    <message>
        <source>The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.</source>
        <translation>Le pied de page ne tient pas sur la page : il mesure %1 pt, et entre son début et le bord de la feuille il y a de la place pour %2 pt (%3 mm), soit les %4 premiers de ses %5 caractères.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Entrez un nombre.</translation>
    </message>
    <message>
        <source>Nothing written: the latitude is not a number.</source>
        <translation>Rien n’a été écrit : la latitude n’est pas un nombre.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Ouvrir :</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Generate %1 kit</source>
        <translation>Générer le kit %1</translation>
    </message>
    <message>
        <source>%1 cannot be used; the rete is drawn without stars.</source>
        <translation>%1 ne peut pas être utilisé ; l’araignée est dessinée sans étoiles.</translation>
    </message>
    <message>
        <source>Waiting for another run writing into the folder %1 …</source>
        <translation>Attente d’un autre lancement qui écrit dans le dossier %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Writing the kit into the folder %1 …</source>
        <translation>Écriture du kit dans le dossier %1 …</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Annulé : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The time zone is empty: type the town&apos;s zone (such as Europe/Berlin) or an offset from UTC (such as +01:00).</source>
        <translation>Le fuseau horaire est vide : saisissez le fuseau de la ville (par ex. Europe/Berlin) ou un décalage par rapport à UTC (par ex. +01:00).</translation>
    </message>
    <message>
        <source>The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.</source>
        <translation>Le papier personnalisé n’est pas une taille : saisissez largeur x hauteur en mm, p. ex. 600x400, chaque côté de 100 à 3500 mm.</translation>
    </message>
    <message>
        <source>The parts need more than %1 sheets; choose a larger paper.</source>
        <translation>Les pièces demandent plus de %1 feuilles ; choisissez un papier plus grand.</translation>
    </message>
    <message>
        <source>The parts do not fit on the paper: it must be at least %1 × %2 mm.</source>
        <translation>Les pièces ne tiennent pas sur le papier : il doit mesurer au moins %1 × %2 mm.</translation>
    </message>
    <message>
        <source>The smallest paper of the list that holds them: %1.</source>
        <translation>Le plus petit papier de la liste qui suffit : %1.</translation>
    </message>
    <message>
        <source>own catalogue…</source>
        <translation>catalogue personnel…</translation>
    </message>
    <message>
        <source>Choose a star catalogue</source>
        <translation>Choisir un catalogue d’étoiles</translation>
    </message>
    <message>
        <source>Star catalogues (*.txt);;All files (*)</source>
        <translation>Catalogues d’étoiles (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>tq::KitFeedback</name>
    <message>
        <source>%1 is drawn as %2: at most 90°.</source>
        <translation>%1 est dessiné comme %2 : 90° au plus.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: at least 0°.</source>
        <translation>%1 est dessiné comme %2 : 0° au moins.</translation>
    </message>
    <message>
        <source>%1 is drawn as %2: rounded to 0.1°.</source>
        <translation>%1 est dessiné comme %2 : arrondi à 0,1°.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>read-only disk</source>
        <translation>disque en lecture seule</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its star would fall outside the page or reach beyond its edge (declination beyond %3° to %4°, depending on the right ascension).</source>
        <translation>%1 : l’enregistrement %2 n’est pas dessiné : son étoile tomberait hors de la page ou déborderait de son bord (déclinaison au-delà de %3° à %4°, selon l’ascension droite).</translation>
    </message>
    <message>
        <source>%1: %2 stars are not drawn (records %3): they would fall outside the page or reach beyond its edge (declination beyond %4° to %5°, depending on the right ascension).</source>
        <translation>%1 : %2 étoiles ne sont pas dessinées (enregistrements %3) : elles tomberaient hors de la page ou déborderaient de son bord (déclinaison au-delà de %4° à %5°, selon l’ascension droite).</translation>
    </message>
    <message>
        <source>%1: the name of record %2 finds no free place beside its star and is left out.</source>
        <translation>%1 : le nom de l’enregistrement %2 ne trouve pas de place libre près de son étoile et est omis.</translation>
    </message>
    <message>
        <source>%1: %2 star names find no free place beside their star and are left out (records %3).</source>
        <translation>%1 : %2 noms d’étoiles ne trouvent pas de place libre près de leur étoile et sont omis (enregistrements %3).</translation>
    </message>
    <message>
        <source>%1: record %2 holds something other than a number where a number is due; nothing from it on is drawn.</source>
        <translation>%1 : l’enregistrement %2 contient autre chose qu’un nombre là où un nombre est attendu ; rien n’est dessiné à partir de lui.</translation>
    </message>
    <message>
        <source>%1: record %2 ends before its six numbers and is not drawn.</source>
        <translation>%1 : l’enregistrement %2 se termine avant ses six nombres et n’est pas dessiné.</translation>
    </message>
    <message>
        <source>%1: record %2 has more than 255 bytes before its comma; it is drawn without a name, and nothing after it is read.</source>
        <translation>%1 : l’enregistrement %2 a plus de 255 octets avant sa virgule ; il est dessiné sans nom, et rien n’est lu après lui.</translation>
    </message>
    <message>
        <source>%1: the name of record %2 is longer than 255 bytes; its first 255 bytes are drawn, and nothing after it is read.</source>
        <translation>%1 : le nom de l’enregistrement %2 dépasse 255 octets ; ses 255 premiers octets sont dessinés, et rien n’est lu après lui.</translation>
    </message>
    <message>
        <source>Written to %1:
%2</source>
        <translation>Écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Not written to %1:
%2</source>
        <translation>Non écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <source>This page of the kit was not written:</source>
        <translation>Cette page du kit n’a pas été écrite :</translation>
    </message>
    <message>
        <source>These pages of the kit were not written:</source>
        <translation>Ces pages du kit n’ont pas été écrites :</translation>
    </message>
    <message>
        <source>%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.</source>
        <translation>%1 : l’enregistrement %2 n’est pas dessiné : sa magnitude donnerait une croix plus grande que la page.</translation>
    </message>
    <message>
        <source>%1: record %2 has no comma before its name; everything after it up to the end of the catalogue is skipped and not drawn.</source>
        <translation>%1 : l’enregistrement %2 n’a pas de virgule avant son nom ; tout ce qui suit jusqu’à la fin du catalogue est sauté et n’est pas dessiné.</translation>
    </message>
    <message>
        <source>%1: record %2 holds a carriage return without a line feed; the text after it is read into record %2, and the records there are not drawn.</source>
        <translation>%1 : l’enregistrement %2 contient un retour chariot sans saut de ligne ; le texte qui suit est lu dans l’enregistrement %2, et les enregistrements qui s’y trouvent ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>Removed, being pages of an earlier kit: %1</source>
        <translation>Supprimées, car pages d’un kit précédent : %1</translation>
    </message>
    <message>
        <source>No star catalogue found (looked for: %1). Nothing was written.</source>
        <translation>Aucun catalogue d’étoiles trouvé (cherché : %1). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Another run is writing into the folder %1 and does not let go of it. Nothing was written.</source>
        <translation>Un autre lancement écrit dans le dossier %1 et ne le libère pas. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé (%2) ; il doit pour cela être lisible. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the catalogue is larger than %1 MiB, the most a rete can take</source>
        <translation>le catalogue dépasse %1 Mio, le maximum que peut porter une araignée</translation>
    </message>
    <message>
        <source>no data came through the named pipe within %1 s; nothing is writing to it</source>
        <translation>aucune donnée n’est arrivée par le tube nommé en %1 s ; rien n’y écrit</translation>
    </message>
    <message>
        <source>the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled</source>
        <translation>le tube nommé n’a plus envoyé de données pendant %1 s avant sa fin ; ce qui y écrit s’est bloqué</translation>
    </message>
    <message>
        <source>it holds no star record (it is empty); for a rete without stars, choose “none” under “Stars”</source>
        <translation>il ne contient aucune fiche d’étoile (il est vide) ; pour une araignée sans étoiles, choisissez « aucune » sous « Étoiles »</translation>
    </message>
    <message>
        <source>not one star can be read from it: its first record is not six numbers, and reading stops there</source>
        <translation>aucune étoile ne peut y être lue : sa première fiche n’est pas faite de six nombres, et la lecture s’arrête là</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the page font cannot show</source>
        <translation>la ligne %1 contient le caractère %2, que la police des pages ne peut pas afficher</translation>
    </message>
    <message>
        <source>The star catalogue %1 cannot be used: %2. Nothing was written.</source>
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
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>-6°, -12°, -18°</source>
        <translation>-6°, -12°, -18°</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>classic (German, English, Latin)</source>
        <translation>classique (allemand, anglais, latin)</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Langue des pages</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classique</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>révisée</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Page on building and using the astrolabe</source>
        <translation>Page de montage et d&apos;utilisation</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Whole kit as one PDF file (tq_kit.pdf)</source>
        <translation>Tout le kit en un seul fichier PDF (tq_kit.pdf)</translation>
    </message>
    <message>
        <source>All pages in one file instead of a file for each page; PDF only</source>
        <translation>Toutes les pages dans un seul fichier au lieu d&apos;un fichier par page ; PDF seulement</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Un seul fichier</translation>
    </message>
    <message>
        <source>Mean %1–%2</source>
        <translation>Moyenne %1–%2</translation>
    </message>
    <message>
        <source>The year of the calendar ring and the examples (revised layout)</source>
        <translation>L&apos;année de l&apos;anneau du calendrier et des exemples (mise en page révisée)</translation>
    </message>
    <message>
        <source>Laser cutter</source>
        <translation>Découpeuse laser</translation>
    </message>
    <message>
        <source>SVG in layers: cut (red), engrave (black), score (blue); DXF always is</source>
        <translation>SVG en calques : découpe (rouge), gravure (noir), rainage (bleu) ; le DXF l’est toujours</translation>
    </message>
    <message>
        <source>Texts as outlines</source>
        <translation>Textes en contours</translation>
    </message>
    <message>
        <source>Kerf </source>
        <translation>Largeur de coupe </translation>
    </message>
    <message>
        <source>The laser&apos;s kerf (0.1–0.4 mm): the outlines are offset by half of it</source>
        <translation>La largeur de coupe du laser (0,1–0,4 mm) : les contours sont décalés de sa moitié</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Année du calendrier</translation>
    </message>
    <message>
        <source>Star map on film</source>
        <translation>Carte du ciel sur film</translation>
    </message>
    <message>
        <source>To cut out</source>
        <translation>À découper</translation>
    </message>
    <message>
        <source>Cut out: the rete as one openwork piece of card, with pointers on the bright stars</source>
        <translation>À découper : l&apos;araignée en une seule pièce ajourée de carton, avec des pointes sur les étoiles brillantes</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Araignée</translation>
    </message>
    <message>
        <source>Minimum width</source>
        <translation>Largeur minimale</translation>
    </message>
    <message>
        <source>The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip</source>
        <translation>La partie la plus étroite de l&apos;araignée découpée ; seuls les 2 derniers mm d&apos;une pointe s&apos;amincissent vers son bout</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Town, e.g. Zürich</source>
        <translation>Ville, p. ex. Zurich</translation>
    </message>
    <message>
        <source>Longitude: 8.55E</source>
        <translation>Longitude : 8.55E</translation>
    </message>
    <message>
        <source>Time zone: Europe/Zurich</source>
        <translation>Fuseau : Europe/Zurich</translation>
    </message>
    <message>
        <source>No town of that name, or several: pick one from the list.</source>
        <translation>Aucun lieu de ce nom, ou plusieurs : choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>width x height in mm, e.g. 600x400</source>
        <translation>largeur x hauteur en mm, p. ex. 600x400</translation>
    </message>
    <message>
        <source>A sheet of your own size, 100 to 3500 mm each side; empty: the paper above. The parts are placed on as many sheets as they need.</source>
        <translation>Une feuille de votre taille, de 100 à 3500 mm par côté ; vide : le papier ci-dessus. Les pièces sont réparties sur autant de feuilles qu’il faut.</translation>
    </message>
    <message>
        <source>Custom paper</source>
        <translation>Papier personnalisé</translation>
    </message>
    <message>
        <source>kit size (%1 mm)</source>
        <translation>taille du kit (%1 mm)</translation>
    </message>
    <message>
        <source>The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it.</source>
        <translation>Le diamètre de la mère, de 100 à 500 mm : toutes les pièces sont agrandies ou réduites avec lui.</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
</context>
</TS>
