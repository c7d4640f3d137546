// The preview's canvas: the page's drawing calls painted with a QPainter.
#include <gtest/gtest.h>

#include <cmath>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "app/gui/painter_canvas.h"
#include "app/gui/plate_preview.h"
#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "plates/mater_front/mater_front.h"
#include "plates/mater_front/revised_mater_front.h"
#include "support/pdf_support.h"

namespace {

constexpr int kImagePixels = 460;  // one pixel per page point of the preview window

QImage blankImage()
{
    QImage image(kImagePixels, kImagePixels, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle around every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(PainterCanvas, DecodesWindows1252)
{
    struct Case {
        const char* name;
        std::string_view bytes;
        const char16_t* text;
    };
    const Case cases[] = {
        {"ascii", "N 10", u"N 10"},
        {"degree sign", "45\xb0", u"45\u00b0"},
        {"umlauts", "\xe4\xf6\xfc\xc4\xd6\xdc\xdf", u"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df"},
        {"euro", "\x80", u"\u20ac"},
        {"quotes", "\x84\x93", u"\u201e\u201c"},
        {"dashes", "\x96\x97", u"\u2013\u2014"},
        {"last of the table", "\x9f", u"\u0178"},
        {"unused codes show as bullets", std::string_view("\x81\x8d\x8f\x90\x9d\x7f", 6),
         u"\u2022\u2022\u2022\u2022\u2022\u2022"},
        {"no-break space", "\xa0", u"\u00a0"},
        {"last code", "\xff", u"\u00ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tq::decodeWindows1252(c.bytes), QString::fromUtf16(c.text));
    }
}

TEST(PainterCanvas, MapsPagePointsWithYUp)
{
    QImage image = blankImage();
    {
        QPainter painter(&image);
        painter.setTransform(tq::pageToDevice(tq::platePreviewWindow(), QRectF(image.rect())));
        tq::PainterCanvas canvas(painter);
        // A red line 100 points above the pivot, from 100 points left to 100 points right of it.
        canvas.line(tq::red, 2, tq::Vec3{197.5, 521, 0}, tq::Vec3{397.5, 521, 0});
    }
    const QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.left(), 130, 1);
    EXPECT_NEAR(ink.right(), 329, 1);
    EXPECT_NEAR(ink.center().y(), 130, 1);  // upper half of the image: y points up on the page
    EXPECT_EQ(QColor(image.pixel(230, 130)), QColor(Qt::red));
}

TEST(PainterCanvas, KeepsThinLinesVisible)
{
    QImage image = blankImage();
    {
        QPainter painter(&image);
        // A whole page in a thumbnail: 0.15 points would be a tenth of a pixel.
        painter.setTransform(tq::pageToDevice(QRectF(0, 0, 2000, 2000), QRectF(image.rect())));
        tq::PainterCanvas canvas(painter);
        canvas.line(tq::black, tq::penWidth, tq::Vec3{0, 1000, 0}, tq::Vec3{2000, 1000, 0});
    }
    EXPECT_LT(qGray(image.pixel(230, 229)) + qGray(image.pixel(230, 230)), 2 * 200);
}

TEST(PainterCanvas, SetsTextUprightAndTurnsItCounterClockwise)
{
    struct Case {
        const char* name;
        double angle;
        bool inkRight, inkLeft, inkAbove, inkBelow;  // where the ink lies from the anchor
    };
    const Case cases[] = {
        {"along x", 0, true, false, true, false},
        {"up the page", 90, false, true, true, false},
        {"upside down", 180, false, true, false, true},
    };
    const QPoint anchor(230, 230);  // the pivot
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blankImage();
        {
            QPainter painter(&image);
            painter.setTransform(tq::pageToDevice(tq::platePreviewWindow(), QRectF(image.rect())));
            tq::PainterCanvas canvas(painter);
            canvas.text(tq::black, 40, tq::transl, c.angle, "N\xfc");
        }
        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isNull());
        const int slack = 3;  // pixels of side bearing and antialiasing
        EXPECT_EQ(ink.right() > anchor.x() + slack, c.inkRight);
        EXPECT_EQ(ink.left() < anchor.x() - slack, c.inkLeft);
        EXPECT_EQ(ink.top() < anchor.y() - slack, c.inkAbove);
        EXPECT_EQ(ink.bottom() > anchor.y() + slack, c.inkBelow);
        EXPECT_GT(std::max(ink.width(), ink.height()), 40);  // two letters of a 40-point font
    }
}

// The preview paints the plate's own drawing calls: every segment of the
// plate shows where the page puts it, and the window holds the whole plate.
TEST(PlatePreview, PaintsThePlateOfTheFrontPage)
{
    tq::test::RecordingCanvas plate;
    tq::drawLatitudePlate(plate, {.latitudeOverPi = 51.1 / 180});
    ASSERT_FALSE(plate.lines.empty());

    QImage image = blankImage();
    {
        QPainter painter(&image);
        tq::paintLatitudePlate(painter, QRectF(image.rect()), 51.1);
    }
    const QRectF window = tq::platePreviewWindow();
    const QTransform toImage = tq::pageToDevice(window, QRectF(image.rect()));
    int inked = 0;
    for (const auto& line : plate.lines) {
        EXPECT_TRUE(window.contains(line.from.x, line.from.y));
        EXPECT_TRUE(window.contains(line.to.x, line.to.y));
        const QPointF middle = toImage.map(QPointF((line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2));
        const QPoint pixel(int(std::floor(middle.x())), int(std::floor(middle.y())));  // the pixel it falls in
        if (image.pixel(pixel) != qRgb(255, 255, 255)) ++inked;
    }
    // Antialiasing may leave the odd centre white where two segments meet at a sharp angle.
    EXPECT_GE(inked, plate.lines.size() * 99 / 100) << plate.lines.size() << " segments";
}

TEST(PlatePreview, ChangesWithTheLatitude)
{
    tq::test::RecordingCanvas plate;
    tq::drawLatitudePlate(plate, {.latitudeOverPi = 51.1 / 180});
    ASSERT_FALSE(plate.lines.empty());

    QImage at51 = blankImage();
    QImage at70 = blankImage();
    {
        QPainter painter(&at51);
        tq::paintLatitudePlate(painter, QRectF(at51.rect()), 51.1);
    }
    {
        QPainter painter(&at70);
        tq::paintLatitudePlate(painter, QRectF(at70.rect()), 70);
    }
    EXPECT_NE(at51, at70);
}

// The preview follows the options as the front page does: the classic or the
// revised plate, mirrored for the south, its texts in the kit's language.
// Every segment the page's plate section draws shows where the page puts it,
// inside the window; and each choice paints a picture of its own.
TEST(PlatePreview, PaintsThePlateOfTheChosenLayoutAndLanguage)
{
    struct Case {
        const char* name;
        tq::KitOptions options;
        tq::Section section;
    };
    const Case cases[] = {
        {"classic", {}, tq::drawLatitudePlate},
        {"revised", {.layout = tq::Layout::revised}, tq::drawRevisedPlate},
        {"revised in French", {.language = tq::Language::fr, .layout = tq::Layout::revised}, tq::drawRevisedPlate},
        {"revised south", {.hemisphere = tq::Hemisphere::south, .layout = tq::Layout::revised}, tq::drawRevisedPlate},
    };
    constexpr double latitude = 51.1;
    std::vector<QImage> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tq::test::RecordingCanvas plate;
        const tq::Section section[] = {c.section};
        tq::drawForHemisphere(plate, section, {.options = c.options, .latitudeOverPi = latitude / 180});
        ASSERT_FALSE(plate.lines.empty());

        QImage image = blankImage();
        {
            QPainter painter(&image);
            tq::paintLatitudePlate(painter, QRectF(image.rect()), latitude, c.options);
        }
        const QRectF window = tq::platePreviewWindow(c.options);
        const QTransform toImage = tq::pageToDevice(window, QRectF(image.rect()));
        std::size_t inked = 0;
        for (const auto& line : plate.lines) {
            EXPECT_TRUE(window.contains(line.from.x, line.from.y));
            EXPECT_TRUE(window.contains(line.to.x, line.to.y));
            const QPointF middle = toImage.map(QPointF((line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2));
            const QPoint pixel(int(std::floor(middle.x())), int(std::floor(middle.y())));
            if (image.pixel(pixel) != qRgb(255, 255, 255)) ++inked;
        }
        EXPECT_GE(inked, plate.lines.size() * 99 / 100) << plate.lines.size() << " segments";
        for (const QImage& other : pictures) EXPECT_NE(image, other);
        pictures.push_back(image);
    }
    // The default options keep the classic window.
    EXPECT_EQ(tq::platePreviewWindow(), tq::platePreviewWindow(tq::KitOptions{}));
    EXPECT_EQ(tq::platePreviewWindow().width(), 2 * tq::kPlatePreviewRadius);
}

}  // namespace
