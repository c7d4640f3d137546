// The latitude field's two directions, in any desktop locale.
#include <gtest/gtest.h>

#include <optional>

#include <QLocale>

#include "app/gui/latitude_field.h"

namespace {

// Switches Qt's default locale to one with a decimal comma for one test.
class GermanLocale {
public:
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(previous_); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    QLocale previous_;
};

TEST(LatitudeField, ShowsUpTo15SignificantDigitsWithAPoint)
{
    const GermanLocale german;
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {51.1, "51.1"}, {90, "90"},     {0, "0"},
        {0.1, "0.1"},   {47, "47"},     {1.0 / 3, "0.333333333333333"},
        {-5, "-5"},     {51.2, "51.2"}, {123456789.123456789, "123456789.123457"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tq::formatLatitudeField(c.value), QString::fromLatin1(c.text));
    }
}

TEST(LatitudeField, ReadsOneDecimalNumberWithAPointOrAComma)
{
    const GermanLocale german;
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"51.1", 51.1},
        {"95", 95},
        {"-5", -5},
        {"+7.25", 7.25},
        {"47,5", 47.5},  // the decimal comma of a German desktop
        {"-0,25", -0.25},
        {",5", 0.5},
        {"  33 ", 33},  // white space around the number is allowed
        {".5", 0.5},
        {"5.", 5},
        {"5e1", 50},
        {"1e-5", 1e-5},
        {"12.5 Grad", std::nullopt},  // text after the number is refused, not cut off
        {"12.3abc", std::nullopt},
        {"5e", std::nullopt},
        {"0x10", std::nullopt},
        {"1.000,5", std::nullopt},  // two separators: a thousands separator is not read
        {"1,2,3", std::nullopt},
        {"1 5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"-.x", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"--5", std::nullopt},
        {"1e999", std::nullopt},  // beyond a double
        {"\xe2\x88\x92"
         "5",
         std::nullopt},  // U+2212 MINUS SIGN is not the sign of a number here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tq::parseLatitudeField(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(LatitudeField, ReadsBackWhatItShows)
{
    for (const double value : {0.0, 0.1, 51.1, 51.2, 89.9, 90.0}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(tq::parseLatitudeField(tq::formatLatitudeField(value)), value);
    }
}

}  // namespace
