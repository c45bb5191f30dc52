/*
 * Drives the downloader window through its own widgets and checks what follows in its rows, the
 * scripted dialogs, the disk and the session library. Each test runs on a fixture that builds a
 * fresh window against a loopback server, a temporary folder and dialogs that answer from a
 * script. Server replies and dialog answers have to be in place before the action that uses them,
 * and alerts are then counted and read by index. Transfers and library updates end later, so the
 * tests wait for a condition, with hangMs as the upper limit. A test that presses Start presses
 * the same button again before it ends, so that no session is running when the window goes.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <functional>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "app/menu/main_menu_bar.h"
#include "app/view_controller.h"
#include "core/atomic_file.h"
#include "downloader/start_list_csv.h"
#include "downloader/start_list_pdf.h"
#include "downloader/ui/download_table_model.h"
#include "downloader/ui/downloader_drop_targets.h"
#include "downloader/ui/downloaderproVC.h"
#include "downloader/ui/folder_label.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "records/lists/download_list.h"
#include "support/drag_and_drop.h"
#include "support/local_http_server.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/short_transfer_times.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::downloader {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

// Makes a body of the given size that begins like an MP4 file, for replies that should pass as a
// video. The size holds only from 8 bytes up, since the eight filler bytes at the front are
// swapped for eight others.
QByteArray mp4(int size) {
    QByteArray b(size, 'v');
    // The length 8 is passed because the literal begins with NUL bytes, at which a constructor
    // without a length would stop. The literal is in two pieces because a hex escape takes every
    // hex digit that follows it: in one piece, the f of "ftyp" would become part of \x18.
    b.replace(0, 8,
              QByteArray("\0\0\0\x18"
                         "ftyp",
                         8));
    return b;
}

// Holds one downloader window and what it depends on. The tests work on the window's public
// widgets and read rows(), session() and the recorded dialogs for the outcome.
class DownloaderScreen : public TempDirTest {
protected:
    // The order matters: the settings file is written before its path is set, and the path, the
    // state and the ranking list are in place before the controller is made, because the window
    // shows values from them as soon as it opens.
    void SetUp() override {
        // The root answers 404, and setUpState still expects "Connected": a service that replies
        // counts as reachable, whatever the reply says.
        server.setReply("/", {404, {}});
        writeFile(file("gatetracer.ini"),
                  "[downloader]\nmediaServiceURL=" + server.base().toString().toStdString() +
                      "\n[results]\nserviceURL=" + server.base().toString().toStdString() + "\n");
        setInstallationSettingsPath(QString::fromStdString(file("gatetracer.ini").string()));
        dialogs = installScriptedState(state);
        // Two MK1 athletes and one WK1 athlete, with the MK1 pair stored in the opposite order to
        // their first numbers (3, then 1). This lets setUpState tell a sorted name list from one
        // in stored order, and a filtered list from a full one.
        state->icfRankingList = {{"Ann", "SLO", {3}, {"MK1"}, {1}},
                                 {"Bea", "FRA", {1}, {"MK1"}, {1}},
                                 {"Cid", "GER", {2}, {"WK1"}, {1}}};
        registerDownloaderScreens();
        // The factory hands over a pointer to the base type. It is checked while made still owns
        // it, then released and cast in one step, so that exactly one owner remains.
        auto made = instantiateController("downloaderpro");
        ASSERT_NE(made, nullptr);
        vc.reset(static_cast<downloaderproVC*>(made.release()));
        vc->show();
        QApplication::processEvents();
    }
    // Takes things down in the reverse order of their use: the window first, then the installed
    // pointer to the state, and the state last. Resetting the state earlier would leave the
    // installed pointer aimed at a destroyed object. The files in the temporary folder are not
    // touched here.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
        setInstallationSettingsPath({});
    }
    // Enters a run as a user would, by filling the fields and pressing Add. A duplicate run or a
    // malformed bib leaves the list as it was, so a test that relies on the new row has to check
    // rows() itself.
    void add(const char* category, const char* phase, const char* bib, const char* name) {
        vc->categoryPUB->setCurrentText(category);
        vc->phasePUB->setCurrentText(phase);
        vc->bibTF->setText(bib);
        vc->nameCB->setEditText(name);
        vc->addB->click();
    }
    // Gives the table the focus before the key press, because the list's shortcuts work on the
    // table and a key typed in a text field belongs to that field.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        vc->downloadTV->setFocus();
        QTest::keyClick(vc->downloadTV, Qt::Key(k), m);
    }

    // Members are destroyed from the last to the first, so even without TearDown the window would
    // go before the state, and the state before the server it talks to.
    LocalHttpServer server;
    std::unique_ptr<AppState> state;
    // Not owned here. SetUp sets it anew along with the state, so after a second SetUp a pointer
    // kept from before no longer refers to the current dialogs.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<downloaderproVC> vc;
};

// Pins down what a freshly opened window shows. The name list holds the two ranked MK1 athletes
// and not the WK1 one, and Bea, ranked 1, comes before Ann, ranked 3, though Ann is stored first.
// The connection status arrives from the network, so it is the one value that is waited for.
TEST_F(DownloaderScreen, setUpState) {
    EXPECT_EQ(vc->objectName(), "downloaderpro");
    EXPECT_EQ(vc->modeSC->selectedSegment(), 0);
    EXPECT_EQ(vc->categoryPUB->count(), 8);
    EXPECT_EQ(vc->categoryPUB->currentText(), "MK1");
    ASSERT_EQ(vc->nameCB->count(), 2);
    EXPECT_EQ(vc->nameCB->itemText(0), "Bea");
    EXPECT_EQ(vc->folderL->text(), "Downloads");
    EXPECT_FALSE(vc->startB->isEnabled());
    EXPECT_TRUE(vc->checkL->text().isEmpty());
    EXPECT_EQ(vc->addBaseB->text(), "Add base");
    EXPECT_TRUE(QTest::qWaitFor([&] { return vc->statusL->text() == "Connected"; }, gt::test::hangMs));
}

// The downloader runs one download session: a menu pick opens its window once, and a second
// pick brings that window back instead of opening another, on any screen size.
TEST_F(DownloaderScreen, aSecondMenuPickRaisesTheOpenWindow) {
    // The fixture's own window has the same object name as the one the menu opens. Hidden, it
    // drops out of the count below, which takes visible windows only.
    vc->hide();
    AppDelegate delegate(*state);
    QMenuBar bar;
    buildMainMenu(&bar, delegate);
    QAction* pick = bar.findChild<QAction*>("Race video downloader");
    ASSERT_NE(pick, nullptr);
    auto openWindows = [] {
        QList<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "downloaderpro") open << w;
        return open;
    };
    pick->trigger();
    QApplication::processEvents();
    const QList<QWidget*> first = openWindows();
    ASSERT_EQ(first.size(), 1);
    // The frame geometry includes the title bar and borders, so this holds the whole window inside
    // the usable part of the screen and not just its contents.
    const QRect available = first[0]->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(first[0]->frameGeometry()))
        << available.width() << "x" << available.height();
    pick->trigger();
    QApplication::processEvents();
    // Compares the window pointers and not only their number, so closing the first window and
    // opening a new one would fail here too.
    EXPECT_EQ(openWindows(), first);
    first[0]->close();
    // processEvents does not carry out deferred deletions. Sending them here makes a window that
    // deletes itself on close go now, while the delegate, the menu bar and the state still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Index 2 is a mode the window refuses: it shows an alert, sets the popup back to "2024" and keeps
// the 8 categories. Index 1 is accepted and fills 12, which shows that the refusal does not block
// later changes.
TEST_F(DownloaderScreen, parisModeIsRefused) {
    vc->modePUB->setCurrentIndex(2);
    vc->fillCategoriesForModePopUp();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Not ready yet!");
    EXPECT_EQ(vc->modePUB->currentText(), "2024");
    EXPECT_EQ(vc->categoryPUB->count(), 8);
    vc->modePUB->setCurrentIndex(1);
    vc->fillCategoriesForModePopUp();
    EXPECT_EQ(vc->categoryPUB->count(), 12);
}

// Covers the two rules for number fields, which text is accepted and what the session keeps after
// a refusal, and then the conditions for Start.
TEST_F(DownloaderScreen, numberFieldsAndStartAvailability) {
    // Refused text stays in the field, which is marked by a property and a half-transparent red
    // (alpha 128 of 255). A minus sign is part of a number, so "-3" clears the mark again.
    vc->bibTF->setText("12a");
    EXPECT_FALSE(vc->bibTF->property("fieldAccepted").toBool());
    EXPECT_TRUE(vc->bibTF->styleSheet().contains("rgba(255, 0, 0, 128)"));
    vc->bibTF->setText("-3");
    EXPECT_TRUE(vc->bibTF->property("fieldAccepted").toBool());
    // An interval of 0 is a number but not a usable pause. The field turns red and the session
    // stays at 60, so a refused entry does not reach the running value, while "+30" does and gives
    // 30.
    vc->updateintervalTF->setText("0");
    EXPECT_FALSE(vc->updateintervalTF->property("fieldAccepted").toBool());
    EXPECT_EQ(vc->session().interval(), 60);
    vc->updateintervalTF->setText("+30");
    EXPECT_EQ(vc->session().interval(), 30);
    vc->updateintervalTF->setText(" 30");
    EXPECT_EQ(vc->session().interval(), 30);

    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    // Start needs three things at once: a place, an event and at least one row. Place and event
    // alone are not enough here, the first row enables the button, and clearing the place disables
    // it again.
    EXPECT_FALSE(vc->startB->isEnabled());
    add("MK1", "H1", "12", "Ann");
    EXPECT_TRUE(vc->startB->isEnabled());
    vc->locationCB->setEditText("");
    EXPECT_FALSE(vc->startB->isEnabled());
}

// Follows the list through adding, refusing, deleting by key and exporting by key. The rows stay
// sorted by bib, so 12, 3 and 1 end up as 1, 3 and 12 whatever the order of entry.
TEST_F(DownloaderScreen, rowsAddRemoveAndKeys) {
    // Listens to the model's signals for the whole test and aborts on the first inconsistency,
    // such as rows that change without the matching begin and end calls. It has to exist before
    // the first row is added.
    QAbstractItemModelTester tester(vc->downloadTV->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    add("MK1", "H1", "12", "Ann");
    add("MK1", "H1", "12", "Ann");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "You already have downloaded that bib!");
    add("MK1", "H1", "3", "Bea");
    add("WK1", "H1", "1", "Cid");
    ASSERT_EQ(vc->rows().size(), 3u);
    EXPECT_EQ(vc->rows()[0].name, "Cid");
    // The bib "12a" is not a number, so Add makes no row and the count stays at 3.
    add("MK1", "SF", "12a", "Dan");
    EXPECT_EQ(vc->rows().size(), 3u);

    // Selects the first and the last of three rows and leaves the middle one. Deleting them from
    // the top down without adjusting would shift the last row from index 2 to 1; the survivor must
    // be bib 3.
    vc->downloadTV->selectionModel()->select(vc->downloadTV->model()->index(0, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    vc->downloadTV->selectionModel()->select(vc->downloadTV->model()->index(2, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With two rows selected, the fields cannot stand for one run, so the button is off. Once the
    // rows are deleted nothing is selected, and it reads "Add" again.
    EXPECT_FALSE(vc->addB->isEnabled());
    key(Qt::Key_Backspace);
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].name, "Bea");
    EXPECT_EQ(vc->addB->text(), "Add");

    // Ctrl+Shift+E must not count as Ctrl+E: no save panel may open. The answer for the panel is
    // queued only after this check, just before the key that does open it.
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialogs->savePanels.empty());
    dialogs->answerSavePanel(QString::fromStdString(file("out.gkd").string()));
    key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "mk1s");
    // Reads the export back through the document decoder, so the test covers the written file and
    // not just the path that the alert reports.
    auto saved = decodeDocument<gkdData_v2>(readFile(file("out.gkd")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->athletes[0].name, "Bea");
    ASSERT_FALSE(dialogs->alerts.empty()) << "the export says where it went";
    EXPECT_EQ(dialogs->alerts.back().message, QString::fromStdString("Download list written to \u2026/" +
                                                                     dir().filename().string() + "/out.gkd"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));

    // Keys typed in a field are the field's.
    vc->bibTF->setFocus();
    // The row is selected and then the focus goes back to the field, so Backspace has a selected
    // row it could delete. That the row survives shows that the focus decides, not the selection.
    vc->downloadTV->selectRow(0);
    vc->bibTF->setFocus();
    QTest::keyClick(vc->bibTF, Qt::Key_Backspace);
    EXPECT_EQ(vc->rows().size(), 1u);
}

// A dropped file is handled by its extension, whatever its case: LIST.GKD is read as a download
// list. The CSV then updates the existing row, because its name matches.
TEST_F(DownloaderScreen, aListDropRoutesByItsExtension) {
    writeFile(file("LIST.GKD"),
              R"({"cat":"mk1","athletes":[{"name":"Ann","phase":"nht1","bib":4,"fix":true}]})");
    vc->handleListDrop(QString::fromStdString(file("LIST.GKD").string()));
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_TRUE(vc->rows()[0].fix);
    writeFile(file("start.csv"), "h\r\n1;9;Ann\r\n");
    // The CSV names no phase, so the popup supplies it, and H1 matches the row's "nht1". From the
    // line "1;9;Ann" the row takes the second column as its bib, so 4 becomes 9.
    vc->phasePUB->setCurrentText("H1");
    vc->handleListDrop(QString::fromStdString(file("start.csv").string()));
    EXPECT_EQ(vc->rows()[0].bib, 9);
}

// A coach who first gives the course's base (place and event) and then drops the start list on
// the empty table has everything the session needs: Start is offered and starts. Rows made by
// hand or from a download list after the base do the same.
TEST_F(DownloaderScreen, theBaseThenAStartListOfferStart) {
    splittakerdata031 base{};
    base.info.place = "Pau Pyrénées Stade d'Eaux Vives";
    base.info.event = "ICF Canoe Slalom World Cup 3";
    writeFile(file("Parcours Pau.gkx"), *encodeDocument(base));
    writeFile(file("Liste de départ MK1.csv"), "Pos;Bib;Name\r\n1;12;Ann\r\n2;14;Bea\r\n");
    writeFile(file("list.gkd"),
              R"({"cat":"wk1","athletes":[{"name":"Cid","phase":"nht1","bib":4,"fix":false}]})");
    struct Case {
        const char* how;
        std::function<void()> addRows;
    };
    const Case cases[] = {
        {"start list on the empty table",
         [&] {
             // The answer is queued inside the case and not before the loop, because each pass
             // runs SetUp, which makes new dialogs. The lambda captures by reference and so
             // reaches the current ones.
             dialogs->answerAlert(0);  // "OK": the start list brings its own rows
             ASSERT_TRUE(dragAndDrop(vc->downloadTV->viewport(),
                                     QList<QUrl>{localFileUrl(file("Liste de départ MK1.csv"))})
                             .taken);
         }},
        {"a run by hand", [&] { add("MK1", "H1", "12", "Ann"); }},
        {"a download list",
         [&] {
             ASSERT_TRUE(
                 dragAndDrop(vc->downloadTV->viewport(), QList<QUrl>{localFileUrl(file("list.gkd"))}).taken);
         }},
    };
    // Each way of adding rows needs a window that has not had a base or rows before. Calling
    // TearDown and SetUp by hand gives one, while the files written above stay in the temporary
    // folder for every pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        ASSERT_TRUE(dragAndDrop(vc->importgkxdownloaderDragImageView,
                                QList<QUrl>{localFileUrl(file("Parcours Pau.gkx"))})
                        .taken);
        EXPECT_FALSE(vc->startB->isEnabled());  // no rows yet
        c.addRows();
        ASSERT_FALSE(vc->rows().empty());
        ASSERT_TRUE(vc->startB->isEnabled());
        vc->startB->click();
        EXPECT_EQ(vc->startB->text(), "Stop");
        vc->startB->click();
    }
}

// A start list within its 16 MB limit but of 462,000 lines would make rows, videos and an
// analysis file of 1.4 GB: dropped on an empty table or onto rows, it is refused with the
// count and nothing changes.
TEST_F(DownloaderScreen, aStartListOfHundredsOfThousandsOfStartersIsRefused) {
    std::string text = "Pos;Bib;Name\r\n";
    text.reserve(16u << 20);
    // The lines come to about 12.7 million bytes, below the limit of 16 << 20, which is
    // 16,777,216. The size check lets the file through, so it is the count of starters that has to
    // refuse it.
    for (int i = 1; i <= 462000; ++i)
        text += std::to_string(i) + ";" + std::to_string(i) + ";SURNAME Name" + "\r\n";
    ASSERT_LT(text.size(), std::size_t{16} << 20);
    writeFile(file("huge.csv"), text);
    vc->categoryPUB->setCurrentText("MK1");
    vc->phasePUB->setCurrentText("H1");
    const QString refusal =
        "The start list has 462000 starters, more than one race can have (at most 2000).\n\nBe sure that the "
        "file is the start list of one race.";

    dialogs->answerAlert(0);  // "OK" to the question of an empty table
    // On an empty table the drop first asks a question and then refuses, which makes two alerts.
    // On a table with rows the question does not come, so the second drop adds just one and the
    // total is 3.
    vc->handleListDrop(QString::fromStdString(file("huge.csv").string()));
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].informativeText, refusal);
    EXPECT_TRUE(vc->rows().empty());

    add("MK1", "H1", "3", "Ann");
    ASSERT_EQ(vc->rows().size(), 1u);
    vc->handleListDrop(QString::fromStdString(file("huge.csv").string()));
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[2].informativeText, refusal);
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].bib, 3);
}

// A base that cannot be read returns false with one alert, and the button still offers "Add base".
// It would turn to "Remove base" only for a base that is really loaded.
TEST_F(DownloaderScreen, aBaseShowsOnlyAfterItLoads) {
    writeFile(file("bad.gkx"), "nope");
    EXPECT_FALSE(vc->loadBaseFile(QString::fromStdString(file("bad.gkx").string())));
    EXPECT_EQ(vc->addBaseB->text(), "Add base");
    EXPECT_EQ(dialogs->alerts.size(), 1u);
}

// Runs one download from Start to Stop. The ticks are called by hand: the first starts the
// transfer, the second finds the finished file and marks the row.
TEST_F(DownloaderScreen, aSessionAgainstTheServer) {
    server.setReply("/even/cslmk1----------------heat000100--_12.mp4", {200, mp4(6000)});
    // The refused address has a body too, of 3000 bytes, which must not be saved as the video. The
    // size check of 6000 at the end shows which reply was kept.
    server.setReply("/odd/cslmk1----------------heat000100--_12.mp4", {404, QByteArray(3000, 'x')});
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    add("MK1", "H1", "12", "Ann");
    vc->setDownloadFolder(QString::fromStdString(dir().string()));
    vc->updateintervalTF->setText("1");
    vc->startB->click();
    EXPECT_EQ(vc->startB->text(), "Stop");
    // The path is built from the form: event and place, then phase, then category. The file name
    // joins the stored phase and category, the bib and the name. The analysis file lies beside the
    // video and exists from Start on, before the first tick.
    const fs::path video = dir() / "WC1 Tacen" / "H1" / "MK1" / "nht1_mk1_12_Ann.mp4";
    EXPECT_TRUE(fs::exists(video.parent_path() / "splits_MK1_H1.gkx"));
    vc->tickOnce();
    // Both conditions are needed. Before a transfer starts nothing is in flight either, and a file
    // under its final name does not by itself say that the session is done with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(video) && !vc->session().inFlight(video.string()); },
                                gt::test::hangMs));
    vc->tickOnce();
    EXPECT_EQ(vc->rows()[0].status, "Downloaded");
    EXPECT_EQ(fs::file_size(video), 6000u);
    vc->startB->click();
    EXPECT_EQ(vc->checkL->text(), "Press start");
}

// The session's analysis file is in the session library from Start on, and once the run's gate
// clips are recorded in it the library's row says it has fixed-camera videos; it stays one row.
TEST_F(DownloaderScreen, aDownloadsAnalysisFileJoinsTheSessionLibrary) {
    const QDate day = QDate::currentDate();
    // The clip's name carries today's date without leading zeros, so 5 March ends in _3_5. The
    // test leaves the window's date as it opened.
    const std::string clip = "g4_Canoe_CSL-SL----------------HEATS000100_" + std::to_string(day.year()) +
                             "_" + std::to_string(day.month()) + "_" + std::to_string(day.day()) + ".mp4";
    server.setReply("/even/cslmk1----------------heat000100--_12.mp4", {200, mp4(6000)});
    server.setReply("/odd/cslmk1----------------heat000100--_12.mp4", {404, {}});
    // The folder address answers with a page that links to the clip, and the clip itself lies
    // under that address plus its name. Both replies are needed: the page to find the clip, the
    // other to fetch it.
    server.setReply("/GateRecordingService/",
                    {200, QByteArray::fromStdString("<a href=\"" + clip + "\">4</a>")});
    server.setReply(QByteArray::fromStdString("/GateRecordingService/" + clip), {200, mp4(5000)});
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    add("MK1", "H1", "12", "Ann");
    // Ticks the row's box through the model, as a click in the table would. Without it the run
    // would ask for no gate clips, and the library row could not change later.
    vc->downloadTV->model()->setData(vc->downloadTV->model()->index(0, DownloadTableModel::columnOf("fixID")),
                                     Qt::Checked, Qt::CheckStateRole);
    ASSERT_TRUE(vc->rows()[0].fix);
    vc->setDownloadFolder(QString::fromStdString(dir().string()));
    vc->updateintervalTF->setText("1");
    const fs::path folder = dir() / "WC1 Tacen" / "H1" / "MK1";
    // Collects the library rows that point to this session's analysis file. A list is returned
    // rather than a yes or no, so that a second row for the same file would show up as a size of
    // 2.
    auto libraryRows = [&] {
        std::vector<eventdataRef> rows;
        for (const eventdataRef& row : state->sessionIndex)
            if (fs::path(row->fileurl.toLocalFile().toStdString()) == folder / "splits_MK1_H1.gkx")
                rows.push_back(row);
        return rows;
    };

    vc->startB->click();
    // The saved file is read for its row off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return libraryRows().size() == 1; }, gt::test::hangMs));
    EXPECT_EQ(libraryRows()[0]->athletes, QStringList{"Ann"});
    EXPECT_EQ(libraryRows()[0]->locationplace, "Tacen");
    EXPECT_FALSE(libraryRows()[0]->hasfixcams);

    vc->tickOnce();
    const fs::path video = folder / "nht1_mk1_12_Ann.mp4";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(video) && !vc->session().inFlight(video.string()); },
                                gt::test::hangMs));
    vc->tickOnce();
    EXPECT_EQ(vc->rows()[0].status, "Downloaded");
    // The clip reaches the disk first, and the library row follows once the analysis file has
    // recorded it and been read again. Hence the second wait, which also demands that the update
    // replaced the row and did not add one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(folder / clip); }, gt::test::hangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return libraryRows().size() == 1 && libraryRows()[0]->hasfixcams; },
                                gt::test::hangMs));
    // Counts the whole library and not just the rows for this file, so a stray entry under another
    // path would be noticed too.
    EXPECT_EQ(state->sessionIndex.size(), 1u);
    vc->startB->click();
}

// At the window's opening size the table shows every run's category, bib, whole name and
// status without scrolling, also once a long download folder is chosen: the folder's path is cut
// in its middle, whole in its tooltip, and never pushes the table aside.
TEST_F(DownloaderScreen, theTableShowsWholeNamesBesideALongDownloadFolder) {
    const std::vector<std::string> names = {
        "Mallory Franklin-Ó Súilleabhán", "Łukasz Połaczyk-Grzegorczykowa", "Benjamin Savšek-Zupančič Oblak"};
    std::string list = "Pos;Bib;Name\r\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        list += std::to_string(i + 1) + ";" + std::to_string(i + 101) + ";" + names[i] + "\r\n";
    writeFile(file("start.csv"), list);
    dialogs->answerAlert(0);
    vc->handleListDrop(QString::fromStdString(file("start.csv").string()));
    ASSERT_EQ(vc->rows().size(), names.size());
    const QString folder = QString::fromStdString(
        (dir() / "Race videos 2026" / "ICF Canoe Slalom World Cup 3 Pau Pyrénées").string());
    vc->setDownloadFolder(folder);
    // Lets the pending layout and resize events run. Widths measured before that could come from
    // the layout as it was before the long folder was set.
    QApplication::processEvents();

    EXPECT_EQ(vc->folderL->toolTip().toStdString(), folder.toStdString());
    EXPECT_TRUE(vc->folderL->text().contains(QChar(0x2026))) << vc->folderL->text().toStdString();
    EXPECT_TRUE(vc->folderL->text().endsWith("Pau Pyrénées")) << vc->folderL->text().toStdString();
    EXPECT_TRUE(vc->rect().contains(vc->folderL->geometry()));

    QTableView* table = vc->downloadTV;
    // The viewport is the area that really shows cells, without headers and scroll bars. A column
    // is fully visible when its start plus its width is no more than this.
    const int room = table->viewport()->width();
    for (const char* id : {"catID", "bibID", "nameID", "statusID"}) {
        const int c = DownloadTableModel::columnOf(id);
        EXPECT_LE(table->horizontalHeader()->sectionPosition(c) + table->horizontalHeader()->sectionSize(c),
                  room)
            << id;
    }
    for (int r = 0; r < int(names.size()); ++r) {
        const QModelIndex name = table->model()->index(r, DownloadTableModel::columnOf("nameID"));
        const QString text = name.data().toString();
        // The column must be as wide as the drawn name plus 6 pixels for the cell's padding. A
        // column of exactly the text's width would still cut the name short.
        EXPECT_GE(table->visualRect(name).width(), table->fontMetrics().horizontalAdvance(text) + 6)
            << text.toStdString();
        EXPECT_EQ(name.data(Qt::ToolTipRole).toString().toStdString(), text.toStdString());
    }
}

// Applies a fetched PDF to the rows of its category and phase: a listed name gets its bib, an
// unlisted one is removed. Rows of another phase, or of a category whose list did not arrive,
// stay.
TEST_F(DownloaderScreen, startListsByCodeApplyToTheirPhase) {
    QByteArray pdf;
    {
        // The inner scope ends the painter, the writer and the buffer in that order, so the byte
        // array holds a complete PDF when it is given to the server.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 72 dots per inch and without margins, one drawing unit is one PDF point, measured
        // from the page's top left corner. The coordinates below are thus the positions that a
        // reader of the PDF finds.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        p.setFont(font);
        p.drawText(QPointF(80, 300), "12 SMITH John");
        p.drawText(QPointF(80, 330), "7 DOE Jane");
    }
    const int year = vc->dateDP->date().year();
    const QUrl mk1 = startListAddress(server.base(), year, "RC1", "MK1", "H1");
    server.setReply(mk1.path(QUrl::FullyEncoded).toUtf8(),
                    {200, pdf, false, {{"Content-Type", "application/pdf"}}});
    add("MK1", "H1", "0", "SMITH John");
    add("MK1", "H1", "5", "Nobody");
    add("MK1", "H2", "0", "Nobody");
    add("WK1", "H1", "0", "Cid");
    vc->siwicodeTF->setText("RC1");
    vc->phasePUB->setCurrentText("H1");
    vc->fetchStartListsByCode();
    vc->fetchStartListsByCode();  // a second press while one runs changes nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isFetchingStartLists(); }, gt::test::hangMs));
    // Four rows went in and three remain, since only the unlisted MK1 run of H1 was taken out. The
    // listed one changes its bib from 0 to 12, and its download string is rebuilt to end in _12;
    // otherwise the session would ask for the wrong video.
    ASSERT_EQ(vc->rows().size(), 3u);
    bool smith = false;
    for (const auto& r : vc->rows()) {
        if (r.name == "SMITH John") {
            smith = true;
            EXPECT_EQ(r.bib, 12);
            EXPECT_EQ(r.downloadString, "cslmk1----------------heat000100--_12");
        }
        if (r.name == "Nobody") {
            EXPECT_EQ(r.phase, "nht2");  // only the H1 one was removed
        }
    }
    EXPECT_TRUE(smith);
}

// Every way in of a start list holds the CSV list's limit with its words: a download list of
// 2,001 runs dropped on the table is refused with the count and the table is left as it was.
TEST_F(DownloaderScreen, aDownloadListOfMoreRunsThanARaceIsRefused) {
    gkdData_v2 list{"mk1", {}};
    // 2001 is the first count above the limit of 2000. The expected text is taken from
    // startersRefusal, the shared source of the wording, and dereferencing its result relies on
    // 2001 being refused.
    for (int i = 1; i <= 2001; ++i) list.athletes.push_back({"SURNAME Name", "nht1", i, false});
    writeFile(file("huge.gkd"), *encodeDocument(list));
    add("MK1", "H1", "3", "Ann");
    ASSERT_TRUE(dragAndDrop(vc->downloadTV->viewport(), QList<QUrl>{localFileUrl(file("huge.gkd"))}).taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "The download list huge.gkd was not used.\n\n" +
                                                      QString::fromStdString(*startersRefusal(2001)));
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].name, "Ann");
}

// Start lists fetched by race code: a document of 2,001 starters, one announcing more than a
// start list may be, and one streaming past it are each refused with their reason, shown once
// the fetch is over; the rows of those categories stay as they were, while a list within the
// limits still applies.
TEST_F(DownloaderScreen, startListsByCodeBeyondTheLimitsAreRefused) {
    // Draws a start list of any length. Lines stand at heights 200 to 800 in steps of 30, which
    // gives 21 to a page, so 2001 starters fill 95 pages and put 6 on the 96th.
    auto pdfOf = [](int starters) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        p.setFont(font);
        for (int i = 1, y = 200; i <= starters; ++i, y += 30) {
            if (y > 800) {
                writer.newPage();
                y = 200;
            }
            p.drawText(QPointF(80, y), QString::number(i) + " SURNAME Name");
        }
        // Finishes the document before the return. Left to the painter's destructor, the end of
        // the PDF would be written only after the return value had been set up.
        p.end();
        return pdf;
    };
    const int year = vc->dateDP->date().year();
    auto pathOf = [&](const char* category) {
        return startListAddress(server.base(), year, "RC1", category, "H1").path(QUrl::FullyEncoded).toUtf8();
    };
    server.setReply(pathOf("MK1"), {200, pdfOf(2001)});
    // The body is tiny, and the announced length alone must cause the refusal. 20,000,000 bytes
    // divided by 1,048,576 is 19.07, which the message gives as 19.1 MB.
    server.setReply(pathOf("WK1"), {200, "%PDF-1.7", false, {{"Content-Length", "20000000"}}});
    // This reply is 17 MB long, past the limit of 16 MB, and the message expected for it speaks of
    // what arrived and not of an announced size. The limit therefore has to be applied while the
    // data comes in.
    server.setReply(pathOf("MC1"),
                    {200, "%PDF-1.7 " + QByteArray(17 << 20, ' '), false, {}, {}, 1 << 20, {}, -1, true});
    server.setReply(pathOf("WC1"), {200, pdfOf(2)});
    add("MK1", "H1", "1", "Ann");
    add("WK1", "H1", "2", "Bea");
    add("MC1", "H1", "3", "Cid");
    add("WC1", "H1", "4", "SURNAME Name");
    add("WC1", "H1", "5", "Dee");
    ASSERT_EQ(vc->rows().size(), 5u);
    vc->siwicodeTF->setText("RC1");
    vc->phasePUB->setCurrentText("H1");
    vc->fetchStartListsByCode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isFetchingStartLists(); }, gt::test::hangMs));
    // Three lists are refused but one alert is shown, with the reasons joined by blank lines. One
    // alert for each list would make the user dismiss them in turn.
    ASSERT_EQ(dialogs->alerts.size(), 1u) << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(
        dialogs->alerts[0].informativeText.toStdString(),
        "The start list of MK1 was not used: " + *startersRefusal(2001) +
            "\n\nThe start list of WK1 was not used: The reply is too large to be a start list (19.1 MB "
            "announced; at most 16 MB).\n\nThe start list of MC1 was not used: The reply is too large to be "
            "a start list (more than the 16 MB it may have).");
    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (const auto& r : vc->rows()) rows.push_back({r.name, r.bib});
    // Sorted by name so that the comparison covers names and bibs without depending on the table's
    // own order.
    std::sort(rows.begin(), rows.end());
    // The refused lists changed nothing; WC1's gave its bib and took Dee, who is not listed.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::int64_t>>{
                        {"Ann", 1}, {"Bea", 2}, {"Cid", 3}, {"SURNAME Name", 2}}));
}

// A results service that answers and then drips a start list a byte at a time is held to the
// time a document may take: that list is named as not used, and its rows stay as they were.
TEST_F(DownloaderScreen, aStartListDrippedPastItsDeadlineIsNamed) {
    // A named object, so that the short limits last until the test ends; an unnamed one would be
    // gone by the next line. The 400 ms limit appears in the message as 1 s and not as 0 s.
    const ShortTransferTimes times(std::chrono::milliseconds(400));
    const int year = vc->dateDP->date().year();
    server.setReply(
        startListAddress(server.base(), year, "RC1", "MK1", "H1").path(QUrl::FullyEncoded).toUtf8(),
        dripping("%PDF-1.7 " + QByteArray(100000, ' ')));
    add("MK1", "H1", "1", "Ann");
    vc->siwicodeTF->setText("RC1");
    vc->phasePUB->setCurrentText("H1");
    vc->siwidataB->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isFetchingStartLists(); }, gt::test::hangMs));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "The start list of MK1 was not used: The service took longer than the 1 s it may take.");
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].bib, 1);
}

// The coach cancels while the first list drips in: nothing more is asked for, the rows stay as
// they were, nothing is said, and the button is there again.
TEST_F(DownloaderScreen, startListsByCodeCanBeCancelled) {
    const int year = vc->dateDP->date().year();
    const QByteArray mk1 =
        startListAddress(server.base(), year, "RC1", "MK1", "H1").path(QUrl::FullyEncoded).toUtf8();
    server.setReply(mk1, dripping("%PDF-1.7 " + QByteArray(100000, ' ')));
    add("MK1", "H1", "1", "Ann");
    vc->siwicodeTF->setText("RC1");
    vc->phasePUB->setCurrentText("H1");
    // isHidden reports the button's own hidden flag, whereas isVisible would also depend on the
    // window around it.
    EXPECT_TRUE(vc->cancelSiwidataB->isHidden());
    vc->siwidataB->click();
    // Keeps only the start list requests, because the window also asks the server for other
    // things, such as its connection status, and those would upset the exact comparison below.
    auto startListsAsked = [&] {
        std::vector<QByteArray> asked;
        for (const QByteArray& path : server.requestedPaths())
            if (path.contains("siwidata")) asked.push_back(path);
        return asked;
    };
    // Waits until the request has reached the server, so that Cancel meets a running transfer. The
    // slow reply keeps it running meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !startListsAsked().empty(); }, gt::test::hangMs));
    EXPECT_FALSE(vc->cancelSiwidataB->isHidden());
    EXPECT_FALSE(vc->siwidataB->isEnabled());
    vc->cancelSiwidataB->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isFetchingStartLists(); }, gt::test::hangMs));
    EXPECT_EQ(startListsAsked(), (std::vector<QByteArray>{mk1}));
    EXPECT_TRUE(dialogs->alerts.empty());
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].name, "Ann");
    EXPECT_TRUE(vc->cancelSiwidataB->isHidden());
    EXPECT_TRUE(vc->siwidataB->isEnabled());
}

// A code of blanks counts as no code. The check comes before the fetch begins, so nothing is
// running afterwards and the button stays usable for the next try.
TEST_F(DownloaderScreen, startListsWithoutARaceCodeSayWhy) {
    vc->siwicodeTF->setText("  ");
    vc->siwidataB->click();
    EXPECT_FALSE(vc->isFetchingStartLists());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Type the race code of the live results first.");
    EXPECT_TRUE(vc->siwidataB->isEnabled());
}

// Drops files on the two targets by simulated dragging and checks that each takes its own kind
// only. A refused drop must leave the rows and the base button unchanged.
TEST_F(DownloaderScreen, dropTargetsTakeTheirOwnFilesByDragging) {
    writeFile(file("list.gkd"),
              R"({"cat":"mk1","athletes":[{"name":"Ann","phase":"nht1","bib":4,"fix":false}]})");
    splittakerdata031 base{};
    base.info.place = "Tacen";
    base.info.event = "WC2";
    base.info.siwicode = "RC7";
    writeFile(file("base.gkx"), *encodeDocument(base));
    // A folder whose name ends in .gkd: the extension fits, but it is not a file, so a check of
    // the name alone would wrongly accept it.
    fs::create_directories(dir() / "folder.gkd");

    // The list target takes a download list and refuses a folder and a base.
    EXPECT_FALSE(dragAndDrop(vc->addGKDIV, QList<QUrl>{localFileUrl(dir() / "folder.gkd")}).taken);
    EXPECT_FALSE(dragAndDrop(vc->addGKDIV, QList<QUrl>{localFileUrl(file("base.gkx"))}).taken);
    EXPECT_TRUE(vc->rows().empty());
    EXPECT_TRUE(dragAndDrop(vc->addGKDIV, QList<QUrl>{localFileUrl(file("list.gkd"))}).taken);
    ASSERT_EQ(vc->rows().size(), 1u);
    EXPECT_EQ(vc->rows()[0].name, "Ann");
    EXPECT_EQ(vc->downloadTV->model()->rowCount(), 1);

    // The base target takes a base and fills the session's place from it; a list is not a base.
    EXPECT_FALSE(
        dragAndDrop(vc->importgkxdownloaderDragImageView, QList<QUrl>{localFileUrl(file("list.gkd"))}).taken);
    EXPECT_EQ(vc->addBaseB->text(), "Add base");
    EXPECT_TRUE(
        dragAndDrop(vc->importgkxdownloaderDragImageView, QList<QUrl>{localFileUrl(file("base.gkx"))}).taken);
    EXPECT_EQ(vc->addBaseB->text(), "Remove base");
    EXPECT_EQ(vc->locationCB->currentText(), "Tacen");
    EXPECT_EQ(vc->eventCB->currentText(), "WC2");
    EXPECT_EQ(vc->siwicodeTF->text(), "RC7");
}

// Selecting a single row loads it into the fields and turns "Add" into "Change". Pressing the
// button then rewrites that row instead of adding one, sorts the list again and clears the form.
TEST_F(DownloaderScreen, aSelectedRowIsChangedThroughTheFields) {
    add("MK1", "H1", "12", "Ann");
    add("MK1", "H1", "3", "Bea");
    // Set by hand so that the reset is visible. The changed run stands for another video, so its
    // status has to go back to "Waiting"; otherwise it would count as done.
    vc->rows()[1].status = "Downloaded";
    vc->downloadTV->selectRow(1);  // Ann, after Bea's bib 3
    EXPECT_EQ(vc->addB->text(), "Change");
    EXPECT_EQ(vc->nameCB->currentText(), "Ann");
    EXPECT_EQ(vc->bibTF->text(), "12");

    // Bib 1 sorts before Bea's 3, so the changed row moves from index 1 to 0. The checks below
    // look for it there and would catch a change written to the old position's new occupant.
    vc->bibTF->setText("1");
    vc->nameCB->setEditText("Ann Berg");
    vc->phasePUB->setCurrentText("SF");
    vc->addB->click();
    ASSERT_EQ(vc->rows().size(), 2u);
    EXPECT_EQ(vc->rows()[0].name, "Ann Berg");  // bib 1 now comes first
    EXPECT_EQ(vc->rows()[0].bib, 1);
    EXPECT_EQ(vc->rows()[0].phase, "sf");
    EXPECT_EQ(vc->rows()[0].status, "Waiting");
    EXPECT_EQ(vc->rows()[1].name, "Bea");
    EXPECT_EQ(vc->addB->text(), "Add");
    EXPECT_TRUE(vc->bibTF->text().isEmpty());
    // Reads the cell through the model as well, because the rows could be right while the table
    // still showed the old order.
    EXPECT_EQ(vc->downloadTV->model()->index(0, 2).data().toString(), "Ann Berg");
}

// Adds the athletes of interest of the chosen category as runs, and explains itself in an alert
// when there are none to add.
TEST_F(DownloaderScreen, theInterestButtonAddsTheChosenCategorysAthletes) {
    // No list, then a list without the chosen category: nothing is added, and the coach learns
    // why and where the athletes of interest are kept.
    vc->addPoIB->click();
    EXPECT_TRUE(vc->rows().empty());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No athletes of interest");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("Settings, My team"));
    state->myPoIList = poiStruct{{{"MK1", {{"Ann", 1}, {"Bea", 2}}}, {"WK1", {{"Cid", 1}}}}};
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    vc->categoryPUB->setCurrentText("MC1");
    vc->addPoIB->click();
    EXPECT_TRUE(vc->rows().empty());
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("no athlete of MC1"))
        << dialogs->alerts[1].informativeText.toStdString();
    vc->categoryPUB->setCurrentText("MK1");
    vc->phasePUB->setCurrentText("H1");
    vc->addPoIB->click();
    // The count is still 2, so adding with success shows no alert. Place and event were filled in
    // earlier, which is why the new rows alone make Start available at the end.
    EXPECT_EQ(dialogs->alerts.size(), 2u);
    ASSERT_EQ(vc->rows().size(), 2u);
    EXPECT_EQ(vc->rows()[0].name, "Ann");
    EXPECT_EQ(vc->rows()[1].name, "Bea");
    EXPECT_EQ(vc->rows()[0].cat, "mk1");
    EXPECT_EQ(vc->downloadTV->model()->rowCount(), 2);
    EXPECT_TRUE(vc->startB->isEnabled());
}

// An existing analysis file that cannot be read may hold someone's work, so Start names it in one
// alert and leaves its bytes as they are. The session runs all the same.
TEST_F(DownloaderScreen, anUnreadableAnalysisFileIsNamedAfterStartAndLeftAsItIs) {
    const fs::path folder = dir() / "WC1 Tacen" / "H1" / "MK1";
    fs::create_directories(folder);
    writeFile(folder / "splits_MK1_H1.gkx", "not json");
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    add("MK1", "H1", "12", "Ann");
    vc->setDownloadFolder(QString::fromStdString(dir().string()));
    vc->startB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("splits_MK1_H1.gkx"));
    EXPECT_EQ(readFile(folder / "splits_MK1_H1.gkx"), "not json");
    EXPECT_EQ(vc->startB->text(), "Stop");  // the other runs still download
    vc->startB->click();
}

// A start list saved by an older spreadsheet is Latin-1: its names reach the category's
// analysis file as the same letters in UTF-8, and a file that cannot be written is named with
// its reason on the screen.
TEST_F(DownloaderScreen, aLatin1StartListGivesItsNamesToTheAnalysisFile) {
    // The bytes \xdc and \xc1 are letters in Latin-1, but followed by a plain letter they are not
    // valid UTF-8. That lets the reader tell the encodings apart, and taking them over unchanged
    // would spoil the analysis file.
    writeFile(file("start.csv"), "Pos;Bib;Name\r\n1;12;M\xdcLLER Jan\r\n2;14;NOV\xc1K Eva\r\n");
    vc->categoryPUB->setCurrentText("MK1");
    vc->phasePUB->setCurrentText("H1");
    dialogs->answerAlert(0);  // "OK": the list brings its own rows
    vc->handleListDrop(QString::fromStdString(file("start.csv").string()));
    ASSERT_EQ(vc->rows().size(), 2u);
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    vc->setDownloadFolder(QString::fromStdString(dir().string()));
    vc->startB->click();
    // Read straight after the click, without waiting, because Start writes the analysis file
    // before it returns.
    const auto written = readAnalysisFile(dir() / "WC1 Tacen" / "H1" / "MK1" / "splits_MK1_H1.gkx");
    ASSERT_TRUE(written) << written.error().message;
    std::vector<std::string> names;
    for (const auto& a : written->athletes) names.push_back(a.names.at(0));
    EXPECT_NE(std::find(names.begin(), names.end(), "M\u00dcLLER Jan"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "NOV\u00c1K Eva"), names.end());
    vc->startB->click();
}

// The write loses its temporary before the rename, as on a share that drops it.
void loseTheTemporary(const fs::path& temporary) {
    fs::remove(temporary);
}

TEST_F(DownloaderScreen, aCategoryFileThatCannotBeWrittenIsNamedWithItsReason) {
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    add("MK1", "H1", "12", "Ann");
    vc->setDownloadFolder(QString::fromStdString(dir().string()));
    // The hook is global, so it is set just for the click and cleared before the first assertion.
    // A failed ASSERT leaves the test at once and would otherwise carry the hook into later tests.
    test_hooks::setBeforeAtomicRename(loseTheTemporary);
    vc->startB->click();
    test_hooks::setBeforeAtomicRename(nullptr);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("could not be written"));
    // With the temporary file gone, the rename fails with the system's own error text. The alert
    // must pass this reason on beside the file's name, not merely say that writing failed.
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("splits_MK1_H1.gkx: No such file or directory"))
        << dialogs->alerts[0].informativeText.toStdString();
    vc->startB->click();
}

}  // namespace
}  // namespace gt::downloader

namespace gt::downloader {
namespace {

// A download folder where no race folder can be made (here a file stands in its place; a
// read-only disk does the same): Start says which folder and why, and the session runs all
// the same, so the videos that can be saved elsewhere later are not held up.
TEST_F(DownloaderScreen, aRaceFolderThatCannotBeMadeIsNamedWithItsReason) {
    vc->locationCB->setEditText("Tacen");
    vc->eventCB->setEditText("WC1");
    add("MK1", "H1", "12", "Ann");
    // A plain file stands where the download folder should be, so making a folder below it fails
    // with "Not a directory". This also works for a user whose rights would override a read-only
    // folder.
    writeFile(file("Race videos"), "a file where the folder should be");
    vc->setDownloadFolder(QString::fromStdString(file("Race videos").string()));
    vc->startB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    const std::string text = dialogs->alerts[0].informativeText.toStdString();
    EXPECT_NE(text.find("could not be made"), std::string::npos) << text;
    EXPECT_NE(text.find((dir() / "Race videos").string()), std::string::npos) << text;
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    // The alert does not stop the session: the button reads "Stop", so the next click ends a
    // running session and does not start another.
    EXPECT_EQ(vc->startB->text(), "Stop");
    vc->startB->click();
}

}  // namespace
}  // namespace gt::downloader
