// The options that shape the kit: the format and the cutter's files, the
// hemisphere and the twilight lines, the pages' language, the layout, the
// guide page, the year and the cut-out rete, each reaching the pages written
// and the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>

#include "app/gui/plate_preview.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "dialog_fixture.h"
#include "options/option_table.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using tq::test::choose;
using tq::test::DialogTest;
using tq::test::kKitFiles;
using tq::test::optionControl;

TEST_F(DialogTest, TheFormatOptionWritesSvgPages)
{
    // The test moves the format combo from its PDF default to SVG and checks three things: the
    // options read back, the button label, and that every page written equals makePage for the
    // same input, byte for byte.
    auto* format = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("format"));
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(dialog_->kitOptions().format, tq::OutputFormat::pdf);
    // findText picks the item by its label; kitOptions() is read straight after, so the options
    // follow the combo without a press.
    format->setCurrentIndex(format->findText(QStringLiteral("SVG")));
    EXPECT_EQ(dialog_->kitOptions().format, tq::OutputFormat::svg);
    EXPECT_EQ(dialog_->generateButton()->text(), QStringLiteral("Erzeuge SVG Bastelsatz"));

    // Typing "40" is what gets files written into folder_. The expectation holds that latitude as
    // 40/180 ≈ 0.222, the angle as a fraction of pi (40° = 40/180 π).
    typeAndPress(QStringLiteral("40"));
    const std::optional<std::string> stars = tq::test::readFileIfAny(tq::defaultCatalogue());
    const tq::PageInput input{
        .options = {.format = tq::OutputFormat::svg}, .latitudeOverPi = 40.0 / 180, .catalogue = stars};
    // The pages come from default KitOptions, not from the SVG options, so the test takes the page
    // list to be the same whatever the format.
    for (const tq::KitPage& page : tq::kitPages(tq::KitOptions{})) {
        // pageFileName takes the format, so each page is looked up under its SVG name.
        const std::string name = tq::pageFileName(page, tq::OutputFormat::svg);
        SCOPED_TRACE(name);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(page, input));
        // librsvg reads it as a picture.
        const tq::test::ToolResult render =
            tq::test::runCommand("rsvg-convert -f png '" + (folder_.path() / name).string() + "' > /dev/null");
        // rsvg-convert renders the page to PNG and throws the image away. Only its exit status
        // counts, with its output in the failure message, so a page that matches makePage but
        // cannot be rendered still fails.
        EXPECT_EQ(render.status, 0) << render.output;
    }
    // None of kKitFiles may exist after the SVG run, so choosing SVG wrote its pages instead of
    // the default files, not beside them.
    for (const char* name : kKitFiles) EXPECT_FALSE(fs::exists(folder_.path() / name));
}

// The cutter's row: the laser SVG, its texts as outlines and the kerf are
// offered where the format takes them, and the kit written is the one the
// command line writes with the same options.
TEST_F(DialogTest, TheCutterOptionsWriteLaserFiles)
{
    // Controls are found by object name; if one is renamed, the ASSERT_NE checks below stop the
    // test before a null pointer is used.
    auto* format = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("format"));
    auto* laser = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("purpose"));
    auto* outlines = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("textOutlines"));
    auto* kerf = dialog_->optionsSection()->findChild<QDoubleSpinBox*>(QStringLiteral("kerf"));
    ASSERT_NE(format, nullptr);
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(outlines, nullptr);
    ASSERT_NE(kerf, nullptr);
    // PDF: nothing for a cutter.
    EXPECT_FALSE(laser->isEnabled());
    EXPECT_FALSE(kerf->isEnabled());
    // The laser box is checked while it is disabled under PDF, yet purpose stays print, so a stale
    // check cannot reach a PDF kit.
    laser->setChecked(true);
    EXPECT_EQ(dialog_->kitOptions().purpose, tq::Purpose::print);

    // Each row sets the format, the outline box and the kerf, and holds the options the dialog
    // must then report.
    struct Case {
        const char* name;
        const char* format;
        bool outlines;
        double kerf;
        tq::KitOptions expected;
    };
    // In the DXF row the outline box is checked and the laser box is still checked from before.
    // Yet expected leaves purpose and textOutlines at KitOptions' defaults, so for DXF only format
    // and kerf may be read.
    const Case cases[] = {
        {"laser SVG",
         "SVG",
         true,
         0.2,
         {.format = tq::OutputFormat::svg, .purpose = tq::Purpose::laser, .textOutlines = true, .kerf = 0.2}},
        {"DXF", "DXF", true, 0.3, {.format = tq::OutputFormat::dxf, .kerf = 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        format->setCurrentIndex(format->findText(QString::fromLatin1(c.format)));
        outlines->setChecked(c.outlines);
        kerf->setValue(c.kerf);
        // Under both SVG and DXF the kerf box is enabled, unlike under PDF.
        EXPECT_TRUE(kerf->isEnabled());
        const tq::KitOptions options = dialog_->kitOptions();
        EXPECT_EQ(options.format, c.expected.format);
        EXPECT_EQ(options.purpose, c.expected.purpose);
        EXPECT_EQ(options.textOutlines, c.expected.textOutlines);
        EXPECT_DOUBLE_EQ(options.kerf, c.expected.kerf);
        // An empty string from cutterProblem means the options the dialog builds for this row pass
        // the cutter check.
        EXPECT_EQ(tq::cutterProblem(options), "");

        // Each row presses again, so the file compared is the one written with that row's options.
        // The expectation is built with no catalogue.
        typeAndPress(QStringLiteral("40"));
        const tq::PageInput input{.options = options, .latitudeOverPi = 40.0 / 180, .catalogue = std::nullopt};
        // Only the mater back page is compared, under its name for the row's format.
        const std::string name = tq::pageFileName(tq::kMaterBackPage, options.format);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(tq::kMaterBackPage, input));
    }
}

// Switching to the south with twilight on must write the southern kit: each PDF page equals
// makePage built with the southern catalogue and twilight.
TEST_F(DialogTest, TheHemisphereAndTwilightOptionsWriteTheSouthernKit)
{
    auto* hemisphere = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("hemisphere"));
    auto* twilight = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("twilight"));
    ASSERT_NE(hemisphere, nullptr);
    ASSERT_NE(twilight, nullptr);
    EXPECT_EQ(dialog_->kitOptions().hemisphere, tq::Hemisphere::north);
    EXPECT_FALSE(dialog_->kitOptions().twilight);
    // The item is found by its data, the enum's int value, not by its label, so a relabelled item
    // still matches.
    hemisphere->setCurrentIndex(hemisphere->findData(static_cast<int>(tq::Hemisphere::south)));
    twilight->setChecked(true);
    EXPECT_EQ(dialog_->kitOptions().hemisphere, tq::Hemisphere::south);
    EXPECT_TRUE(dialog_->kitOptions().twilight);

    // The latitude is typed with a decimal comma and expected as 33.9, so the field must read
    // "33,9" as 33.9.
    typeAndPress(QStringLiteral("33,9"));
    // defaultCatalogue is given the hemisphere here, so the expected pages use the southern star
    // list.
    const std::optional<std::string> stars = tq::test::readFileIfAny(tq::defaultCatalogue(tq::Hemisphere::south));
    const tq::PageInput input{.options = {.hemisphere = tq::Hemisphere::south, .twilight = true},
                              .latitudeOverPi = 33.9 / 180,
                              .catalogue = stars};
    // The page list is again that of default KitOptions, so the southern kit is taken to have the
    // same pages, each under its PDF name.
    for (const tq::KitPage& page : tq::kitPages(tq::KitOptions{})) {
        SCOPED_TRACE(page.stem);
        EXPECT_EQ(tq::test::readFile(folder_.path() / tq::pageFileName(page, tq::OutputFormat::pdf)),
                  tq::makePage(page, input));
    }
}

// Item 0 is the classic texts, and each later item i holds kLanguages[i - 1]: item 1 holds
// kLanguages[0], and so on.
TEST_F(DialogTest, TheLanguageOfferedIsTheClassicTextsOrOneOfTheKitsEachInItsOwnName)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    ASSERT_NE(language, nullptr);
    QStringList names;
    for (int i = 0; i < language->count(); ++i) {
        names.append(language->itemText(i));
        // itemData stores the enum as an int, so it is cast back before it is compared.
        const auto value = static_cast<tq::Language>(language->itemData(i).toInt());
        EXPECT_EQ(value, i == 0 ? tq::Language::classic : tq::kLanguages[static_cast<std::size_t>(i - 1)]);
    }
    // The eight labels are pinned in order, so the combo's order must match kLanguages after the
    // classic entry.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("klassisch (Deutsch, Englisch, Latein)"), QStringLiteral("English"),
                           QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Español"),
                           QStringLiteral("Italiano"), QStringLiteral("Nederlands"), QStringLiteral("Português")}));
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(layout, nullptr);
    // The paper and layout combos offer exactly one item for each entry of kPapers and kLayouts.
    EXPECT_EQ(paper->count(), static_cast<int>(tq::kPapers.size()));
    EXPECT_EQ(layout->count(), static_cast<int>(tq::kLayouts.size()));
}

// The revised layout always has the guide page: the box shows it checked and
// cannot be changed; back in the classic layout it shows the user's choice.
TEST_F(DialogTest, TheRevisedLayoutHoldsTheGuideBox)
{
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* guide = optionControl<QCheckBox>(*dialog_, "guide");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(guide, nullptr);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        // The user's choice is set under the classic layout, where the box is enabled.
        guide->setChecked(chosen);
        EXPECT_EQ(dialog_->kitOptions().guide, chosen);
        choose(layout, tq::Layout::revised);
        // Under revised the box shows checked and disabled whatever was chosen. kitOptions().guide
        // still holds the choice, and hasGuide is what folds the layout in and returns true.
        EXPECT_TRUE(guide->isChecked());
        EXPECT_FALSE(guide->isEnabled());
        EXPECT_EQ(dialog_->kitOptions().guide, chosen);  // the options say what the user chose, as --guide does
        EXPECT_TRUE(tq::hasGuide(dialog_->kitOptions()));
        // Back in classic the box shows the stored choice again, and hasGuide follows it: a false
        // choice gives no guide page.
        choose(layout, tq::Layout::classic);
        EXPECT_EQ(guide->isChecked(), chosen);
        EXPECT_TRUE(guide->isEnabled());
        EXPECT_EQ(tq::hasGuide(dialog_->kitOptions()), chosen);
    }
}

// The year: held back with the classic layout, which keeps its calendar;
// with the revised layout the back and the guide written are those of the year.
TEST_F(DialogTest, TheYearReachesTheRevisedKitOnly)
{
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* year = optionControl<QSpinBox>(*dialog_, "year");
    ASSERT_TRUE(layout && year);
    // With the default classic layout the year box is disabled and the options carry no year.
    EXPECT_FALSE(year->isEnabled());
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());
    // The range 1899 to 2100 is pinned here.
    EXPECT_EQ(year->minimum(), 1899);
    EXPECT_EQ(year->maximum(), 2100);
    choose(layout, tq::Layout::revised);
    EXPECT_TRUE(year->isEnabled());
    // Enabling the box does not set a year by itself; the options have one only after setValue.
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());  // the decade's mean until a year is chosen
    year->setValue(2028);
    EXPECT_EQ(dialog_->kitOptions().year, 2028);

    typeAndPress(QStringLiteral("47.4"));
    // The expected options name only the layout and the year. The input has no catalogue, so both
    // pages are expected to be built without stars.
    const tq::KitOptions options{.layout = tq::Layout::revised, .year = 2028};
    const tq::PageInput input{.options = options, .latitudeOverPi = 47.4 / 180};
    for (const tq::KitPage* page : {&tq::kMaterBackPage, &tq::kGuidePage}) {
        const std::string name = tq::pageFileName(*page, tq::OutputFormat::pdf);
        SCOPED_TRACE(name);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(*page, input));
    }

    // Under classic the box is disabled and the year leaves the options, but the spin box keeps
    // 2028, and that value returns with revised.
    choose(layout, tq::Layout::classic);
    EXPECT_FALSE(year->isEnabled());
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());
    choose(layout, tq::Layout::revised);
    EXPECT_EQ(dialog_->kitOptions().year, 2028);  // kept for the revised layout
}

// The rete's style and the minimum width: the width is held back with the
// film rete; with the cut-out rete the page written is the cut-out rete of
// that width, read by a real reader.
TEST_F(DialogTest, TheCutOutReteAndItsMinimumWidthReachTheKit)
{
    auto* rete = optionControl<QComboBox>(*dialog_, "rete");
    auto* width = optionControl<QDoubleSpinBox>(*dialog_, "minWidth");
    ASSERT_TRUE(rete && width);
    EXPECT_EQ(dialog_->kitOptions().rete, tq::ReteStyle::film);
    EXPECT_FALSE(width->isEnabled());
    // The width ranges from 0.5 to 10, and the value read under cutout starts at 2.
    EXPECT_DOUBLE_EQ(width->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(width->maximum(), 10);
    choose(rete, tq::ReteStyle::cutout);
    EXPECT_TRUE(width->isEnabled());
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 2);
    width->setValue(3);
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 3);

    typeAndPress(QStringLiteral("51.1"));
    // Here the catalogue must exist, or the ASSERT stops the test. The input sets no latitude
    // although 51.1 was typed, so the rete page is taken not to depend on it.
    const auto catalogue = tq::defaultCatalogue();
    ASSERT_TRUE(catalogue);
    const std::string stars = tq::test::readFile(*catalogue);
    const tq::PageInput input{.options = {.rete = tq::ReteStyle::cutout, .minWidthMm = 3}, .catalogue = stars};
    // The rete page is read under its fixed PDF name, as the format stays PDF.
    const std::string written = tq::test::readFile(folder_.path() / "tq_rete.pdf");
    EXPECT_EQ(written, tq::makePage(tq::kRetePage, input));
    // The written bytes are run through the PDF checker; status 0 counts as the file being
    // accepted, and the tool's output goes into the failure message.
    const tq::test::ToolResult check = tq::test::qpdfCheck(written);
    EXPECT_EQ(check.status, 0) << check.output;

    // With the film rete the box is disabled and the options report 2 again, although the box
    // still holds 3.
    choose(rete, tq::ReteStyle::film);
    EXPECT_FALSE(width->isEnabled());
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 2);  // the film rete keeps the default
}

// The four options reach the kit: the pages written are those of kitPages()
// for the options chosen, each the page built for them, and the status line
// and the links name every one of them.
TEST_F(DialogTest, TheLanguagePaperLayoutAndGuideOptionsReachTheKit)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* guide = optionControl<QCheckBox>(*dialog_, "guide");
    ASSERT_TRUE(language && paper && layout && guide);
    EXPECT_EQ(dialog_->kitOptions().language, tq::Language::classic);  // the classic kit by default
    EXPECT_EQ(dialog_->kitOptions().paper, tq::Paper::a4);
    EXPECT_EQ(dialog_->kitOptions().layout, tq::Layout::classic);
    EXPECT_FALSE(dialog_->kitOptions().guide);

    // Each case names only what differs from KitOptions{}. The last case, {}, comes after the
    // others, so going back to the defaults is tested too.
    const tq::KitOptions cases[] = {
        {.language = tq::Language::de, .paper = tq::Paper::letter},
        {.language = tq::Language::fr, .layout = tq::Layout::revised},
        {.guide = true},
        {.language = tq::Language::pt, .paper = tq::Paper::letter, .layout = tq::Layout::revised, .guide = true},
        {},
    };
    for (const tq::KitOptions& options : cases) {
        // The catalogue follows the case's hemisphere and layout, so a revised case may read a
        // different star list.
        const auto catalogue = tq::defaultCatalogue(options.hemisphere, options.layout);
        SCOPED_TRACE(std::string(tq::languageCode(options.language)) + " " + std::string(tq::paperName(options.paper)) +
                     " " + std::string(tq::layoutName(options.layout)) + (options.guide ? " guide" : ""));
        // The folder is emptied first, so the file count below sees only this case's pages.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        choose(language, options.language);
        choose(paper, options.paper);
        // Going back to classic first, where the guide box is enabled and shows the stored choice,
        // lets setChecked record the case's choice before the case's layout is chosen.
        choose(layout, tq::Layout::classic);
        guide->setChecked(options.guide);
        choose(layout, options.layout);
        const tq::KitOptions read = dialog_->kitOptions();
        EXPECT_EQ(read.language, options.language);
        EXPECT_EQ(read.paper, options.paper);
        EXPECT_EQ(read.layout, options.layout);
        EXPECT_EQ(read.guide, options.guide);

        typeAndPress(QStringLiteral("47.4"));
        const std::optional<std::string> stars = tq::test::readFileIfAny(catalogue);
        const tq::PageInput input{.options = options, .latitudeOverPi = 47.4 / 180, .catalogue = stars};
        QStringList names;
        // Every page kitPages lists must match makePage, pass the PDF check and have a link of its
        // own.
        for (const tq::KitPage& page : tq::kitPages(options)) {
            const std::string name = tq::pageFileName(page, tq::OutputFormat::pdf);
            SCOPED_TRACE(name);
            names.append(QString::fromStdString(name));
            const std::string file = tq::test::readFile(folder_.path() / name);
            EXPECT_EQ(file, tq::makePage(page, input));
            EXPECT_EQ(tq::test::qpdfCheck(file).status, 0);
            // names.back() is the page just added, so each page needs an href of exactly its file
            // name.
            EXPECT_TRUE(dialog_->openLinks()->text().contains(QStringLiteral("href=\"%1\"").arg(names.back())));
        }
        // The folder must hold exactly as many entries as kitPages lists, so no extra file, such
        // as an unwanted guide page, slips in.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {})),
                  tq::kitPages(options).size());
        // The status line must end with ":\n" and the page names joined by ", " in kitPages order.
        EXPECT_TRUE(statusLine().endsWith(QStringLiteral(":\n") + names.join(QStringLiteral(", "))))
            << statusLine().toStdString();
        // messages_ collects the message boxes the dialog raised; no case may raise one.
        EXPECT_TRUE(messages_.empty());
    }
}

// The picture shows the plate the front page gets: it follows the layout,
// the language and the hemisphere as they are chosen.
TEST_F(DialogTest, ThePictureFollowsTheLayoutLanguageAndHemisphere)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* hemisphere = optionControl<QComboBox>(*dialog_, "hemisphere");
    ASSERT_TRUE(language && layout && hemisphere);
    // The preview holds its own KitOptions, which start with the classic layout.
    EXPECT_EQ(dialog_->platePreview()->kitOptions().layout, tq::Layout::classic);

    // No press comes before reading the preview, so each choice must reach it as soon as it is
    // made.
    choose(layout, tq::Layout::revised);
    choose(language, tq::Language::it);
    choose(hemisphere, tq::Hemisphere::south);
    const tq::KitOptions shown = dialog_->platePreview()->kitOptions();
    EXPECT_EQ(shown.layout, tq::Layout::revised);
    EXPECT_EQ(shown.language, tq::Language::it);
    EXPECT_EQ(shown.hemisphere, tq::Hemisphere::south);

    // Going back to classic updates the preview again.
    choose(layout, tq::Layout::classic);
    EXPECT_EQ(dialog_->platePreview()->kitOptions().layout, tq::Layout::classic);
}

}  // namespace
