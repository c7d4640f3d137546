// The place a kit is for, as a front end gathers it: a town of the gazetteer
// by name, or a longitude and a time zone by hand (either overriding the
// town's). The result is the KitPlace record of the kit's options and the
// latitude the place gives, or what is wrong, for the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "places/places.h"
#include "plates/kit_options.h"
#include "zones/zone_rules.h"

namespace tq {

struct PlaceRequest {
    std::optional<std::string> place;      // a town's name as typed: "Zürich", "Frankfurt, DE"
    std::optional<std::string> longitude;  // "13.4", "13.4E", "3.7W"
    std::optional<std::string> zone;       // "Europe/Berlin", "+01:00", "UTC"
};

struct PlaceSetting {
    KitPlace place;
    ZoneRules zone;                      // the rules of place.zone, read once; empty without a zone
    std::vector<PlaceCandidate> others;  // when the town was taken among others of its name: those
    std::size_t rank = 1;                // the town's rank by size among them (#N), 1 the largest
    std::string problem;                 // empty when every part was understood
    bool dataFault = false;              // with the problem: the machine's data (zones, gazetteer) is at fault, not the request
    std::vector<std::string> listing;    // with the problem: the towns the name matches, one a line
};

// The gazetteer installed with the program: share/tessarindol/places.txt
// beside the program's bin folder; none when it is not there.
std::optional<std::filesystem::path> defaultGazetteer();

// Reads the gazetteer file; its problem names the file.
GazetteerReading readGazetteerFile(const std::filesystem::path& path);

// The place of a request, the gazetteer read from `gazetteer` only when a
// town is named (none: not installed, a problem then).
PlaceSetting resolvePlace(const PlaceRequest& request, const std::optional<std::filesystem::path>& gazetteer);

}  // namespace tq
