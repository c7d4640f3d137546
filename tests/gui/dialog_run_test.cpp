// A run beside the window: while another program holds the output folder,
// the dialog keeps answering, shows the wait and can cancel it; a folder let
// go during the wait gets its kit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/gui/tessarindol_dlg.h"
#include "dialog_fixture.h"

namespace {

namespace fs = std::filesystem;
using tq::test::DialogTest;
using tq::test::kRunBound;
using tq::test::waitForRun;

// Another program holding the folder's lock (flock(1), as a second run of
// the command line would), until it is let go.
class FolderHolder {
public:
    explicit FolderHolder(const fs::path& folder)
    {
        // The lock is taken before the shell speaks; it holds it until its
        // input ends.
        holder_.start(QStringLiteral("flock"), {QString::fromStdString(folder.string()), QStringLiteral("sh"),
                                                QStringLiteral("-c"), QStringLiteral("echo locked; exec cat")});
        holding_ = holder_.waitForStarted(kRunBound) && holder_.waitForReadyRead(kRunBound) &&
                   holder_.readAll().startsWith("locked");
    }
    ~FolderHolder() { letGo(); }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

    bool holding() const { return holding_; }
    void letGo()
    {
        if (holder_.state() == QProcess::NotRunning) return;
        holder_.closeWriteChannel();
        if (!holder_.waitForFinished(kRunBound)) holder_.kill();
        holder_.waitForFinished(kRunBound);
    }

private:
    QProcess holder_;
    bool holding_ = false;
};

// The button pressed for a held folder: the press returns at once, the run
// goes on beside the window, and the window answers its events while the
// run waits, saying so.
class DialogRunTest : public DialogTest {
protected:
    void pressAndSeeTheWait()
    {
        type(QStringLiteral("51.1"));
        QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog_->writing());
        EXPECT_FALSE(dialog_->generateButton()->isEnabled());
        EXPECT_TRUE(dialog_->busyIndicator()->isVisible());
        EXPECT_TRUE(dialog_->cancelButton()->isVisible());
        EXPECT_TRUE(dialog_->cancelButton()->isEnabled());

        // A timer of the window's thread fires during the wait.
        bool fired = false;
        QTimer::singleShot(0, dialog_.get(), [&fired] { fired = true; });
        EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; }, kRunBound));

        const QString waiting = QStringLiteral("Warte auf einen anderen Lauf, der in den Ordner %1 schreibt …")
                                    .arg(dialog_->outputFolder());
        EXPECT_TRUE(QTest::qWaitFor([&] { return statusLine() == waiting; }, kRunBound)) << statusLine().toStdString();
        EXPECT_TRUE(dialog_->writing());
        EXPECT_TRUE(fs::is_empty(folder_.path()));
    }
};

TEST_F(DialogRunTest, CancelEndsTheWaitForAHeldFolderAndNothingIsWritten)
{
    FolderHolder holder(folder_.path());
    ASSERT_TRUE(holder.holding());
    pressAndSeeTheWait();
    const QString waiting = statusLine();

    // A second press, by the disabled button, by Return in the field or
    // by the slot itself, starts no second run and leaves the wait shown.
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    QTest::keyClick(dialog_->latitudeField(), Qt::Key_Return);
    dialog_->generateKit();
    EXPECT_EQ(statusLine(), waiting);

    QTest::mouseClick(dialog_->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForRun(*dialog_));
    EXPECT_EQ(statusLine(), QStringLiteral("Abgebrochen: Nichts wurde geschrieben."));
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(dialog_->generateButton()->isEnabled());
    EXPECT_FALSE(dialog_->busyIndicator()->isVisible());
    EXPECT_FALSE(dialog_->cancelButton()->isVisible());
    EXPECT_FALSE(dialog_->openLinks()->isVisible());

    // The cancelled run is over: let go afterwards, the folder stays empty.
    holder.letGo();
    EXPECT_TRUE(fs::is_empty(folder_.path()));

    // The next press writes the kit.
    press();
    EXPECT_TRUE(messages_.empty());
    expectKitFor(51.1);
}

TEST_F(DialogRunTest, AFolderLetGoDuringTheWaitGetsTheKit)
{
    FolderHolder holder(folder_.path());
    ASSERT_TRUE(holder.holding());
    pressAndSeeTheWait();

    holder.letGo();
    ASSERT_TRUE(waitForRun(*dialog_));
    EXPECT_TRUE(messages_.empty());
    expectKitFor(51.1);
    EXPECT_TRUE(statusLine().startsWith(QStringLiteral("Geschrieben"))) << statusLine().toStdString();
    EXPECT_TRUE(dialog_->generateButton()->isEnabled());
    EXPECT_FALSE(dialog_->busyIndicator()->isVisible());
    EXPECT_TRUE(dialog_->openLinks()->isVisible());
}

// Closed while it waits, the dialog stops its run: nothing is written, even
// once the folder is let go.
TEST_F(DialogRunTest, ClosingTheDialogDuringTheWaitWritesNothing)
{
    FolderHolder holder(folder_.path());
    ASSERT_TRUE(holder.holding());
    pressAndSeeTheWait();
    dialog_.reset();  // returns once the run has ended
    holder.letGo();
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

}  // namespace
