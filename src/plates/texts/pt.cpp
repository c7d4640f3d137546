// Textos portugueses do recortável (Portuguese texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// Every array here is index-aligned with the same-named fields of the other tables: months run
// January to December, and the three sign arrays run Aries to Pisces, so index i names the same
// sign in each (TAU, Taurus, Touro). C++20 designated initializers must follow the member
// declaration order of KitTexts, which is why credits sits between southSuffix and northSuffix;
// moving a line out of that order stops the file from compiling. The ',' decimal separator matches
// the commas written in the prose, such as "0,83°".
constexpr KitTexts kPage{
    .months = {"JANEIRO"_w1252, "FEVEREIRO"_w1252, "MARÇO"_w1252, "ABRIL"_w1252, "MAIO"_w1252, "JUNHO"_w1252,
               "JULHO"_w1252, "AGOSTO"_w1252, "SETEMBRO"_w1252, "OUTUBRO"_w1252, "NOVEMBRO"_w1252, "DEZEMBRO"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Carneiro"_w1252, "Touro"_w1252, "Gémeos"_w1252, "Caranguejo"_w1252, "Leão"_w1252,
                       "Virgem"_w1252, "Balança"_w1252, "Escorpião"_w1252, "Sagitário"_w1252, "Capricórnio"_w1252,
                       "Aquário"_w1252, "Peixes"_w1252},
    // Norte, oeste, sul, este.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "por N. Torrik e E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// intercardinal follows the compass convention above, with O for oeste, so southwest and northwest
// read SO and NO rather than SW and NW. twilightKey and correctionKey are each split over two
// strings, and the first string of twilightKey ends with a comma because its sentence carries on
// into the second. The braced names in clockFormula ({min}, {lon}, {zone}) are field names rather
// than Portuguese, so a translation edit must leave them untouched. This summerTime is a field of
// RevisedMaterTexts, separate from the guide's field of the same name below.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: sombra no chão"_w1252,
    .umbraVersa = "umbra versa: sombra numa parede"_w1252,
    .fold = "dobrar"_w1252,
    .vane = "pínula"_w1252,
    .sunDeclination = "Declinação do Sol"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepúsculo: -6° civil, -12° náutico,"_w1252, "-18° astronómico"_w1252},
    .correctionKey = {"correção do relógio (anel fora do calendário), minutos:"_w1252, "relógio de sol + correção = tempo médio local"_w1252},
    .clockFormula = "relógio = relógio de sol + correção {min} min ({lon} em {zone})"_w1252,
    .summerTime = "na hora de verão, somar 1 h"_w1252,
};

constexpr GuideTexts kGuide{
    .title = "O seu astrolábio: como construí-lo e usá-lo"_w1252,
    .forLatitude = "Desenhado para a latitude {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Verso da mãe: papel colado em cartolina"_w1252,
                        "2  Aranha: película transparente (sem as estrelas)"_w1252,
                        "3  Frente da mãe: papel colado em cartolina"_w1252,
                        "4  Réguas: papel colado em cartolina"_w1252},
    .printHeading = "Imprimir"_w1252,
    .printText =
        "Imprima cada página a 100~% (tamanho real, sem ajustar à página): as peças só encaixam na "
        "escala certa. Meça a barra de escala no fundo desta página: deve medir 10~cm e 4~in. "
        "Imprima a aranha em película transparente, para que o tímpano se veja através dela, e as "
        "outras páginas em papel."_w1252,
    .buildHeading = "Recortar e montar"_w1252,
    .buildText =
        "Cole o verso e a frente da mãe nos dois lados de uma cartolina fina, segurando-a contra "
        "uma janela para que os dois eixos coincidam. Deixe secar na horizontal. Recorte o disco "
        "pelo círculo exterior, a aranha pelo anel exterior e as réguas pelo seu contorno. Fure "
        "cada marca de eixo com uma agulha e alargue o furo para um colchete de pernas. Empilhe, a "
        "partir do verso: uma régua como alidade, a mãe, a aranha, uma régua. Passe o colchete por "
        "todas as peças e abra as pernas para que as peças girem com um leve atrito."_w1252,
    .stackLabels = {"colchete"_w1252, "régua"_w1252, "aranha (película)"_w1252, "mãe (cartolina)"_w1252,
                    "alidade"_w1252},
    .useHeading = "Usar"_w1252,
    .useTexts = {"O tímpano da frente é o seu horizonte: a linha do horizonte, os círculos de igual altura "
                 "(almucântaras, de 10 em 10°) e as linhas de azimute. A aranha é o céu, que gira sobre ele "
                 "uma vez por dia: as estrelas no seu mapa, o Sol na sua eclíptica. Aqui os azimutes "
                 "contam-se a partir do norte, pelo leste."_w1252,
                 "A posição do Sol: no verso, ponha a alidade do eixo pela data no anel do calendário. Ela "
                 "aponta o signo e o grau do Sol no anel do zodíaco; procure esse ponto na eclíptica da "
                 "aranha."_w1252,
                 "A hora: ponha a régua sobre o ponto do Sol e leia a hora na borda da frente. É a hora solar "
                 "local, a de um relógio de sol: o kit não considera a equação do tempo (até 16 minutos), a "
                 "sua longitude no fuso horário nem a hora de verão."_w1252,
                 "Nascer e ocaso do Sol: gire a aranha até o ponto do Sol ficar sobre o horizonte a leste "
                 "(nascer) ou a oeste (ocaso). Leia a hora, e o azimute nas linhas de azimute. A duração do "
                 "dia vai do nascer ao ocaso."_w1252,
                 "A hora à noite: meça a altura de uma estrela com a alidade, gire a aranha até a estrela "
                 "ficar nessa almucântara, do seu lado do céu (leste ou oeste), e leia a hora no ponto do "
                 "Sol."_w1252},
    .examplesHeading = "Exemplos para {lat}"_w1252,
    .tableHeader = {"Data"_w1252, "Nascer"_w1252, "Azimute"_w1252, "Ocaso"_w1252, "Azimute"_w1252,
                    "Duração do dia"_w1252},
    .seasonDates = {"22 de março"_w1252, "22 de junho"_w1252, "23 de setembro"_w1252, "23 de dezembro"_w1252},
    .neverSets = "o Sol não se põe"_w1252,
    .neverRises = "o Sol não nasce"_w1252,
    .alongHorizon = "o Sol percorre o horizonte"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centro do Sol no horizonte, sem refração; obliquidade da eclíptica {eps}°; horas solares "
        "locais."_w1252,
    .starExample =
        "Noite de {date}: mede {star} a {alt}° de altura {side}. Gire a aranha até {star} ficar na "
        "almucântara de {alt}° {side}; a régua sobre o ponto do Sol ({sign}) indica {time}."_w1252,
    .west = "a oeste"_w1252,
    .east = "a leste"_w1252,
    .capricornStart = "início de Capricórnio"_w1252,
    .cancerStart = "início do Caranguejo"_w1252,
    .noStarExample =
        "Nesta latitude todas as estrelas giram quase à mesma altura: a sua altura não dá a "
        "hora, o seu azimute sim."_w1252,
    .partsHeading = "As peças e os seus nomes"_w1252,
    .partsTexts = {"A mãe (em latim mater) é o disco de cartolina que segura tudo; pendura-se pelo anel no topo, o "
                   "trono. A sua frente tem o tímpano, desenhado para a sua latitude: o seu horizonte e o céu por "
                   "cima dele. A aranha (em latim rete, «rede») é o disco transparente do céu que gira sobre o "
                   "tímpano. A régua, a tira da frente, gira sobre a aranha para ler as horas. A alidade, a tira do "
                   "verso, tem duas pínulas, pequenas abas com um furinho cada: aponta-se com ela para uma estrela "
                   "para medir a sua altura."_w1252,
                   "A altura diz quanto algo está acima do horizonte: 0° no horizonte, 90° mesmo por cima de si; "
                   "uma almucântara é um círculo do tímpano que passa por todos os pontos da mesma altura. O "
                   "azimute é a direção ao longo do horizonte, contada a partir do norte (0°) pelo leste (90°), o "
                   "sul (180°) e o oeste (270°). A eclíptica é o caminho do Sol entre as estrelas ao longo do ano: "
                   "o anel descentrado da aranha, dividido nos doze signos do zodíaco."_w1252},
    .revisedBuildText =
        "Cole o verso e a frente da mãe nos dois lados de uma cartolina fina, segurando-a contra uma janela "
        "para que os dois eixos coincidam; deixe secar na horizontal. Recorte o disco com o seu anel, a aranha "
        "e as duas tiras. Com uma agulha, fure cada marca de eixo, cada furinho de mira e o furo do anel; "
        "alargue os furos dos eixos para um colchete de pernas. As duas tiras são iguais: na que será a "
        "alidade, recorte as duas pínulas em três lados e dobre-as de pé pela linha tracejada; na outra, a "
        "régua, deixe-as planas. Empilhe, a partir do verso: a alidade (pínulas para fora), a mãe, a aranha, a "
        "régua. Passe o colchete por todas as peças e abra as pernas para que girem com um leve atrito. Ate um "
        "laço de linha no anel."_w1252,
    .sightHeading = "Medir a altura de uma estrela"_w1252,
    .sightText =
        "Segure o astrolábio pela linha para que fique pendurado a direito, com o verso virado para si. "
        "Vire-se até a estrela ficar no plano do disco, ao lado dele. Gire a alidade até ver a estrela pelos "
        "dois furinhos, um atrás do outro. Depois, sem mexer a alidade, leia a altura da estrela onde a sua "
        "aresta cruza a escala de alturas na borda do verso."_w1252,
    .sunSafetyHeading = "Nunca olhe para o Sol!"_w1252,
    .sunSafetyText =
        "Nunca olhe para o Sol, nem pelas pínulas nem sem elas: a sua luz pode cegá-lo para sempre num "
        "instante. Para medir a altura do Sol, deixe o astrolábio pendurado com a aresta virada para o Sol e "
        "gire a alidade até a sombra da pínula de cima cair exatamente sobre a de baixo, ou até a mancha de "
        "luz que passa pelo furinho de cima cair sobre o furinho de baixo. Olhe para a sombra ou para a "
        "mancha na pínula de baixo, nunca para o Sol. Depois leia a altura como para uma estrela."_w1252,
    .revisedTimeText =
        "A hora: ponha a régua sobre o ponto do Sol e leia a hora na escala de 24 horas da borda. 12 é o "
        "meio-dia, quando o Sol passa pelo meridiano (a linha de norte a sul pelo ponto mesmo por cima de si) e "
        "está no ponto mais alto; 24 é a meia-noite (0 h). É a hora solar local, a de um relógio de sol."_w1252,
    .sunTimeText =
        "Um relógio de pulso marca outra hora: ao longo do ano o Sol adianta-se ou atrasa-se até 16~minutos em "
        "relação a ele (a equação do tempo); somam-se a sua longitude no fuso horário (4~minutos por cada grau "
        "de distância ao meridiano do fuso) e uma hora no horário de verão."_w1252,
    .clockTimeText =
        "Para a hora do relógio, some os minutos do anel de correção do verso, onde o cruza a alidade posta "
        "sobre a data (a equação do tempo), a correção da fórmula do relógio do tímpano (4~minutos por cada "
        "grau a oeste do meridiano do fuso) e, no horário de verão, uma hora; menos quer dizer subtrair. Do "
        "relógio para a régua, subtraem-se."_w1252,
    .setReteText =
        "O que está no céu agora: ponha a régua sobre a posição do Sol na eclíptica para a data de hoje e gire "
        "juntas a aranha e a régua até a régua indicar a hora na escala de 24 horas. A aranha mostra então o "
        "céu desse momento: as estrelas dentro do círculo do horizonte estão acima dele; perto do horizonte "
        "leste estão a nascer, perto do oeste a pôr-se."_w1252,
    .sunriseText =
        "Nascer e ocaso do Sol: gire a aranha até o ponto do Sol ficar sobre a linha pontilhada logo fora do "
        "horizonte, a leste para o nascer, a oeste para o ocaso; leia a hora, e o azimute nas linhas de "
        "azimute. A linha fica 0,83° abaixo do horizonte: os almanaques contam a partir do bordo superior do "
        "Sol, 0,27° acima do centro, e o ar eleva o Sol 0,57°; assim nasce uns minutos antes do que na linha do "
        "horizonte."_w1252,
    .twilightText =
        "O crepúsculo: as três linhas tracejadas para lá do horizonte marcam o Sol 6°, 12° e 18° abaixo dele. "
        "Até à linha dos 6° é o crepúsculo civil (há luz para ler ao ar livre), até 12° o náutico (veem-se as "
        "estrelas mais brilhantes e o horizonte), até 18° o astronómico; para lá, o céu está completamente "
        "escuro."_w1252,
    .seasonDayDates = {"{d} de março"_w1252, "{d} de junho"_w1252, "{d} de setembro"_w1252, "{d} de dezembro"_w1252},
    .nightDays = "{a} para {b}"_w1252,
    .almanacNote =
        "Nascer e ocaso como nos almanaques: o bordo superior do Sol no horizonte, com a refração habitual "
        "(centro a 0,83° abaixo do horizonte); datas de {year}; horas solares locais."_w1252,
    .longitudeLetters = {"E"_w1252, "O"_w1252},
    .standardTime = "hora padrão"_w1252,
    .summerTime = "horário de verão"_w1252,
    .clockNote =
        "Nascer e ocaso como nos almanaques: o bordo superior do Sol no horizonte, com a refração habitual "
        "(centro a 0,83° abaixo do horizonte); datas de {year}; horas do relógio em {lon}: {states}."_w1252,
    .sunriseWorked =
        "Por exemplo, a {date} a régua sobre o ponto do Sol na linha pontilhada a leste indica {sun}, o nascer "
        "da tabela."_w1252,
    .clockSunrise =
        "Por exemplo, o nascer do Sol a {date}: com o ponto do Sol na linha pontilhada a leste, a régua indica "
        "{sun} hora solar."_w1252,
    .clockNoon = "Por exemplo, a {date} o Sol passa pelo meridiano às 12:00 hora solar."_w1252,
    .clockSteps = "Com o anel e o tímpano: {sum}~min = {std} hora padrão ({utc})"_w1252,
    .clockSummer = "; no horário de verão, {clock} ({utc})"_w1252,
    .asInTable = ", como na tabela"_w1252,
    .watchWorked = "De volta a partir das {watch} no seu relógio: {back} = {sun} hora solar, onde vai a régua."_w1252,
    .starClock = "{sun} hora solar, no relógio {time}, {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "As horas valem para {place}; o tímpano está desenhado para {plate}."_w1252,
    .nextDay = "{time} (+1 dia)"_w1252,
    .previousDay = "{time} (–1 dia)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Aranha: papel colado em cartolina, recortada (sem os ponteiros)"_w1252,
            .printText =
                "Imprima cada página a 100~% (tamanho real, sem ajustar à página): as peças só encaixam na escala "
                "certa. Meça a barra de escala no fundo desta página: deve medir 10~cm e 4~in. Imprima todas as "
                "páginas em papel, também a aranha: colada em cartolina, recorta-se como uma só peça vazada (a "
                "sua página serve também de molde para a cortar em madeira, acrílico ou latão)."_w1252,
            .buildText =
                "Cole o verso e a frente da mãe nos dois lados de uma cartolina fina, segurando-a contra uma "
                "janela para que os dois eixos coincidam, e a aranha noutra cartolina. Deixe secar na horizontal. "
                "Recorte o disco pelo círculo exterior e as réguas pelo seu contorno. Recorte a aranha pelo seu "
                "contorno: guarde os anéis, os raios e os ponteiros (o material sombreado) e retire os vazios "
                "entre eles, primeiro os pequenos e por último a borda exterior. Fure cada marca de eixo com uma "
                "agulha e alargue o furo para um colchete de pernas. Empilhe, a partir do verso: uma régua como "
                "alidade, a mãe, a aranha, uma régua. Passe o colchete por todas as peças e abra as pernas para "
                "que as peças girem com um leve atrito."_w1252,
            .stackLabel = "aranha (cartolina)"_w1252,
            .skyText =
                "O tímpano da frente é o seu horizonte: a linha do horizonte, os círculos de igual altura "
                "(almucântaras, de 10 em 10°) e as linhas de azimute. A aranha é o céu, que gira sobre ele uma "
                "vez por dia: as estrelas nas pontas dos seus ponteiros, cada uma com o nome no seu, o Sol na sua "
                "eclíptica. Aqui os azimutes contam-se a partir do norte, pelo leste."_w1252,
            .partsText =
                "A mãe (em latim mater) é o disco de cartolina que segura tudo; pendura-se pelo anel no topo, o "
                "trono. A sua frente tem o tímpano, desenhado para a sua latitude: o seu horizonte e o céu por "
                "cima dele. A aranha (em latim rete, «rede») é o disco vazado do céu que gira sobre o tímpano: "
                "cada estrela é a ponta de um ponteiro que leva o seu nome. A régua, a tira da frente, gira sobre "
                "a aranha para ler as horas. A alidade, a tira do verso, tem duas pínulas, pequenas abas com um "
                "furinho cada: aponta-se com ela para uma estrela para medir a sua altura."_w1252,
            .revisedBuildText =
                "Cole o verso e a frente da mãe nos dois lados de uma cartolina fina, segurando-a contra uma "
                "janela para que os dois eixos coincidam, e a aranha noutra cartolina; deixe secar na horizontal. "
                "Recorte o disco com o seu anel e as duas tiras. Recorte a aranha pelo seu contorno: guarde os "
                "anéis, os raios e os ponteiros (o material sombreado) e retire os vazios entre eles, primeiro os "
                "pequenos e por último a borda exterior. Com uma agulha, fure cada marca de eixo, cada furinho de "
                "mira e o furo do anel; alargue os furos dos eixos para um colchete de pernas. As duas tiras são "
                "iguais: na que será a alidade, recorte as duas pínulas em três lados e dobre-as de pé pela linha "
                "tracejada; na outra, a régua, deixe-as planas. Empilhe, a partir do verso: a alidade (pínulas "
                "para fora), a mãe, a aranha, a régua. Passe o colchete por todas as peças e abra as pernas para "
                "que girem com um leve atrito. Ate um laço de linha no anel."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Verso da mãe: gravado e cortado"_w1252,
                                "2  Aranha: acrílico transparente ou película (sem as estrelas)"_w1252,
                                "3  Frente da mãe: gravada e cortada"_w1252, "4  Réguas: gravadas e cortadas"_w1252},
            .cutoutPictureCaption = "2  Aranha: gravada e recortada (sem os ponteiros)"_w1252,
            .printHeading = "Gravar e cortar"_w1252,
            .printText =
                "Abra cada desenho a 100~% (as suas unidades são milímetros): as peças só encaixam à escala real; "
                "a barra de escala no fundo desta página deve medir 10~cm. Grave a camada Engrave (ENGRAVE no DXF), "
                "vinque a camada Score e corte "
                "a camada Cut por último; o laser corta os furos de cada peça antes da sua borda. Feitas com a "
                "largura de corte do seu laser (--kerf), as peças mantêm o tamanho desenhado. Corte a mãe em "
                "cartolina, madeira fina ou acrílico, as tiras em cartolina e a aranha em acrílico transparente "
                "ou película de poliéster (nunca PVC), para que o tímpano se veja através dela."_w1252,
            .cutoutPrintText =
                "Abra cada desenho a 100~% (as suas unidades são milímetros): as peças só encaixam à escala real; "
                "a barra de escala no fundo desta página deve medir 10~cm. Grave a camada Engrave (ENGRAVE no DXF), "
                "vinque a camada Score e corte "
                "a camada Cut por último; o laser corta os furos de cada peça antes da sua borda. Feitas com a "
                "largura de corte do seu laser (--kerf), as peças mantêm o tamanho desenhado. Corte a mãe e a "
                "aranha em cartolina, madeira fina ou acrílico, e as tiras em cartolina: a aranha sai como uma só "
                "peça vazada."_w1252,
            .buildHeading = "Montar"_w1252,
            .buildText =
                "O laser cortou todos os furos: não é precisa agulha. Cole o verso e a frente da mãe costas com "
                "costas, com os furos dos eixos alinhados (um parafuso que os atravesse segura-os enquanto a cola "
                "seca). Empilhe, a partir do verso: uma tira como alidade, a mãe, a aranha, uma tira como régua. "
                "Passe um colchete de pernas ou um parafuso pequeno (M3) com porca pelos furos dos eixos, para que "
                "as peças girem com um leve atrito."_w1252,
            .revisedBuildText =
                "O laser cortou todos os furos (os dos eixos, os furinhos de mira, o do anel) e as fendas à volta "
                "das pínulas: não é precisa agulha. Cole o verso e a frente da mãe costas com costas, com os furos "
                "dos eixos e os anéis alinhados (um parafuso pelos eixos segura-os enquanto a cola seca). Tome uma "
                "tira com pínulas como alidade e dobre as suas duas pínulas de pé pelas linhas vincadas; uma tira "
                "com a escala é a régua. Empilhe, a partir do verso: a alidade (pínulas para fora), a mãe, a "
                "aranha, a régua. Passe um colchete de pernas ou um parafuso pequeno (M3) com porca pelos furos "
                "dos eixos, para que as peças girem com um leve atrito. Ate um laço de linha no anel."_w1252,
            .stackLabels = {"colchete ou parafuso"_w1252, "régua"_w1252, "aranha (transparente)"_w1252,
                            "mãe (dois discos)"_w1252, "alidade"_w1252},
            .cutoutStackLabel = "aranha"_w1252,
        },
};

}  // namespace

// This is the only name in the file with external linkage, because kPage, kRevised and kGuide sit
// in the unnamed namespace and can be reached only through it. constinit requires the object to be
// initialized at compile time, so code in other translation units that reads it during their own
// static initialization never sees it half-built. This holds only because the three tables above
// are constexpr, which in turn needs the _w1252 literal to work in constant expressions.
constinit const LanguageTexts kPortugueseLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
