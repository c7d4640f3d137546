#include "app/kit.h"

#include <cstdint>
#include <fstream>

#include "pdf/page.h"
#include "pdf/page_file.h"
#include "plates/mater_back/mater_back.h"
#include "plates/mater_front/mater_front.h"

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

std::string makeMaterBack(std::string_view footerText, std::string storage)
{
    PdfPage page(std::move(storage));
    drawMaterBack(page, footerText);
    return std::move(page).finish();
}

std::string makeRete(std::istream* catalogue, std::string_view footerText, CatalogueReport* report, std::string storage)
{
    PdfPage page(std::move(storage));
    CatalogueReport read = drawRete(page, catalogue, footerText);
    if (report) *report = std::move(read);
    return std::move(page).finish();
}

std::string makeMaterFront(double latitudeOverPi, std::string_view footerText, std::string storage)
{
    PdfPage page(std::move(storage));
    drawMaterFront(page, latitudeOverPi, footerText);
    return std::move(page).finish();
}

namespace {

PageOutcome writePage(const KitSettings& settings, std::string_view name, const std::string& bytes)
{
    PageOutcome outcome;
    outcome.path = settings.outputDir / name;
    outcome.error = writeFileAtomically(outcome.path, bytes);
    return outcome;
}

}  // namespace

KitReport generateKit(const KitSettings& settings)
{
    KitReport report;
    report.latitude = adjustLatitude(settings.latitude);

    std::string file = makeMaterBack(settings.footerText);
    report.pages[0] = writePage(settings, kMaterBackFile, file);

    // An unreadable catalogue draws a rete without stars, like a missing one.
    std::ifstream stars;
    if (settings.catalogue) stars.open(*settings.catalogue, std::ios::in);
    std::istream* catalogue = stars.is_open() ? &stars : nullptr;
    file = makeRete(catalogue, settings.footerText, &report.catalogue, std::move(file));
    report.pages[1] = writePage(settings, kReteFile, file);
    if (catalogue) report.warnings = catalogueWarnings(report.catalogue, settings.catalogue->string());

    file = makeMaterFront(report.latitude / 180, settings.footerText, std::move(file));
    report.pages[2] = writePage(settings, kMaterFrontFile, file);
    return report;
}

std::filesystem::path programDir()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::filesystem::path> defaultCatalogue()
{
    std::error_code error;
    if (std::filesystem::is_regular_file(kCatalogueFile, error)) return std::filesystem::path(kCatalogueFile);
    const std::filesystem::path dir = programDir();
    if (dir.empty()) return std::nullopt;
    const std::filesystem::path bundled = dir.parent_path() / "share" / "tessarindol" / kCatalogueFile;
    if (std::filesystem::is_regular_file(bundled, error)) return bundled;
    return std::nullopt;
}

}  // namespace tq
