// How the plates are put on paper.
//
// Every element is computed in plate units around the pivot (x to the right,
// y to the top of the sheet, z zero) and mapped onto the sheet by one scale
// and one offset: one plate unit is 144 points (two inches), the radius of
// the celestial equator on the plates, and the pivot sits at the middle of
// the 595 x 842 point A4 sheet.
//
// Curves are chains of short segments sampled from a parameter t that is
// accumulated by repeated addition (t = 1.0 / n + t) against a strict limit.
// The number of samples is therefore decided by floating-point rounding (with
// n = 12 the 25th sample lands at 1.9999999999999991 and closes the circle,
// with n = 96 the 192nd addition overshoots 2 and the circle stays open one
// step short), and is reproduced only by doing exactly this accumulation.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/fixed_format.h"
#include "geometry/angles.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kPointsPerPlateUnit = 144;  // 2 inches: the radius of the celestial equator
inline constexpr Vec3 transl{297.5, 421, 0};        // page point of the pivot: middle of the A4 sheet
inline constexpr double penWidth = 0.15;            // points, every line of every page

inline constexpr Vec3 black{0, 0, 0};
inline constexpr Vec3 red{1, 0, 0};
inline constexpr Vec3 redh{1, 0.6, 0.6};  // light red: azimuth lines
inline constexpr Vec3 blue{0, 0, 1};      // the rete's stars

inline constexpr Vec3 kFooterAnchor{400, 20, 0};  // page points, not mapped
inline constexpr int kFooterSize = 6;             // points

// The range a page coordinate must stay in. Every page format writes a
// coordinate with two decimals in a field of six characters, so that each
// command has a known length: -99.99 to 999.99 points, which are the doubles
// strictly between -99.995 and 999.995 (both of which are a hair beyond the
// half and round outwards, to -100.00 and 1000.00). NaN is outside.
inline constexpr double kPageRangeLow = -99.995;   // points, excluded
inline constexpr double kPageRangeHigh = 999.995;  // points, excluded

inline bool withinPageRange(Vec3 pagePoint)
{
    return kPageRangeLow < pagePoint.x && pagePoint.x < kPageRangeHigh && kPageRangeLow < pagePoint.y &&
           pagePoint.y < kPageRangeHigh;
}

// 144 * P + transl, scale first, then add.
inline Vec3 toPage(Vec3 P) { return vecAdd(vecScale(kPointsPerPlateUnit, P), transl); }

// A tick: one segment between two plate points, pen width 0.15.
void drawTick(Canvas& page, Vec3 colour, Vec3 from, Vec3 to);

// Which end of a polyline segment is written first: the previous sample
// (old-first) or the new one (new-first). It decides the bytes of the command.
enum class SegmentOrder { oldFirst, newFirst };

// The polyline idiom: the first point after start() (or after lift()) is only
// stored; every later point draws a segment from the previous one.
class Polyline {
public:
    Polyline(Canvas& page, Vec3 colour, SegmentOrder order) : page_(page), colour_(colour), order_(order) {}

    void add(Vec3 ph);
    void lift() { first_ = true; }  // the next point starts a new run

private:
    Canvas& page_;
    Vec3 colour_;
    SegmentOrder order_;
    bool first_ = true;
    Vec3 hp_{};
};

// Samples sample(t) for t = t0, then t = 1.0 / n + t while t < t1.
template <class Sample>
void drawSampled(Canvas& page, Vec3 colour, SegmentOrder order, double t0, double t1, double n, Sample&& sample)
{
    Polyline polyline(page, colour, order);
    for (double t = t0; t < t1; t = 1.0 / n + t) polyline.add(sample(t));
}

// Circle of radius r about the pivot: (r cos(t pi), r sin(t pi), 0), t in
// half-turns from 0 while t < limit, step 1/n.
void drawCircle(Canvas& page, Vec3 colour, SegmentOrder order, double r, double n, double limit = 2.0);

// Short text for a label: a number printed with a printf-style fixed format.
class LabelText {
public:
    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    friend LabelText formatFixed(double value, int width, int decimals);
    std::array<char, kMaxFixedChars> bytes_;
    std::size_t size_ = 0;
};

// printf("%<width>.<decimals>f", value): right-aligned in at least `width`
// characters, rounded to nearest at the last digit ("%2.0f" of 5 is " 5").
LabelText formatFixed(double value, int width, int decimals);

// A black text anchored at the plate point textort.
void drawLabel(Canvas& page, int size, Vec3 textort, double angle, std::string_view text);

// The last command of every page: the footer text, size 6, at page point (400, 20).
void drawFooter(Canvas& page, std::string_view footerText);

// The room a footer has on a sheet `sheetWidth` points wide (points): from
// its start to the sheet's right edge. Drawn in the southern mirror about
// x = `mirrorAxisX`, it ends where it would have started and runs towards
// the left edge: the room is from there to that edge.
double sheetFooterRoom(double sheetWidth);
double mirroredFooterRoom(double mirrorAxisX);

// How many of the footer's first characters (Windows-1252 bytes) fit in
// `room` points.
std::size_t footerCharactersFitting(std::string_view footerText, double room);

}  // namespace tq
