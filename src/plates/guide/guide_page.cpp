#include "plates/guide/guide_page.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "plates/guide/guide_texts.h"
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
constexpr double kBodyBottom = 66;        // the text columns end above the scale bar and its labels

constexpr int kTitleSize = 14;           // points
constexpr int kSubtitleSize = 9;         // points
constexpr int kCaptionSize = 7;          // points
constexpr double kLeadingFactor = 1.25;  // line distance as a multiple of the text size
// The revised kit's guide spreads its lines up to this far apart to fill
// its columns rather than leave their feet empty, in steps of kLeadingStep.
constexpr double kMostLeadingFactor = 1.5;
constexpr double kLeadingStep = 0.05;
constexpr double kBalanceStep = 2;     // points: how finely the two columns are balanced
constexpr double kUnbounded = 1e9;     // points: a column without end, to measure the text
constexpr int kHeadingGrowth = 2;      // points a heading is larger than the running text
constexpr int kTableShrink = 1;        // points the table is smaller than the running text
constexpr double kTableColumnGap = 6;  // points between two table columns

// The pictures each show a whole sheet of the kit, at 28 % (as large as
// three fit across the sheet) or, where the text needs the room, smaller,
// down to a fifth (the revised kit's: to 15 %, and to 12 % for its longest
// text, the German guide of a cut-out rete on a place's clock on Letter),
// and never larger than their number lets them fit across;
// the running text is set in 9 points or, where that does not fit, in 8 or
// 7. The revised kit's longer guide keeps its text at 9 points with smaller
// pictures before it sets the text smaller; the first setting that fits is
// taken.
struct GuideSetting {
    double pictureScale;
    int bodySize;       // points
    bool classicGuide;  // tried for the classic kit's guide too
};
constexpr std::array<GuideSetting, 10> kSettings{{{0.28, 9, true},
                                                  {0.25, 9, false},
                                                  {0.2, 9, false},
                                                  {0.28, 8, true},
                                                  {0.25, 8, true},
                                                  {0.2, 8, true},
                                                  {0.15, 8, false},
                                                  {0.2, 7, true},
                                                  {0.15, 7, false},
                                                  {0.12, 7, false}}};
constexpr double kPictureLineWidth = 0.1;  // points: the thinnest line a picture draws
constexpr double kFrameWidth = 0.3;        // points: the outline of a pictured sheet
constexpr double kDiagramLineWidth = 0.6;  // points: the parts in the drawing of how they are joined
constexpr double kPictureGap = 12;         // points between the subtitle and the pictures, and below the captions
constexpr double kPictureSpacing = 6;      // points: the least room between two pictures
constexpr double kFrameInset = 5;          // points between a framed paragraph and its frame

constexpr std::string_view kDash = "\x96";   // Windows-1252 en dash: no value
constexpr char kUnbreakableSpaceMark = '~';  // in the text tables: a space where no line breaks
constexpr char kNoBreakSpace = '\xA0';       // Windows-1252: set as wide as a space

// A canvas that draws a whole sheet at a small scale into a frame of the
// page: lines are clipped to the pictured sheet and scaled; texts, which
// would be smaller than a point, are left out.
//
// A sheet has thousands of short segments that, scaled down, are shorter
// than the pen is wide. Segments that continue one another (the end of one
// is the start of the next, or the other way round, with the same pen) are
// joined into one as long as no joined point is further than a hair from
// the joining segment, so a picture costs a fraction of its sheet's bytes.
class PictureCanvas final : public Canvas {
public:
    PictureCanvas(Canvas& page, Vec3 origin, double scale, PaperSize sheet)
        : page_(page), origin_(origin), scale_(scale), sheet_(sheet)
    {
    }

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override
    {
        // Liang-Barsky: the part of the segment inside the sheet, if any.
        double t0 = 0, t1 = 1;
        const double dx = to.x - from.x, dy = to.y - from.y;
        const std::array<std::pair<double, double>, 4> edges{
            {{-dx, from.x}, {dx, sheet_.width - from.x}, {-dy, from.y}, {dy, sheet_.height - from.y}}};
        for (const auto& [p, q] : edges) {
            if (p == 0) {
                if (q < 0) return;
            } else if (p < 0) {
                t0 = std::max(t0, q / p);
            } else {
                t1 = std::min(t1, q / p);
            }
        }
        if (!(t0 <= t1)) return;
        const Vec3 a = mapped({from.x + t0 * dx, from.y + t0 * dy, 0});
        const Vec3 b = mapped({from.x + t1 * dx, from.y + t1 * dy, 0});
        const double pen = std::max(width * scale_, kPictureLineWidth);
        if (!chain_.empty() && sameVec(colour, colour_) && pen == width_ && chain_.size() < kMaxJoined) {
            if (sameVec(a, chain_.back()) && straightEnough(chain_.front(), b)) {
                chain_.push_back(b);
                return;
            }
            if (sameVec(b, chain_.front()) && straightEnough(a, chain_.back())) {
                chain_.insert(chain_.begin(), a);
                return;
            }
        }
        flush();
        colour_ = colour;
        width_ = pen;
        chain_ = {a, b};
    }

    void text(Vec3, int, Vec3, double, std::string_view) override {}

    // Draws the segment still being joined.
    void flush()
    {
        if (!chain_.empty()) page_.line(colour_, width_, chain_.front(), chain_.back());
        chain_.clear();
    }

private:
    static constexpr double kTolerance = 0.05;  // points on the page: how far a joined point may lie off
    static constexpr std::size_t kMaxJoined = 64;

    static bool sameVec(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    // Whether every point of the chain lies within the tolerance of the segment from a to b.
    bool straightEnough(Vec3 a, Vec3 b) const
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        for (const Vec3& p : chain_) {
            double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
            if (ex * ex + ey * ey > kTolerance * kTolerance) return false;
        }
        return true;
    }

    Vec3 mapped(Vec3 p) const { return {origin_.x + scale_ * p.x, origin_.y + scale_ * p.y, 0}; }

    Canvas& page_;
    Vec3 origin_;
    double scale_;
    PaperSize sheet_;
    std::vector<Vec3> chain_;  // the points of the segment being joined, in drawing order
    Vec3 colour_{};
    double width_ = 0;
};

// `pattern` with every "{name}" replaced by its value.
std::string fillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        bool replaced = false;
        if (pattern[i] == '{') {
            for (const auto& [name, value] : values) {
                if (pattern.substr(i + 1, name.size()) == name && pattern.substr(i + 1 + name.size(), 1) == "}") {
                    out += value;
                    i += name.size() + 2;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += pattern[i++];
    }
    return out;
}

// A number with `decimals` decimals and the language's decimal separator.
std::string decimalText(double value, int decimals, char separator)
{
    std::string text(formatFixed(value, 1, decimals).view());
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string clockText(int minutes) { return fmt::format("{:02d}:{:02d}", minutes / 60, minutes % 60); }

// A time of the zone's day, minutes that may lie beyond one day.
std::string dayClockText(int minutes)
{
    return clockText(((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay);
}

// Whole minutes with their sign, the minus an en dash: "+6", "\x962".
std::string signedMinutesText(double minutes)
{
    const int rounded = roundedMinutes(minutes);
    return (rounded < 0 ? std::string(kDash) : std::string("+")) + std::to_string(std::abs(rounded));
}

// An offset from UTC: "UTC+2", "UTC+5:30", "UTC\x963"; "UTC" for none.
std::string utcText(int offsetMinutes)
{
    if (offsetMinutes == 0) return "UTC";
    const int magnitude = std::abs(offsetMinutes);
    std::string text =
        "UTC" + (offsetMinutes < 0 ? std::string(kDash) : std::string("+")) + std::to_string(magnitude / 60);
    if (magnitude % 60 != 0) text += fmt::format(":{:02d}", magnitude % 60);
    return text;
}

// A longitude with the language's letter: "13.4° E", "3.7° W".
std::string longitudeText(const GuideTexts& texts, double longitude)
{
    return decimalText(std::abs(longitude), 1, texts.decimalSeparator) + "\xB0~" +
           std::string(texts.longitudeLetters[longitude < 0 ? 1 : 0]);
}

std::string clockStateText(const GuideTexts& texts, const ClockState& state)
{
    return std::string(state.summerTime ? texts.summerTime : texts.standardTime) + " (" + utcText(state.offsetMinutes) +
           ")";
}

std::string degreesText(int degrees) { return fmt::format("{}\xB0", degrees); }

std::string durationText(const GuideTexts& texts, int minutes)
{
    return fillIn(texts.duration, {{"h", std::to_string(minutes / 60)}, {"m", std::to_string(minutes % 60)}});
}

std::string_view seasonDateText(const GuideTexts& texts, Season season)
{
    return texts.seasonDates[static_cast<std::size_t>(season)];
}

// The date of a row: the classic calendar's, or the day of a real year's
// equinox or solstice.
std::string dayDateText(const GuideTexts& texts, const WorkedExamples& examples, const SunDay& day)
{
    if (examples.year == 0) return std::string(seasonDateText(texts, day.season));
    return fillIn(texts.seasonDayDates[static_cast<std::size_t>(day.season)], {{"d", std::to_string(day.date.day)}});
}

// The night of the star example: the classic calendar's date, or the
// evening's and the morning's days of a real year ("21/22 December").
std::string nightDateText(const GuideTexts& texts, const WorkedExamples& examples, const StarTime& star)
{
    if (examples.year == 0) return std::string(seasonDateText(texts, star.season));
    const std::string days = fillIn(
        texts.nightDays, {{"a", std::to_string(star.nightStart.day)}, {"b", std::to_string(star.nightStart.day + 1)}});
    return fillIn(texts.seasonDayDates[static_cast<std::size_t>(star.season)], {{"d", days}});
}

// Sets text into columns: lines wrapped greedily at spaces by the
// Helvetica advance widths, justified by spreading the words, and carried
// on into the next column when one is full.
class Flow {
public:
    Flow(std::vector<SetText>& out, std::array<double, 2> lefts, double width, double top, double bottom,
         double leadingFactor = kLeadingFactor)
        : out_(out),
          lefts_(lefts),
          width_(width),
          top_(top),
          bottom_(bottom),
          cursor_(top),
          leadingFactor_(leadingFactor)
    {
    }

    bool overflowed() const { return overflowed_; }
    double cursor() const { return cursor_; }

    void heading(std::string_view text, int size, int bodySize)
    {
        if (cursor_ != top_) cursor_ -= 0.5 * leading(bodySize);
        // A heading is kept with the first two lines of what it heads.
        ensureRoom(leading(size) + 2 * leading(bodySize));
        paragraph(text, size, false, 0);
    }

    // The words of `text`, justified unless `justify` is false; the last
    // line of a paragraph is never stretched.
    void paragraph(std::string_view text, int size, bool justify, double spaceAfter)
    {
        std::vector<std::string> words;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            if (end > start) {
                std::string word(text.substr(start, end - start));
                std::replace(word.begin(), word.end(), kUnbreakableSpaceMark, kNoBreakSpace);
                words.push_back(std::move(word));
            }
            start = end + 1;
        }
        const double space = textWidth(" ", size);
        std::size_t first = 0;
        while (first < words.size()) {
            std::size_t last = first + 1;
            double used = textWidth(words[first], size);
            while (last < words.size() && used + space + textWidth(words[last], size) <= width_) {
                used += space + textWidth(words[last], size);
                ++last;
            }
            const bool lastLine = last == words.size();
            double gap = space;
            if (justify && !lastLine && last - first > 1) {
                double wordsWidth = 0;
                for (std::size_t i = first; i < last; ++i) wordsWidth += textWidth(words[i], size);
                gap = (width_ - wordsWidth) / static_cast<double>(last - first - 1);
            }
            const double baseline = newLine(size);
            double x = lefts_[column_];
            for (std::size_t i = first; i < last; ++i) {
                out_.push_back({size, {x, baseline, 0}, std::string(words[i])});
                x += textWidth(words[i], size) + gap;
            }
            first = last;
        }
        cursor_ -= spaceAfter;
    }

    // One row of a table: each cell at its column's offset from the left edge.
    void row(int size, std::span<const std::pair<double, std::string>> cells)
    {
        const double baseline = newLine(size);
        for (const auto& [offset, text] : cells)
            if (!text.empty()) out_.push_back({size, {lefts_[column_] + offset, baseline, 0}, text});
    }

    void skip(double height) { cursor_ -= height; }

    // A heading and its paragraph set apart in a frame, inset by `inset`
    // points on every side; the frame's four sides go into `lines`. The frame
    // is never split between the columns.
    void framed(std::vector<GuideLayout::Line>& lines, std::string_view heading, std::string_view text, int headingSize,
                int size, double inset, double spaceAfter)
    {
        const double innerWidth = width_ - 2 * inset;
        std::vector<SetText> measured;
        Flow measure(measured, {0, 0}, innerWidth, 0, -kUnbounded, leadingFactor_);
        measure.paragraph(heading, headingSize, false, 0);
        measure.paragraph(text, size, true, 0);
        const double height = -measure.cursor() + 2 * inset;
        ensureRoom(height);
        const double left = lefts_[column_], right = left + width_;
        const double top = cursor_, bottom = cursor_ - height;
        Flow inside(out_, {left + inset, left + inset}, innerWidth, top - inset, -kUnbounded, leadingFactor_);
        inside.paragraph(heading, headingSize, false, 0);
        inside.paragraph(text, size, true, 0);
        lines.push_back({{left, top, 0}, {right, top, 0}});
        lines.push_back({{right, top, 0}, {right, bottom, 0}});
        lines.push_back({{right, bottom, 0}, {left, bottom, 0}});
        lines.push_back({{left, bottom, 0}, {left, top, 0}});
        cursor_ = bottom - spaceAfter;
    }

    // Room for a drawing `height` tall: returns the top left corner of the room.
    Vec3 reserve(double height)
    {
        ensureRoom(height);
        const Vec3 corner{lefts_[column_], cursor_, 0};
        cursor_ -= height;
        return corner;
    }

    std::vector<SetText>& texts() { return out_; }

private:
    double leading(int size) const { return leadingFactor_ * size; }

    void ensureRoom(double height)
    {
        if (cursor_ - height >= bottom_) return;
        if (column_ + 1 < lefts_.size()) {
            ++column_;
            cursor_ = top_;
        } else {
            overflowed_ = true;
        }
    }

    // The baseline of the next line of `size`, in a column with room for it.
    double newLine(int size)
    {
        ensureRoom(leading(size));
        const double baseline = cursor_ - size;
        cursor_ -= leading(size);
        return baseline;
    }

    std::vector<SetText>& out_;
    std::array<double, 2> lefts_;
    double width_;
    double top_;
    double bottom_;
    double cursor_;
    double leadingFactor_;
    std::size_t column_ = 0;
    bool overflowed_ = false;
};

// The note under the table of a kit on a place's clock: which time each
// date's times are in, the dates of one time together.
std::string clockNote(const GuideTexts& texts, const WorkedExamples& examples)
{
    const ClockConversion& clock = *examples.clock;
    std::vector<std::pair<std::string, std::string>> groups;  // a time, its dates
    for (std::size_t i = 0; i < examples.days.size(); ++i) {
        const std::string state = clockStateText(texts, clock.days[i]);
        const std::string date = dayDateText(texts, examples, examples.days[i]);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == state; });
        if (group == groups.end())
            groups.emplace_back(state, date);
        else
            group->second += ", " + date;
    }
    std::string states;
    for (const auto& [state, dates] : groups) {
        if (!states.empty()) states += texts.statesSeparator;
        states += state + " " + dates;
    }
    return fillIn(
        texts.clockNote,
        {{"year", std::to_string(examples.year)}, {"lon", longitudeText(texts, clock.longitude)}, {"states", states}});
}

// The three corrections, and apparent noon of the first date brought to the clock.
void setConversion(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize)
{
    const double paragraphGap = 0.3 * kLeadingFactor * bodySize;
    const ClockConversion& clock = *examples.clock;
    flow.paragraph(texts.correctionsText, bodySize, true, paragraphGap);
    const int mean = kNoonMinutes - roundedMinutes(clock.equationOfTime);
    const int standard = mean + roundedMinutes(clock.longitudeCorrection);
    std::string text = fillIn(texts.conversionText, {{"date", dayDateText(texts, examples, examples.days[0])},
                                                     {"eot", signedMinutesText(clock.equationOfTime)},
                                                     {"mean", dayClockText(mean)},
                                                     {"corr", signedMinutesText(clock.longitudeCorrection)},
                                                     {"lon", longitudeText(texts, clock.longitude)},
                                                     {"std", dayClockText(standard)},
                                                     {"utc", utcText(clock.standardOffsetMinutes)}});
    const ClockState& day = clock.days[0];
    if (day.summerTime)
        text += fillIn(texts.conversionSummer,
                       {{"clock", dayClockText(standard + day.offsetMinutes - clock.standardOffsetMinutes)},
                        {"utc", utcText(day.offsetMinutes)}});
    flow.paragraph(text + ".", bodySize, true, paragraphGap);
}

// The worked examples: the table of sunrise and sunset, the note, the star.
void setExamples(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize, char separator,
                 double columnWidth)
{
    const int size = bodySize - kTableShrink;
    std::vector<std::array<std::string, 6>> rows;
    rows.push_back({std::string(texts.tableHeader[0]), std::string(texts.tableHeader[1]),
                    std::string(texts.tableHeader[2]), std::string(texts.tableHeader[3]),
                    std::string(texts.tableHeader[4]), std::string(texts.tableHeader[5])});
    std::vector<std::string> spans;  // the text across the middle columns of a row without sunrise or sunset
    spans.emplace_back();
    for (const SunDay& day : examples.days) {
        std::array<std::string, 6> cells{dayDateText(texts, examples, day)};
        std::string span;
        switch (day.path) {
            case SunPath::risesAndSets:
                cells[1] = examples.clock ? dayClockText(day.riseMinutes()) : clockText(day.riseMinutes());
                cells[2] = degreesText(day.riseAzimuthRounded);
                cells[3] = examples.clock ? dayClockText(day.setMinutes()) : clockText(day.setMinutes());
                cells[4] = degreesText(day.setAzimuthRounded);
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::neverSets:
                span = texts.neverSets;
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::neverRises:
                span = texts.neverRises;
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::alongHorizon:
                span = texts.alongHorizon;
                cells[5] = kDash;
                break;
        }
        rows.push_back(cells);
        spans.push_back(span);
    }
    // Each column as wide as its widest cell; a span takes the four middle
    // columns and widens the last of them if it needs more.
    std::array<double, 6> widths{};
    for (const auto& cells : rows)
        for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], textWidth(cells[c], size));
    double spanWidth = 0;
    for (const std::string& span : spans) spanWidth = std::max(spanWidth, textWidth(span, size));
    const double middle = widths[1] + widths[2] + widths[3] + widths[4] + 3 * kTableColumnGap;
    if (spanWidth > middle) widths[4] += spanWidth - middle;
    // Spread what is left of the column over the gaps.
    double total = 0;
    for (const double w : widths) total += w;
    const double gap = std::max(kTableColumnGap, (columnWidth - total) / 5);
    std::array<double, 6> offsets{};
    for (std::size_t c = 1; c < offsets.size(); ++c) offsets[c] = offsets[c - 1] + widths[c - 1] + gap;

    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::pair<double, std::string>> cells;
        cells.emplace_back(offsets[0], rows[r][0]);
        if (spans[r].empty()) {
            for (std::size_t c = 1; c < 5; ++c) cells.emplace_back(offsets[c], rows[r][c]);
        } else {
            cells.emplace_back(offsets[1], spans[r]);
        }
        cells.emplace_back(offsets[5], rows[r][5]);
        flow.row(size, cells);
    }
    flow.skip(0.3 * kLeadingFactor * bodySize);

    const double obliquity = examples.obliquity;
    const std::string eps = decimalText(obliquity, obliquity == std::floor(obliquity) ? 0 : 2, separator);
    std::string note = examples.year == 0 ? fillIn(texts.examplesNote, {{"eps", eps}})
                                          : fillIn(texts.almanacNote, {{"year", std::to_string(examples.year)}});
    if (examples.clock) note = clockNote(texts, examples);
    flow.paragraph(note, size, true, 0.3 * kLeadingFactor * bodySize);

    if (examples.clock) setConversion(flow, texts, examples, bodySize);
    if (!examples.starTime) {
        flow.paragraph(texts.noStarExample, bodySize, true, 0);
        return;
    }
    const StarTime& star = *examples.starTime;
    const std::string altitude = std::to_string(star.altitude);
    std::string time = clockText(star.solarTimeRounded);
    if (examples.clock) {
        const std::string onClock = clockText(examples.clock->starMinutes);
        const std::string state = clockStateText(texts, examples.clock->star);
        time = fillIn(texts.starClock, {{"sun", time}, {"time", onClock}, {"state", state}});
    }
    flow.paragraph(fillIn(texts.starExample,
                          {{"date", nightDateText(texts, examples, star)},
                           {"star", star.star.name},
                           {"alt", altitude},
                           {"side", star.west ? texts.west : texts.east},
                           {"sign", star.season == Season::juneSolstice ? texts.cancerStart : texts.capricornStart},
                           {"time", time}}),
                   bodySize, true, 0);
}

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
    for (const std::string_view text :
         {texts.useTexts[1], texts.revisedTimeText, texts.setReteText, texts.useTexts[3], texts.useTexts[4]})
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

// The examples with the star example among `pointed` (when given).
WorkedExamples guideExamples(const PageInput& input, const StarNames* pointed)
{
    const double latitude = input.latitudeOverPi * 180 * declinationSign(input.options);
    if (input.options.layout == Layout::revised) {
        WorkedExamples examples =
            almanacExamples(latitude, exampleYear(input.options.year), guideObliquity(input.options), pointed);
        // With a place's longitude and zone the times are those of its clock.
        const std::optional<double>& longitude = input.options.place.longitude;
        if (longitude && input.zone && *input.zone) return onTheClock(std::move(examples), *longitude, *input.zone);
        return examples;
    }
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
        for (double bottom = std::max(kBodyBottom, bodyTop - textHeight / 2); bottom >= kBodyBottom;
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
        const GuideLayout layout = attempt(setting, kLeadingFactor);
        if (layout.fits && content.revised) {
            // The lines as far apart as the columns allow.
            for (int step = static_cast<int>(std::lround((kMostLeadingFactor - kLeadingFactor) / kLeadingStep));
                 step > 0; --step) {
                GuideLayout spread = attempt(setting, kLeadingFactor + step * kLeadingStep);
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
