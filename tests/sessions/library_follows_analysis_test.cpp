// The run analysis changes a session's file in place (tags and marks); the session library open
// beside it shows the change at once, also when the analysis window closed before the write ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/mark_saves.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/session_index/session_index.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "sessions/sessionVC.h"
#include "support/scripted_app_state.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::test {
namespace {

class LibraryFollowsAnalysis : public TempDirTest {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        if (analyzer) analyzer->analysisFileWriter().waitForDone();
        analyzer.reset();
        library.reset();
        installAppState(nullptr);
        state.reset();
    }

    // A run analysis showing the file, with SMITH's first section chosen.
    void openAnalysis(const std::filesystem::path& file) {
        analyzer = std::make_unique<mainAnalyzerVC>();
        analyzer->show();
        QApplication::processEvents();
        analyzer->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !analyzer->sessions().isLoadingSession(); }, gt::test::hangMs));
        const auto& runs = analyzer->state().alldata;
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (runs[k].name == "SMITH") analyzer->butfunc(int(k), "idS1");
    }
    void tag(const QString& word) {
        analyzer->state().selectedTag = -1;  // a new tag
        analyzer->tagsCB->setEditText(word);
        analyzer->addTagsA();
        analyzer->autosaveMarks();
    }
    QStringList libraryTags() const {
        QStringList out;
        for (const eventdataRef& row : library->allRows())
            for (const QStringList& runTags : row->tags) out << runTags;
        return out;
    }
    bool offered(const QString& word) const {
        return library->findChild<QComboBox*>("advanceTagSearchCB")->findText(word) >= 0;
    }

    std::unique_ptr<AppState> state;
    std::unique_ptr<sessionVC> library;
    std::unique_ptr<mainAnalyzerVC> analyzer;
};

TEST_F(LibraryFollowsAnalysis, ATagWrittenByTheRunAnalysisShowsInTheOpenLibrary) {
    std::filesystem::create_directories(dir() / "day");
    const auto file = dir() / "day" / "splits.gkx";
    writeFile(file, *encodeDocument(makeAnalysis(
                        "Training", 2,
                        {makeRun("SMITH", "1", "K1", {10, 11}), makeRun("JONES", "1", "K1", {10.5, 11.5})})));
    noteSessionSaved(*state, file);  // in the program's index, as the start-up finds it
    library = std::make_unique<sessionVC>();
    library->show();
    QApplication::processEvents();
    ASSERT_EQ(library->allRows().size(), 1u);
    EXPECT_TRUE(libraryTags().isEmpty());

    openAnalysis(file);
    ASSERT_FALSE(HasFatalFailure());
    tag(QStringLiteral("Late on 4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analyzer->markSaves().isSaving(); }, gt::test::hangMs));
    // The saved file is read for its row off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !libraryTags().isEmpty(); }, gt::test::hangMs));
    EXPECT_EQ(library->allRows().size(), 1u) << "the file's row replaced, not added";
    EXPECT_EQ(libraryTags(), QStringList{"Late on 4"});
    EXPECT_TRUE(offered(QStringLiteral("Late on 4")));
    // The tag search finds the session by it.
    library->findChild<SegmentedControl*>("advanceTagSearchSC")->clickSegment(1);
    library->findChild<QComboBox*>("advanceTagSearchCB")->setEditText(QStringLiteral("Late on 4"));
    library->advTagSearchCBA();
    EXPECT_EQ(library->shownRows().size(), 1u);

    // A tag saved as the analysis window closes still reaches the library.
    tag(QStringLiteral("Wide at 2"));
    analyzer.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return libraryTags().contains(QStringLiteral("Wide at 2")); },
                                gt::test::hangMs))
        << libraryTags().join(", ").toStdString();
    EXPECT_TRUE(offered(QStringLiteral("Wide at 2")));
}

}  // namespace
}  // namespace gt::test
