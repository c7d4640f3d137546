// The choices that shape a kit beyond its latitude, gathered by every front
// end (command line, dialog, web page) into one record and read by the
// driver and the pages. The default value is the classic kit: every page
// exactly as it has always been drawn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/paper_size.h"

namespace tq {

// The file format every page is written in.
enum class OutputFormat {
    pdf,  // one-page PDF 1.4 documents
    svg,  // standalone SVG 1.1 documents of the same drawings
    dxf,  // ASCII DXF drawings for cutters: the parts' outlines to cut, the drawing to engrave
};

// Who the files are for. A printer takes the pages as drawn; a laser cutter
// takes an SVG in layers (the parts' closed outlines to cut, the drawing to
// engrave, the folds to score) in the colours laser software reads. A DXF
// drawing is always a cutter's.
enum class Purpose { print, laser };

// A laser burns away 0.1 to 0.4 mm; a kerf of half a millimetre is the most the
// outlines take: every hole of the kit (the narrowest, a vane's slot, is 0.8 mm)
// stays open with its outline offset by half of it.
inline constexpr double kMaxKerf = 0.5;  // millimetres

// Which celestial pole the kit is built around. A northern kit projects the
// sky from the south celestial pole, so the north pole is at the pivot; a
// southern kit projects it from the north pole, with the south pole at the
// pivot. The southern kit for latitude -phi is the mirror image of the
// northern kit for +phi drawn with every declination negated.
enum class Hemisphere {
    north,  // latitudes 0 to 90 degrees north
    south,  // latitudes above 0 to 90 degrees south
};

// The language of the texts on the pages. `classic` is the kit's historical
// mixture (English and German month abbreviations, Latin and German sign
// names, German compass letters and caption); every other value puts every
// text of every page in that one language.
enum class Language { classic, en, de, fr, es, it, nl, pt };

// The sheet the pages are laid out for. At the kit's own size the plate
// scale is the same on every sheet: one plate unit is two inches on paper,
// so the parts of any kit fit together. On A4 and US Letter the pages are
// laid out by hand; on every other sheet (and at any other instrument
// diameter) the parts are placed on as many sheets as they need.
enum class Paper {
    a4,       // 210 x 297 mm, 595 x 842 points
    letter,   // US Letter, 8.5 x 11 inches, 612 x 792 points
    a3,       // 297 x 420 mm, 842 x 1191 points
    a2,       // 420 x 594 mm, 1191 x 1684 points
    tabloid,  // US Tabloid (Ledger turned upright), 11 x 17 inches, 792 x 1224 points
    custom,   // a sheet of the user's size, KitOptions::customSheet
};

// How the parts are drawn: `classic` is the kit as it has always been drawn;
// `revised` reads right for a newcomer (upright texts, one obliquity for the
// whole kit, heavier cut lines, pierce marks, sighting vanes) and always
// comes with the guide page.
enum class Layout { classic, revised };

// What the rete is made of: `film` is the star map printed on transparency
// film, as the kit has always drawn it; `cutout` is one openwork piece to
// cut from card (or wood, acrylic, brass): the rings, bridges and a pointer
// on each of the brighter named stars, its material hatched.
enum class ReteStyle { film, cutout };

// The narrowest part of a cut-out rete (a pointer's tip excepted).
inline constexpr double kDefaultMinWidthMm = 2;    // mm: strong enough for card
inline constexpr double kLeastMinWidthMm = 0.5;    // mm: brass, acrylic
inline constexpr double kGreatestMinWidthMm = 10;  // mm: plywood on a large instrument

// Where the kit is for, beyond its latitude: a place of the gazetteer or a
// longitude and time zone typed by hand, filled alike by every front end.
// Empty (the default): no place.
struct KitPlace {
    std::string name;                 // the place's name as the pages print it (Windows-1252); empty: none
    std::optional<double> latitude;   // degrees, north positive, as the place lies (the plate's may be typed apart)
    std::optional<double> longitude;  // degrees, east positive
    std::string zone;  // an IANA time-zone name ("Europe/Berlin") or an offset ("UTC+01:00"); empty: none
    bool operator==(const KitPlace&) const = default;
};

struct KitOptions {
    OutputFormat format = OutputFormat::pdf;
    Hemisphere hemisphere = Hemisphere::north;  // the latitude of the page input is the magnitude
    bool twilight = false;                      // the plate also shows the almucantars of -6, -12 and -18 degrees
    Language language = Language::classic;
    Paper paper = Paper::a4;
    Layout layout = Layout::classic;
    bool guide = false;  // add the guide page (the revised layout always has it)
    // The year the revised calendar ring and the guide's examples are drawn
    // for (kFirstSolarYear to kLastSolarYear); none: the mean of the present
    // decade. The classic layout takes none.
    std::optional<int> year;
    // The place: the revised layout draws it (its caption, clock corrections
    // and the guide's times); the classic layout draws only its latitude.
    KitPlace place;
    // The whole kit as one PDF document (tq_kit.pdf) instead of a file for
    // each page; the pages are the same. PDF only: SVG has no pages.
    bool oneFile = false;
    ReteStyle rete = ReteStyle::film;
    double minWidthMm = kDefaultMinWidthMm;  // mm: the narrowest part of a cut-out rete
    Purpose purpose = Purpose::print;
    bool textOutlines = false;  // a cutter's texts as glyph outlines (the laser SVG; DXF always has them)
    double kerf = 0;            // millimetres, 0 to kMaxKerf: the cut outlines offset by half of it
    PaperSize customSheet{};    // points, whole numbers: the sheet of Paper::custom
    // The diameter of the mater disc on paper, the instrument's size
    // (kMinimumDiameter to kMaximumDiameter); none: the kit's own size,
    // kKitDiameter, laid out by hand on A4 and Letter.
    std::optional<double> diameter;  // millimetres
    // Field by field, exactly: the same options draw the same pages.
    bool operator==(const KitOptions&) const = default;
};

// Whether the pages are a cutter's files: DXF, or SVG for a laser.
inline bool forCutter(const KitOptions& options)
{
    return options.format == OutputFormat::dxf ||
           (options.format == OutputFormat::svg && options.purpose == Purpose::laser);
}

// The mater disc's diameter at the kit's own scale: twice its edge (1.954
// plate units) at 144 points a plate unit, 562.752 points.
inline constexpr double kKitDiameter = 2 * 1.954 * 144 * kMillimetresPerPoint;  // millimetres, about 198.5
inline constexpr double kMinimumDiameter = 100;     // millimetres: below it the texts would crowd the plate
inline constexpr double kMaximumDiameter = 500;     // millimetres
inline constexpr double kMinimumCustomSide = 100;   // millimetres: the shortest side of a sheet of the user's size
inline constexpr double kMaximumCustomSide = 3500;  // millimetres: 9921 points, sizes of four digits in the PDF head

// How much larger than at the kit's own size the parts are drawn on paper:
// 1 without a diameter.
inline double instrumentScale(const KitOptions& options)
{
    return options.diameter ? *options.diameter / kKitDiameter : 1.0;
}

// Whether the parts are placed on sheets by the program (any paper but A4
// and Letter, or any diameter) rather than laid out by hand as the pages
// of A4 and their rearrangement on Letter.
inline bool placedOnSheets(const KitOptions& options)
{
    return options.diameter.has_value() || (options.paper != Paper::a4 && options.paper != Paper::letter);
}

// +1 for the north, -1 for the south: the factor every declination of a
// section is multiplied by before it is drawn (exact, so the northern kit
// keeps its bits).
inline double declinationSign(const KitOptions& options)
{
    return options.hemisphere == Hemisphere::south ? -1.0 : 1.0;
}

// "pdf", "svg" or "dxf": the file name extension, and the word the front ends take.
std::string_view formatName(OutputFormat format);

// The words the front ends take for the other options, and back. Every
// front end offers the same choices, in the order of these lists.
inline constexpr std::array kFormats{OutputFormat::pdf, OutputFormat::svg, OutputFormat::dxf};
inline constexpr std::array kPurposes{Purpose::print, Purpose::laser};
inline constexpr std::array kLanguages{Language::en, Language::de, Language::fr, Language::es,
                                       Language::it, Language::nl, Language::pt};
inline constexpr std::array kPapers{Paper::a4, Paper::letter};  // laid out by hand, and the guide's papers
// The larger named papers, on which the parts are placed by the program (as
// on a sheet of one's own size): the front ends offer them with it.
inline constexpr std::array kSheetPapers{Paper::a3, Paper::a2, Paper::tabloid};
inline constexpr std::array kLayouts{Layout::classic, Layout::revised};
inline constexpr std::array kReteStyles{ReteStyle::film, ReteStyle::cutout};

std::string_view languageCode(Language language);  // "en", "de", ...; "" for the classic mixture
std::optional<Language> languageFromCode(std::string_view code);
std::string_view paperName(Paper paper);                    // "a4", "letter", "a3", "a2", "tabloid"; "custom"
std::optional<Paper> paperFromName(std::string_view name);  // the named papers of kPapers and kSheetPapers

// A paper as the front ends take it: one of kPapers or kSheetPapers by name (any case), or a
// sheet of the user's size, WIDTHxHEIGHT in millimetres ("600x400",
// "420.5 x 297", with x, X or the sign ×), each side from kMinimumCustomSide
// to kMaximumCustomSide, kept to the nearest whole point.
struct PaperChoice {
    Paper paper = Paper::a4;
    PaperSize customSheet{};  // points, for Paper::custom
};
std::optional<PaperChoice> paperFromText(std::string_view text);
// "a4", ..., or "600x400" for a custom sheet (millimetres, to 0.1 mm).
std::string paperText(const KitOptions& options);
// The sheet's name for a message: "A4", "US Letter", "A3", "A2", "US Tabloid", "600 x 400 mm".
std::string paperTitle(const KitOptions& options);

// A length in millimetres as the front ends take it (a diameter, a minimum
// width, a kerf): a decimal number without a sign, with a point or a comma,
// spaces about it allowed: "2", "2.5", "2,5", " 0,2 ". None for anything else.
std::optional<double> millimetresFromText(std::string_view text);

// A diameter as the front ends take it: millimetres (millimetresFromText),
// from kMinimumDiameter to kMaximumDiameter. Empty when it
// is one; else what is wrong, for the user.
std::string diameterProblem(std::string_view text, double* diameter);

std::string_view layoutName(Layout layout);     // "classic", "revised"
std::string_view purposeName(Purpose purpose);  // "print", "laser"
std::optional<Purpose> purposeFromName(std::string_view name);
std::optional<Layout> layoutFromName(std::string_view name);
std::string_view reteStyleName(ReteStyle style);  // "film", "cutout"
std::optional<ReteStyle> reteStyleFromName(std::string_view name);

// Empty when the options' minimum width is one a cut-out rete is drawn
// with; else what is wrong, for the user ("the narrowest part of a cut-out
// rete is from 0.5 to 10 mm").
std::string minWidthProblem(const KitOptions& options);

// The sheet's size in points (1/72 inch), as the page files declare it.
// The sheet's size in points (1/72 inch), as the page files declare it; a
// custom sheet's is the options' (sheetSize).
inline constexpr PaperSize paperSize(Paper paper)
{
    switch (paper) {
        case Paper::letter:
            return kLetterSheet;
        case Paper::a3:
            return kA3Sheet;
        case Paper::a2:
            return kA2Sheet;
        case Paper::tabloid:
            return kTabloidSheet;
        case Paper::a4:
        case Paper::custom:
            break;
    }
    return kA4Sheet;
}
inline PaperSize sheetSize(const KitOptions& options)
{
    return options.paper == Paper::custom ? options.customSheet : paperSize(options.paper);
}

// The language the texts are set in: the revised layout has no classic
// mixture and speaks English unless a language is chosen.
inline Language textLanguage(const KitOptions& options)
{
    return options.language == Language::classic && options.layout == Layout::revised ? Language::en : options.language;
}

// Whether the kit is written as one document of all its pages.
// The one document holds pages of one sheet: a kit placed on sheets of its
// own size (with its guide on A4 or Letter) is written page by page.
inline bool writesOneFile(const KitOptions& options)
{
    return options.oneFile && options.format == OutputFormat::pdf && !placedOnSheets(options);
}

// Whether the kit has the guide page.
inline bool hasGuide(const KitOptions& options) { return options.guide || options.layout == Layout::revised; }

}  // namespace tq
