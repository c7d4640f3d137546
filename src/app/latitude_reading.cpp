/*
 * Reads a typed latitude with parseSignedLatitude, then adjusts it with adjustLatitude to get the
 * latitude the kit is drawn for, together with any message for the user.
 */
#include "app/latitude_reading.h"

#include <optional>

#include <fmt/format.h>

#include "app/kit.h"
#include "app/latitude_text.h"

namespace tq {
LatitudeReading readLatitudeText(std::string_view text)
{
    LatitudeReading reading;
    const std::optional<SignedLatitude> latitude = parseSignedLatitude(text);
    if (!latitude) {
        // On failure only problem is set; valid stays false and the numbers stay 0.
        reading.problem =
            fmt::format("'{}' is not a decimal number of degrees, such as 51.1, 47,5, -33.9, 33.9S or 51.1° N",
                        shortenedForMessage(text));
        return reading;
    }
    reading.valid = true;
    reading.typed = latitude->degrees;
    reading.drawn = adjustLatitude(latitude->degrees);
    // A latitude that rounds to 0.0 is northern; for example, "0.04S" gives 0.0 N.
    reading.hemisphere = reading.drawn == 0 ? Hemisphere::north : latitude->hemisphere;
    // A note is written whenever clamping or rounding changed the value; for example, 95 becomes
    // 90.0 and 51.14 becomes 51.1.
    if (reading.drawn != reading.typed)
        reading.note = fmt::format("latitude {} is drawn as {:.1f} {}", shortenedForMessage(text), reading.drawn,
                                   reading.hemisphere == Hemisphere::south ? 'S' : 'N');
    return reading;
}

}  // namespace tq
