// Textes français de la maquette (French texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// French page labels. Because kPage is constexpr, every `_w1252` literal here must be evaluable by
// the compiler. The months run January to December, and the three sign arrays run Aries to Pisces,
// twelve entries each, so index i names the same sign in all three. Designated initializers must
// follow KitTexts' member order, which is why southSuffix sits before credits and northSuffix
// after it; reordering them breaks compilation. compass keeps the comment's north, west, south,
// east order, so west is O, not W. decimalSeparator is a single char. credits mixes plain literals
// with a `_w1252` one, so its element type accepts both.
constexpr KitTexts kPage{
    .months = {"JANVIER"_w1252, "FÉVRIER"_w1252, "MARS"_w1252, "AVRIL"_w1252, "MAI"_w1252, "JUIN"_w1252,
               "JUILLET"_w1252, "AOÛT"_w1252, "SEPTEMBRE"_w1252, "OCTOBRE"_w1252, "NOVEMBRE"_w1252, "DÉCEMBRE"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Bélier"_w1252, "Taureau"_w1252, "Gémeaux"_w1252, "Cancer"_w1252, "Lion"_w1252, "Vierge"_w1252,
                       "Balance"_w1252, "Scorpion"_w1252, "Sagittaire"_w1252, "Capricorne"_w1252, "Verseau"_w1252,
                       "Poissons"_w1252},
    // Nord, ouest, sud, est.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "par N. Torrik et E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// Labels for the revised mater plate. twilightKey and correctionKey are each given as two strings,
// the second continuing the first. Their depths of -6°, -12° and -18° agree with the three
// twilight lines described in the guide's twilightText. clockFormula keeps {min}, {lon} and {zone}
// untranslated, with the same names as the Italian file, because they are placeholders, not words.
// The correction it describes is 4 minutes per degree: 1440 minutes a day over 360° gives 4, so a
// place 2° west of its zone meridian adds 8 minutes. The intercardinal points use SO and NO for
// south-west and north-west.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta : ombre au sol"_w1252,
    .umbraVersa = "umbra versa : ombre sur un mur"_w1252,
    .fold = "plier"_w1252,
    .vane = "pinnule"_w1252,
    .sunDeclination = "Déclinaison du Soleil"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crépuscule : -6° civil, -12° nautique,"_w1252, "-18° astronomique"_w1252},
    .correctionKey = {"correction de l'heure (anneau hors du calendrier), minutes :"_w1252, "cadran solaire + correction = temps moyen local"_w1252},
    .clockFormula = "montre = cadran + correction {min} min ({lon} en {zone})"_w1252,
    .summerTime = "à l'heure d'été, ajouter 1 h"_w1252,
};

// Text of the French build-and-use guide. Braced names such as {lat}, {date}, {star}, {h} and {m}
// are placeholders and must stay as written. The French strings put `~` before colons, semicolons
// and the exclamation mark, and both languages put it between a number and its unit.
// pictureCaptions are numbered 1 to 4, and the cutout and cutter rete captions reuse number 2.
// stackLabels list the pieces from the fastener inward, the reverse of the back-first order that
// buildText stacks them in. cutoutRete and cutter each replace only the rete's label for their
// variant.
constexpr GuideTexts kGuide{
    .title = "Votre astrolabe~: le construire, l'utiliser"_w1252,
    .forLatitude = "Dessiné pour la latitude {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Dos de la mère~: papier collé sur carton"_w1252,
                        "2  Araignée~: film transparent (étoiles non montrées)"_w1252,
                        "3  Face de la mère~: papier collé sur carton"_w1252,
                        "4  Règles~: papier collé sur carton"_w1252},
    .printHeading = "Imprimer"_w1252,
    .printText =
        "Imprimez chaque page à 100~% (taille réelle, sans ajustement à la page)~: les pièces ne "
        "s'assemblent qu'à la bonne échelle. Mesurez l'échelle au bas de cette page~: elle doit "
        "mesurer 10~cm et 4~in. Imprimez l'araignée sur un film transparent, pour que le tympan se "
        "voie au travers, et les autres pages sur papier."_w1252,
    .buildHeading = "Découper et assembler"_w1252,
    .buildText =
        "Collez le dos et la face de la mère sur les deux côtés d'un carton mince, en le tenant "
        "contre une fenêtre pour que les deux centres coïncident. Laissez sécher à plat. Découpez "
        "le disque le long de son cercle extérieur, l'araignée le long de son anneau extérieur et "
        "les règles le long de leurs contours. Percez chaque centre avec une aiguille et élargissez "
        "le trou pour une attache parisienne. Empilez, depuis le dos~: une règle comme alidade, la "
        "mère, l'araignée, une règle. Passez l'attache à travers toutes les pièces et écartez ses "
        "pattes pour que les pièces tournent avec un léger frottement."_w1252,
    .stackLabels = {"attache parisienne"_w1252, "règle"_w1252, "araignée (film)"_w1252, "mère (carton)"_w1252,
                    "alidade"_w1252},
    .useHeading = "Utiliser"_w1252,
    .useTexts = {"Le tympan sur la face est votre horizon~: la ligne d'horizon, les cercles de même hauteur "
                 "(almicantarats, tous les 10°) et les lignes d'azimut. L'araignée est le ciel, qui tourne "
                 "au-dessus une fois par jour~: les étoiles sur sa carte, le Soleil sur son écliptique. Les "
                 "azimuts se comptent ici depuis le nord vers l'est."_w1252,
                 "La place du Soleil~: au dos, posez l'alidade du centre à la date sur l'anneau du "
                 "calendrier. Elle indique le signe et le degré du Soleil sur l'anneau du zodiaque~; "
                 "cherchez ce point sur l'écliptique de l'araignée."_w1252,
                 "L'heure~: posez la règle sur le point du Soleil et lisez l'heure sur le bord de la face. "
                 "C'est l'heure solaire locale, celle d'un cadran solaire~: le kit ne tient compte ni de "
                 "l'équation du temps (jusqu'à 16 minutes), ni de votre longitude dans le fuseau, ni de "
                 "l'heure d'été."_w1252,
                 "Lever et coucher du Soleil~: tournez l'araignée jusqu'à ce que le point du Soleil soit sur "
                 "l'horizon à l'est (lever) ou à l'ouest (coucher). Lisez l'heure, et l'azimut sur les "
                 "lignes d'azimut. La durée du jour va du lever au coucher."_w1252,
                 "L'heure la nuit~: mesurez la hauteur d'une étoile avec l'alidade, tournez l'araignée "
                 "jusqu'à ce que l'étoile soit sur cet almicantarat, de son côté du ciel (est ou ouest), et "
                 "lisez l'heure au point du Soleil."_w1252},
    .examplesHeading = "Exemples pour {lat}"_w1252,
    .tableHeader = {"Date"_w1252, "Lever"_w1252, "Azimut"_w1252, "Coucher"_w1252, "Azimut"_w1252,
                    "Durée du jour"_w1252},
    .seasonDates = {"22 mars"_w1252, "22 juin"_w1252, "23 septembre"_w1252, "23 décembre"_w1252},
    .neverSets = "le Soleil ne se couche pas"_w1252,
    .neverRises = "le Soleil ne se lève pas"_w1252,
    .alongHorizon = "le Soleil longe l'horizon"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centre du Soleil sur l'horizon, sans réfraction~; obliquité de l'écliptique {eps}°~; "
        "heures solaires locales."_w1252,
    .starExample =
        "Nuit du {date}~: vous mesurez {star} à {alt}° de hauteur {side}. Tournez l'araignée "
        "jusqu'à ce que {star} soit sur l'almicantarat de {alt}° {side}~; la règle sur le point "
        "du Soleil ({sign}) indique {time}."_w1252,
    .west = "à l'ouest"_w1252,
    .east = "à l'est"_w1252,
    .capricornStart = "début du Capricorne"_w1252,
    .cancerStart = "début du Cancer"_w1252,
    .noStarExample =
        "À cette latitude, toutes les étoiles tournent presque à la même hauteur~: leur hauteur "
        "ne donne pas l'heure, leur azimut si."_w1252,
    .partsHeading = "Les pièces et leurs noms"_w1252,
    .partsTexts = {"La mère (en latin mater) est le disque de carton qui porte tout~; elle se suspend par l'anneau "
                   "de son sommet, le trône. Sa face porte le tympan, dessiné pour votre latitude~: votre horizon et "
                   "le ciel au-dessus. L'araignée (en latin rete, «~filet~») est le disque transparent du ciel qui "
                   "tourne sur le tympan. La règle, la bande de la face, tourne sur l'araignée pour lire les heures. "
                   "L'alidade, la bande du dos, porte deux pinnules, petits volets percés chacun d'un trou~: on la "
                   "pointe vers une étoile pour mesurer sa hauteur."_w1252,
                   "La hauteur est l'élévation au-dessus de l'horizon~: 0° sur l'horizon, 90° juste au-dessus de "
                   "vous~; un almicantarat est un cercle du tympan qui passe par tous les points d'une même hauteur. "
                   "L'azimut est la direction le long de l'horizon, comptée depuis le nord (0°) par l'est (90°), le "
                   "sud (180°) et l'ouest (270°). L'écliptique est le chemin du Soleil parmi les étoiles au cours de "
                   "l'année~: l'anneau décentré de l'araignée, divisé en douze signes du zodiaque."_w1252},
    .revisedBuildText =
        "Collez le dos et la face de la mère sur les deux côtés d'un carton mince, en le tenant contre une "
        "fenêtre pour que les deux centres coïncident~; laissez sécher à plat. Découpez le disque avec son "
        "anneau, l'araignée et les deux bandes. Avec une aiguille, percez chaque centre, chaque trou de visée "
        "et le trou de l'anneau~; élargissez les trous des centres pour une attache parisienne. Les deux bandes "
        "sont pareilles~: sur celle qui devient l'alidade, découpez les deux pinnules sur trois côtés et "
        "pliez-les debout le long du trait pointillé~; sur l'autre, la règle, laissez-les à plat. Empilez, "
        "depuis le dos~: l'alidade (pinnules vers l'extérieur), la mère, l'araignée, la règle. Passez l'attache "
        "à travers toutes les pièces et écartez ses pattes pour qu'elles tournent avec un léger frottement. "
        "Nouez une boucle de fil dans l'anneau."_w1252,
    .sightHeading = "Mesurer la hauteur d'une étoile"_w1252,
    .sightText =
        "Tenez l'astrolabe par son fil pour qu'il pende bien droit, le dos vers vous. Tournez-vous jusqu'à "
        "ce que l'étoile soit dans le plan du disque, sur le côté. Tournez l'alidade jusqu'à voir l'étoile "
        "par les deux trous, l'un derrière l'autre. Puis, sans bouger l'alidade, lisez la hauteur de "
        "l'étoile là où son bord croise l'échelle des hauteurs sur le bord du dos."_w1252,
    .sunSafetyHeading = "Ne regardez jamais le Soleil~!"_w1252,
    .sunSafetyText =
        "Ne regardez jamais le Soleil, ni par les pinnules ni sans elles~: sa lumière peut vous rendre "
        "aveugle pour toujours en un instant. Pour mesurer la hauteur du Soleil, laissez pendre l'astrolabe, "
        "la tranche vers le Soleil, et tournez l'alidade jusqu'à ce que l'ombre de la pinnule du haut tombe "
        "exactement sur celle du bas, ou que la tache de lumière passant par le trou du haut tombe sur le "
        "trou du bas. Regardez l'ombre ou la tache sur la pinnule du bas, jamais le Soleil. Lisez ensuite la "
        "hauteur comme pour une étoile."_w1252,
    .revisedTimeText =
        "L'heure~: posez la règle sur le point du Soleil et lisez l'heure sur l'échelle de 24~heures du bord. "
        "12 est midi, quand le Soleil passe au méridien (la ligne du nord au sud par le point au-dessus de "
        "vous) et qu'il est au plus haut~; 24 est minuit (0~h). C'est l'heure solaire locale, celle d'un cadran "
        "solaire."_w1252,
    .sunTimeText =
        "Une montre donne une autre heure~: au fil de l'année, le Soleil avance ou retarde sur elle de "
        "16~minutes au plus (l'équation du temps)~; s'y ajoutent votre longitude dans le fuseau (4~minutes par "
        "degré d'écart au méridien du fuseau) et une heure à l'heure d'été."_w1252,
    .clockTimeText =
        "Pour l'heure de la montre, ajoutez les minutes de l'anneau de correction du dos, là où le croise "
        "l'alidade posée sur la date (l'équation du temps), la correction de la formule de l'heure du tympan "
        "(4~minutes par degré à l'ouest du méridien du fuseau) et, à l'heure d'été, une heure~; moins veut dire "
        "retrancher. De la montre à la règle, on les retranche."_w1252,
    .setReteText =
        "Le ciel de maintenant~: posez la règle sur la place du Soleil sur l'écliptique pour la date du jour et "
        "tournez ensemble l'araignée et la règle jusqu'à ce que la règle indique l'heure sur l'échelle de "
        "24~heures. L'araignée montre alors le ciel de cet instant~: les étoiles dans le cercle de l'horizon "
        "sont levées~; près de l'horizon est, elles se lèvent, près de l'horizon ouest, elles se couchent."_w1252,
    .sunriseText =
        "Lever et coucher~: tournez l'araignée jusqu'à ce que le point du Soleil soit sur la ligne pointillée "
        "juste hors de l'horizon, à l'est pour le lever, à l'ouest pour le coucher~; lisez l'heure, et l'azimut "
        "sur les lignes d'azimut. La ligne est à 0,83° sous l'horizon~: les éphémérides comptent depuis le bord "
        "supérieur du Soleil, à 0,27° au-dessus du centre, et l'air relève le Soleil de 0,57°~; il se lève "
        "ainsi quelques minutes plus tôt que sur la ligne d'horizon."_w1252,
    .twilightText =
        "Le crépuscule~: les trois lignes tiretées hors de l'horizon marquent le Soleil à 6°, 12° et 18° "
        "dessous. Jusqu'à la ligne de 6°, c'est le crépuscule civil (assez de lumière pour lire dehors), "
        "jusqu'à 12° le nautique (on voit les étoiles les plus brillantes et l'horizon), jusqu'à 18° "
        "l'astronomique~; au-delà, il fait nuit noire."_w1252,
    .seasonDayDates = {"{d} mars"_w1252, "{d} juin"_w1252, "{d} septembre"_w1252, "{d} décembre"_w1252},
    .nightDays = "{a} au {b}"_w1252,
    .almanacNote =
        "Lever et coucher comme dans les éphémérides~: le bord supérieur du Soleil sur l'horizon, avec la "
        "réfraction habituelle (centre à 0,83° sous l'horizon)~; dates de {year}~; heures solaires locales."_w1252,
    .longitudeLetters = {"E"_w1252, "O"_w1252},
    .standardTime = "heure normale"_w1252,
    .summerTime = "heure d'été"_w1252,
    .clockNote =
        "Lever et coucher comme dans les éphémérides~: le bord supérieur du Soleil sur l'horizon, avec la "
        "réfraction habituelle (centre à 0,83° sous l'horizon)~; dates de {year}~; heures de la montre à "
        "{lon}~: {states}."_w1252,
    .sunriseWorked =
        "Exemple~: le {date}, la règle sur le point du Soleil posé sur la ligne pointillée à l'est indique "
        "{sun}, le lever du tableau."_w1252,
    .clockSunrise =
        "Exemple, le lever du {date}~: le point du Soleil sur la ligne pointillée à l'est, la règle indique "
        "{sun} heure solaire."_w1252,
    .clockNoon = "Exemple~: le {date}, le Soleil passe au méridien à 12:00 heure solaire."_w1252,
    .clockSteps = "Avec l'anneau et le tympan~: {sum}~min = {std} heure normale ({utc})"_w1252,
    .clockSummer = "~; à l'heure d'été, {clock} ({utc})"_w1252,
    .asInTable = ", comme au tableau"_w1252,
    .watchWorked = "Depuis {watch} à la montre~: {back} = {sun} à la règle."_w1252,
    .starClock = "{sun} heure solaire, soit {time} à la montre, {state}"_w1252,
    .statesSeparator = "~; "_w1252,
    .placeTimes = "Les heures valent pour {place}~; le tympan est dessiné pour {plate}."_w1252,
    .nextDay = "{time} (+1 jour)"_w1252,
    .previousDay = "{time} (–1 jour)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Araignée~: papier collé sur carton, découpée (pointeurs non montrés)"_w1252,
            .printText =
                "Imprimez chaque page à 100~% (taille réelle, sans ajustement à la page)~: les pièces ne "
                "s'assemblent qu'à la bonne échelle. Mesurez l'échelle au bas de cette page~: elle doit mesurer "
                "10~cm et 4~in. Imprimez toutes les pages sur papier, l'araignée aussi~: collée sur carton, elle "
                "se découpe d'une seule pièce ajourée (sa page peut aussi servir de gabarit pour la découper dans "
                "le bois, l'acrylique ou le laiton)."_w1252,
            .buildText =
                "Collez le dos et la face de la mère sur les deux côtés d'un carton mince, en le tenant contre "
                "une fenêtre pour que les deux centres coïncident, et l'araignée sur un carton à part. Laissez "
                "sécher à plat. Découpez le disque le long de son cercle extérieur et les règles le long de leurs "
                "contours. Découpez l'araignée le long de son contour~: gardez les anneaux, les rayons et les "
                "pointeurs (la matière hachurée) et évidez les parties ouvertes entre eux, les petites d'abord, "
                "le bord extérieur en dernier. Percez chaque centre avec une aiguille et élargissez le trou pour "
                "une attache parisienne. Empilez, depuis le dos~: une règle comme alidade, la mère, l'araignée, "
                "une règle. Passez l'attache à travers toutes les pièces et écartez ses pattes pour que les "
                "pièces tournent avec un léger frottement."_w1252,
            .stackLabel = "araignée (carton)"_w1252,
            .skyText =
                "Le tympan sur la face est votre horizon~: la ligne d'horizon, les cercles de même hauteur "
                "(almicantarats, tous les 10°) et les lignes d'azimut. L'araignée est le ciel, qui tourne "
                "au-dessus une fois par jour~: les étoiles à la pointe de ses pointeurs, chacune nommée sur le "
                "sien, le Soleil sur son écliptique. Les azimuts se comptent ici depuis le nord vers l'est."_w1252,
            .partsText =
                "La mère (en latin mater) est le disque de carton qui porte tout~; elle se suspend par l'anneau "
                "de son sommet, le trône. Sa face porte le tympan, dessiné pour votre latitude~: votre horizon et "
                "le ciel au-dessus. L'araignée (en latin rete, «~filet~») est le disque ajouré du ciel qui tourne "
                "sur le tympan~: chaque étoile est la pointe d'un pointeur qui porte son nom. La règle, la bande "
                "de la face, tourne sur l'araignée pour lire les heures. L'alidade, la bande du dos, porte deux "
                "pinnules, petits volets percés chacun d'un trou~: on la pointe vers une étoile pour mesurer sa "
                "hauteur."_w1252,
            .revisedBuildText =
                "Collez le dos et la face de la mère sur les deux côtés d'un carton mince, en le tenant contre "
                "une fenêtre pour que les deux centres coïncident, et l'araignée sur un carton à part~; laissez "
                "sécher à plat. Découpez le disque avec son anneau et les deux bandes. Découpez l'araignée le "
                "long de son contour~: gardez les anneaux, les rayons et les pointeurs (la matière hachurée) et "
                "évidez les parties ouvertes entre eux, les petites d'abord, le bord extérieur en dernier. Avec "
                "une aiguille, percez chaque centre, chaque trou de visée et le trou de l'anneau~; élargissez les "
                "trous des centres pour une attache parisienne. Les deux bandes sont pareilles~: sur celle qui "
                "devient l'alidade, découpez les deux pinnules sur trois côtés et pliez-les debout le long du "
                "trait pointillé~; sur l'autre, la règle, laissez-les à plat. Empilez, depuis le dos~: l'alidade "
                "(pinnules vers l'extérieur), la mère, l'araignée, la règle. Passez l'attache à travers toutes "
                "les pièces et écartez ses pattes pour qu'elles tournent avec un léger frottement. Nouez une "
                "boucle de fil dans l'anneau."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Dos de la mère~: gravé et découpé"_w1252,
                                "2  Araignée~: acrylique transparent ou film (étoiles non montrées)"_w1252,
                                "3  Face de la mère~: gravée et découpée"_w1252,
                                "4  Règles~: gravées et découpées"_w1252},
            .cutoutPictureCaption = "2  Araignée~: gravée et découpée (pointeurs non montrés)"_w1252,
            .printHeading = "Graver et découper"_w1252,
            .printText =
                "Ouvrez chaque fichier à 100~% (ses unités sont des millimètres)~: les pièces ne s'assemblent "
                "qu'à la bonne échelle~; l'échelle au bas de cette page doit mesurer 10~cm. Gravez le calque Engrave "
                "(ENGRAVE dans le "
                "DXF), rainurez le calque Score et découpez le calque Cut en dernier~; le laser découpe les trous "
                "de chaque pièce avant son bord. Produites avec la largeur de coupe de votre laser (--kerf), les "
                "pièces gardent leur taille dessinée. Découpez la mère dans du carton, du contreplaqué mince ou de "
                "l'acrylique, les bandes dans du carton, et l'araignée dans de l'acrylique transparent ou un film "
                "polyester (jamais de PVC), pour que le tympan se voie au travers."_w1252,
            .cutoutPrintText =
                "Ouvrez chaque fichier à 100~% (ses unités sont des millimètres)~: les pièces ne s'assemblent "
                "qu'à la bonne échelle~; l'échelle au bas de cette page doit mesurer 10~cm. Gravez le calque Engrave "
                "(ENGRAVE dans le "
                "DXF), rainurez le calque Score et découpez le calque Cut en dernier~; le laser découpe les trous "
                "de chaque pièce avant son bord. Produites avec la largeur de coupe de votre laser (--kerf), les "
                "pièces gardent leur taille dessinée. Découpez la mère et l'araignée dans du carton, du "
                "contreplaqué mince ou de l'acrylique, et les bandes dans du carton~: l'araignée sort d'une seule "
                "pièce ajourée."_w1252,
            .buildHeading = "Assembler"_w1252,
            .buildText =
                "Le laser a découpé tous les trous~: nul besoin d'aiguille. Collez le dos et la face de la mère "
                "dos à dos, leurs trous de centre alignés (un boulon passé au travers les tient pendant que la "
                "colle sèche). Empilez, depuis le dos~: une bande comme alidade, la mère, l'araignée, une bande "
                "comme règle. Passez une attache parisienne ou un petit boulon (M3) avec son écrou par les trous "
                "des centres, pour que les pièces tournent avec un léger frottement."_w1252,
            .revisedBuildText =
                "Le laser a découpé tous les trous (les trous des centres, les trous de visée, le trou de "
                "l'anneau) et les fentes autour des pinnules~: nul besoin d'aiguille. Collez le dos et la face de "
                "la mère dos à dos, leurs trous de centre et leurs anneaux alignés (un boulon passé par les "
                "centres les tient pendant que la colle sèche). Prenez une bande à pinnules comme alidade et "
                "pliez ses deux pinnules debout le long de leurs traits rainurés~; une bande à échelle est la "
                "règle. Empilez, depuis le dos~: l'alidade (pinnules vers l'extérieur), la mère, l'araignée, la "
                "règle. Passez une attache parisienne ou un petit boulon (M3) avec son écrou par les trous des "
                "centres, pour que les pièces tournent avec un léger frottement. Nouez une boucle de fil dans "
                "l'anneau."_w1252,
            .stackLabels = {"attache ou boulon"_w1252, "règle"_w1252, "araignée (transparente)"_w1252,
                            "mère (deux disques)"_w1252, "alidade"_w1252},
            .cutoutStackLabel = "araignée"_w1252,
        },
};

}  // namespace

// The French bundle that ties the page, revised-plate and guide texts together. constinit requires
// a constant initializer, so the object is filled in at compile time. It is therefore ready before
// any dynamic initialization in another translation unit reads it, and it cannot hit the static
// initialization order problem. Its three members name the constexpr objects above, and each of
// those must keep its own type's field order.
constinit const LanguageTexts kFrenchLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
