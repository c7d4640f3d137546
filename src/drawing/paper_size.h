// The sheets a page is drawn on.
#pragma once

namespace tq {

inline constexpr double kMillimetresPerPoint = 25.4 / 72;  // millimetres: one point, 1/72 inch

// The sheet's size in points (1/72 inch), as the page files declare it.
struct PaperSize {
    double width;
    double height;
    bool operator==(const PaperSize&) const = default;
};

inline constexpr PaperSize kA4Sheet{595, 842};        // points: 210 x 297 mm, to the nearest point
inline constexpr PaperSize kLetterSheet{612, 792};    // points: US Letter, 8.5 x 11 inches exactly
inline constexpr PaperSize kA3Sheet{842, 1191};       // points: 297 x 420 mm, to the nearest point
inline constexpr PaperSize kA2Sheet{1191, 1684};      // points: 420 x 594 mm, to the nearest point
inline constexpr PaperSize kTabloidSheet{792, 1224};  // points: US Tabloid, 11 x 17 inches exactly

}  // namespace tq
