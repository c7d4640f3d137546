/*
 * Keeps one constant table of the revised pages' words per language and hands out a reference to
 * the one a language or a kit's options select. Each table holds only the strings this file gives
 * it, and the lookup falls back to English for any language its switch does not name.
 */
#include "plates/revised_texts.h"

#include "drawing/page_text_literal.h"

namespace tq {
namespace {

// The Latin names of the two scales are those written on astrolabes; the
// words after them say, in each language, what the scale measures.
constexpr RevisedMaterTexts kEnglish{
    .umbraRecta = "umbra recta: shadow on the ground"_w1252,
    .umbraVersa = "umbra versa: shadow on a wall"_w1252,
    .fold = "fold"_w1252,
    .vane = "vane"_w1252,
    .sunDeclination = "Sun's declination"_w1252,
    .intercardinal = {"NE", "SE", "SW", "NW"},
    .twilightKey = {"twilight: -6° civil, -12° nautical,"_w1252, "-18° astronomical"_w1252},
};

// The compass letters keep the member's order, north-east, south-east, south-west, north-west,
// with each language's letter for east and south, so a drawing that indexes them by quadrant gets
// the same point in every table.
constexpr RevisedMaterTexts kGerman{
    .umbraRecta = "umbra recta: Schatten am Boden"_w1252,
    .umbraVersa = "umbra versa: Schatten an der Wand"_w1252,
    .fold = "falten"_w1252,
    .vane = "Diopter"_w1252,
    .sunDeclination = "Deklination der Sonne"_w1252,
    .intercardinal = {"NO", "SO", "SW", "NW"},
    .twilightKey = {"Dämmerung: -6° bürgerlich, -12° nautisch,"_w1252, "-18° astronomisch"_w1252},
};

constexpr RevisedMaterTexts kFrench{
    .umbraRecta = "umbra recta : ombre au sol"_w1252,
    .umbraVersa = "umbra versa : ombre sur un mur"_w1252,
    .fold = "plier"_w1252,
    .vane = "pinnule"_w1252,
    .sunDeclination = "Déclinaison du Soleil"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crépuscule : -6° civil, -12° nautique,"_w1252, "-18° astronomique"_w1252},
};

constexpr RevisedMaterTexts kSpanish{
    .umbraRecta = "umbra recta: sombra en el suelo"_w1252,
    .umbraVersa = "umbra versa: sombra en la pared"_w1252,
    .fold = "doblar"_w1252,
    .vane = "pínula"_w1252,
    .sunDeclination = "Declinación del Sol"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepúsculo: -6° civil, -12° náutico,"_w1252, "-18° astronómico"_w1252},
};

constexpr RevisedMaterTexts kItalian{
    .umbraRecta = "umbra recta: ombra sul suolo"_w1252,
    .umbraVersa = "umbra versa: ombra su un muro"_w1252,
    .fold = "piegare"_w1252,
    .vane = "pinnula"_w1252,
    .sunDeclination = "Declinazione del Sole"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepuscolo: -6° civile, -12° nautico,"_w1252, "-18° astronomico"_w1252},
};

constexpr RevisedMaterTexts kDutch{
    .umbraRecta = "umbra recta: schaduw op de grond"_w1252,
    .umbraVersa = "umbra versa: schaduw op een muur"_w1252,
    .fold = "vouwen"_w1252,
    .vane = "vizier"_w1252,
    .sunDeclination = "Declinatie van de zon"_w1252,
    .intercardinal = {"NO", "ZO", "ZW", "NW"},
    .twilightKey = {"schemering: -6° burgerlijk, -12° nautisch,"_w1252, "-18° astronomisch"_w1252},
};

constexpr RevisedMaterTexts kPortuguese{
    .umbraRecta = "umbra recta: sombra no chão"_w1252,
    .umbraVersa = "umbra versa: sombra numa parede"_w1252,
    .fold = "dobrar"_w1252,
    .vane = "pínula"_w1252,
    .sunDeclination = "Declinação do Sol"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepúsculo: -6° civil, -12° náutico,"_w1252, "-18° astronómico"_w1252},
};

}  // namespace

// The tables are namespace-scope constants, so the returned reference stays valid for the
// program's whole run and callers may keep it.
const RevisedMaterTexts& revisedMaterTexts(Language language)
{
    // There is no default: classic and en break out of the switch, and any other value not listed
    // here also reaches the English return below, so the function always returns a table.
    switch (language) {
        case Language::de:
            return kGerman;
        case Language::fr:
            return kFrench;
        case Language::es:
            return kSpanish;
        case Language::it:
            return kItalian;
        case Language::nl:
            return kDutch;
        case Language::pt:
            return kPortuguese;
        case Language::classic:
        case Language::en:
            break;
    }
    return kEnglish;
}

// The kit's options are first reduced to one language by textLanguage, so this overload and the
// one above always agree for the same language.
const RevisedMaterTexts& revisedMaterTexts(const KitOptions& options)
{
    return revisedMaterTexts(textLanguage(options));
}

}  // namespace tq
