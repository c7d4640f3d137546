// The options of the sheet and the place: the instrument's diameter, a paper
// of one's own size, the footer, and a town that brings its latitude,
// longitude and zone, each writing what the command line writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "dialog_fixture.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using tq::test::choose;
using tq::test::DialogTest;
using tq::test::kKitFiles;
using tq::test::optionControl;

// The place: a town typed into the options fills the latitude, the
// hemisphere, the longitude and the zone, and the kit written is the command
// line's for the same town. The classic layout draws only the latitude, as
// the command line, which refuses --longitude and --zone with it: the two
// fields are disabled there, keep what they hold and are not read.
TEST_F(DialogTest, ATownFillsTheLatitudeLongitudeAndZoneAndWritesTheCommandLinesKit)
{
    dialog_->optionsToggle()->click();
    auto* town = optionControl<QLineEdit>(*dialog_, "place");
    auto* longitude = optionControl<QLineEdit>(*dialog_, "longitude");
    auto* zone = optionControl<QLineEdit>(*dialog_, "zone");
    auto* hemisphere = optionControl<QComboBox>(*dialog_, "hemisphere");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    ASSERT_TRUE(town && longitude && zone && hemisphere && layout);
    EXPECT_EQ(dialog_->kitOptions().place.name, "");
    EXPECT_FALSE(longitude->isEnabled());
    EXPECT_FALSE(zone->isEnabled());

    // A shared name offers its towns and chooses none.
    QTest::keyClicks(town, QStringLiteral("Frankfurt"));
    ASSERT_NE(town->completer(), nullptr);
    QStringList offered;
    for (int i = 0; i < town->completer()->model()->rowCount(); ++i)
        offered.append(town->completer()->model()->index(i, 0).data().toString());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Frankfurt am Main"), QStringLiteral("Frankfurt (Oder)")}));
    emit town->editingFinished();
    EXPECT_EQ(dialog_->kitOptions().place.name, "");
    EXPECT_EQ(field(), QStringLiteral("51.1"));

    // The classic kit: the town's latitude and hemisphere, its clock shown but not read.
    town->clear();
    QTest::keyClicks(town, QStringLiteral("sydney"));
    emit town->editingFinished();
    tq::KitOptions options = dialog_->kitOptions();
    EXPECT_EQ(options.place.name, "Sydney");
    EXPECT_EQ(options.place.longitude, std::nullopt);
    EXPECT_EQ(options.place.zone, "");
    EXPECT_EQ(field(), QStringLiteral("33.9"));
    EXPECT_EQ(hemisphere->currentData().toInt(), static_cast<int>(tq::Hemisphere::south));
    EXPECT_EQ(longitude->text(), QStringLiteral("151.2073E"));
    EXPECT_EQ(zone->text(), QStringLiteral("Australia/Sydney"));
    EXPECT_FALSE(longitude->isEnabled());
    EXPECT_FALSE(zone->isEnabled());
    press();
    EXPECT_TRUE(messages_.empty());
    expectTheCommandLinesFiles("--place Sydney");

    // The revised kit reads the town's clock.
    choose(layout, tq::Layout::revised);
    EXPECT_TRUE(longitude->isEnabled());
    EXPECT_TRUE(zone->isEnabled());
    options = dialog_->kitOptions();
    EXPECT_EQ(options.place.zone, "Australia/Sydney");
    ASSERT_TRUE(options.place.longitude);
    EXPECT_NEAR(*options.place.longitude, 151.2, 0.05);

    // A zone typed by hand replaces the town's; an unknown one is no zone.
    zone->setText(QStringLiteral("Australia/Atlantis"));
    EXPECT_EQ(dialog_->kitOptions().place.zone, "");
    zone->setText(QStringLiteral("+10:00"));
    EXPECT_EQ(dialog_->kitOptions().place.zone, "UTC+10:00");
    clearFolder();
    press();
    EXPECT_TRUE(messages_.empty());
    expectTheCommandLinesFiles("--place Sydney --layout revised --zone +10:00");

    // As the command line refuses --zone '' and an unknown zone, nothing is
    // written for an emptied zone beside the town or a zone nobody knows.
    for (const QString& refused : {QString(), QStringLiteral("Australia/Atlantis")}) {
        SCOPED_TRACE(refused.toStdString());
        zone->setText(refused);
        messages_.clear();
        clearFolder();
        press();
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_TRUE(statusLine().contains(refused.isEmpty() ? QStringLiteral("Zeitzone ist leer")
                                                            : QStringLiteral("'Australia/Atlantis' is neither")))
            << statusLine().toStdString();
    }
    zone->setText(QStringLiteral("+10:00"));

    // Back to the classic layout: the zone typed is kept for the revised one.
    choose(layout, tq::Layout::classic);
    EXPECT_FALSE(zone->isEnabled());
    EXPECT_EQ(zone->text(), QStringLiteral("+10:00"));
    EXPECT_EQ(dialog_->kitOptions().place.zone, "");
    EXPECT_EQ(dialog_->kitOptions().place.longitude, std::nullopt);
    choose(layout, tq::Layout::revised);
    EXPECT_EQ(dialog_->kitOptions().place.zone, "UTC+10:00");
}

// The instrument's size and a paper of one's own size among the options:
// the sheets the command line writes for them, and a paper too small for a
// part refused with the least paper that holds it, nothing written.
TEST_F(DialogTest, TheDiameterAndAPaperOfOnesOwnSizeWriteTheCommandLinesSheets)
{
    auto* diameter = optionControl<QDoubleSpinBox>(*dialog_, "diameter");
    auto* customPaper = optionControl<QComboBox>(*dialog_, "customPaper");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    ASSERT_TRUE(diameter && customPaper && paper);
    EXPECT_FALSE(dialog_->kitOptions().diameter.has_value());  // the kit's own size until one is chosen
    struct Case {
        const char* name;
        double diameter;  // mm; 0: the kit's own size
        QString custom;
        tq::Paper paper;
        const char* says;  // in the message; empty: the kit is written
    };
    const Case cases[] = {
        {"300 mm on 600 x 400 mm", 300, QStringLiteral("600x400"), tq::Paper::a4, ""},
        {"150 mm on A3", 150, QStringLiteral("A3"), tq::Paper::a4, ""},
        {"300 mm on A4", 300, QString(), tq::Paper::a4, "mindestens 314 × 333 mm"},
        {"a paper that is no size", 0, QStringLiteral("600 by 400"), tq::Paper::a4, "keine Größe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        choose(paper, c.paper);
        customPaper->setEditText(c.custom);
        diameter->setValue(c.diameter == 0 ? diameter->minimum() : c.diameter);
        typeAndPress(QStringLiteral("51.1"));
        if (*c.says != 0) {
            EXPECT_TRUE(fs::is_empty(folder_.path()));
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.says))) << messages_[0].text.toStdString();
            continue;
        }
        EXPECT_TRUE(messages_.empty());
        // The command line's pages for the same options, byte for byte.
        tq::test::TempDir cli;
        std::string command = std::string(TESSARINDOL_BIN) + " 51.1 -o '" + cli.path().string() + "' --diameter " +
                              std::to_string(c.diameter) + " --paper " +
                              (c.custom.isEmpty() ? std::string(tq::paperName(c.paper)) : c.custom.toStdString());
        const tq::test::ToolResult run = tq::test::runCommand(command);
        ASSERT_EQ(run.status, 0) << run.output;
        std::size_t sheets = 0;
        for (const auto& entry : fs::directory_iterator(cli.path())) {
            ++sheets;
            EXPECT_EQ(tq::test::readFile(folder_.path() / entry.path().filename()), tq::test::readFile(entry.path()))
                << entry.path().filename();
        }
        EXPECT_GE(sheets, 1u);
        EXPECT_TRUE(fs::exists(folder_.path() / "tq_sheet1.pdf"));
        EXPECT_FALSE(fs::exists(folder_.path() / "tq_mater.pdf"));
    }
    customPaper->setEditText(QString());
    diameter->setValue(diameter->minimum());
    EXPECT_EQ(dialog_->kitOptions().paper, tq::Paper::a4);
    EXPECT_FALSE(dialog_->kitOptions().diameter.has_value());
}

// The footer typed in the options: one that fits is printed on every page;
// one that runs off the sheet, or holds a character the pages' font lacks,
// writes nothing and says why, with how much fits.
TEST_F(DialogTest, AFooterThatDoesNotFitWritesNothingAndSaysHowMuchFits)
{
    auto* footer = optionControl<QLineEdit>(*dialog_, "footer");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    ASSERT_TRUE(footer && paper);
    EXPECT_EQ(footer->text(), QStringLiteral("www.tessarindol.org"));
    const QString club = QStringLiteral("Sternwarte Südstadt e.V., Jugendgruppe Astronomie, Klasse 9b, Schuljahr 2026");
    struct Case {
        const char* name;
        QString footer;
        tq::Paper paper;
        const char* says;  // in the message; empty: the kit is written
    };
    const Case cases[] = {
        {"the club fits", QStringLiteral("Sternwarte Südstadt e.V."), tq::Paper::a4, ""},
        {"a long footer on A4", club + club, tq::Paper::a4, "Platz für 195"},
        {"a long footer on Letter", club + club, tq::Paper::letter, "Platz für 212"},
        {"a character the font lacks", QStringLiteral("Ω"), tq::Paper::a4, "U+03A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        footer->setText(c.footer);
        choose(paper, c.paper);
        typeAndPress(QStringLiteral("51.1"));
        if (*c.says == 0) {
            EXPECT_TRUE(messages_.empty());
            const std::string file = tq::test::readFile(folder_.path() / "tq_mater.pdf");
            EXPECT_NE(file.find("(Sternwarte S\xFC"
                                "dstadt e.V.)"),
                      std::string::npos);
            continue;
        }
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.says))) << messages_[0].text.toStdString();
        EXPECT_TRUE(statusLine().startsWith(QStringLiteral("Nichts geschrieben: "))) << statusLine().toStdString();
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
    }
}

}  // namespace
