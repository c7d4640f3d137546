// What the dialog says after a run, from the driver's report.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QStringList>

#include "app/gui/kit_feedback.h"

namespace {

tq::KitReport reportIn(const std::filesystem::path& folder)
{
    tq::KitReport report;
    report.latitude = 51.1;
    for (const tq::KitPage& page : tq::kKitPages)
        report.pages.push_back({folder / tq::pageFileName(page, tq::OutputFormat::pdf), {}});
    return report;
}

TEST(KitFeedback, NamesTheFolderAndThePagesWritten)
{
    const tq::KitReport report = reportIn("/home/ada/Bastelsatz");
    EXPECT_EQ(tq::kitStatusText(report),
              QStringLiteral("Geschrieben in /home/ada/Bastelsatz:\ntq_materb.pdf, tq_rete.pdf, tq_mater.pdf"));
    EXPECT_TRUE(tq::kitErrorText(report).isEmpty());
}

TEST(KitFeedback, PagesInTheCurrentFolderAreShownWithItsFullPath)
{
    const tq::KitReport report = reportIn("");
    const QString folder = QString::fromStdString(std::filesystem::current_path().string());
    EXPECT_TRUE(tq::kitStatusText(report).startsWith(QStringLiteral("Geschrieben in %1:\n").arg(folder)));
}

TEST(KitFeedback, NamesEachPageNotWrittenWithTheReason)
{
    tq::KitReport report = reportIn("/srv/kit");
    report.pages[1].error = std::error_code(EISDIR, std::generic_category());
    const QString reason = QString::fromStdString(report.pages[1].error.message());

    EXPECT_EQ(tq::kitStatusText(report),
              QStringLiteral("Geschrieben in /srv/kit:\ntq_materb.pdf, tq_mater.pdf\nNicht geschrieben: tq_rete.pdf"));
    EXPECT_EQ(tq::kitErrorText(report),
              QStringLiteral("Diese Seite des Bastelsatzes wurde nicht geschrieben:\n/srv/kit/tq_rete.pdf: ") + reason);

    for (tq::PageOutcome& page : report.pages) page.error = std::error_code(EACCES, std::generic_category());
    EXPECT_EQ(tq::kitStatusText(report),
              QStringLiteral("Nicht geschrieben in /srv/kit:\ntq_materb.pdf, tq_rete.pdf, tq_mater.pdf"));
    const QStringList lines = tq::kitErrorText(report).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Diese Seiten des Bastelsatzes wurden nicht geschrieben:"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("/srv/kit/tq_mater.pdf: ")));
}

TEST(KitFeedback, AddsTheCatalogueWarnings)
{
    tq::KitReport report = reportIn("/srv/kit");
    report.warnings = {"stars.txt: first problem", "stars.txt: second problem"};
    EXPECT_TRUE(tq::kitStatusText(report).endsWith(
        QStringLiteral("tq_mater.pdf\nstars.txt: first problem\nstars.txt: second problem")));
    EXPECT_TRUE(tq::kitErrorText(report).isEmpty());  // warnings never open a box
}

}  // namespace
