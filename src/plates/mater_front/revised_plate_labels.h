// The revised plate's samples of its lines, and the labels set along them:
// the compass points, the azimuth numbers and the twilight depths, each at
// the first of its candidate places that the layout finds free.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "plates/kit_options.h"
#include "plates/mater_front/plate_projection.h"
#include "plates/revised_drawing.h"

namespace tq::revised_plate {

inline constexpr double kLabelGap = 1.2;            // points between a line and a label set beside it
inline constexpr double kCapHeightOfSize = 0.718;   // of the font size: the height of digits
inline constexpr double kOutsideCapricorn = 0.045;  // plate units: centres of the numbers set round the plate
inline constexpr double kAltitudeStep = 3.6;        // degrees between the samples of a vertical
inline constexpr int kAzimuthLineSamples = 24;      // from the horizon to 82.8 degrees

struct Sample {
    Vec3 p;   // plate point
    bool ok;  // the projection has an image on the plate
};

struct Plate {
    PlateValues values;
    double capricorn;  // plate units: clip circle, the outer tropic
    double cancer;
};

// A vertical of the plate (a circle of equal azimuth), from the horizon up.
struct AzimuthLine {
    int degrees;  // the frame angle g
    std::vector<Sample> samples;
};

Sample project(const Plate& plate, Vec3 sphere);
double radiusOf(Vec3 p);

// Whether a sample may carry a label: on the plate, clear of the pivot.
bool labelable(const Plate& plate, const Sample& s);

// The point of the sky at the frame angle g (degrees from the north point
// through west) and the altitude (degrees), in the horizon frame.
Vec3 horizonPoint(double azimuthDegrees, double altitudeDegrees);

// The vertical at the frame angle g, sampled every kAltitudeStep from the horizon.
AzimuthLine verticalAt(const Plate& plate, int g);

// Places beside a sample: right of it, then left of it.
void besides(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size);

// Places beside a sample and above and below it, for a line that may run
// across the page rather than up it.
void around(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size);

// The azimuth of a vertical of the plate as it is read: degrees from north
// through east, 0 to 359. The plate is drawn in the northern horizon frame,
// whose angle g turns from the north point through west. A southern plate is
// its mirror image with the horizon point at g = 0 the south point.
int trueAzimuth(int g, Hemisphere hemisphere);
int frameAngle(int azimuth, Hemisphere hemisphere);

// Sets a label at the first candidate clear of texts and lines; failing
// that, when it must be shown, at the one clear of texts that the fewest
// lines cross.
void placeLabel(Canvas& page, TextLayout& layout, std::span<const TextPlacement> candidates, std::string_view text,
                int size, bool required);

// The eight compass names (from north through east) at their points of the
// horizon, the cardinal ones first; `lines` are the drawn verticals, every
// 10 degrees of g from 0.
void placeCompassNames(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<AzimuthLine>& lines,
                       const std::array<std::string_view, 8>& names, Hemisphere hemisphere);

// The numbers of the drawn verticals but the four cardinal ones.
void placeAzimuthNumbers(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<AzimuthLine>& lines,
                         Hemisphere hemisphere);

// Labels a circle of the plate (samples round it, the first at the north
// point) near its four cardinal points, within `reach` samples, beside it.
void labelAtCardinals(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<Sample>& circle,
                      std::string_view text, int size, int reach);

// The depth of a twilight line (the almucantar `depth` degrees below the
// horizon, sampled from the north point through west) once in the east and
// once in the west, on the side of the line away from the horizon.
void labelTwilightLine(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<Sample>& circle,
                       int depth, int size);

}  // namespace tq::revised_plate
