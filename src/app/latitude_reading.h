// A latitude as a user types it, read the same way by the command line and
// the web page: the value the kit is drawn for, and what to tell the user.
#pragma once

#include <string>
#include <string_view>

#include "options/quoted_text.h"
#include "plates/kit_options.h"

namespace tq {

struct LatitudeReading {
    bool valid = false;  // the text is a latitude
    double typed = 0;    // degrees from the equator, as typed
    double drawn = 0;    // degrees from the equator the kit is drawn for: clamped to 0..90, rounded to 0.1
    Hemisphere hemisphere = Hemisphere::north;  // the equator, however written, is the northern kit
    std::string note;                           // when drawn differs from typed: "latitude 95 is drawn as 90.0 N"
    std::string problem;                        // when the text is no latitude: why, naming the text
};

LatitudeReading readLatitudeText(std::string_view text);

}  // namespace tq
