#include "app/kit.h"

#include <cstdint>
#include <istream>
#include <streambuf>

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
    for (const PageOutcome& page : pages)
        if (page.error) return false;
    return true;
}

namespace {

// Hands on the bytes of a text in memory, without copying them.
class TextBuffer final : public std::streambuf {
public:
    explicit TextBuffer(std::string_view text)
    {
        char* const first = const_cast<char*>(text.data());  // only ever read
        setg(first, first, first + text.size());
    }
};

}  // namespace

KitReport generateKit(const KitSettings& settings)
{
    KitReport report;
    report.latitude = adjustLatitude(settings.latitude);
    KitOptions options = settings.options;
    if (report.latitude == 0) options.hemisphere = Hemisphere::north;  // the equator has one kit
    report.hemisphere = options.hemisphere;
    const FolderLock lock(settings.outputDir);

    // A catalogue that cannot be used draws a rete without stars, like a
    // missing one, with a warning.
    CatalogueText read;
    if (settings.catalogue && !settings.catalogueText) read = readCatalogueFile(*settings.catalogue);
    const std::string& text = settings.catalogueText ? *settings.catalogueText : read.bytes;
    TextBuffer buffer(text);
    std::istream stars(&buffer);
    const bool withStars = settings.catalogue && read.problem.empty();

    const PageInput input{.options = options,
                          .latitudeOverPi = report.latitude / 180,
                          .footerText = settings.footerText,
                          .catalogue = withStars ? &stars : nullptr,
                          .catalogueReport = &report.catalogue};
    std::string file;
    for (const KitPage& page : kitPages(options)) {
        file = makePage(page, input, std::move(file));
        PageOutcome& outcome = report.pages.emplace_back();
        outcome.path = settings.outputDir / pageFileName(page, settings.options.format);
        outcome.error = writeFileAtomically(outcome.path, file);
    }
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

std::optional<std::filesystem::path> defaultCatalogue(Hemisphere hemisphere, Layout layout)
{
    // A catalogue of the user's own in the current folder is read for either layout.
    const std::string_view name = hemisphere == Hemisphere::south ? kSouthCatalogueFile : kCatalogueFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) return std::filesystem::path(name);
    const std::filesystem::path dir = programDir();
    if (dir.empty()) return std::nullopt;
    const std::filesystem::path bundled =
        dir.parent_path() / "share" / "tessarindol" / bundledCatalogueName(hemisphere, layout);
    if (std::filesystem::is_regular_file(bundled, error)) return bundled;
    return std::nullopt;
}

}  // namespace tq
