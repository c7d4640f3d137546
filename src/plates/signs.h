// The twelve zodiac signs, from Aries to Pisces, as the three-letter
// abbreviations printed on the rete's ecliptic ring, the mater back's zodiac
// ring and its legend.
#pragma once

#include <array>
#include <string_view>

namespace tq {

inline constexpr std::array<std::string_view, 12> kSignAbbreviations{"ARI", "TAU", "GEM", "CAN", "LEO", "VIR",
                                                                     "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"};

}  // namespace tq
