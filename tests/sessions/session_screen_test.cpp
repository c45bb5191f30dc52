// The session browser on the offscreen platform: table, searches, watched marks, loading,
// drops and the roads into the other tools.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <fstream>

#include "../records/analysis/older_layouts_fixture.h"
#include "app/app_state.h"
#include "app/helpers/folder_walk_job.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/preferences.h"
#include "app/session_index/analyzer_session_target.h"
#include "app/session_index/report_file_target.h"
#include "app/session_index/session_index.h"
#include "reports/report_screens.h"
#include "session_rows.h"
#include "sessions/gauge_views.h"
#include "sessions/sessionVC.h"
#include "sessions/session_loading.h"
#include "sessions/watched_marks.h"
#include "splittaker/splittakerVC.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::test {

// A run-analysis stand-in that records what the browser hands over.
class RecordingAnalyzer : public ViewControllerBase, public AnalyzerSessionTarget {
    Q_OBJECT
    Q_INTERFACES(gt::AnalyzerSessionTarget)
public:
    // Static because the screen registry creates the analyzer and the test never holds the
    // instance. The list therefore outlives a window and has to be cleared in SetUp, or between
    // two presses within one test.
    static inline QStringList calls;
    void loadAnalyzerSession(const QUrl& url) override { calls << "load " + url.fileName(); }
    void loadMixedSession(const QList<QUrl>& urls, const QStringList& athletes,
                          const std::vector<std::int64_t>& positions, bool random) override {
        // With no athletes chosen the join is empty, which leaves two spaces in a row: "athletes
        // positions 0". Expected strings have to repeat that double space. Only the number of
        // positions is recorded, not their values.
        calls << "mixed " + names(urls) + " athletes " + athletes.join(",") + " positions " +
                     QString::number(positions.size()) + (random ? " random" : "");
    }
    // The athletes and the flag are left unnamed and go unrecorded, so a check on a "tagged" entry
    // says nothing about what the browser passed for them.
    void loadTaggedSession(const QList<QUrl>& urls, const QStringList&, const std::vector<tagStruct>& tags,
                           bool) override {
        calls << "tagged " + names(urls) + " tags " + QString::number(tags.size());
    }
    void hideOfficialResultsView() override { calls << "hide results"; }

private:
    // Bare file names keep the recorded text independent of the temporary folder, and keep the
    // order in which the browser handed the files over.
    static QString names(const QList<QUrl>& urls) {
        QStringList n;
        for (const QUrl& u : urls) n << u.fileName();
        return n.join(",");
    }
};

// A report-editor stand-in that records the file handed over.
class RecordingReportEditor : public ViewControllerBase, public ReportFileTarget {
    Q_OBJECT
    Q_INTERFACES(gt::ReportFileTarget)
public:
    static inline QStringList calls;
    // Recording the construction lets a test tell an editor opened empty ("opened" alone) from one
    // that was also given a file ("opened", then "report ...").
    RecordingReportEditor() { calls << "opened"; }
    void openReportFromBrowser(const QUrl& file) override { calls << "report " + file.fileName(); }
};

namespace {

namespace fs = std::filesystem;

// Runs each test against a fresh scripted AppState with its own settings file in the temporary
// folder. A test usually fills the state's index first and then calls open(), because the browser
// takes its rows, search choices and watched marks from the state. The helpers child, press,
// select and shownPlaces all work on vc, never on other.
class SessionScreenTest : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerReportScreens();
        setInstallationSettingsPath(qdir() + "/gatetracer.ini");
        RecordingAnalyzer::calls.clear();
        RecordingReportEditor::calls.clear();
        registerController("mainAnalyzer", [] { return std::make_unique<RecordingAnalyzer>(); });
    }
    // The order matters: browsers go first, then the windows they opened, and the state last, so
    // no screen is destroyed after the state it works on. The state is uninstalled before it is
    // freed, so the global never points at a dead object.
    void TearDown() override {
        vc.reset();
        other.reset();
        // Deleting one window may delete others: hold them weakly first.
        QList<QPointer<QWidget>> windows;
        // Split takers, report editors and analyzers opened by a button belong to no test
        // variable, so they are found among the top-level widgets. The planning window is matched
        // by object name because it is not required to be a ViewControllerBase.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ViewControllerBase*>(w) || w->objectName() == "pdfplanningID") windows << w;
        // A QPointer turns null once its widget is destroyed, so a window already deleted along
        // with another one becomes a harmless delete of null.
        for (const QPointer<QWidget>& w : windows) delete w.data();
        setInstallationSettingsPath({});
        installAppState(nullptr);
        state.reset();
    }

    // Events are processed once so that the layout and the focus are settled before the test looks
    // at them. In "vc = open()" the new browser is built before the old one is destroyed, which is
    // why tests that reopen the library call vc.reset() first.
    std::unique_ptr<sessionVC> open() {
        auto screen = std::make_unique<sessionVC>();
        screen->show();
        QApplication::processEvents();
        return screen;
    }
    template <class T>
    T* child(const char* name) const {
        // The ASSERT macros return void and cannot be used in a function with a result, so a
        // missing widget is reported with its name and null is returned. The search starts at vc,
        // which must be open by then.
        T* w = vc->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Five sessions in the index, out of date order.
    void fillIndex() {
        // The offsets in seconds give the date order Tacen (+10), Bratislava (+20), augsburg west
        // (+30), Augsburg (+40), AUGSBURG (+50). The three spellings of one name serve the checks
        // on letter case in searching and sorting.
        const double d = localSeconds2001(2024, 4, 1);
        RowSpec a{d + 40, "Augsburg"}, b{d + 10, "Tacen"}, c{d + 30, "augsburg west"},
            e{d + 20, "Bratislava"}, f{d + 50, "AUGSBURG"};
        b.tags = {{"hit"}};
        e.tags = {{"roll"}};
        // The index order differs from the shown order: sessionIndex[0] is Augsburg and
        // sessionIndex[1] is Tacen, while the browser opens with Tacen in row 0. Tests that mix
        // index positions and row numbers depend on this.
        for (const RowSpec& s : {a, b, c, e, f}) state->sessionIndex.push_back(rowOf(s));
        // Tacen alone gets course bytes and comments, so showing row 0 is what enables the course
        // button and fills the comment box in the tests below.
        state->sessionIndex[1]->course = "not a picture";
        state->sessionIndex[1]->comments = "Session comments:\nfast";
        state->sessionAthleteNames = {"Ana"};
        state->sessionTagNames = {"hit", "roll"};
    }
    // Reads the browser's own list of shown rows, after searches and sorting, and not the cells of
    // the table.
    QStringList shownPlaces() const {
        QStringList out;
        for (const auto& r : vc->shownRows()) out << r->locationplace;
        return out;
    }
    // The table is given the focus before the key is sent, because the browser leaves the arrows
    // to whichever field or choice box has the keyboard.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        vc->activateWindow();
        child<QTableView>("infoTV")->setFocus();
        QTest::keyClick(child<QTableView>("infoTV"), key, mods);
    }
    // Replaces the selection with exactly these rows. The Rows flag widens the index in column 0
    // to the whole row, and Select without Clear lets each pass add to the one before. The current
    // index is not set here, so a test that depends on which row came last uses setCurrentIndex
    // instead.
    void select(std::initializer_list<int> rows) {
        auto* table = child<QTableView>("infoTV");
        table->clearSelection();
        for (int r : rows)
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Only writes the file. The browser learns of it through noteSessionSaved or by loading the
    // folder that holds it.
    template <class R>
    void put(const std::string& relative, const R& record) {
        writeFile(dir() / relative, encoded(record));
    }
    // The flag is checked first because a spy set up after the signal has fired would wait out the
    // whole limit and report failure. No event is processed between the check and the creation of
    // the spy, so a signal delivered through this thread's event loop cannot slip in between.
    bool waitLoaded(sessionVC& screen) {
        if (!screen.isLoading()) return true;
        QSignalSpy spy(&screen, &sessionVC::sessionsLoaded);
        return spy.wait(gt::test::hangMs);
    }
    // Sends the enter and the drop by hand, straight to the target, as no real drag can be run
    // offscreen. Both events point at the same mime data, which has to live until the second
    // sendEvent returns. The result is true only if both were accepted; the drop is sent even when
    // the enter was refused, so that the refusal message can be tested.
    static bool dropFolder(QWidget* target, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    }

    // Declared ahead of the browsers: members are destroyed in reverse order, so the browsers
    // would go before the state even without the resets in TearDown.
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<sessionVC> vc, other;
};

// An empty position list means no restriction, and the table says so with a single "All" row
// instead of staying blank. The Down key must leave shownRow at -1, its value for nothing shown.
TEST_F(SessionScreenTest, AnEmptyIndexShowsNothingAndThePositionTableAll) {
    vc = open();
    EXPECT_EQ(state->screens.curSessionVC, vc.get());
    EXPECT_EQ(currentSessionBrowser(), static_cast<SessionBrowser*>(vc.get()));
    EXPECT_EQ(child<QTableView>("infoTV")->model()->rowCount(), 0);
    EXPECT_EQ(child<QComboBox>("advanceAthleteSearchCB")->count(), 0);
    EXPECT_EQ(child<QComboBox>("advanceTagSearchCB")->count(), 0);
    auto* positions = child<QTableWidget>("advancePositionSearchTV");
    ASSERT_EQ(positions->rowCount(), 1);
    EXPECT_EQ(positions->item(0, 0)->text(), "All");
    EXPECT_FALSE(child<QPushButton>("courseDesignB")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("officialResultsB")->isEnabled());
    EXPECT_EQ(child<SegmentedControl>("filterSC")->selectedSegment(), 2);
    press(Qt::Key_Down);  // nothing to move through
    EXPECT_EQ(vc->shownRow(), -1);
}

// Follows the index through saves made while the library is open, then through a second browser
// that has only the index to start from. Each noteSessionSaved is checked straight away, without
// waiting for a load.
TEST_F(SessionScreenTest, SessionsSavedInThisRunAppearOpenOrNextShownAndTheEmptyLibrarySaysHowToAdd) {
    vc = open();
    auto* hint = child<QLabel>("emptyHintL");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains("Drop a folder of sessions here or press Ctrl+I"))
        << hint->text().toStdString();

    // Saved while the library is open: shown at once, with the searches applied.
    splittakerdata031 race = full<splittakerdata031>();
    race.info.place = "Tacen";
    race.athletes[0].names = {"Ana Novak"};
    put("races/splits_MK1_FL.gkx", race);
    noteSessionSaved(*state, dir() / "races/splits_MK1_FL.gkx");
    EXPECT_EQ(shownPlaces(), QStringList{"Tacen"});
    EXPECT_FALSE(hint->isVisible());
    EXPECT_GE(child<QComboBox>("advanceAthleteSearchCB")->findText("Ana Novak"), 0);
    // From here on a search is active, so a session can be in the index without being shown: Pau
    // joins the index below but does not match "Tac".
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "Tac");

    // Saved again under its name: the one row follows the file; another session joins.
    race.info.place = "Tacen West";
    put("races/splits_MK1_FL.gkx", race);
    // The detour through ".." names the same file in other words. It has to be recognised as such;
    // counted as a new file, it would make three index entries instead of two.
    noteSessionSaved(*state, dir() / "races/../races/splits_MK1_FL.gkx");
    splittakerdata031 camp = full<splittakerdata031>();
    camp.info.place = "Pau";
    put("camp/day1.gkx", camp);
    noteSessionSaved(*state, dir() / "camp/day1.gkx");
    EXPECT_EQ(state->sessionIndex.size(), 2u);
    EXPECT_EQ(shownPlaces(), QStringList{"Tacen West"});
    // A file that cannot be read back adds nothing.
    writeFile(dir() / "camp/broken.gkx", "{");
    noteSessionSaved(*state, dir() / "camp/broken.gkx");
    EXPECT_EQ(state->sessionIndex.size(), 2u);

    // A library opened later starts from them.
    vc.reset();
    vc = open();
    EXPECT_EQ(vc->allRows().size(), 2u);
    EXPECT_FALSE(child<QLabel>("emptyHintL")->isVisible());
}

// A save takes the one row of its file, wherever the browser's list comes from: the row keeps
// its place, the place column widens to the saved text, and rows the index gained meanwhile by
// another road are shown too.
TEST_F(SessionScreenTest, ASavedSessionReplacesItsOneRowAndTheColumnsFollowItsTexts) {
    // The same save is checked on both sources of the browser's list: first rows read from an
    // imported folder, then rows taken from the index.
    for (const bool fromFolder : {true, false}) {
        SCOPED_TRACE(fromFolder ? "imported folder" : "index");
        vc.reset();
        // The index and its keys are emptied together, so the second pass starts without anything
        // the first one noted.
        state->sessionIndex.clear();
        state->sessionIndexKeys = {};
        fillIndex();
        splittakerdata031 race = full<splittakerdata031>();
        race.info.place = "Pau";
        put("camp/a.gkx", race);
        put("camp/b.gkx", race);
        noteSessionSaved(*state, dir() / "camp/a.gkx");
        noteSessionSaved(*state, dir() / "camp/b.gkx");
        vc = open();
        vc->resize(1280, 800);
        if (fromFolder) {
            ASSERT_TRUE(dropFolder(child<QTableView>("infoTV")->viewport(),
                                   QString::fromStdString((dir() / "camp").string())));
            ASSERT_TRUE(waitLoaded(*vc));
        }
        QApplication::processEvents();
        const std::size_t rows = vc->allRows().size();
        // The folder holds a.gkx and b.gkx, hence 2. The index holds the five rows of fillIndex
        // and the same two files, hence 7.
        ASSERT_EQ(rows, fromFolder ? 2u : 7u);

        const QString longPlace = QStringLiteral("Pau Pyrénées Stade d'Eaux Vives, bassin olympique");
        race.info.place = longPlace.toStdString();
        put("camp/a.gkx", race);
        noteSessionSaved(*state, dir() / "camp/../camp/a.gkx");
        // Checked right after the save, with no wait: even for an imported folder, a file already
        // listed is replaced in place and the folder is not read again.
        EXPECT_FALSE(vc->isLoading());
        EXPECT_EQ(vc->allRows().size(), rows);
        // b.gkx started with the same contents as a.gkx, so exactly one match shows that the row
        // was chosen by its file and not by its place or date.
        const auto saved =
            std::count_if(vc->allRows().begin(), vc->allRows().end(),
                          [&](const eventdataRef& r) { return r->locationplace == longPlace; });
        EXPECT_EQ(saved, 1);
        QApplication::processEvents();
        auto* table = child<QTableView>("infoTV");
        const QFontMetrics fm(table->font());
        EXPECT_GE(table->horizontalHeader()->sectionSize(SessionTableModel::column("idenLocation")),
                  fm.horizontalAdvance(longPlace) + 6);

        if (!fromFolder) {
            // A row put in the index by another road, then a save: both shown.
            state->sessionIndex.push_back(rowOf(RowSpec{localSeconds2001(2024, 5, 1), "Seu"}));
            put("camp/c.gkx", race);
            noteSessionSaved(*state, dir() / "camp/c.gkx");
            // Two more than before, 9 in all: the row pushed straight into the index without a
            // notice, and c.gkx, whose save makes the browser take up both.
            EXPECT_EQ(vc->allRows().size(), rows + 2);
        }
    }
}

// Sets short and very long texts against window widths from 1024 to 1600 pixels. The rule is that
// no width needs a horizontal scroll bar; instead, long texts are cut, and a cut text has to be
// readable in its tooltip.
TEST_F(SessionScreenTest, FiftySessionsShowEveryColumnAtEachWindowWidthLongTextsElidedWithTheirWhole) {
    const QStringList places{"Pau Pyrénées Stade d'Eaux Vives", "Čunovo Divoká voda Bratislava",
                             "Tacen Kajak Kanu Klub Ljubljana", "La Seu d'Urgell Parc Olímpic"};
    const double first = localSeconds2001(2025, 3, 3);
    for (int s = 0; s < 50; ++s) {
        RowSpec row(first + s * 86400.0 * 3, places[s % 4]);
        // The long event falls on every fifth session (s = 0, 5, 10 and so on). Of the five rows
        // measured below, only row 0 carries it, as the dates rise with s and the library opens
        // with the oldest first.
        row.event = s % 5 ? QStringLiteral("K1M") : QStringLiteral("European Championships Junior and U23");
        state->sessionIndex.push_back(rowOf(row));
    }
    vc = open();
    auto* table = child<QTableView>("infoTV");
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics fm(table->font());
    // The window as it opens, then narrower and wider.
    for (const QSize size : {vc->size(), QSize(1024, 700), QSize(1280, 800), QSize(1600, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        vc->resize(size);
        QApplication::processEvents();
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        const int room = table->viewport()->width();
        for (int c = 0; c < header->count(); ++c) {
            const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
            // The right edge of each column must lie within the viewport. This catches a column
            // pushed partly out of sight even if the scroll bar is hidden for another reason.
            EXPECT_LE(header->sectionPosition(c) + header->sectionSize(c), room) << title.toStdString();
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << "the title whole: " << title.toStdString();
        }
        // The short texts and the dates whole; a long one cut shows its whole in its tooltip.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < header->count(); ++c) {
                const QModelIndex index = table->model()->index(r, c);
                const QString text = index.data().toString();
                if (text.isEmpty()) continue;
                // A cell counts as whole when its width covers the text plus 6 pixels of margin,
                // the same allowance the place column is held to in the test before this one.
                const bool whole = table->visualRect(index).width() >= fm.horizontalAdvance(text) + 6;
                // Texts of up to ten characters, such as "K1M", may not be cut at any of the
                // widths; longer ones may, provided the tooltip holds the full text.
                if (text.size() <= 10) {
                    EXPECT_TRUE(whole) << text.toStdString();
                }
                if (!whole) {
                    EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), text);
                }
            }
    }
    // At the opening size the venues show whole; the long event gives up its room first.
    vc->resize(1280, 800);
    QApplication::processEvents();
    const int location = SessionTableModel::column("idenLocation");
    // The places repeat every four sessions, so rows 0 to 3 cover each of them once.
    for (int r = 0; r < 4; ++r) {
        const QModelIndex index = table->model()->index(r, location);
        EXPECT_GE(table->visualRect(index).width(), fm.horizontalAdvance(index.data().toString()) + 6)
            << index.data().toString().toStdString();
    }
}

// Both columns share one direction that flips with each click, whichever header is hit. The four
// clicks therefore sort ascending, descending, ascending, descending, and a change of column does
// not start again at ascending.
TEST_F(SessionScreenTest, HeaderClicksAlternateAcrossBothColumns) {
    fillIndex();
    vc = open();
    EXPECT_EQ(shownPlaces(), (QStringList{"Tacen", "Bratislava", "augsburg west", "Augsburg", "AUGSBURG"}));
    auto* header = child<QTableView>("infoTV")->horizontalHeader();
    auto click = [&](int column) {
        // The click goes to the header's viewport, where the sections are drawn, 5 pixels inside
        // the column and so clear of its left edge, where a press could start a resize.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    };
    click(0);  // first click: oldest first
    EXPECT_EQ(shownPlaces().front(), "Tacen");
    click(1);  // the same toggle: descending, by code points
    // By code point a lower-case letter comes after all capitals: "a" is 97, "T" 84, "B" 66.
    // Descending therefore starts with "augsburg west", and "Augsburg" precedes "AUGSBURG" because
    // "u" (117) is above "U" (85).
    EXPECT_EQ(shownPlaces(), (QStringList{"augsburg west", "Tacen", "Bratislava", "Augsburg", "AUGSBURG"}));
    click(0);  // ascending again
    EXPECT_EQ(shownPlaces().front(), "Tacen");
    click(0);
    EXPECT_EQ(shownPlaces().front(), "AUGSBURG");
    EXPECT_EQ(vc->allRows().size(), 5u);
}

// With nothing shown, even Up goes to the first row; a second Up stays there. Four Downs would
// reach row 4 from row 0, so six prove that the end holds too.
TEST_F(SessionScreenTest, ArrowsMoveThroughTheRowsAndClampAtBothEnds) {
    fillIndex();
    vc = open();
    press(Qt::Key_Up);
    EXPECT_EQ(vc->shownRow(), 0);
    EXPECT_EQ(child<QTextEdit>("commentsTV")->toPlainText(), "Session comments:\nfast");
    EXPECT_TRUE(child<QPushButton>("courseDesignB")->isEnabled());
    press(Qt::Key_Up);
    EXPECT_EQ(vc->shownRow(), 0);
    for (int i = 0; i < 6; ++i) press(Qt::Key_Down);
    EXPECT_EQ(vc->shownRow(), 4);
    // An arrow moves the selection instead of extending it, so one row is selected after all those
    // steps.
    EXPECT_EQ(child<QTableView>("infoTV")->selectionModel()->selectedRows().size(), 1);
    // Typed into a search field, the arrows are the field's.
    auto* place = child<QLineEdit>("locationsearchTF");
    place->setFocus();
    QTest::keyClick(place, Qt::Key_Up);
    EXPECT_EQ(vc->shownRow(), 4);
}

TEST_F(SessionScreenTest, AsTheLibraryOpensTheArrowsMoveThroughTheSessions) {
    fillIndex();
    vc = open();
    vc->activateWindow();
    QApplication::processEvents();
    // The key goes to whichever widget has the focus after opening, not to the table by name, so
    // the test fails if the library opens with the keyboard in a search field. The focus is read
    // again before the second key in case the first one moved it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Down);
    EXPECT_EQ(vc->shownRow(), 0) << focused->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(vc->shownRow(), 1);
}

TEST_F(SessionScreenTest, TheArrowsBelongToAFocusedChoiceBox) {
    fillIndex();
    vc = open();
    vc->activateWindow();
    QApplication::processEvents();
    auto* table = child<QTableView>("infoTV");
    ASSERT_EQ(QApplication::focusWidget(), table);
    // Two Downs lead from no row to row 1, which proves that the arrows drive the table before the
    // focus moves to a box.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(vc->shownRow(), 1);
    // A choice box that has the keyboard steps through its own entries (its choice then searches
    // anew, as a click on it would).
    for (auto* box : {child<QComboBox>("bmsearchPUB"), child<QComboBox>("advancePositionSearchPUB")}) {
        ASSERT_GT(box->count(), 1) << box->objectName().toStdString();
        // Starting from entry 0 makes one Down land on entry 1. Setting it back to 0 at the end of
        // the pass keeps the first box's choice from staying on while the second is tested.
        box->setCurrentIndex(0);
        box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentIndex(), 1) << box->objectName().toStdString();
        box->setCurrentIndex(0);
    }
}

// Both buttons act on one file, so they go off as soon as a second row is selected. Going back to
// one row has to enable them again.
TEST_F(SessionScreenTest, TwoSelectedRowsDisableTheSplitTakerAndFinderButtons) {
    fillIndex();
    vc = open();
    select({1});
    EXPECT_TRUE(child<QPushButton>("splittakerB")->isEnabled());
    select({1, 3});
    EXPECT_FALSE(child<QPushButton>("splittakerB")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("finderB")->isEnabled());
    select({3});
    EXPECT_TRUE(child<QPushButton>("splittakerB")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("finderB")->isEnabled());
}

TEST_F(SessionScreenTest, ShowInFolderRevealsTheShownSessionOrSaysWhyNot) {
    fillIndex();
    vc = open();
    QList<QUrl> revealed;
    bool desktopAnswers = true;
    // The handler reads desktopAnswers by reference, so each case changes the answer without
    // installing a new handler. It notes the URL before answering, which is why the refused case
    // still finds one entry.
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return desktopAnswers;
    };
    struct Case {
        const char* what;
        int row;  // -1: none shown
        bool answers;
        const char* message;  // nullptr: none
    };
    // The case without a row has to come first: nothing between the cases clears the selection, so
    // after the first select a session stays shown.
    const Case cases[] = {
        {"no session shown", -1, true, "Choose a session first: its file is then shown in its folder."},
        {"a session shown", 2, true, nullptr},
        {"the desktop refuses", 2, false, "No file manager could show the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        revealed.clear();
        dialogs->alerts.clear();
        desktopAnswers = c.answers;
        if (c.row >= 0) select({c.row});
        child<QPushButton>("finderB")->click();
        if (c.row >= 0) {
            ASSERT_EQ(revealed.size(), 1);
            // The row number counts in the shown order, so the expected file is looked up in
            // shownRows and not in the index, whose order differs.
            EXPECT_EQ(revealed[0].toLocalFile(), vc->shownRows()[std::size_t(c.row)]->fileurl.toLocalFile());
        } else {
            EXPECT_TRUE(revealed.isEmpty());
        }
        ASSERT_EQ(dialogs->alerts.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(dialogs->alerts[0].message, c.message);
        }
    }
}

// Row 0 is Tacen, which has a course and does not match "aug". After typing, the details must not
// go on showing a session that has left the list. The three matches show that the search ignores
// letter case.
TEST_F(SessionScreenTest, TypingRebuildsTheListAndEmptiesTheDetails) {
    fillIndex();
    vc = open();
    select({0});
    ASSERT_TRUE(child<QPushButton>("courseDesignB")->isEnabled());
    auto* place = child<QLineEdit>("locationsearchTF");
    QTest::keyClicks(place, "aug");
    EXPECT_EQ(shownPlaces(), (QStringList{"augsburg west", "Augsburg", "AUGSBURG"}));
    EXPECT_EQ(vc->shownRow(), -1);
    EXPECT_TRUE(child<QTextEdit>("commentsTV")->toPlainText().isEmpty());
    EXPECT_FALSE(child<QPushButton>("courseDesignB")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("officialResultsB")->isEnabled());
    child<QPushButton>("resetB")->click();
    EXPECT_EQ(shownPlaces().size(), 5);
    EXPECT_TRUE(place->text().isEmpty());
}

// Covers the link between the tag search and the export choice: a tag search switched on moves the
// export to option 1 and locks option 0. Whether option 0 comes back depends on how the search is
// switched off.
TEST_F(SessionScreenTest, TheTagSearchSteersTheExportOptionAndNarrowsByRunTags) {
    fillIndex();
    vc = open();
    auto* tagSC = child<SegmentedControl>("advanceTagSearchSC");
    auto* exportSC = child<SegmentedControl>("exportOptionSC");
    auto* tagCB = child<QComboBox>("advanceTagSearchCB");
    EXPECT_FALSE(tagCB->isEnabled());
    tagSC->clickSegment(2);  // must contain
    EXPECT_TRUE(tagCB->isEnabled());
    EXPECT_EQ(exportSC->selectedSegment(), 1);
    EXPECT_FALSE(exportSC->isSegmentEnabled(0));
    // "hi" is the beginning of the known tag "hit". Only a full match with an item becomes an
    // entry, so half-typed text must leave the list empty.
    tagCB->setEditText("hi");  // not an item: nothing added
    vc->advTagSearchCBA();
    EXPECT_TRUE(vc->tagEntries().empty());
    tagCB->setEditText("hit");
    vc->advTagSearchCBA();
    ASSERT_EQ(vc->tagEntries().size(), 1u);
    EXPECT_TRUE(vc->tagEntries()[0].mustContain);
    EXPECT_EQ(shownPlaces(), QStringList{"Tacen"});
    // Removing the last chip switches the search off but leaves option 0 disabled.
    auto* x = vc->findChild<QPushButton*>("chipButton0");
    ASSERT_NE(x, nullptr);
    x->click();
    EXPECT_TRUE(vc->tagEntries().empty());
    EXPECT_EQ(tagSC->selectedSegment(), 0);
    EXPECT_FALSE(exportSC->isSegmentEnabled(0));
    EXPECT_EQ(shownPlaces().size(), 5);
    // The control already stands at 0 after the chip was removed. The test leaves it and comes
    // back by clicks, and it is this road that unlocks export option 0.
    tagSC->clickSegment(1);
    tagSC->clickSegment(0);
    EXPECT_TRUE(exportSC->isSegmentEnabled(0));
}

// "P5" gives 5, "Podium" adds 1, 2 and 3, and "P2" repeats a position already there. The result
// {1, 2, 3, 5} shows the list kept in order and free of duplicates, though 5 was added first.
// "All" then empties it.
TEST_F(SessionScreenTest, PositionsFromThePopUp) {
    vc = open();
    auto* pub = child<QComboBox>("advancePositionSearchPUB");
    for (const char* item : {"P5", "Podium", "P2"}) {
        pub->setCurrentText(item);
        child<QPushButton>("advancePositionSearchB")->click();
    }
    EXPECT_EQ(vc->positions(), (std::vector<std::int64_t>{1, 2, 3, 5}));
    auto* table = child<QTableWidget>("advancePositionSearchTV");
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(3, 0)->text(), "5");
    pub->setCurrentText("All");
    child<QPushButton>("advancePositionSearchB")->click();
    EXPECT_TRUE(vc->positions().empty());
    EXPECT_EQ(table->item(0, 0)->text(), "All");
}

// Three ways into the analyzer, by state of the browser: no tags and no selection sends all shown
// sessions as "mixed", a tag entry sends them as "tagged", and selected rows are loaded one by
// one.
TEST_F(SessionScreenTest, TheAnalysisTakesTheShownSessionsOrTheSelectedOnesInOrder) {
    fillIndex();
    vc = open();
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "aug");
    child<QPushButton>("analyzerB")->click();
    ASSERT_EQ(RecordingAnalyzer::calls.size(), 1);
    QStringList files;
    for (const auto& r : vc->shownRows()) files << r->fileurl.fileName();
    EXPECT_EQ(RecordingAnalyzer::calls[0], "mixed " + files.join(",") + " athletes  positions 0");

    RecordingAnalyzer::calls.clear();
    child<SegmentedControl>("advanceTagSearchSC")->clickSegment(1);
    child<QComboBox>("advanceTagSearchCB")->setEditText("roll");
    vc->advTagSearchCBA();
    // The place search has to go, because Bratislava, the only session tagged "roll", does not
    // match "aug", and the list would stay empty.
    child<QLineEdit>("locationsearchTF")->clear();
    child<QPushButton>("analyzerB")->click();
    EXPECT_EQ(RecordingAnalyzer::calls,
              QStringList{"tagged " + vc->shownRows()[0]->fileurl.fileName() + " tags 1"});

    RecordingAnalyzer::calls.clear();
    child<QPushButton>("resetB")->click();
    // Given as 4 then 1, yet expected as 1 then 4: the files go over in the order of the table,
    // not of the selection. The results view is hidden once, after the last load.
    select({4, 1});
    child<QPushButton>("analyzerB")->click();
    EXPECT_EQ(RecordingAnalyzer::calls,
              (QStringList{"load " + vc->shownRows()[1]->fileurl.fileName(),
                           "load " + vc->shownRows()[4]->fileurl.fileName(), "hide results"}));
}

// The browser reaches the split taker through the screen registry, as the program registers it.
TEST_F(SessionScreenTest, TheSplitTakerOpensTheSelectedFile) {
    registerSplittakerScreens();
    put("s/race.gkx", full<splittakerdata031>());
    state->sessionIndex.push_back(rowOf({1, "Tacen"}));
    // rowOf makes up a URL with no file behind it, so the row is pointed at the file just written,
    // which the split taker really reads.
    state->sessionIndex[0]->fileurl =
        QUrl::fromLocalFile(QString::fromStdString((dir() / "s/race.gkx").string()));
    vc = open();
    select({0});
    child<QPushButton>("splittakerB")->click();
    splittakerVC* taker = nullptr;
    // The registry creates the window and the test gets no pointer to it, so it is picked out of
    // the top-level widgets by type. TearDown deletes it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<splittakerVC*>(w)) taker = t;
    ASSERT_NE(taker, nullptr);
    ASSERT_TRUE(taker->session().splitsfile.has_value());
    // Compared as paths and not as strings, so that a different separator style does not count as
    // a difference.
    EXPECT_EQ(fs::path(taker->session().splitsfile->toStdString()), dir() / "s/race.gkx");
    EXPECT_EQ(taker->session().athletesdata.size(), full<splittakerdata031>().athletes.size());
}

TEST_F(SessionScreenTest, TheReportEditorGetsTheRowSelectedLastOrStaysEmpty) {
    fillIndex();
    vc = open();
    EXPECT_FALSE(child<QPushButton>("reportB")->isEnabled()) << "no report editor in this program yet";
    // A click on a disabled button does nothing, so the handler is called directly to show that it
    // also copes with a program that has no report editor.
    vc->reportmodiA();
    EXPECT_TRUE(RecordingReportEditor::calls.isEmpty());

    RecordingReportEditor::calls.clear();
    registerController("reportModifier", [] { return std::make_unique<RecordingReportEditor>(); });
    // The browser has to be built anew after the registration; the button is checked on the new
    // one, which finds the editor registered from the start.
    vc.reset();
    vc = open();
    ASSERT_TRUE(child<QPushButton>("reportB")->isEnabled());
    child<QPushButton>("reportB")->click();
    EXPECT_EQ(RecordingReportEditor::calls, QStringList{"opened"}) << "no selection: an empty editor";

    RecordingReportEditor::calls.clear();
    auto* table = child<QTableView>("infoTV");
    // Select without Clear keeps row 3 selected while row 1 is added and becomes the current one.
    // With both selected, the editor must get the file of row 1.
    table->selectionModel()->setCurrentIndex(table->model()->index(3, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->setCurrentIndex(table->model()->index(1, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    child<QPushButton>("reportB")->click();
    EXPECT_EQ(RecordingReportEditor::calls,
              (QStringList{"opened", "report " + vc->shownRows()[1]->fileurl.fileName()}))
        << "the row added to the selection last";
    int editors = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<RecordingReportEditor*>(w) && w->isVisible()) ++editors;
    EXPECT_EQ(editors, 2) << "each press opens a window of its own";
}

// Loads a folder with one plain session, one in a subfolder whose name starts with a dot, and one
// file that cannot be read. Both sessions must be listed, and the broken file must be named in a
// single message.
TEST_F(SessionScreenTest, LoadingFoldersListsEachSessionOnceAndNamesSkippedFilesOnce) {
    put("camp/a.gkx", full<splittakerdata031>());
    splittakerdata031 b = full<splittakerdata031>();
    b.info.date = 5;
    b.info.place = "Watched place";
    b.athletes[0].names = {"Zoe"};
    put("camp/.x/b.gkx", b);
    writeFile(dir() / "camp/broken.gkx", "{");
    // Marks are matched by session date: b has date 5 and so loads as "Yes", while the other
    // session stays "No". The list has to be set before the library opens.
    state->watchedFilesList = {5};
    vc = open();
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "camp").string())});
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 2u);
    for (const auto& r : vc->allRows()) EXPECT_EQ(r->watched, r->date == 5 ? "Yes" : "No");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_NE(dialogs->alerts[0].informativeText.indexOf("broken.gkx"), -1);
    EXPECT_GE(child<QComboBox>("advanceAthleteSearchCB")->findText("Zoe"), 0);

    // Saved elsewhere: read again with the searches applied, no message this time.
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "watched");
    vc->refreshAfterAnalysisFileSaved();
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 2u);
    EXPECT_EQ(shownPlaces(), QStringList{"Watched place"});
    // The alerts were not cleared, so a count still at 1 means that the second reading met the
    // broken file again without a message.
    EXPECT_EQ(dialogs->alerts.size(), 1u);
}

TEST_F(SessionScreenTest, ASavedSessionOfTheLoadedFoldersChangesItsRowAloneANewOneReadsTheFoldersAgain) {
    splittakerdata031 a = full<splittakerdata031>(), b = full<splittakerdata031>();
    a.info.place = "Tacen";
    b.info.place = "Pau";
    b.info.date = a.info.date + 86400;
    put("camp/a.gkx", a);
    put("camp/b.gkx", b);
    // The date is what ties a to its mark. It stays the same when a is saved again below, so the
    // new row must come out as "Yes" once more.
    state->watchedFilesList = {a.info.date};
    vc = open();
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "camp").string())});
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(waitLoaded(*vc));
    ASSERT_EQ(vc->allRows().size(), 2u);
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "Ta");

    // Saved again in another window (the run analysis saves at each mark): no veil over the
    // library, the row shows the file as it is now, the searches and watched mark kept.
    a.info.place = "Tacen West";
    a.athletes[0].names = {"Nina Kovač"};
    put("camp/a.gkx", a);
    noteSessionSaved(*state, dir() / "camp/a.gkx");
    // Read before any event is processed: the replacement is complete when noteSessionSaved
    // returns. The wait that follows then has nothing to wait for.
    EXPECT_FALSE(vc->isLoading());
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 2u);
    EXPECT_EQ(shownPlaces(), QStringList{"Tacen West"});
    EXPECT_EQ(vc->shownRows().at(0)->watched, "Yes");
    EXPECT_GE(child<QComboBox>("advanceAthleteSearchCB")->findText("Nina Kovač"), 0);

    // A session new to the folders: they are read again.
    splittakerdata031 c = full<splittakerdata031>();
    c.info.place = "Tarcento";
    c.info.date = a.info.date + 2 * 86400;
    put("camp/c.gkx", c);
    noteSessionSaved(*state, dir() / "camp/c.gkx");
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 3u);
    // All three sessions are loaded, but "Ta" hides Pau. Tarcento is dated two days after Tacen
    // West and so comes second.
    EXPECT_EQ(shownPlaces(), (QStringList{"Tacen West", "Tarcento"}));
}

// A library folder may be a whole archive, so its walk has bounds of its own beyond a drop's: a
// folder at the bound loads; one entry more loads nothing, keeps the list and says why, and the
// window answers while the folder is walked.
TEST_F(SessionScreenTest, AFolderOverTheLibrarysBoundLoadsNothingAndTheWindowAnswersMeanwhile) {
    put("archive/s0/a.gkx", full<splittakerdata031>());
    std::size_t entries = 2;  // s0 and its analysis file
    // Fills the archive to exactly the bound. s0 already exists, so create_directories returns
    // false and it is not counted twice: the first pass goes from 2 to at most 1002, and the next
    // folder counts as 1 plus its files. Both loops test the count, so it can never run past the
    // bound.
    for (int d = 0; entries < libraryWalkMaxEntries; ++d) {
        const fs::path folder = dir() / "archive" / ("s" + std::to_string(d));
        if (fs::create_directories(folder)) ++entries;
        // The temporary stream creates an empty file and closes it at the end of the statement.
        // The .mov files count as entries but are no sessions, so the load below gives one row.
        for (int k = 0; k < 1000 && entries < libraryWalkMaxEntries; ++k, ++entries)
            std::ofstream(folder / ("run" + std::to_string(k) + ".mov"));
    }
    vc = open();
    const QString archive = QString::fromStdString((dir() / "archive").string());
    dialogs->answerOpenPanel({archive});
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 1u);
    EXPECT_TRUE(dialogs->alerts.empty());

    std::ofstream(dir() / "archive/one more.mov");
    // The walk pool is held until the window has answered an event, so the order is the
    // event's, not the clock's.
    QSemaphore hold;
    // The semaphore starts at zero, so this job blocks its thread until the release in the timer.
    // That holds the walk back as long as the pool runs one job at a time. The job refers to the
    // local semaphore, which has to live until the job has passed it.
    folderWalkPool().start([&hold] { hold.acquire(); });
    dialogs->answerOpenPanel({archive});
    press(Qt::Key_I, Qt::ControlModifier);
    bool answered = false;
    // The timer can fire only when the event loop turns, which happens inside waitLoaded. If the
    // walk ran on the window's own thread, the loading would be over by then, or the blocked pool
    // would never be released.
    QTimer::singleShot(0, vc.get(), [&] {
        answered = vc->isLoading() && dialogs->alerts.empty();
        hold.release();
    });
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_TRUE(answered) << "the window must answer while the folder is walked";
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Nothing was loaded from \u201Carchive\u201D");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              QString("It holds more than %1 files and folders. Choose or drop a folder that holds only "
                      "the sessions to load.")
                  .arg(libraryWalkMaxEntries));
    EXPECT_EQ(vc->allRows().size(), 1u) << "the list stays what it was";
    // Still true from the first load: the refused folder does not make the browser forget the one
    // it had taken.
    EXPECT_TRUE(vc->hasImportingFolders());
}

// The second browser to open becomes the state's current one. The drop lands on the first, so a
// load sent to the current browser instead of the drop's target would fill the wrong window.
TEST_F(SessionScreenTest, AFolderDroppedOnTheFirstOfTwoBrowsersReloadsThatOne) {
    put("dropped/a.gkx", full<splittakerdata031>());
    vc = open();
    other = open();
    ASSERT_EQ(state->screens.curSessionVC, other.get());
    ASSERT_TRUE(dropFolder(vc->findChild<QTableView*>("infoTV")->viewport(),
                           QString::fromStdString((dir() / "dropped").string())));
    ASSERT_TRUE(waitLoaded(*vc));
    EXPECT_EQ(vc->allRows().size(), 1u);
    EXPECT_TRUE(other->allRows().empty());
    EXPECT_TRUE(vc->hasImportingFolders());
    EXPECT_FALSE(other->hasImportingFolders());
}

// Neither a session file nor a text file is taken, and both drops come back unaccepted, each with
// one message. For the session file the text names it and suggests its folder; for the other it
// only says what the box takes. The alerts add up, so the second is at index 1.
TEST_F(SessionScreenTest, AnAnalysisFileOrAWrongFileDroppedAloneIsToldWhatTheLibraryTakes) {
    put("one/splits_MK1_FL.gkx", full<splittakerdata031>());
    writeFile(dir() / "one/notes.txt", "x");
    vc = open();
    auto* viewport = child<QTableView>("infoTV")->viewport();
    EXPECT_FALSE(dropFolder(viewport, QString::fromStdString((dir() / "one/splits_MK1_FL.gkx").string())));
    EXPECT_FALSE(vc->isLoading());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Only folders of sessions are read here");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Drop the folder that holds \u201Csplits_MK1_FL.gkx\u201D, or press Ctrl+I to choose folders.");
    EXPECT_FALSE(dropFolder(viewport, QString::fromStdString((dir() / "one/notes.txt").string())));
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].informativeText, "This box takes folders of sessions.");
}

TEST_F(SessionScreenTest, MarkAllWithAFilterOnKeepsTheHiddenMarksAndStoresTheList) {
    fillIndex();
    // Rows from rowOf start as "No". This date in the list is what turns the Augsburg row into
    // "Yes" as the library opens, before the search hides it.
    state->watchedFilesList = {state->sessionIndex[0]->date};  // Augsburg
    vc = open();
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "tacen");
    auto* mark = child<QPushButton>("markallB");
    mark->click();
    EXPECT_EQ(mark->text(), unmarkAllTitle);
    EXPECT_EQ(state->watchedFilesList.size(), 2u);
    // The button now unmarks, and only the rows shown. Tacen's date leaves the list, which goes
    // from 2 entries back to 1, while the hidden Augsburg keeps both its entry and its "Yes".
    mark->click();
    EXPECT_EQ(mark->text(), markAllTitle);
    EXPECT_EQ(state->watchedFilesList, std::vector<double>{state->sessionIndex[0]->date});
    EXPECT_EQ(state->sessionIndex[0]->watched, "Yes");
    // The list in the state and the stored one must agree after the last click, so that the marks
    // outlast the program.
    EXPECT_EQ(Preferences().dateList(pref::watchedfiles), state->watchedFilesList);
}

TEST(GaugeViewTest, TheLabelSitsInTheMiddleThirdOnTheCentreLine) {
    GaugeViewo gauge(QSize(300, 200));
    // For 300 by 200 the label takes the middle third across, from 100 to 200, and its lower edge
    // (50 + 50) lies on the centre line at 100.
    EXPECT_EQ(gauge.labelFrame(), QRectF(100, 50, 100, 50));
    EXPECT_EQ(gauge.txt()->text(), "-");
    GaugeViewo small(QSize(90, 80));
    // A gauge 80 high has its centre line at 40. A label still 50 high that ends there starts at
    // -10, above the upper edge; the test accepts this and does not expect the label to be moved
    // inside.
    EXPECT_LT(small.labelFrame().y(), 0);
}

}  // namespace
}  // namespace gt::test

#include "session_screen_test.moc"
