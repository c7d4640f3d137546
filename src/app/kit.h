// The generation driver: one run writes every page of the kit.
//
// The latitude is clamped to 0..90 degrees and rounded to one decimal, then
// the pages of kitPages(options) are written in their order, each as a
// whole file put in place only when complete. A page that cannot
// be written does not stop the others.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/folder_lock.h"
#include "app/kit_pages.h"
#include "plates/kit_options.h"
#include "plates/rete/catalogue_report.h"
#include "zones/zone_rules.h"

namespace tq {

inline constexpr double kDefaultLatitude = 51.1;                            // degrees north
inline constexpr std::string_view kCatalogueFile = "stars.txt";             // the northern sky
inline constexpr std::string_view kSouthCatalogueFile = "stars_south.txt";  // the southern sky
// The northern sky for the revised rete: stars.txt with Polaris named (the
// classic rete leaves it unnamed, as its name would start inside the pivot
// hole; the revised rete places names clear of the hole).
inline constexpr std::string_view kRevisedCatalogueFile = "stars_revised.txt";
// The southern sky for the revised rete: stars_south.txt with every
// first-magnitude star named (Hadar, Mimosa), a fainter name given up.
inline constexpr std::string_view kRevisedSouthCatalogueFile = "stars_south_revised.txt";

// Clamp to 0..90 and round half up to 0.1: x10, +0.5, truncate to a 32-bit
// integer, /10. The caller must reject a latitude that is not a finite number.
double adjustLatitude(double latitude);

struct KitSettings {
    double latitude = kDefaultLatitude;              // degrees from the equator, the hemisphere in options; adjusted
    KitOptions options;                              // format and the other choices; default: the classic kit
    std::filesystem::path outputDir;                 // empty: the current directory
    std::optional<std::filesystem::path> catalogue;  // none: no stars
    // The catalogue's bytes, already read and decoded (readCatalogueFile):
    // the rete reads these, and `catalogue` only names them in warnings.
    // None: the catalogue is read from `catalogue`.
    std::optional<std::string> catalogueText;
    std::string footerText{kDefaultFooter};
    // How long to wait for another run writing into the same folder, and
    // what to do once when the wait lasts (tell the user).
    std::chrono::milliseconds lockPatience = kLockPatience;
    std::function<void()> onLockWait;
    // A stop requested here (by the dialog's Cancel) ends the run while it
    // waits for the folder, or before its first page is put in place:
    // nothing is written then. onLockWait is called on the thread that runs
    // generateKit, which for the dialog is not the window's. Asked, from that
    // thread, whether a stop is requested; empty: never.
    std::function<bool()> stopRequested;
    // The rules of options.place.zone, read by the front end; empty: no zone.
    ZoneRules zone;
};

struct PageOutcome {
    std::filesystem::path path;
    std::error_code error;  // empty when the page was written; not_enough_memory when it could not be drawn
};

struct KitReport {
    double latitude = 0;                        // the adjusted latitude the plate is drawn for (its magnitude)
    Hemisphere hemisphere = Hemisphere::north;  // the hemisphere drawn: a latitude of 0.0 is drawn as northern
    std::vector<PageOutcome> pages;  // in the order of kitPages(options); the one document alone with oneFile
    CatalogueReport catalogue;
    std::vector<std::string> warnings;  // about the catalogue, for the user
    // Why the output folder could not be locked: nothing was written then
    // (pages is empty). EWOULDBLOCK: another run held it for the whole wait.
    std::error_code lockError;
    std::filesystem::path folder;  // the output folder ("." for the current one)
    // The run was stopped (KitSettings::stop) before a page was put in
    // place: nothing was written (pages is empty).
    bool cancelled = false;
    // Files of an earlier kit that this kit has not (a guide, the rule strips
    // of US Letter, the separate pages when this kit is one document, the one
    // document when it is not), in the same format, removed once every page
    // was written.
    std::vector<std::filesystem::path> removedPages;
    bool allWritten() const;
};

// One run: adjust the latitude, write the pages of kitPages(options) in the format of
// the options, or with options.oneFile (PDF) the one document of them all,
// tq_kit.pdf, and no page of its own. The output folder is locked while they are written (FolderLock);
// under the lock, temporary files that killed runs left of any page name are
// removed first, and once every page is written, the pages of the format that
// this kit has not, so that the folder holds one kit; then the folder's
// entries are committed to the disk. A page that cannot be drawn for want of
// memory is a page error like a write error.
KitReport generateKit(const KitSettings& settings);

// The catalogue the rete reads when none is named: stars.txt (stars_south.txt
// for the southern kit) in the current directory, else the catalogue installed
// with the program (share/tessarindol beside the program's bin folder), else none.
// The installed catalogue of a revised kit is stars_revised.txt (stars_south_revised.txt in the south).
std::optional<std::filesystem::path> defaultCatalogue(Hemisphere hemisphere = Hemisphere::north,
                                                      Layout layout = Layout::classic);

// Where defaultCatalogue looks, in order, for a message when it finds none:
// the file in the current folder, then the installed one (left out when the
// program's folder cannot be found).
std::vector<std::filesystem::path> catalogueSearchPlaces(Hemisphere hemisphere = Hemisphere::north,
                                                         Layout layout = Layout::classic);

// The file name of the catalogue installed with the program for a kit.
std::string_view bundledCatalogueName(Hemisphere hemisphere, Layout layout);

// The folder of the running program, from /proc/self/exe.
std::filesystem::path programDir();

}  // namespace tq
