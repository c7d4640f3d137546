/*
 * Three manual probes that print or write results instead of asserting: Pages writes the northern
 * and southern revised rete pages into the directory named by TQ_KEEP, Big times a rete built from
 * TQ_BIG random stars, and Long counts where sign names on the revised ecliptic ring cross its
 * lines.
 */
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "app/kit_pages.h"
#include "support/pdf_support.h"
namespace tq::test {
TEST(TmpWrite, Pages)
{
    const char* out = std::getenv("TQ_KEEP");
    if (!out) GTEST_SKIP();
    for (int south = 0; south < 2; ++south) {
        std::istringstream stars(readFile(std::string(TESSARINDOL_SOURCE_DIR) + (south ? "/data/stars_south.txt" : "/data/stars_revised.txt")));
        PageInput input{.options = {.hemisphere = south ? Hemisphere::south : Hemisphere::north, .layout = Layout::revised}, .catalogue = &stars};
        std::ofstream(std::string(out) + (south ? "/rete_south.pdf" : "/rete_north.pdf"), std::ios::binary) << makePage(kRetePage, input);
    }
}
}
#include <chrono>
#include <random>
namespace tq::test {
TEST(TmpWrite, Big)
{
    const char* n = std::getenv("TQ_BIG");
    if (!n) GTEST_SKIP();
    std::mt19937 r(1);
    // Uniform z is the sine of the declination, so stars spread evenly over the sphere's area; z
    // from -0.4 gives declinations from about -23.6 up to the pole.
    std::uniform_real_distribution<double> ra(0, 360), z(-0.4, 1);
    std::string cat;
    for (int k = 0; k < std::atoi(n); ++k) {
        char buf[200];
        // Each record is drawn and labelled at magnitude 3; every second record joins its
        // predecessor only when TQ_LINES is set.
        std::snprintf(buf, sizeof buf, "1 %.4f %.4f 3.0 %d 1 ,Star%d\n", ra(r), std::asin(z(r)) * 57.29577951308232, std::getenv("TQ_LINES") ? k % 2 : 0, k);
        cat += buf;
    }
    std::istringstream stars(cat);
    CatalogueReport report;
    auto t0 = std::chrono::steady_clock::now();
    PageInput input{.options = {.layout = Layout::revised}, .catalogue = &stars, .catalogueReport = &report};
    const std::string page = makePage(kRetePage, input);
    auto t1 = std::chrono::steady_clock::now();
    std::printf("%s stars: %.2f s, %zu names left out, %zu bytes\n", n, std::chrono::duration<double>(t1 - t0).count(), report.unplacedNames.size(), page.size());
}
}
#include "plates/rete/revised_ecliptic.h"
#include "drawing/text_box.h"
namespace tq::test {
TEST(TmpWrite, Long)
{
    for (const char* w : {"ABCD", "WAAG", "MMMM", "ABCDE", "Stier", "Zwillinge"}) {
        SignTexts t; t.fill(w);
        for (double sign : {1.0, -1.0}) {
        RecordingCanvas page;
        drawRevisedEclipticRing(page, t, sign);
        int bad = 0;
        // Every segment crossing every name's box adds one, so zero means no name touches a line.
        for (auto& x : page.texts) { auto b = textBox(x.size, x.at, x.angle, x.text); for (auto& l : page.lines) bad += segmentCrossesBox(l.from, l.to, b); }
        std::printf("%s %g: %d crossings\n", w, sign, bad);
        }
    }
}
}
