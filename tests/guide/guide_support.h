// What the guide page's tests share: the guide's input for a latitude, the
// page's margin, and the page read back by pdftotext.
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "plates/guide/guide_page.h"
#include "support/pdf_support.h"

namespace tq::guide_test {

inline constexpr double kMargin = 36;  // points: the guide keeps half an inch from every edge
inline constexpr std::array kAllPictured{PicturedPage::materBack, PicturedPage::rete, PicturedPage::materFront,
                                         PicturedPage::ruleStrips};

inline PageInput guideInput(double latitude, KitOptions options)
{
    options.guide = true;
    if (latitude < 0) options.hemisphere = Hemisphere::south;
    return {.options = options, .latitudeOverPi = std::abs(latitude) / 180};
}

inline std::string pdfToText(const std::string& pdf, const char* mode = "-layout")
{
    test::TempDir dir;
    const auto path = dir.path() / "guide.pdf";
    std::ofstream(path, std::ios::binary) << pdf;
    const test::ToolResult result =
        test::runCommand(std::string(PDFTOTEXT_EXECUTABLE) + " -enc UTF-8 " + mode + " " + path.string() + " -");
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

}  // namespace tq::guide_test
