#include "plates/guide/guide_page.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "drawing/conventions.h"
#include "plates/guide/example_texts.h"
#include "plates/guide/guide_texts.h"
#include "plates/guide/picture_canvas.h"
#include "plates/guide/text_flow.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/rete/cutout_rete.h"
#include "plates/scale_bar.h"
#include "plates/sky.h"
#include "plates/solar_calendar.h"

namespace tq {
namespace {

constexpr double kClassicObliquityDegrees = 23;  // the classic rete's ecliptic (its tropics are for 23 degrees)

// The sheet, in page points.
constexpr double kMargin = 36;            // half an inch on every side: inside what any printer prints
constexpr double kColumnGap = 18;         // between the two text columns
constexpr double kScaleBarBaseline = 44;  // the scale bar's baseline above the sheet's foot
// The text columns end this far above the top of the scale bar's labels (the
// revised bar's, the taller: the same foot in both kits), room for the last
// line's descenders and a clear gap.
constexpr double kBodyAboveScaleBar = 9;  // points

constexpr int kTitleSize = 14;    // points
constexpr int kSubtitleSize = 9;  // points
constexpr int kCaptionSize = 7;   // points
// The revised kit's guide spreads its lines up to this far apart to fill
// its columns rather than leave their feet empty, in steps of kLeadingStep.
constexpr double kMostLeadingFactor = 1.5;
constexpr double kLeadingStep = 0.05;
constexpr double kLeastLeadingFactor = 1.15;  // the closest lines, for the longest texts only
constexpr double kBalanceStep = 2;            // points: how finely the two columns are balanced
constexpr int kHeadingGrowth = 2;             // points a heading is larger than the running text

// The pictures each show a whole sheet of the kit, at 28 % (as large as
// three fit across the sheet) or, where the text needs the room, smaller,
// down to a fifth (the revised kit's: to 15 %, and to 12 % for its longest
// text, the German guide of a cut-out rete on a place's clock on Letter),
// and never larger than their number lets them fit across;
// the running text is set in 9 points or, where that does not fit, in 8 or
// 7. The revised kit's longer guide keeps its text at 9 points with smaller
// pictures before it sets the text smaller; the first setting that fits is
// taken. Its last settings, for the longest texts on the shorter Letter
// sheet (a place's clock with the twilight lines), take the pictures down
// to a tenth, then set the lines closer, so that the columns end above the
// scale bar.
struct GuideSetting {
    double pictureScale;
    int bodySize;                           // points
    bool classicGuide;                      // tried for the classic kit's guide too
    double leadingFactor = kLeadingFactor;  // the closest the lines may stand, as a multiple of bodySize
};
constexpr std::array<GuideSetting, 12> kSettings{{{0.28, 9, true},
                                                  {0.25, 9, false},
                                                  {0.2, 9, false},
                                                  {0.28, 8, true},
                                                  {0.25, 8, true},
                                                  {0.2, 8, true},
                                                  {0.15, 8, false},
                                                  {0.2, 7, true},
                                                  {0.15, 7, false},
                                                  {0.12, 7, false},
                                                  {0.1, 7, false},
                                                  {0.1, 7, false, kLeastLeadingFactor}}};
constexpr double kFrameWidth = 0.3;        // points: the outline of a pictured sheet
constexpr double kDiagramLineWidth = 0.6;  // points: the parts in the drawing of how they are joined
constexpr double kPictureGap = 12;         // points between the subtitle and the pictures, and below the captions
constexpr double kPictureSpacing = 6;      // points: the least room between two pictures
constexpr double kFrameInset = 5;          // points between a framed paragraph and its frame

// How the parts are joined, seen from the side: from the front (top) to the
// back, the rule, the rete, the mater (a card) and the alidade, with the
// fastener through their pivots, each named on its right.
void setStack(Flow& flow, std::vector<GuideLayout::Line>& lines, const GuideTexts& texts, int size)
{
    constexpr double kRow = 10;          // points between two layers
    constexpr double kTopRoom = 6;       // points above the fastener's head
    constexpr double kIndent = 12;       // points from the column's edge to the parts
    constexpr double kPartLength = 110;  // points: a part's side view
    constexpr double kCardHalfThickness = 1.5;
    constexpr double kHeadHalfWidth = 6;  // points: the fastener's head
    constexpr double kLeg = 6;            // points: a leg bent out under the alidade
    constexpr double kLabelGap = 8;       // points between a part and its name
    constexpr double kRows = 5;           // the fastener's head and the four parts
    const Vec3 corner = flow.reserve(kTopRoom + kRows * kRow + kLeg);
    const double left = corner.x + kIndent, right = left + kPartLength, pivot = (left + right) / 2;
    const double head = corner.y - kTopRoom;
    const auto rowY = [&](int row) { return head - kRow * row; };
    const auto label = [&](int row, std::string_view text) {
        flow.texts().push_back({size, {right + kLabelGap, rowY(row) - 0.35 * size, 0}, std::string(text)});
    };
    lines.push_back({{pivot - kHeadHalfWidth, head, 0}, {pivot + kHeadHalfWidth, head, 0}});
    label(0, texts.stackLabels[0]);
    for (int part = 1; part < kRows; ++part) {
        const double y = rowY(part);
        if (part == 3) {  // the mater: card, drawn with its thickness
            lines.push_back({{left, y + kCardHalfThickness, 0}, {right, y + kCardHalfThickness, 0}});
            lines.push_back({{left, y - kCardHalfThickness, 0}, {right, y - kCardHalfThickness, 0}});
        } else {
            lines.push_back({{left, y, 0}, {right, y, 0}});
        }
        label(part, texts.stackLabels[static_cast<std::size_t>(part)]);
    }
    const double foot = rowY(kRows - 1) - kLeg / 2;
    lines.push_back({{pivot, head, 0}, {pivot, foot, 0}});
    lines.push_back({{pivot, foot, 0}, {pivot - kLeg, foot - kLeg / 2, 0}});
    lines.push_back({{pivot, foot, 0}, {pivot + kLeg, foot - kLeg / 2, 0}});
}

// What the running text says besides its texts: which kit it guides.
struct GuideContent {
    bool revised;   // the revised kit: vanes, hanging ring, a 24-hour rim
    bool twilight;  // the plate has the twilight lines
};

GuideContent guideContent(const KitOptions& options)
{
    return {options.layout == Layout::revised, options.layout == Layout::revised && options.twilight};
}

// The revised kit's running text: its parts, sighting (with the warning
// about the sun set apart in a frame), printing, assembling, using, and the
// examples.
void setRevisedBody(Flow& body, std::vector<GuideLayout::Line>& lines, const GuideTexts& texts,
                    const WorkedExamples& examples, int bodySize, const std::string& latitude, double columnWidth,
                    bool twilight)
{
    const double paragraphGap = 0.3 * kLeadingFactor * bodySize;
    const int headingSize = bodySize + kHeadingGrowth;
    body.heading(texts.partsHeading, headingSize, bodySize);
    for (const std::string_view text : texts.partsTexts) body.paragraph(text, bodySize, true, paragraphGap);
    body.heading(texts.sightHeading, headingSize, bodySize);
    body.paragraph(texts.sightText, bodySize, true, paragraphGap);
    body.framed(lines, texts.sunSafetyHeading, texts.sunSafetyText, headingSize, bodySize, kFrameInset, paragraphGap);
    body.heading(texts.printHeading, headingSize, bodySize);
    body.paragraph(texts.printText, bodySize, true, paragraphGap);
    body.heading(texts.buildHeading, headingSize, bodySize);
    body.paragraph(texts.revisedBuildText, bodySize, true, paragraphGap);
    setStack(body, lines, texts, bodySize - kTableShrink);
    body.heading(texts.useHeading, headingSize, bodySize);
    // The rim shows sun time; a kit for a place tells how to bring it to the
    // watch with its correction ring and clock formula.
    const std::string_view watch = examples.clock ? texts.clockTimeText : texts.sunTimeText;
    for (const std::string_view text :
         {texts.useTexts[1], texts.revisedTimeText, watch, texts.setReteText, texts.sunriseText, texts.useTexts[4]})
        body.paragraph(text, bodySize, true, paragraphGap);
    if (twilight) body.paragraph(texts.twilightText, bodySize, true, paragraphGap);
    body.heading(fillIn(texts.examplesHeading, {{"lat", latitude}}), headingSize, bodySize);
    setExamples(body, texts, examples, bodySize, texts.decimalSeparator, columnWidth);
}

// The running text: printing, assembling, using, and the examples.
void setBody(Flow& body, std::vector<GuideLayout::Line>& lines, const GuideTexts& texts, const WorkedExamples& examples,
             int bodySize, const std::string& latitude, double columnWidth, GuideContent content)
{
    if (content.revised) {
        setRevisedBody(body, lines, texts, examples, bodySize, latitude, columnWidth, content.twilight);
        return;
    }
    const double paragraphGap = 0.3 * kLeadingFactor * bodySize;
    const int headingSize = bodySize + kHeadingGrowth;
    body.heading(texts.printHeading, headingSize, bodySize);
    body.paragraph(texts.printText, bodySize, true, paragraphGap);
    body.heading(texts.buildHeading, headingSize, bodySize);
    body.paragraph(texts.buildText, bodySize, true, paragraphGap);
    setStack(body, lines, texts, bodySize - kTableShrink);
    body.heading(texts.useHeading, headingSize, bodySize);
    for (const std::string_view text : texts.useTexts) body.paragraph(text, bodySize, true, paragraphGap);
    body.heading(fillIn(texts.examplesHeading, {{"lat", latitude}}), headingSize, bodySize);
    setExamples(body, texts, examples, bodySize, texts.decimalSeparator, columnWidth);
}

// The latitude as the plate's caption writes it ("51,1° N", no letter on
// the equator), with the guide's letters and decimal separator.
std::string guideLatitude(const PageInput& input, const GuideTexts& texts)
{
    KitTexts letters;
    letters.northSuffix = texts.north;
    letters.southSuffix = texts.south;
    letters.decimalSeparator = texts.decimalSeparator;
    return latitudeValue(input.latitudeOverPi, letters, input.options.hemisphere);
}

}  // namespace

double guideObliquity(const KitOptions& options)
{
    return options.layout == Layout::revised ? kRevisedObliquityDegrees : kClassicObliquityDegrees;
}

namespace {

// The stars a cut-out rete has pointers for: the star example must be one
// of them, or the reader finds no such star to set. None for a film rete,
// which shows every star.
std::optional<StarNames> pointedStars(const PageInput& input)
{
    if (input.options.rete != ReteStyle::cutout) return std::nullopt;
    PageInput quiet = input;
    quiet.catalogueReport = nullptr;  // the rete page tells what it read
    StarNames names;
    for (const ReteCutoutPointer& pointer : reteCutout(quiet).pointers) names.push_back(pointer.name);
    return names;
}

// The place the examples of a real year are for: its own latitude where
// the plate is drawn for it (rounded to the plate's tenth of a degree; a
// latitude typed beside a town draws another plate, and the times are then
// the plate's), its longitude and zone for its clock.
ExamplePlace examplePlace(const PageInput& input, double plateLatitude)
{
    constexpr double kPlateRounding = 0.05 + 1e-9;  // degrees: half the plate's tenth, and the rounding of a double
    const KitPlace& place = input.options.place;
    ExamplePlace where{place.name, std::nullopt, place.longitude, input.zone};
    if (place.latitude && std::abs(*place.latitude - plateLatitude) <= kPlateRounding) where.latitude = place.latitude;
    return where;
}

// The examples with the star example among `pointed` (when given).
WorkedExamples guideExamples(const PageInput& input, const StarNames* pointed)
{
    const double latitude = input.latitudeOverPi * 180 * declinationSign(input.options);
    if (input.options.layout == Layout::revised)
        return almanacExamples(latitude, exampleYear(input.options.year), guideObliquity(input.options), pointed,
                               examplePlace(input, latitude));
    return workedExamples(latitude, guideObliquity(input.options), pointed);
}

}  // namespace

// A cut-out rete's example names a star it points at; where none of those
// gives one (no stars, or none of the guide's), it is the film rete's.
WorkedExamples guideExamples(const PageInput& input)
{
    if (const std::optional<StarNames> pointed = pointedStars(input)) {
        WorkedExamples examples = guideExamples(input, &*pointed);
        if (examples.starTime) return examples;
    }
    return guideExamples(input, nullptr);
}

GuideLayout layOutGuide(const PageInput& input, std::span<const PicturedPage> pages)
{
    const PaperSize sheet = paperSize(input.options.paper);
    const GuideTexts texts = guideTexts(textLanguage(input.options), input.options.rete, forCutter(input.options));
    const WorkedExamples examples = guideExamples(input);
    const std::string latitude = guideLatitude(input, texts);
    const GuideContent content = guideContent(input.options);
    const double width = sheet.width - 2 * kMargin;
    const double columnWidth = (width - kColumnGap) / 2;
    const double bodyBottom = scaleBarBox({kMargin, kScaleBarBaseline, 0}, kPrintScaleBar).top + kBodyAboveScaleBar;

    // The page set in one setting with one line distance; `fits` tells
    // whether the running text found room.
    const auto attempt = [&](const GuideSetting& setting, double leadingFactor) {
        GuideLayout layout;
        layout.bodySize = setting.bodySize;
        // Title and latitude, across the sheet.
        Flow head(layout.texts, {kMargin, kMargin}, width, sheet.height - kMargin, 0);
        head.paragraph(texts.title, kTitleSize, false, 0);
        head.paragraph(fillIn(texts.forLatitude, {{"lat", latitude}}), kSubtitleSize, false, 0);

        // The sheets side by side, each centred in its share of the width.
        const double slice = width / static_cast<double>(std::max<std::size_t>(pages.size(), 1));
        const double scale = std::min(setting.pictureScale, (slice - kPictureSpacing) / sheet.width);
        const double frameWidth = sheet.width * scale;
        const double frameHeight = sheet.height * scale;
        const double frameTop = head.cursor() - kPictureGap;
        double captionsBottom = frameTop - frameHeight;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const double centre = kMargin + slice * (static_cast<double>(i) + 0.5);
            layout.frames.push_back({centre - frameWidth / 2, frameTop - frameHeight, frameWidth, frameHeight, scale});
            Flow caption(layout.texts, {centre - slice / 2 + kColumnGap / 4, 0}, slice - kColumnGap / 2,
                         frameTop - frameHeight - kCaptionSize / 2.0, 0);
            caption.paragraph(texts.pictureCaptions[static_cast<std::size_t>(pages[i])], kCaptionSize, false, 0);
            captionsBottom = std::min(captionsBottom, caption.cursor());
        }

        // Two columns of running text below, balanced: the first column
        // ends as high as it can with everything still fitting.
        const double bodyTop = captionsBottom - kPictureGap;
        std::vector<SetText> measured;
        std::vector<GuideLayout::Line> measuredLines;
        Flow oneColumn(measured, {0, 0}, columnWidth, bodyTop, -kUnbounded, leadingFactor);
        setBody(oneColumn, measuredLines, texts, examples, setting.bodySize, latitude, columnWidth, content);
        const double textHeight = bodyTop - oneColumn.cursor();
        const std::size_t headTexts = layout.texts.size();
        const std::size_t headLines = layout.lines.size();
        for (double bottom = std::max(bodyBottom, bodyTop - textHeight / 2); bottom >= bodyBottom;
             bottom -= kBalanceStep) {
            layout.texts.resize(headTexts);
            layout.lines.resize(headLines);
            Flow body(layout.texts, {kMargin, kMargin + columnWidth + kColumnGap}, columnWidth, bodyTop, bottom,
                      leadingFactor);
            setBody(body, layout.lines, texts, examples, setting.bodySize, latitude, columnWidth, content);
            if (!body.overflowed()) {
                layout.fits = true;
                return layout;
            }
        }
        return layout;
    };

    for (const GuideSetting& setting : kSettings) {
        if (!content.revised && !setting.classicGuide) continue;
        const GuideLayout layout = attempt(setting, setting.leadingFactor);
        if (layout.fits && content.revised) {
            // The lines as far apart as the columns allow.
            for (int step = static_cast<int>(std::lround((kMostLeadingFactor - setting.leadingFactor) / kLeadingStep));
                 step > 0; --step) {
                GuideLayout spread = attempt(setting, setting.leadingFactor + step * kLeadingStep);
                if (spread.fits) return spread;
            }
        }
        if (layout.fits || &setting == &kSettings.back()) return layout;
    }
    return {};
}

void drawGuide(Canvas& page, const PageInput& input, std::span<const GuidePicture> pictures)
{
    // The guide reads the same in both hemispheres: it is drawn beneath the
    // southern kit's mirror (its pictures mirror themselves).
    Canvas& surface = unmirroredSurface(page, input);
    std::vector<PicturedPage> pages;
    for (const GuidePicture& picture : pictures) pages.push_back(picture.page);
    const GuideLayout layout = layOutGuide(input, pages);

    // The pictures: the kit's own pages, without the stars (too small to
    // show them) and without telling the catalogue report.
    PageInput pictured = input;
    pictured.catalogue.reset();
    pictured.catalogueReport = nullptr;
    pictured.unmirrored = nullptr;  // each picture is drawn on its own canvas
    const PaperSize sheet = paperSize(input.options.paper);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const GuideLayout::Frame& f = layout.frames[i];
        const Vec3 a{f.left, f.bottom, 0}, b{f.left + f.width, f.bottom, 0};
        const Vec3 c{f.left + f.width, f.bottom + f.height, 0}, d{f.left, f.bottom + f.height, 0};
        pdfLine(surface, black, kFrameWidth, a, b);
        pdfLine(surface, black, kFrameWidth, b, c);
        pdfLine(surface, black, kFrameWidth, c, d);
        pdfLine(surface, black, kFrameWidth, d, a);
        PictureCanvas picture(surface, a, f.scale, sheet);
        pictures[i].draw(picture, pictured);
        picture.flush();
    }

    for (const GuideLayout::Line& line : layout.lines) pdfLine(surface, black, kDiagramLineWidth, line.from, line.to);
    for (const SetText& text : layout.texts) pdfText(surface, black, text.size, text.at, 0, text.text);
    drawScaleBar(surface, {kMargin, kScaleBarBaseline, 0},
                 input.options.layout == Layout::revised ? kPrintScaleBar : kHairlineScaleBar);
    drawFooter(surface, input.footerText);
}

}  // namespace tq
