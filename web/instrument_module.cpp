// The astrolabe on the screen: what the assembled instrument shows at an
// instant, for the page's instrument view (instrument.js). The rete turns by
// the local sidereal time, the rule lies over the Sun's place on the rete's
// ecliptic, and the page reads out the Sun's altitude and azimuth, the
// light of the sky, the named stars above the horizon and the day's sunrise
// and sunset.
//
// The rete is drawn from the catalogue's places, of the equinox of J2000.0;
// the sky of the date has moved by the precession since (0.36 degrees in
// 26 years along the ecliptic). The rete is turned so that the meridian
// stands at its J2000 right ascension, and the stars' altitudes and azimuths
// are computed from their places precessed to the date.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "app/catalogue_file.h"
#include "app/kit.h"
#include "astronomy/degrees.h"
#include "astronomy/sky_place.h"
#include "astronomy/sun.h"
#include "bundled_stars.h"
#include "drawing/windows1252.h"
#include "geometry/angles.h"
#include "math/elementary.h"
#include "plates/kit_options.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/star_catalogue.h"
#include "plates/sky.h"
#include "zones/fixed_offset.h"

namespace {

using emscripten::val;

constexpr double kClassicReteObliquity = 23;  // degrees: the classic rete's ecliptic (plates/sky.h)
// The stars' places are precessed again when the instant moves this far
// from the one they were precessed for: a year moves them by 50 arc seconds.
constexpr double kPrecessionRefreshDays = 30;  // days
constexpr int kListedStars = 40;               // the brightest named stars up, read out
constexpr int kRuleStars = 60;                 // the brightest named stars offered for the rule

using tq::astronomy::degrees;
using tq::astronomy::kHalfTurn;
using tq::astronomy::radians;
using tq::astronomy::turn;

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A named star of the rete.
struct NamedStar {
    std::string name;    // UTF-8
    double ra2000 = 0;   // degrees, J2000, as the rete draws it
    double dec2000 = 0;  // degrees
    double magnitude = 0;
    double raDate = 0;  // precessed to the date of the last readout, degrees
    double sinDec = 0;  // of the precessed declination
    double cosDec = 0;
};

std::string_view bundledCatalogue(tq::Hemisphere hemisphere, tq::Layout layout)
{
    const std::string_view name = tq::bundledCatalogueName(hemisphere, layout);
    return name == tq::kSouthCatalogueFile          ? tq::bundledSouthernStars()
           : name == tq::kRevisedCatalogueFile      ? tq::bundledRevisedStars()
           : name == tq::kRevisedSouthCatalogueFile ? tq::bundledRevisedSouthernStars()
                                                    : tq::bundledStars();
}

// The sky the instrument shows for the page's choice of stars and kit: its
// named stars, read once from the catalogue when the choice changes.
class InstrumentSky {
public:
    // `stars` is "bundled", "own" (the bytes of `catalogue`) or "none", as
    // the kit's options take it.
    InstrumentSky(const std::string& stars, const std::string& catalogue, bool south, const std::string& layout)
    {
        const tq::Layout kitLayout = tq::layoutFromName(layout).value_or(tq::Layout::classic);
        obliquity_ = kitLayout == tq::Layout::revised ? tq::kRevisedObliquityDegrees : kClassicReteObliquity;
        tq::CatalogueText text;
        if (stars == "bundled")
            text = tq::decodeCatalogue(
                std::string(bundledCatalogue(south ? tq::Hemisphere::south : tq::Hemisphere::north, kitLayout)));
        else if (stars == "own" && catalogue.size() <= tq::kCatalogueSizeLimit)
            text = tq::decodeCatalogue(catalogue);
        else
            return;
        if (!text.problem.empty()) return;
        tq::CatalogueCursor in{text.bytes};
        tq::StarRecord record;
        while (in.good()) {
            const tq::RecordRead read = tq::readStarRecord(in, record);
            if (!tq::hasSixNumbers(read)) break;
            std::string name = trimmed(record.name);
            // The stars the rete names and carries, inside its hour ring:
            // plate radius tan(45 deg - dec/2), the declination negated for
            // the southern rete.
            const double drawnDec = south ? -record.dec : record.dec;
            const double radius = std::tan(radians(45 - drawnDec / 2));
            if (record.drawFlag > 0 && record.labelFlag > 0 && !name.empty() && radius < tq::kReteHourRingInner) {
                std::string utf8;
                tq::appendUtf8(utf8, name);
                stars_.push_back({std::move(utf8), record.ra, record.dec, record.magnitude});
            }
            if (read != tq::RecordRead::complete) break;
        }
        std::stable_sort(stars_.begin(), stars_.end(),
                         [](const NamedStar& a, const NamedStar& b) { return a.magnitude < b.magnitude; });
    }

    // The brightest named stars, for the rule: [{ name, rightAscension }], J2000.
    val ruleStars() const
    {
        val list = val::array();
        for (std::size_t i = 0; i < stars_.size() && i < kRuleStars; ++i) {
            val star = val::object();
            star.set("name", stars_[i].name);
            star.set("rightAscension", stars_[i].ra2000);
            list.call<void>("push", star);
        }
        return list;
    }

    int namedStars() const { return static_cast<int>(stars_.size()); }

    // What the instrument shows at an instant (Julian day, UT) for a place
    // (latitude north positive, longitude east positive, degrees).
    val readout(double julianDay, double latitude, double longitude)
    {
        precessStars(julianDay);
        const double siderealTime = turn(tq::greenwichSiderealTime(julianDay) + longitude);
        val result = val::object();
        result.set("siderealTime", siderealTime);
        result.set("meridian2000", meridianOfJ2000(siderealTime));

        const tq::SunPlace sun = tq::sunPlace(julianDay);
        const tq::HorizonPlace sunSeen = tq::horizonPlace(latitude, siderealTime - sun.rightAscension, sun.declination);
        result.set("sunAltitude", sunSeen.altitude);
        result.set("sunAzimuth", sunSeen.azimuth);
        result.set("sunDeclination", sun.declination);
        result.set("daylight", static_cast<int>(tq::daylight(sunSeen.altitude)));
        // Local apparent solar time: the Sun's hour angle from noon.
        result.set("apparentTime", turn(siderealTime - sun.rightAscension + kHalfTurn) / tq::kDegreesPerHour);
        result.set("sunOnRete", sunOnRete(sun.longitude, julianDay));

        // The named stars above the horizon, brightest first.
        const double sinLat = tq::crSin(radians(latitude));
        const double cosLat = tq::crCos(radians(latitude));
        val up = val::array();
        int count = 0;
        for (const NamedStar& star : stars_) {
            const double hourAngle = radians(siderealTime - star.raDate);
            const double cosH = tq::crCos(hourAngle);
            const double sinAltitude = sinLat * star.sinDec + cosLat * star.cosDec * cosH;
            if (!(sinAltitude > 0)) continue;
            ++count;
            if (count > kListedStars) continue;
            const double north = -sinLat * star.cosDec * cosH + cosLat * star.sinDec;
            const double east = -star.cosDec * tq::crSin(hourAngle);
            val entry = val::object();
            entry.set("name", star.name);
            entry.set("altitude", degrees(tq::crAsin(std::min(1.0, sinAltitude))));
            entry.set("azimuth", turn(degrees(tq::crAtan2(east, north))));
            entry.set("magnitude", star.magnitude);
            up.call<void>("push", entry);
        }
        result.set("starsUp", up);
        result.set("starsUpCount", count);
        return result;
    }

private:
    void precessStars(double julianDay)
    {
        if (std::fabs(julianDay - precessedFor_) < kPrecessionRefreshDays) return;
        precessedFor_ = julianDay;
        precession_ = tq::precessionFromJ2000(julianDay);
        for (NamedStar& star : stars_) {
            const tq::EquatorialPlace place = tq::precess(precession_, {star.ra2000, star.dec2000});
            star.raDate = place.rightAscension;
            star.sinDec = tq::crSin(radians(place.declination));
            star.cosDec = tq::crCos(radians(place.declination));
        }
    }

    // The J2000 right ascension of the meridian's point on the equator of
    // the date: the rete, drawn for J2000, is turned to it.
    double meridianOfJ2000(double siderealTime) const
    {
        return tq::precessToJ2000(precession_, {siderealTime, 0}).rightAscension;
    }

    // The Sun's place on the rete's ecliptic, drawn for its obliquity and the
    // J2000 equinox: the Sun's apparent longitude less the precession since
    // J2000, as { rightAscension, declination } (J2000, degrees).
    val sunOnRete(double longitudeOfDate, double julianDay) const
    {
        const tq::EquatorialPlace sun = tq::eclipticPlace(tq::longitudeOfJ2000(longitudeOfDate, julianDay), obliquity_);
        val place = val::object();
        place.set("rightAscension", sun.rightAscension);
        place.set("declination", sun.declination);
        return place;
    }

    std::vector<NamedStar> stars_;
    double obliquity_ = kClassicReteObliquity;
    double precessedFor_ = -1e9;  // Julian day the stars' places of date are for
    tq::Precession precession_ = tq::precessionFromJ2000(tq::kJ2000);
};

// The Julian day of a date and a time of day, both UT.
double universalJulianDay(int year, int month, int day, double hours)
{
    return tq::julianDay({year, month, day, hours});
}

// The instant at which the local apparent solar time on the prime meridian
// is `hours` on the date: the page's times when no longitude is given are
// the sundial's, wherever it stands; the Sun's declination changes too
// little over the longitudes' hours to matter for the readout.
double apparentTimeJulianDay(int year, int month, int day, double hours)
{
    double jd = tq::julianDay({year, month, day, hours});
    for (int i = 0; i < 3; ++i) jd = tq::julianDay({year, month, day, hours - tq::sunPlace(jd).equationOfTime / 60});
    return jd;
}

// The date (UT) of a Julian day: { year, month, day, hours }.
val civilDate(double julianDay)
{
    const tq::CivilTime time = tq::civilTime(julianDay);
    val result = val::object();
    result.set("year", time.year);
    result.set("month", time.month);
    result.set("day", time.day);
    result.set("hours", time.hours);
    return result;
}

// The equation of time at an instant, minutes (apparent less mean time).
double equationOfTime(double julianDay) { return tq::sunPlace(julianDay).equationOfTime; }

// Sunrise and sunset on a date as almanacs give them: { kind: "rises",
// "neverSets", "neverRises" or "grazes", riseUt, setUt (hours from 0h UT of
// the date), riseApparent, setApparent (local apparent solar time), riseAzimuth, setAzimuth }.
val sunriseAndSunset(int year, int month, int day, double latitude, double longitude)
{
    const tq::SunriseSunset sun = tq::sunriseSunset(year, month, day, latitude, longitude);
    val result = val::object();
    const char* kinds[]{"rises", "neverSets", "neverRises", "grazes"};
    result.set("kind", std::string(kinds[static_cast<int>(sun.kind)]));
    result.set("riseUt", sun.riseUt);
    result.set("setUt", sun.setUt);
    result.set("riseApparent", sun.riseApparent);
    result.set("setApparent", sun.setApparent);
    result.set("riseAzimuth", sun.riseAzimuth);
    result.set("setAzimuth", sun.setAzimuth);
    return result;
}

// A fixed offset as --zone takes it ("+01:00", "UTC-3"), minutes east of
// UTC, or NaN when the text is none.
double fixedOffsetMinutes(const std::string& text)
{
    const std::optional<int> offset = tq::parseFixedOffset(text);
    return offset ? *offset : std::nan("");
}

}  // namespace

EMSCRIPTEN_BINDINGS(tessarindol_instrument)
{
    emscripten::class_<InstrumentSky>("InstrumentSky")
        .constructor<std::string, std::string, bool, std::string>()
        .function("ruleStars", &InstrumentSky::ruleStars)
        .function("namedStars", &InstrumentSky::namedStars)
        .function("readout", &InstrumentSky::readout);
    emscripten::function("universalJulianDay", &universalJulianDay);
    emscripten::function("apparentTimeJulianDay", &apparentTimeJulianDay);
    emscripten::function("civilDate", &civilDate);
    emscripten::function("equationOfTime", &equationOfTime);
    emscripten::function("sunriseAndSunset", &sunriseAndSunset);
    emscripten::function("fixedOffsetMinutes", &fixedOffsetMinutes);
}
