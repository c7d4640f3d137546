// The dialog held to the option table: every option that every front end
// offers has its control, named by its row's key; the dialog starts from the
// kit's default options; and a sample of combinations writes, from the
// dialog, the very files the command line writes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QList>
#include <QToolButton>

#include "app/gui/tessarindol_dlg.h"
#include "dialog_fixture.h"
#include "options/option_table.h"

namespace {

using tq::test::choose;
using tq::test::DialogTest;
using tq::test::optionControl;

// A new row without its control in the dialog fails here.
TEST_F(DialogTest, EveryOptionOfEveryFrontEndHasTheControlNamedByItsKey)
{
    // Where one control serves two rows: the row's key, the control's name.
    struct SharedControl {
        std::string_view key;
        const char* control;
    };
    const SharedControl shared[] = {
        {"noStars", "stars"},  // the stars choice: bundled, none (--no-stars), or an own file (--stars)
    };
    for (const tq::OptionRow& row : tq::optionRows()) {
        SCOPED_TRACE(std::string(row.key));
        QString name = QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size()));
        if (row.reach != tq::OptionReach::everyFrontEnd) {
            // The folder and the patience are the dialog's own chooser's.
            EXPECT_EQ(dialog_->findChild<QWidget*>(name), nullptr);
            continue;
        }
        for (const SharedControl& other : shared)
            if (other.key == row.key) name = QString::fromLatin1(other.control);
        const QList<QWidget*> found = dialog_->findChildren<QWidget*>(name);
        ASSERT_EQ(found.size(), 1);
        const QWidget* control = found.front();
        EXPECT_TRUE(qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control) ||
                    qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control))
            << control->metaObject()->className();
    }
}

// Before any change the dialog's options are the command line's without options.
TEST_F(DialogTest, TheOptionsBeforeAnyChangeAreTheKitsDefaults)
{
    EXPECT_TRUE(dialog_->kitOptions() == tq::KitOptions{});
    EXPECT_EQ(dialog_->starsChoice()->currentIndex(), tq::CTessarindolDlg::kBundledStars);
    dialog_->optionsToggle()->click();
    EXPECT_TRUE(dialog_->kitOptions() == tq::KitOptions{});
}

// The cut-out rete on the placed sheets, in either hemisphere and layout:
// every file the dialog writes is the command line's for the same options.
TEST_F(DialogTest, TheCutOutReteOnPlacedSheetsWritesTheCommandLinesFiles)
{
    auto* hemisphere = optionControl<QComboBox>(*dialog_, "hemisphere");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* rete = optionControl<QComboBox>(*dialog_, "rete");
    auto* width = optionControl<QDoubleSpinBox>(*dialog_, "minWidth");
    auto* customPaper = optionControl<QComboBox>(*dialog_, "customPaper");
    auto* diameter = optionControl<QDoubleSpinBox>(*dialog_, "diameter");
    ASSERT_TRUE(hemisphere && layout && rete && width && customPaper && diameter);
    struct Case {
        const char* name;
        tq::Hemisphere hemisphere;
        tq::Layout layout;
        double minWidth;  // mm
        double diameter;  // mm; 0: the kit's own size
        QString paper;    // the custom paper's field; empty: A4
        const char* arguments;
    };
    const Case cases[] = {
        {"on A3", tq::Hemisphere::north, tq::Layout::classic, 2, 0, QStringLiteral("A3"),
         "47.4 --rete cutout --paper a3"},
        {"at 150 mm", tq::Hemisphere::north, tq::Layout::classic, 2, 150, QString(),
         "47.4 --rete cutout --diameter 150"},
        {"in the south, revised, 3 mm wide, at 150 mm on A3", tq::Hemisphere::south, tq::Layout::revised, 3, 150,
         QStringLiteral("A3"), "47.4S --rete cutout --min-width 3 --layout revised --diameter 150 --paper a3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFolder();
        messages_.clear();
        choose(hemisphere, c.hemisphere);
        choose(layout, c.layout);
        choose(rete, tq::ReteStyle::cutout);
        width->setValue(c.minWidth);
        diameter->setValue(c.diameter == 0 ? diameter->minimum() : c.diameter);
        customPaper->setEditText(c.paper);
        typeAndPress(QStringLiteral("47.4"));
        EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
        expectTheCommandLinesFiles(c.arguments);
    }
}

}  // namespace
