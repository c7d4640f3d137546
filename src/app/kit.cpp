#include "app/kit.h"

#include <fmt/format.h>

#include <cstdint>
#include <new>
#include <optional>
#include <string_view>

#include "app/catalogue_file.h"
#include "app/folder_lock.h"

#include "app/atomic_file.h"
#include "app/catalogue_warnings.h"
#include "plates/rete/rete.h"

namespace tq {

double adjustLatitude(double latitude)
{
    if (latitude < 0) latitude = 0;
    if (latitude > 90) latitude = 90;
    return static_cast<double>(static_cast<std::int32_t>(latitude * 10 + 0.5)) / 10;
}

bool KitReport::allWritten() const
{
    if (lockError || cancelled) return false;
    for (const PageOutcome& page : pages)
        if (page.error) return false;
    return true;
}

namespace {

// Every file name a kit of this format may have: its pages, and for PDF the
// whole kit in one document.
std::vector<std::string> kitFileNames(OutputFormat format)
{
    std::vector<std::string> names;
    for (const KitPage& page : kLaidOutPages) names.push_back(pageFileName(page, format));
    for (const std::string_view stem : kPlacedSheetStems)
        names.push_back(fmt::format("{}.{}", stem, formatName(format)));
    if (format == OutputFormat::pdf) names.push_back(kitDocumentFileName());
    return names;
}

// Every file name a kit may have, in either format.
std::vector<std::string> allPageFileNames()
{
    std::vector<std::string> names;
    for (const OutputFormat format : kFormats)
        for (std::string& name : kitFileNames(format)) names.push_back(std::move(name));
    return names;
}

// Removes what runs killed while they renamed a page left in the folder:
// only a run holding the folder's lock writes temporaries there, so under
// the lock every temporary of a page name is stale.
void removeStaleTemporaries(const std::filesystem::path& folder)
{
    const std::vector<std::string> names = allPageFileNames();
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string entryName = entry->path().filename().string();
        for (const std::string& name : names)
            if (isTemporaryOf(entryName, name)) stale.push_back(entry->path());
    }
    for (const std::filesystem::path& path : stale) std::filesystem::remove(path, error);
}

// Removes the files of the format that the kit has not written: the guide or
// the rule strips of an earlier kit with other options, the separate pages
// of an earlier kit when this one is one document, and the one document of
// an earlier kit when this one is written page by page. Each of them would
// contradict the kit just written. Returns those removed.
std::vector<std::filesystem::path> removeOtherPages(const std::filesystem::path& folder,
                                                    const std::vector<PageOutcome>& written, OutputFormat format)
{
    std::vector<std::filesystem::path> removed;
    for (const std::string& name : kitFileNames(format)) {
        bool inKit = false;
        for (const PageOutcome& own : written) inKit = inKit || own.path.filename() == name;
        if (inKit) continue;
        const std::filesystem::path path = folder / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
            std::filesystem::remove(path, error))
            removed.push_back(path);
    }
    return removed;
}

}  // namespace

KitReport generateKit(const KitSettings& settings)
{
    KitReport report;
    report.latitude = adjustLatitude(settings.latitude);
    KitOptions options = settings.options;
    if (report.latitude == 0) options.hemisphere = Hemisphere::north;  // the equator has one kit
    report.hemisphere = options.hemisphere;
    report.folder = settings.outputDir.empty() ? std::filesystem::path(".") : settings.outputDir;
    const FolderLock lock(report.folder, settings.lockPatience, settings.onLockWait, settings.stopRequested);
    // A folder that is not there (or is no folder) has nothing to lock: every
    // page then fails to be written, with that reason. Any other folder is
    // written only under its lock.
    const bool noFolder =
        lock.error() == std::errc::no_such_file_or_directory || lock.error() == std::errc::not_a_directory;
    if (!lock.held() && !noFolder) {
        if (lock.error() == std::errc::operation_canceled)
            report.cancelled = true;
        else
            report.lockError = lock.error();
        return report;
    }
    removeStaleTemporaries(report.folder);

    // A catalogue that cannot be used draws a rete without stars, like a
    // missing one, with a warning.
    CatalogueText read;
    if (settings.catalogue && !settings.catalogueText) read = readCatalogueFile(*settings.catalogue);
    const std::string_view text = settings.catalogueText ? *settings.catalogueText : read.bytes;
    const bool withStars = settings.catalogue && read.problem.empty();

    const PageInput input{.options = options,
                          .latitudeOverPi = report.latitude / 180,
                          .footerText = settings.footerText,
                          .catalogue = withStars ? std::optional(text) : std::nullopt,
                          .catalogueReport = &report.catalogue,
                          .zone = settings.zone ? &settings.zone : nullptr};
    // Each page is drawn and staged in turn; then all are committed to the
    // disk and put in place, so that the disk is waited for once, not once
    // for each page.
    std::string file;
    std::vector<std::optional<StagedFile>> staged;
    // A page too large for the memory left is this page's error; its buffer
    // is given up, and the next page starts afresh.
    const auto drawAndStage = [&](const std::string& name, const auto& draw) {
        PageOutcome& outcome = report.pages.emplace_back();
        outcome.path = settings.outputDir / name;
        std::optional<StagedFile>& staging = staged.emplace_back();
        try {
            file = draw(std::move(file));
            staging.emplace(StagedFile::write(outcome.path, file));
        } catch (const std::bad_alloc&) {
            file = std::string();
            outcome.error = std::make_error_code(std::errc::not_enough_memory);
        }
    };
    if (writesOneFile(options))
        drawAndStage(kitDocumentFileName(),
                     [&](std::string storage) { return makeKitDocument(input, std::move(storage)); });
    else
        for (const KitPage& page : kitPages(options))
            drawAndStage(pageFileName(page, settings.options.format),
                         [&](std::string storage) { return makePage(page, input, std::move(storage)); });
    // The last moment to stop: the staged pages are removed unused.
    if (settings.stopRequested && settings.stopRequested()) {
        staged.clear();
        report.pages.clear();
        report.cancelled = true;
        return report;
    }
    for (std::optional<StagedFile>& stage : staged)
        if (stage) (void)stage->sync();
    for (std::size_t k = 0; k < staged.size(); ++k)
        if (staged[k]) report.pages[k].error = staged[k]->commit();
    if (report.allWritten())
        report.removedPages = removeOtherPages(report.folder, report.pages, settings.options.format);
    // The renames are made lasting together, once for the kit.
    (void)lock.syncFolder();
    if (withStars)
        report.warnings = catalogueWarnings(report.catalogue, settings.catalogue->string(), options.hemisphere);
    if (!read.problem.empty())
        report.warnings.push_back(settings.catalogue->string() + ": " + read.problem +
                                  "; the rete is drawn without stars");
    return report;
}

std::filesystem::path programDir()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::string_view bundledCatalogueName(Hemisphere hemisphere, Layout layout)
{
    if (hemisphere == Hemisphere::south)
        return layout == Layout::revised ? kRevisedSouthCatalogueFile : kSouthCatalogueFile;
    return layout == Layout::revised ? kRevisedCatalogueFile : kCatalogueFile;
}

std::vector<std::filesystem::path> catalogueSearchPlaces(Hemisphere hemisphere, Layout layout)
{
    // A catalogue of the user's own in the current folder is read for either layout.
    std::vector<std::filesystem::path> places{hemisphere == Hemisphere::south ? kSouthCatalogueFile : kCatalogueFile};
    const std::filesystem::path dir = programDir();
    if (!dir.empty())
        places.push_back(dir.parent_path() / "share" / "tessarindol" / bundledCatalogueName(hemisphere, layout));
    return places;
}

std::optional<std::filesystem::path> defaultCatalogue(Hemisphere hemisphere, Layout layout)
{
    std::error_code error;
    for (const std::filesystem::path& place : catalogueSearchPlaces(hemisphere, layout))
        if (std::filesystem::is_regular_file(place, error)) return place;
    return std::nullopt;
}

}  // namespace tq
