/*
 * Lists the classic rete's page in drawing order: the pivot hole, the hour ring, the ecliptic
 * ring, the stars and the footer, each a lambda over the page and its input. The ecliptic and the
 * stars take the same declination sign from the options, so both are negated together for the
 * southern rete.
 */
#include "plates/rete/rete.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawing/conventions.h"
#include "plates/page_texts.h"
#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/rete_layout.h"
#include "plates/rete/star_map.h"

namespace tq {

namespace {

constexpr std::array<Section, 5> kSections{
    [](Canvas& page, const PageInput&) {
        // Until the lambda returns, the pivot hole is drawn in the cut role.
        const StrokeRoleScope guides(page, StrokeRole::cut);
        drawCircle(page, black, kReteOrder, kPivotHoleRadius, kPivotHoleSteps);
    },
    [](Canvas& page, const PageInput&) { drawHourRing(page); },
    [](Canvas& page, const PageInput& input) {
        const KitTexts& texts = kitTexts(input.options);
        drawEclipticRing(page, texts.signAbbreviations, declinationSign(input.options), texts.placement);
    },
    [](Canvas& page, const PageInput& input) {
        // With no catalogue, neither stars nor a report are written.
        if (!input.catalogue) return;
        CatalogueReport report = drawStarMap(page, *input.catalogue, declinationSign(input.options));
        // The report is moved out only when the caller gave it a place.
        if (input.catalogueReport) *input.catalogueReport = std::move(report);
    },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> reteSections() { return kSections; }

}  // namespace tq
