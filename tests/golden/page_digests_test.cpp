// Every default page the program can write, byte for byte: the mater back,
// the rete with the bundled catalogue and without stars, and the mater front
// at each of the 901 latitudes the driver can produce (0.0 to 90.0 by 0.1).
// The digests in page_digests.txt were taken from the pages as they are
// meant to be; a failure lists every page that changed.
//
// To take new digests after an intended change of the pages, run this test
// with TESSARINDOL_UPDATE_DIGESTS=1 and explain each changed page in the
// commit.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/kit.h"
#include "app/kit_pages.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

const std::string kDigestFile = TESSARINDOL_SOURCE_DIR "/tests/golden/page_digests.txt";
const std::string kBundledCatalogue = TESSARINDOL_SOURCE_DIR "/data/stars.txt";

// Page name -> digest, in a stable order.
std::map<std::string, std::uint64_t> currentDigests()
{
    std::map<std::string, std::uint64_t> digests;
    std::string storage = makePage(kMaterBackPage, {});
    digests["materb"] = test::fingerprint(storage);
    const std::string stars = test::readFile(kBundledCatalogue);
    storage = makePage(kRetePage, {.catalogue = stars}, std::move(storage));
    digests["rete-bundled"] = test::fingerprint(storage);
    storage = makePage(kRetePage, {}, std::move(storage));
    digests["rete-nostars"] = test::fingerprint(storage);
    for (int tenths = 0; tenths <= 900; ++tenths) {
        const double latitude = adjustLatitude(tenths / 10.0);
        storage = makePage(kMaterFrontPage, {.latitudeOverPi = latitude / 180}, std::move(storage));
        digests[fmt::format("mater-{:04.1f}", latitude)] = test::fingerprint(storage);
    }
    // The SVG pages of a few kits, a guard on the SVG writer's bytes.
    const KitOptions svg{.format = OutputFormat::svg};
    storage = makePage(kMaterBackPage, {.options = svg}, std::move(storage));
    digests["svg-materb"] = test::fingerprint(storage);
    storage = makePage(kRetePage, {.options = svg, .catalogue = stars}, std::move(storage));
    digests["svg-rete-bundled"] = test::fingerprint(storage);
    for (const double latitude : {0.0, 51.1, 90.0}) {
        storage = makePage(kMaterFrontPage, {.options = svg, .latitudeOverPi = latitude / 180}, std::move(storage));
        digests[fmt::format("svg-mater-{:04.1f}", latitude)] = test::fingerprint(storage);
    }
    return digests;
}

std::map<std::string, std::uint64_t> storedDigests()
{
    std::map<std::string, std::uint64_t> digests;
    std::ifstream in(kDigestFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::uint64_t digest = 0;
        if (fields >> name >> digest) digests[name] = digest;
    }
    return digests;
}

TEST(PageDigests, EveryDefaultPageIsUnchanged)
{
    const std::map<std::string, std::uint64_t> current = currentDigests();
    if (const char* update = std::getenv("TESSARINDOL_UPDATE_DIGESTS"); update && std::string(update) == "1") {
        std::ofstream out(kDigestFile);
        out << "# page  FNV-1a 64 of the whole file; default options, footer www.tessarindol.org\n";
        for (const auto& [name, digest] : current) out << name << ' ' << digest << '\n';
        GTEST_SKIP() << "digests written to " << kDigestFile;
    }
    const std::map<std::string, std::uint64_t> stored = storedDigests();
    ASSERT_EQ(stored.size(), current.size()) << "the digest file " << kDigestFile << " is missing pages";
    std::string changed;
    for (const auto& [name, digest] : current) {
        const auto it = stored.find(name);
        if (it == stored.end() || it->second != digest) changed += " " + name;
    }
    EXPECT_TRUE(changed.empty()) << "pages changed:" << changed;
}

}  // namespace
}  // namespace tq
