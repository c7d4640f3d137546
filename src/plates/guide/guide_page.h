// The guide page: the parts of the kit in small pictures, how to print, cut
// out and assemble them, how to use the astrolabe, and worked examples for
// the kit's own latitude, in the kit's language, on one sheet of the kit's
// paper.
//
// The page is set, not drawn from a template: every text is wrapped into
// its column by the advance widths of Helvetica and justified by placing
// its words, so that any language fits the same frame. The text is set the
// same way for both hemispheres (a guide is read, not mirrored); the
// pictures of a southern kit are its mirrored pages.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "plates/guide/pictured_page.h"
#include "plates/guide/worked_examples.h"
#include "plates/kit_options.h"
#include "plates/page_input.h"

namespace tq {

struct GuidePicture {
    PicturedPage page;
    // Draws the page onto a surface as the kit draws it (for its hemisphere
    // and paper), in the page's own points.
    std::function<void(Canvas& surface, const PageInput& input)> draw;
};

// The obliquity of the ecliptic the kit's rete is drawn for, in degrees:
// the sun of the worked examples runs on that ecliptic.
double guideObliquity(const KitOptions& options);

// The examples the guide gives for this input's latitude and hemisphere.
WorkedExamples guideExamples(const PageInput& input);

// Draws the whole guide (pictures, texts, scale bar) onto `page`. `page` is
// the surface the kit draws for the hemisphere: for a southern kit a
// mirrored canvas; everything of the guide is drawn on the input's surface
// beneath it.
void drawGuide(Canvas& page, const PageInput& input, std::span<const GuidePicture> pictures);

// A piece of text set on the page.
struct SetText {
    int size;
    Vec3 at;  // the start of the baseline, page points
    std::string text;
};

// The guide's layout: every text where it is set, the pictures' frames, and
// whether the text fitted its columns.
struct GuideLayout {
    std::vector<SetText> texts;
    struct Frame {
        double left, bottom, width, height;  // page points
        double scale;                        // picture points per page point of the pictured sheet
    };
    std::vector<Frame> frames;  // one per pictured page, in order
    struct Line {
        Vec3 from, to;  // page points
    };
    std::vector<Line> lines;  // the drawing of how the parts are joined
    int bodySize = 0;         // points, the size the running text was set in
    bool fits = false;
};

GuideLayout layOutGuide(const PageInput& input, std::span<const PicturedPage> pages);

}  // namespace tq
