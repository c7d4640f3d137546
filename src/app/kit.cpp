#include "app/kit.h"

#include <cstdint>
#include <fstream>

#include "pdf/page_file.h"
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

KitReport generateKit(const KitSettings& settings)
{
    KitReport report;
    report.latitude = adjustLatitude(settings.latitude);
    KitOptions options = settings.options;
    if (report.latitude == 0) options.hemisphere = Hemisphere::north;  // the equator has one kit
    report.hemisphere = options.hemisphere;

    // An unreadable catalogue draws a rete without stars, like a missing one.
    std::ifstream stars;
    if (settings.catalogue) stars.open(*settings.catalogue, std::ios::in);

    const PageInput input{.options = options,
                          .latitudeOverPi = report.latitude / 180,
                          .footerText = settings.footerText,
                          .catalogue = stars.is_open() ? &stars : nullptr,
                          .catalogueReport = &report.catalogue};
    std::string file;
    for (const KitPage& page : kKitPages) {
        file = makePage(page, input, std::move(file));
        PageOutcome& outcome = report.pages.emplace_back();
        outcome.path = settings.outputDir / pageFileName(page, settings.options.format);
        outcome.error = writeFileAtomically(outcome.path, file);
    }
    if (input.catalogue)
        report.warnings = catalogueWarnings(report.catalogue, settings.catalogue->string(), options.hemisphere);
    return report;
}

std::filesystem::path programDir()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::filesystem::path> defaultCatalogue(Hemisphere hemisphere)
{
    const std::string_view name = hemisphere == Hemisphere::south ? kSouthCatalogueFile : kCatalogueFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) return std::filesystem::path(name);
    const std::filesystem::path dir = programDir();
    if (dir.empty()) return std::nullopt;
    const std::filesystem::path bundled = dir.parent_path() / "share" / "tessarindol" / name;
    if (std::filesystem::is_regular_file(bundled, error)) return bundled;
    return std::nullopt;
}

}  // namespace tq
