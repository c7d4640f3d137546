// What a page is drawn from, and the shape of a page: a list of sections
// drawn in order onto one canvas.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/conventions.h"
#include "plates/kit_options.h"
#include "plates/rete/catalogue_report.h"
#include "zones/zone_rules.h"

namespace tq {

inline constexpr std::string_view kDefaultFooter = "www.tessarindol.org";  // printed at the foot of every page

struct PageInput {
    KitOptions options;
    double latitudeOverPi = 0;  // the observer's latitude in half-turns (degrees / 180)
    std::string_view footerText = kDefaultFooter;
    // The rete's stars: the catalogue's bytes, whole (star_catalogue.h), read
    // as they are drawn; none: no stars.
    std::optional<std::string_view> catalogue;
    CatalogueReport* catalogueReport = nullptr;  // where the rete tells what it read, if anywhere
    // The time zone of the kit's place (KitOptions::place.zone), supplied by
    // the front end; none when the kit has no zone.
    const ZoneRules* zone = nullptr;
    // The surface beneath the southern kit's mirror, for what reads the same
    // in both hemispheres (scale bars, blocks of text); none: the page is not mirrored.
    Canvas* unmirrored = nullptr;
};

// The plate scale on paper: how many points one plate unit becomes once the
// page is printed, 144 (two inches) at the kit's own size. Sections draw in
// A4 page points at 144 points a unit whatever the instrument's size, and
// the sheet scales them (placed_sheets.h); a length that must hold on paper
// (a minimum width in millimetres) is drawn as that length divided by
// instrumentScale(input.options), or in plate units as the length in
// points over this.
inline double paperPointsPerPlateUnit(const PageInput& input)
{
    return kPointsPerPlateUnit * instrumentScale(input.options);
}

// Where a section draws what must not be mirrored: the surface beneath the
// mirror, or the page itself when it is not mirrored.
inline Canvas& unmirroredSurface(Canvas& page, const PageInput& input)
{
    return input.unmirrored ? *input.unmirrored : page;
}

// One section of a page: it draws onto the page whatever of the input it needs.
using Section = void (*)(Canvas& page, const PageInput& input);

inline void drawSections(Canvas& page, std::span<const Section> sections, const PageInput& input)
{
    for (const Section section : sections) section(page, input);
}

}  // namespace tq
