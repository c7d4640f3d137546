// Testi italiani del kit (Italian texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// Italian page labels, laid out exactly like the French kPage: the same field order and the same
// twelve-entry month and sign arrays, so an index means the same month or sign in either language.
// Italian also writes west as O (ovest), so compass reads N, O, S, E in the north, west, south,
// east order its comment gives. The decimal separator is a comma. The Latin names and sign
// abbreviations are plain literals, identical to the French file's.
constexpr KitTexts kPage{
    .months = {"GENNAIO"_w1252, "FEBBRAIO"_w1252, "MARZO"_w1252, "APRILE"_w1252, "MAGGIO"_w1252, "GIUGNO"_w1252,
               "LUGLIO"_w1252, "AGOSTO"_w1252, "SETTEMBRE"_w1252, "OTTOBRE"_w1252, "NOVEMBRE"_w1252, "DICEMBRE"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Ariete"_w1252, "Toro"_w1252, "Gemelli"_w1252, "Cancro"_w1252, "Leone"_w1252, "Vergine"_w1252,
                       "Bilancia"_w1252, "Scorpione"_w1252, "Sagittario"_w1252, "Capricorno"_w1252, "Acquario"_w1252,
                       "Pesci"_w1252},
    // Nord, ovest, sud, est.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitudine"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "di N. Torrik ed E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// Italian revised mater labels. The twilight depths of -6°, -12° and -18°, and the clock formula
// with {min}, {lon} and {zone}, match the French entries term for term, including the placeholder
// names. correctionKey's second string states the rule the correction ring serves: sundial time
// plus correction gives local mean time. For example, a ring reading of +5 minutes turns 12:00 by
// the sundial into 12:05 local mean time. summerTime adds one hour on top of that.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: ombra sul suolo"_w1252,
    .umbraVersa = "umbra versa: ombra su un muro"_w1252,
    .fold = "piegare"_w1252,
    .vane = "pinnula"_w1252,
    .sunDeclination = "Declinazione del Sole"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepuscolo: -6° civile, -12° nautico,"_w1252, "-18° astronomico"_w1252},
    .correctionKey = {"correzione dell'orologio (anello fuori dal calendario), minuti:"_w1252, "meridiana + correzione = tempo medio locale"_w1252},
    .clockFormula = "orologio = meridiana + correzione {min} min ({lon} in {zone})"_w1252,
    .summerTime = "con l'ora legale aggiungere 1 h"_w1252,
};

// Italian guide text, field for field like the French kGuide. Unlike the French, the Italian
// strings put `~` only between a number and its unit (100~%, 10~cm, 16~minuti, {sum}~min).
// statesSeparator is a plain "; " where the French has "~; ", and nightDays joins the two nights
// as {a}/{b}. clockTimeText applies the 4 minutes per degree rule: for a place 3° west of its zone
// meridian, 12 minutes are added to the sundial reading. The cutter texts keep the layer names
// Engrave, Score and Cut, ENGRAVE for the DXF, and the --kerf option untranslated, as the French
// does.
constexpr GuideTexts kGuide{
    .title = "Il tuo astrolabio: costruirlo e usarlo"_w1252,
    .forLatitude = "Disegnato per la latitudine {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Dorso della madre: carta incollata su cartoncino"_w1252,
                        "2  Rete: pellicola trasparente (senza le stelle)"_w1252,
                        "3  Fronte della madre: carta incollata su cartoncino"_w1252,
                        "4  Regoli: carta incollata su cartoncino"_w1252},
    .printHeading = "Stampare"_w1252,
    .printText =
        "Stampa ogni pagina al 100~% (dimensioni reali, senza adattare alla pagina): le parti "
        "combaciano solo alla scala giusta. Misura la barra di scala in fondo a questa pagina: "
        "deve essere lunga 10~cm e 4~in. Stampa la rete su pellicola trasparente, perché il timpano "
        "si veda attraverso, e le altre pagine su carta."_w1252,
    .buildHeading = "Ritagliare e montare"_w1252,
    .buildText =
        "Incolla il dorso e il fronte della madre sui due lati di un cartoncino sottile, tenendolo "
        "contro una finestra perché i due perni coincidano. Lascia asciugare in piano. Ritaglia il "
        "disco lungo il cerchio esterno, la rete lungo l'anello esterno e i regoli lungo il loro "
        "contorno. Fora ogni segno del perno con un ago e allarga il foro per un fermacampione. "
        "Impila, dal dorso: un regolo come alidada, la madre, la rete, un regolo. Infila il "
        "fermacampione in tutte le parti e apri le alette perché girino con un leggero "
        "attrito."_w1252,
    .stackLabels = {"fermacampione"_w1252, "regolo"_w1252, "rete (pellicola)"_w1252, "madre (cartoncino)"_w1252,
                    "alidada"_w1252},
    .useHeading = "Usarlo"_w1252,
    .useTexts = {"Il timpano sul fronte è il tuo orizzonte: la linea dell'orizzonte, i cerchi di uguale "
                 "altezza (almucantarat, ogni 10°) e le linee di azimut. La rete è il cielo, che gli gira "
                 "sopra una volta al giorno: le stelle sulla sua mappa, il Sole sulla sua eclittica. Qui gli "
                 "azimut si contano da nord verso est."_w1252,
                 "La posizione del Sole: sul dorso, poni l'alidada dal perno attraverso la data sull'anello "
                 "del calendario. Indica il segno e il grado del Sole sull'anello dello zodiaco; cerca quel "
                 "punto sull'eclittica della rete."_w1252,
                 "L'ora: poni il regolo sul punto del Sole e leggi l'ora sul bordo del fronte. È l'ora solare "
                 "locale, quella di una meridiana: il kit non tiene conto dell'equazione del tempo (fino a "
                 "16 minuti), della tua longitudine nel fuso orario né dell'ora legale."_w1252,
                 "Alba e tramonto: gira la rete finché il punto del Sole sta sull'orizzonte a est (alba) o a "
                 "ovest (tramonto). Leggi l'ora, e l'azimut sulle linee di azimut. La durata del giorno va "
                 "dall'alba al tramonto."_w1252,
                 "L'ora di notte: misura l'altezza di una stella con l'alidada, gira la rete finché la "
                 "stella sta su quell'almucantarat, dal suo lato del cielo (est o ovest), e leggi l'ora al "
                 "punto del Sole."_w1252},
    .examplesHeading = "Esempi per {lat}"_w1252,
    .tableHeader = {"Data"_w1252, "Alba"_w1252, "Azimut"_w1252, "Tramonto"_w1252, "Azimut"_w1252,
                    "Durata del giorno"_w1252},
    .seasonDates = {"22 marzo"_w1252, "22 giugno"_w1252, "23 settembre"_w1252, "23 dicembre"_w1252},
    .neverSets = "il Sole non tramonta"_w1252,
    .neverRises = "il Sole non sorge"_w1252,
    .alongHorizon = "il Sole percorre l'orizzonte"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centro del Sole sull'orizzonte, senza rifrazione; obliquità dell'eclittica {eps}°; ore "
        "solari locali."_w1252,
    .starExample =
        "Notte del {date}: misuri {star} a {alt}° di altezza {side}. Gira la rete finché {star} "
        "sta sull'almucantarat di {alt}° {side}; il regolo sul punto del Sole ({sign}) indica le "
        "{time}."_w1252,
    .west = "a ovest"_w1252,
    .east = "a est"_w1252,
    .capricornStart = "inizio del Capricorno"_w1252,
    .cancerStart = "inizio del Cancro"_w1252,
    .noStarExample =
        "A questa latitudine tutte le stelle girano quasi alla stessa altezza: la loro altezza "
        "non dà l'ora, il loro azimut sì."_w1252,
    .partsHeading = "Le parti e i loro nomi"_w1252,
    .partsTexts = {"La madre (in latino mater) è il disco di cartoncino che regge tutto; si appende all'anello in "
                   "cima, il trono. Il suo fronte porta il timpano, disegnato per la tua latitudine: il tuo "
                   "orizzonte e il cielo sopra di esso. La rete è il disco trasparente del cielo che gira sopra il "
                   "timpano. Il regolo, la striscia sul fronte, gira sopra la rete per leggere le ore. L'alidada, "
                   "la striscia sul dorso, ha due pinnule, piccole alette con un forellino ciascuna: la punti verso "
                   "una stella per misurarne l'altezza."_w1252,
                   "L'altezza dice quanto qualcosa sta sopra l'orizzonte: 0° sull'orizzonte, 90° proprio sopra la "
                   "tua testa; un almucantarat è un cerchio del timpano che passa per tutti i punti della stessa "
                   "altezza. L'azimut è la direzione lungo l'orizzonte, contata da nord (0°) verso est (90°), sud "
                   "(180°) e ovest (270°). L'eclittica è il cammino del Sole tra le stelle nel corso dell'anno: "
                   "l'anello fuori centro della rete, diviso nei dodici segni dello zodiaco."_w1252},
    .revisedBuildText =
        "Incolla il dorso e il fronte della madre sui due lati di un cartoncino sottile, tenendolo contro una "
        "finestra perché i due perni coincidano; lascia asciugare in piano. Ritaglia il disco con il suo "
        "anello, la rete e le due strisce. Con un ago, fora ogni segno del perno, ogni forellino di mira e il "
        "foro dell'anello; allarga i fori dei perni per un fermacampione. Le due strisce sono uguali: su quella "
        "che diventa l'alidada, ritaglia le due pinnule su tre lati e piegale dritte lungo la linea "
        "tratteggiata; sull'altra, il regolo, lasciale piatte. Impila, dal dorso: l'alidada (pinnule verso "
        "l'esterno), la madre, la rete, il regolo. Infila il fermacampione in tutte le parti e apri le alette "
        "perché girino con un leggero attrito. Annoda un cappio di filo nell'anello."_w1252,
    .sightHeading = "Misurare l'altezza di una stella"_w1252,
    .sightText =
        "Tieni l'astrolabio sollevato per il filo, in modo che penda dritto, con il dorso verso di te. Girati "
        "finché la stella sta nel piano del disco, di lato. Gira l'alidada finché vedi la stella attraverso "
        "entrambi i forellini, uno dietro l'altro. Poi, senza muovere l'alidada, leggi l'altezza della stella "
        "dove il suo bordo incrocia la scala delle altezze sul bordo del dorso."_w1252,
    .sunSafetyHeading = "Non guardare mai il Sole!"_w1252,
    .sunSafetyText =
        "Non guardare mai il Sole, né attraverso le pinnule né senza: la sua luce può accecarti per sempre in "
        "un attimo. Per misurare l'altezza del Sole, lascia pendere l'astrolabio con il bordo verso il Sole e "
        "gira l'alidada finché l'ombra della pinnula superiore cade esattamente su quella inferiore, o finché "
        "la macchia di luce che passa dal forellino superiore cade sul forellino inferiore. Guarda l'ombra o "
        "la macchia sulla pinnula inferiore, mai il Sole. Poi leggi l'altezza come per una stella."_w1252,
    .revisedTimeText =
        "L'ora: poni il regolo sul punto del Sole e leggi l'ora sulla scala di 24 ore del bordo. Le 12 sono "
        "mezzogiorno, quando il Sole passa sul meridiano (la linea da nord a sud per il punto sopra la tua "
        "testa) ed è al punto più alto; le 24 sono mezzanotte (le 0). È il tempo vero locale, quello di una "
        "meridiana."_w1252,
    .sunTimeText =
        "Un orologio da polso segna un'altra ora: nel corso dell'anno il Sole lo anticipa o lo ritarda fino a "
        "16~minuti (l'equazione del tempo); si aggiungono la tua longitudine nel fuso orario (4~minuti per ogni "
        "grado di distanza dal meridiano del fuso) e un'ora con l'ora legale."_w1252,
    .clockTimeText =
        "Dal tempo vero al tuo orologio, aggiungi i minuti dell'anello di correzione sul dorso, dove lo "
        "incrocia l'alidada posta sulla data (l'equazione del tempo), la correzione della formula dell'orologio "
        "del timpano (4~minuti per ogni grado a ovest del meridiano del fuso) e, con l'ora legale, un'ora; meno "
        "vuol dire togliere. Dall'orologio al regolo, toglile."_w1252,
    .setReteText =
        "Che cosa c'è in cielo adesso: cerca la posizione del Sole sull'eclittica per la data di oggi, poni "
        "il regolo su di essa e gira insieme la rete e il regolo finché il regolo indica l'ora sulla scala di "
        "24 ore. La rete mostra allora il cielo di quel momento: le stelle dentro il cerchio dell'orizzonte "
        "sono sopra l'orizzonte, le altre sotto; una stella vicina all'orizzonte est sta sorgendo, una "
        "vicina all'orizzonte ovest sta tramontando."_w1252,
    .sunriseText =
        "Alba e tramonto: gira la rete finché il punto del Sole sta sulla linea punteggiata appena fuori "
        "dall'orizzonte, a est per l'alba, a ovest per il tramonto; leggi l'ora, e l'azimut sulle linee di "
        "azimut. La linea sta 0,83° sotto l'orizzonte: gli almanacchi contano dal bordo superiore del Sole, "
        "0,27° sopra il centro, e l'aria solleva il Sole di 0,57°; così sorge qualche minuto prima che il suo "
        "centro raggiunga la linea dell'orizzonte."_w1252,
    .twilightText =
        "Il crepuscolo: le tre linee tratteggiate oltre l'orizzonte segnano il Sole 6°, 12° e 18° sotto di "
        "esso. Fino alla linea dei 6° è il crepuscolo civile (c'è luce per leggere all'aperto), fino a 12° il "
        "nautico (si vedono le stelle più luminose e l'orizzonte), fino a 18° l'astronomico; oltre, il cielo è "
        "del tutto buio."_w1252,
    .seasonDayDates = {"{d} marzo"_w1252, "{d} giugno"_w1252, "{d} settembre"_w1252, "{d} dicembre"_w1252},
    .nightDays = "{a}/{b}"_w1252,
    .almanacNote =
        "Alba e tramonto come negli almanacchi: il bordo superiore del Sole sull'orizzonte, con la rifrazione "
        "consueta (centro 0,83° sotto l'orizzonte); date del {year}; ore solari locali."_w1252,
    .longitudeLetters = {"E"_w1252, "O"_w1252},
    .standardTime = "ora solare"_w1252,
    .summerTime = "ora legale"_w1252,
    .clockNote =
        "Alba e tramonto come negli almanacchi: il bordo superiore del Sole sull'orizzonte, con la rifrazione "
        "consueta (centro 0,83° sotto l'orizzonte); date del {year}; ore dell'orologio a {lon}: "
        "{states}."_w1252,
    .sunriseWorked =
        "Per esempio, il {date} il regolo sul punto del Sole sulla linea punteggiata a est indica le {sun}, "
        "l'alba della tabella."_w1252,
    .clockSunrise =
        "Per esempio, l'alba del {date}: con il punto del Sole sulla linea punteggiata a est, il regolo indica "
        "le {sun} di tempo vero."_w1252,
    .clockNoon = "Per esempio, il {date} il Sole passa al meridiano alle 12:00 di tempo vero."_w1252,
    .clockSteps = "Con l'anello e il timpano: {sum}~min = {std} ora solare ({utc})"_w1252,
    .clockSummer = "; con l'ora legale, le {clock} ({utc})"_w1252,
    .asInTable = ", come nella tabella"_w1252,
    .watchWorked = "Di ritorno dalle {watch} sul tuo orologio: {back} = {sun} di tempo vero, dove va il regolo."_w1252,
    .starClock = "{sun} di tempo vero, sull'orologio le {time}, {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "Gli orari valgono per {place}; il timpano è disegnato per {plate}."_w1252,
    .nextDay = "{time} (+1 giorno)"_w1252,
    .previousDay = "{time} (–1 giorno)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Rete: carta incollata su cartoncino, ritagliata (senza i puntatori)"_w1252,
            .printText =
                "Stampa ogni pagina al 100~% (dimensioni reali, senza adattare alla pagina): le parti combaciano "
                "solo alla scala giusta. Misura la barra di scala in fondo a questa pagina: deve essere lunga "
                "10~cm e 4~in. Stampa tutte le pagine su carta, anche la rete: incollata su cartoncino, si "
                "ritaglia come un unico pezzo traforato (la sua pagina può anche fare da sagoma per tagliarla nel "
                "legno, nell'acrilico o nell'ottone)."_w1252,
            .buildText =
                "Incolla il dorso e il fronte della madre sui due lati di un cartoncino sottile, tenendolo contro "
                "una finestra perché i due perni coincidano, e la rete su un cartoncino a parte. Lascia asciugare "
                "in piano. Ritaglia il disco lungo il cerchio esterno e i regoli lungo il loro contorno. Ritaglia "
                "la rete lungo il suo contorno: tieni gli anelli, i raggi e i puntatori (il materiale "
                "tratteggiato) e togli le parti vuote tra di essi, prima le piccole e per ultimo il bordo "
                "esterno. Fora ogni segno del perno con un ago e allarga il foro per un fermacampione. Impila, "
                "dal dorso: un regolo come alidada, la madre, la rete, un regolo. Infila il fermacampione in "
                "tutte le parti e apri le alette perché girino con un leggero attrito."_w1252,
            .stackLabel = "rete (cartoncino)"_w1252,
            .skyText =
                "Il timpano sul fronte è il tuo orizzonte: la linea dell'orizzonte, i cerchi di uguale altezza "
                "(almucantarat, ogni 10°) e le linee di azimut. La rete è il cielo, che gli gira sopra una volta "
                "al giorno: le stelle sulle punte dei suoi puntatori, ognuna col suo nome sul proprio, il Sole "
                "sulla sua eclittica. Qui gli azimut si contano da nord verso est."_w1252,
            .partsText =
                "La madre (in latino mater) è il disco di cartoncino che regge tutto; si appende all'anello in "
                "cima, il trono. Il suo fronte porta il timpano, disegnato per la tua latitudine: il tuo "
                "orizzonte e il cielo sopra di esso. La rete è il disco traforato del cielo che gira sopra il "
                "timpano: ogni stella è la punta di un puntatore che ne porta il nome. Il regolo, la striscia sul "
                "fronte, gira sopra la rete per leggere le ore. L'alidada, la striscia sul dorso, ha due pinnule, "
                "piccole alette con un forellino ciascuna: la punti verso una stella per misurarne l'altezza."_w1252,
            .revisedBuildText =
                "Incolla il dorso e il fronte della madre sui due lati di un cartoncino sottile, tenendolo contro "
                "una finestra perché i due perni coincidano, e la rete su un cartoncino a parte; lascia asciugare "
                "in piano. Ritaglia il disco con il suo anello e le due strisce. Ritaglia la rete lungo il suo "
                "contorno: tieni gli anelli, i raggi e i puntatori (il materiale tratteggiato) e togli le parti "
                "vuote tra di essi, prima le piccole e per ultimo il bordo esterno. Con un ago, fora ogni segno "
                "del perno, ogni forellino di mira e il foro dell'anello; allarga i fori dei perni per un "
                "fermacampione. Le due strisce sono uguali: su quella che diventa l'alidada, ritaglia le due "
                "pinnule su tre lati e piegale dritte lungo la linea tratteggiata; sull'altra, il regolo, "
                "lasciale piatte. Impila, dal dorso: l'alidada (pinnule verso l'esterno), la madre, la rete, il "
                "regolo. Infila il fermacampione in tutte le parti e apri le alette perché girino con un leggero "
                "attrito. Annoda un cappio di filo nell'anello."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Dorso della madre: inciso e tagliato"_w1252,
                                "2  Rete: acrilico trasparente o pellicola (senza le stelle)"_w1252,
                                "3  Fronte della madre: inciso e tagliato"_w1252, "4  Regoli: incisi e tagliati"_w1252},
            .cutoutPictureCaption = "2  Rete: incisa e tagliata (senza i puntatori)"_w1252,
            .printHeading = "Incidere e tagliare"_w1252,
            .printText =
                "Apri ogni file al 100~% (le sue unità sono millimetri): le parti combaciano solo in scala reale; "
                "la barra di scala in fondo a questa pagina deve misurare 10~cm. Incidi il livello Engrave (ENGRAVE "
                "nel DXF), segna il livello Score "
                "e taglia per ultimo il livello Cut; il laser taglia i fori di ogni parte prima del suo bordo. "
                "Fatte con la larghezza di taglio del tuo laser (--kerf), le parti mantengono la misura disegnata. "
                "Taglia la madre da cartoncino, compensato sottile o acrilico, le strisce da cartoncino e la rete "
                "da acrilico trasparente o pellicola di poliestere (mai PVC), perché il timpano si veda "
                "attraverso."_w1252,
            .cutoutPrintText =
                "Apri ogni file al 100~% (le sue unità sono millimetri): le parti combaciano solo in scala reale; "
                "la barra di scala in fondo a questa pagina deve misurare 10~cm. Incidi il livello Engrave (ENGRAVE "
                "nel DXF), segna il livello Score "
                "e taglia per ultimo il livello Cut; il laser taglia i fori di ogni parte prima del suo bordo. "
                "Fatte con la larghezza di taglio del tuo laser (--kerf), le parti mantengono la misura disegnata. "
                "Taglia la madre e la rete da cartoncino, compensato sottile o acrilico, e le strisce da "
                "cartoncino: la rete esce come un solo pezzo traforato."_w1252,
            .buildHeading = "Montare"_w1252,
            .buildText =
                "Il laser ha tagliato tutti i fori: non serve l'ago. Incolla il dorso e il fronte della madre "
                "schiena contro schiena, con i fori dei perni allineati (una vite che li attraversa li tiene mentre "
                "la colla asciuga). Impila, dal dorso: una striscia come alidada, la madre, la rete, una striscia "
                "come regolo. Infila un fermacampione o una piccola vite (M3) con dado nei fori dei perni, perché "
                "le parti girino con un leggero attrito."_w1252,
            .revisedBuildText =
                "Il laser ha tagliato tutti i fori (i fori dei perni, i forellini di mira, il foro dell'anello) e "
                "le fessure attorno alle pinnule: non serve l'ago. Incolla il dorso e il fronte della madre schiena "
                "contro schiena, con i fori dei perni e gli anelli allineati (una vite nei perni li tiene mentre la "
                "colla asciuga). Prendi una striscia con le pinnule come alidada e piega le sue due pinnule dritte "
                "lungo le linee segnate; una striscia con la scala è il regolo. Impila, dal dorso: l'alidada "
                "(pinnule verso l'esterno), la madre, la rete, il regolo. Infila un fermacampione o una piccola "
                "vite (M3) con dado nei fori dei perni, perché le parti girino con un leggero attrito. Annoda un "
                "cappio di filo nell'anello."_w1252,
            .stackLabels = {"fermacampione o vite"_w1252, "regolo"_w1252, "rete (trasparente)"_w1252,
                            "madre (due dischi)"_w1252, "alidada"_w1252},
            .cutoutStackLabel = "rete"_w1252,
        },
};

}  // namespace

// The Italian bundle, built like kFrenchLanguageTexts. constinit forces constant initialization,
// so code in other translation units can read it during their own static initialization. Each of
// its three members names a constexpr object from the anonymous namespace above. Because each
// translation unit has its own anonymous namespace, those names repeat the French file's without
// clashing.
constinit const LanguageTexts kItalianLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
