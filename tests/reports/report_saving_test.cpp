// Where a report goes: straight into a Downloads folder (asking before replacing), through a
// save panel elsewhere, never out of the folder by its name, and never silently lost.
#include "reports/report_saving.h"

#include <gtest/gtest.h>
#include <QFile>

#include "app/app_state.h"
#include "reports/a4_page.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"

namespace {

using gt::reports::SaveOutcome;

// Runs each save against a temporary folder, with scripted dialogs in place of real ones. Answers
// are set before the call that needs them; afterwards the recorded panels and alerts show what the
// coach would have seen.
class SaveReport : public gt::test::TempDirTest {
protected:
    // `state` takes ownership of the dialogs, so the plain pointer is fetched before the move and
    // stays usable only while `state` keeps them. The installed state is a pointer to a member of
    // this fixture.
    void SetUp() override {
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        gt::installAppState(&state);
        pages.push_back(gt::makeA4PageView());
    }
    // Uninstalls the state before the fixture is destroyed; otherwise the application would keep a
    // pointer to a dead object.
    void TearDown() override { gt::installAppState(nullptr); }

    // Creates missing parent folders too and returns the full path, so a test can name a nested
    // folder in one step.
    QString folder(const QString& relative) {
        const QString path = qdir() + "/" + relative;
        std::filesystem::create_directories(path.toStdString());
        return path;
    }
    // Looks at the first five bytes only, which tells a written report from the plain text used as
    // old content. A file that can't be opened counts as no PDF.
    static bool isPdf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::vector<gt::pdf::Page> pages;
};

// "Downloads" may be a whole folder name with others below it, or just a part of one, as in
// "MyDownloads2024".
TEST_F(SaveReport, DownloadsAnywhereInThePathWritesWithoutAPanel) {
    for (const QString relative : {"home/Downloads/reports", "home/MyDownloads2024"}) {
        const QString dir = folder(relative);
        const SaveOutcome out =
            gt::reports::saveReport(pages, dir, "Season report_Jessica Fox_K1W.pdf", qdir());
        EXPECT_EQ(out.kind, SaveOutcome::written) << relative.toStdString();
        EXPECT_EQ(out.path, dir + "/Season report_Jessica Fox_K1W.pdf");
        EXPECT_TRUE(isPdf(out.path));
    }
    EXPECT_TRUE(dialogs->savePanels.empty());
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(SaveReport, OtherFoldersAskWithAPanelInTheGivenDirectory) {
    const QString dir = folder("home/downloads");  // the test is case-sensitive
    const QString chosen = folder("elsewhere") + "/mine.pdf";
    dialogs->answerSavePanel(chosen);
    // The panel opens in the last argument, not in the report's own folder, and the file goes to
    // the path chosen there.
    SaveOutcome out = gt::reports::saveReport(pages, dir, "Race_report_A.pdf", qdir() + "/home");
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory, qdir() + "/home");
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Race_report_A.pdf");
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"pdf"});
    EXPECT_EQ(out.kind, SaveOutcome::written);
    EXPECT_TRUE(isPdf(chosen));

    dialogs->cancelSavePanel();
    out = gt::reports::saveReport(pages, dir, "Race_report_B.pdf", qdir() + "/home");
    EXPECT_EQ(out.kind, SaveOutcome::cancelled);
    EXPECT_EQ(dialogs->savePanels.size(), 2u);
    EXPECT_FALSE(QFile::exists(dir + "/Race_report_B.pdf"));
    EXPECT_TRUE(dialogs->alerts.empty());  // cancelling is silent
}

// Cancel comes first because the second case overwrites the old bytes that the first one checks.
// Answers are button positions, so they depend on "Replace" standing before "Cancel".
TEST_F(SaveReport, AnExistingReportIsReplacedOnlyWhenTheCoachSaysSo) {
    const QString dir = folder("Downloads");
    const QString existing = dir + "/Season report_A.pdf";
    gt::test::writeFile(existing.toStdString(), "old bytes");
    struct Case {
        int answer;  // 0 "Replace", 1 "Cancel"
        SaveOutcome::Kind kind;
        bool replaced;
    } cases[] = {{1, SaveOutcome::cancelled, false}, {0, SaveOutcome::written, true}};
    for (const Case& c : cases) {
        dialogs->answerAlert(c.answer);
        const SaveOutcome out = gt::reports::saveReport(pages, dir, "Season report_A.pdf", qdir());
        EXPECT_EQ(out.kind, c.kind);
        ASSERT_FALSE(dialogs->alerts.empty());
        EXPECT_EQ(dialogs->alerts.back().message,
                  "\"Season report_A.pdf\" already exists. Do you want to replace it?");
        EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"Replace", "Cancel"}));
        EXPECT_EQ(isPdf(existing), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(gt::test::readFile(existing.toStdString()), "old bytes");
        }
    }
    EXPECT_TRUE(dialogs->savePanels.empty());
}

// A path that leads through a plain file fails for every user, whereas missing permissions would
// not stop root. The alert's detail must be the same reason the caller receives.
TEST_F(SaveReport, AFailedWriteIsShownAndReturned) {
    const QString dir = folder("Downloads");
    gt::test::writeFile((dir + "/f").toStdString(), "a plain file");  // not a folder (tests run as root)
    const SaveOutcome out = gt::reports::saveReport(pages, dir + "/f", "Season report_A.pdf", qdir());
    EXPECT_EQ(out.kind, SaveOutcome::failed);
    EXPECT_FALSE(out.reason.isEmpty());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The report could not be saved.");
    EXPECT_EQ(dialogs->alerts[0].informativeText, out.reason);
}

// Each slash becomes an underscore, so "A/../B.pdf" turns into "A_.._B.pdf". The dots may stay:
// without separators they no longer mean a parent folder. The change is made without an alert.
TEST_F(SaveReport, ANameFromOutsideTextStaysInTheFolder) {
    const QString dir = folder("Downloads");
    const SaveOutcome out = gt::reports::saveReport(pages, dir, "A/../B.pdf", qdir());
    EXPECT_EQ(out.kind, SaveOutcome::written);
    EXPECT_EQ(out.path, dir + "/A_.._B.pdf");
    EXPECT_TRUE(isPdf(dir + "/A_.._B.pdf"));
    EXPECT_FALSE(QFile::exists(qdir() + "/B.pdf"));
    EXPECT_TRUE(dialogs->alerts.empty());
}

}  // namespace

namespace {

// The overload for ready-made bytes takes its failure message and allowed extensions from the
// options. The steps build on each other: the first save creates the file that the second one asks
// about.
TEST_F(SaveReport, AFileAlreadyMadeTakesTheSameFlow) {
    gt::reports::SaveBytesOptions options;
    options.failureMessage = "Failed to create file";
    // Downloads: written at once, asking before an existing file is replaced.
    const QString dir = folder("Downloads");
    SaveOutcome out = gt::reports::saveReport("one", dir, "s.bms", dir, options);
    EXPECT_EQ(out.kind, SaveOutcome::written);
    EXPECT_EQ(gt::test::readFile((dir + "/s.bms").toStdString()), "one");
    // Answers "Cancel", so "one" must survive the attempt to write "two".
    dialogs->answerAlert(1);
    out = gt::reports::saveReport("two", dir, "s.bms", dir, options);
    EXPECT_EQ(out.kind, SaveOutcome::cancelled);
    EXPECT_EQ(gt::test::readFile((dir + "/s.bms").toStdString()), "one");
    // Elsewhere: the panel offers what the caller allows (any file here).
    const QString other = folder("water");
    dialogs->answerSavePanel(other + "/chosen.bms");
    out = gt::reports::saveReport("three", other, "s.bms", other, options);
    // The count covers the whole test, so a single panel here also proves that neither save into
    // Downloads opened one.
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_TRUE(dialogs->savePanels[0].extensions.isEmpty());
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "s.bms");
    EXPECT_EQ(gt::test::readFile((other + "/chosen.bms").toStdString()), "three");
    // A failed write shows the caller's message.
    dialogs->answerSavePanel(other + "/missing/chosen.bms");
    // The folder "missing" is never created, so the write to the chosen path fails. The panel's
    // answer alone doesn't make the save succeed.
    out = gt::reports::saveReport("four", other, "s.bms", other, options);
    EXPECT_EQ(out.kind, SaveOutcome::failed);
    EXPECT_EQ(dialogs->alerts.back().message, "Failed to create file");
    EXPECT_EQ(dialogs->alerts.back().informativeText, out.reason);
}

}  // namespace
