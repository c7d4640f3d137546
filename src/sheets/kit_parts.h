// The kit's parts, one row each: the mater back, the rete, the mater front
// and the four rule strips.
//
// A part is drawn by sections of an A4 page (the page as it has always been
// laid out, the pivot at the middle of the sheet), each whole or the part of
// its drawing within a region. Which page and which sections depends on the
// kit's layout and rete style: a row lists a drawing for each, and the first
// that matches the kit is taken. Every sheet of every paper is computed from
// these rows: the A4 pages are the pages the rows name, the US Letter sheets
// gather the parts each row sends there (moved, never rescaled), and the
// placed sheets scale and place every part where it fits. A part's cut
// outline is drawn by its sections (Canvas::cutOutline), so it follows the
// part to every sheet.
//
// A new layout or rete style is a drawing in the rows of the parts it
// changes; a new part (a second plate) is a row.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/shifted_canvas.h"
#include "plates/kit_options.h"
#include "plates/page_input.h"

namespace tq {

// What a page or a part depends on besides the kit options and the footer.
enum PageReads : unsigned {
    readsNothingElse = 0,
    readsLatitude = 1u << 0,   // drawn for the observer's latitude
    readsCatalogue = 1u << 1,  // draws the stars of a catalogue
};

// One section of an A4 page that a part is drawn from: all of it, or what
// it draws within `region` (A4 page points, after the southern kit's mirror).
struct PartPiece {
    std::size_t section;  // the index of the section in the page's list
    PageRegion region = kWholePage;
};

// A part as the kits of one layout and rete style draw it.
struct PartDrawing {
    std::optional<Layout> layout;        // the layout it is for; none: every layout
    std::optional<ReteStyle> rete;       // the rete style it is for; none: every style
    std::span<const Section> (*page)();  // the A4 page that carries it, as its list of sections
    std::span<const PartPiece> pieces;   // its sections of that page, in drawing order
};

struct KitPartRow {
    std::string_view name;                  // "mater back", "rete", "front rule (lower)", ...
    std::string_view a4Page;                // the stem of the A4 page it stands on
    std::string_view letterPage;            // the stem of the US Letter sheet it stands on
    Vec3 letterOffset;                      // points added to its A4 drawing on that sheet
    unsigned reads;                         // PageReads
    std::span<const PartDrawing> drawings;  // the first that matches a kit draws the part
};

// Every part, in the order the sheets place them: the mater back, the rete,
// the mater front, the front's rule strips (lower, upper), the back's.
std::span<const KitPartRow> kitPartRows();

// A part of one kit: its row and the drawing of the kit's layout and rete style.
struct KitPart {
    const KitPartRow* row;
    PartDrawing drawing;
    std::string_view name() const { return row->name; }
};

// The parts of a kit with these options, in the order of kitPartRows.
std::vector<KitPart> kitParts(const KitOptions& options);

// The sections of the A4 page `stem` for these options: the page of the
// first part that stands on it; empty when no part does.
std::span<const Section> a4PageSections(std::string_view stem, const KitOptions& options);

// Draws sections on `surface`, in page points, mirrored for the southern kit,
// as every surface of the kit shows them; the sections find `surface` itself
// as the input's unmirrored surface.
void drawForHemisphere(Canvas& surface, std::span<const Section> sections, const PageInput& input);

}  // namespace tq
