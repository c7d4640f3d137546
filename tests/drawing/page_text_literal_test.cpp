#include <gtest/gtest.h>

#include "drawing/page_text_literal.h"

namespace tq {
namespace {

// The compiler converts; these are checked when the test is compiled.
static_assert("Breite in °"_w1252 == "Breite in \xB0");
static_assert("Löwe, Schütze"_w1252 ==
              "L\xF6we, Sch\xFC"
              "tze");
static_assert("€ – “œ”"_w1252 == "\x80 \x96 \x93\x9C\x94");
static_assert(""_w1252.empty());

TEST(PageTextLiteral, MatchesTheRuntimeConverter)
{
    constexpr std::string_view utf8 = "Août, Sagitário, Bilancia, Schütze, Ñandú, Œuvre – «°»";
    EXPECT_EQ("Août, Sagitário, Bilancia, Schütze, Ñandú, Œuvre – «°»"_w1252, utf8ToWindows1252(utf8).text);
}

}  // namespace
}  // namespace tq
