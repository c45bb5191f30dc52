// The split taker's official results on screen: the synchronisation with a results service on
// 127.0.0.1, the live-results page, a results CSV dropped on the runs table, the official
// documents and the drop targets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <thread>

#include "../kit/official_results/results_pdf_fixture.h"
#include "kit/official_results/results_sync.h"
#include "local_http_server.h"
#include "platform/media/player.h"
#include "records/coding/coding.h"
#include "screen_fixture.h"
#include "splittaker/split_drop_targets.h"
#include "support/log_capture.h"
#include "support/short_transfer_times.h"
#include "support/video_fixture.h"
#include "support/waits.h"

using namespace gt;

namespace {

// Compared byte for byte with what the server recorded, so the space of the race code "ABC 1"
// stands as %20. The code, the year 2024 and MK1 match the fields filled in SetUp, and the tests
// that expect this path store runs of phase H2. A change to either side has to be made on both.
const QByteArray resultsPath =
    "/canoe/CS_2024/siwidata/ABC%201/CSLMK1----------------HEAT000200--@Results.pdf";
// Same folder and stem as the results path; the part after the @ is what tells the two documents
// apart.
const QByteArray analysisPath =
    "/canoe/CS_2024/siwidata/ABC%201/CSLMK1----------------HEAT000200--@Race%20Analysis.pdf";

// Each row reads position, bib, name, nation, time, penalty, total and gap to the first: 85.23 + 2
// = 87.23, and 88.10 - 87.23 = +0.87. Tests below rely on these numbers. With withText false the
// rows are passed on just the same, but the PDF comes out with no text to read.
QByteArray resultsPdf(bool withText = true) {
    return test::makeResultsPdf(
        {test::linesFrom(160, 20,
                         {"1 12 SMITH John GBR 85.23 2 87.23 +0.00", "2 7 JONES Tom GBR 86.10 2 88.10 +0.87",
                          "3 31 NOVAK Petr CZE 88.00 0 88.00 +0.77"})},
        withText);
}

// The content is a single line because the tests compare this document as bytes and read no
// results out of it.
QByteArray analysisPdf() {
    return test::makeResultsPdf({test::linesFrom(200, 20, {"Race analysis"})});
}

// Puts the split taker's screen in front of a local HTTP server that the test scripts. A test sets
// replies by path, stores runs, presses a button or drops a file, then compares the session, the
// fields, the alerts and the paths the server was asked for. A path without a reply is answered
// with 404.
class ResultsOnScreen : public test::SplitTakerFixture {
protected:
    void SetUp() override {
        SplitTakerFixture::SetUp();
        // The application proxy holds for the whole process; without this a proxy set up on the
        // machine could take the requests meant for the local server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The server is a member, so it exists before SetUp runs and its base address can go
        // straight into the settings.
        setting(QStringLiteral("results/serviceURL"), server.base().toString());
        // The code has a space in it on purpose, so the tests also see that it is encoded in the
        // addresses built from it.
        vc->siwicodeTF->setText(QStringLiteral("ABC 1"));
        vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
        vc->dateDP->setDate(QDate(2024, 6, 1));
    }

    // A synchronisation counts as running for as long as its object is a child of the screen. The
    // tests' waits therefore depend on that object being gone once the work is finished or
    // cancelled.
    bool syncRunning() const { return !vc->findChildren<official::ResultsSynchronisation*>().isEmpty(); }
    // Presses the button and waits for the end. Where the press starts nothing, as without a race
    // code, there is no child object and the wait ends at its first look. An ASSERT that fails in
    // here leaves this helper but not the test that called it.
    void synchronise() {
        QTest::mouseClick(vc->synchrowithZoroB, Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return !syncRunning(); }));
        // One more round of events, so that whatever was queued as the synchronisation ended is
        // handled before the test looks at the screen.
        QApplication::processEvents();
    }
    // Writes the bytes as they are, whatever the name says; tests use it for a .txt and for plain
    // text under a .pdf name as well. Returns the full path, ready to be dropped or given to an
    // open panel.
    QString writePdf(const char* name, const QByteArray& bytes) {
        // The size is passed along because a PDF may hold zero bytes, and a view made from the
        // pointer alone would end at the first one.
        test::writeFile(file(name),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return qdir() + QLatin1Char('/') + QLatin1String(name);
    }
    static QByteArray bytesOf(const Bytes& b) {
        return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    }
    // The three controls of a document change together. Attached: the button says "Remove ...",
    // show is enabled and the drop box is hidden. Not attached: "Add ...", show disabled and the
    // box there.
    void expectControls(const char* title, bool showEnabled, bool dropVisible, QPushButton* add,
                        QPushButton* show, QWidget* target) {
        EXPECT_EQ(add->text(), QLatin1String(title));
        EXPECT_EQ(show->isEnabled(), showEnabled);
        // isHidden asks about the box itself, whereas isVisible would also be false when a pane
        // around it is not shown.
        EXPECT_EQ(!target->isHidden(), dropVisible);
    }

    // Each test gets a new fixture object and with it a new server, so requestedPaths starts out
    // empty.
    test::LocalHttpServer server;
};

// Three runs for three outcomes: one filled in completely, one that keeps its own time, and one
// whose name is in no row.
TEST_F(ResultsOnScreen, SynchronisationFillsTheRunsAndAttachesBothDocuments) {
    auto smith = test::storedRun("SMITH John", "H2");
    auto novak = test::storedRun("NOVAK Petr", "H2");
    novak.sectioninfo.realtime = 90.0;  // timed by hand: kept
    storeRuns({smith, novak, test::storedRun("Nobody", "H2")});
    // Made once: a PDF drawn again carries a new creation time, so it differs byte for byte.
    const QByteArray results = resultsPdf();
    // Kept in a variable for the same reason: the bytes served are the ones compared with the
    // session further down.
    const QByteArray analysis = analysisPdf();
    server.setReply(resultsPath, {200, results});
    server.setReply(analysisPath, {200, analysis});

    synchronise();

    // Pins the order too: the results are asked for first, the analysis second.
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{resultsPath, analysisPath}));
    EXPECT_TRUE(vc->synchrowithZoroB->isChecked());
    const auto& runs = vc->session().athletesdata;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].pos, 1);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 85.23);
    EXPECT_EQ(runs[0].sectioninfo.realpen, 2);
    // The position is the one printed in the row, 3, although this is the second run stored.
    EXPECT_EQ(runs[1].pos, 3);
    // Only the time is protected. The row says 88.00 and the run keeps its 90.0, while position
    // and penalty are still taken from the document.
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realtime, 90.0);
    EXPECT_EQ(runs[1].sectioninfo.realpen, 0);
    // No row has this name, so the position stays 0, which stands for no result here.
    EXPECT_EQ(runs[2].pos, 0);
    EXPECT_EQ(vc->raceResultsTFs[0]->text(), QStringLiteral("87.23"));
    // The fields come from the document and not from the runs: 88.00 + 0 of the row with position
    // 3, not the 90.0 timed by hand. The 88.10 of position 2 has no part in it.
    EXPECT_EQ(vc->raceResultsTFs[1]->text(), QStringLiteral("88.00"));
    EXPECT_EQ(bytesOf(vc->session().officialresults), results);
    EXPECT_EQ(bytesOf(vc->session().officialanalysis), analysis);
    expectControls("Remove results", true, false, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
    expectControls("Remove analysis", true, false, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);
    EXPECT_TRUE(dialogs->alerts.empty());
    // Filling in results counts as a change to the session, so the coach is reminded to save.
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
}

// The run and the field start with values that appear nowhere in the document (4, 91.5 and 80.00),
// so an overwrite or a reset to zero would show.
TEST_F(ResultsOnScreen, APdfWithoutTextKeepsTheRunsAndSaysSo) {
    auto smith = test::storedRun("SMITH John", "H2");
    smith.pos = 4;
    smith.sectioninfo.realtime = 91.5;
    storeRuns({smith, test::storedRun("NOVAK Petr", "H2")});
    vc->raceResultsTFs[0]->setText(QStringLiteral("80.00"));
    const QByteArray textless = resultsPdf(false);
    server.setReply(resultsPath, {200, textless});  // the analysis is not there: 404

    synchronise();

    const auto& runs = vc->session().athletesdata;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].pos, 4);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 91.5);
    EXPECT_EQ(runs[1].pos, 0);
    EXPECT_EQ(vc->raceResultsTFs[0]->text(), QStringLiteral("80.00"));
    // One alert, for the unreadable results; the analysis answered with 404 adds none.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("The official results could not be read"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(QStringLiteral("no text")))
        << dialogs->alerts[0].informativeText.toStdString();
    // The document itself is the official one and is kept; the missing analysis changes nothing.
    EXPECT_EQ(bytesOf(vc->session().officialresults), textless);
    expectControls("Add analysis", false, true, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);
}

// The other way round from the test before: here the results path has no reply and the analysis
// does. A document the service does not have raises no alert, unlike one that arrives and cannot
// be read.
TEST_F(ResultsOnScreen, AMissingResultsDocumentIsOnlyReportedOnTheConsole) {
    storeRuns({test::storedRun("SMITH John", "H2")});
    const QByteArray attached = resultsPdf();
    vc->setOfficialResults(attached);
    server.setReply(analysisPath, {200, analysisPdf()});
    synchronise();
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_EQ(bytesOf(vc->session().officialresults), attached);  // the attached one stays
    EXPECT_EQ(vc->session().athletesdata[0].pos, 0);
    // Shows that a failed first document does not end the synchronisation; the second is still
    // fetched and attached.
    expectControls("Remove analysis", true, false, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);
}

// A service that answers and drips both documents a byte at a time is held to the time a
// document may take: the runs and documents stay as they were and the console says why.
TEST_F(ResultsOnScreen, DocumentsDrippedPastTheirDeadlineChangeNothing) {
    // Has to be set before the synchronisation starts. As bytes keep arriving, a limit on silence
    // alone would not end the transfer; the limit on the whole document does. The messages below
    // give the 400 ms as 1 s.
    const test::ShortTransferTimes times(std::chrono::milliseconds(400));
    storeRuns({test::storedRun("SMITH John", "H2")});
    server.setReply(resultsPath, test::dripping(resultsPdf()));
    server.setReply(analysisPath, test::dripping(analysisPdf()));
    // Made before the synchronisation, so that the lines written during it are caught.
    test::LogCapture log;
    synchronise();
    // Both paths are there, so running out of time on the results does not stop the analysis from
    // being asked for.
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{resultsPath, analysisPath}));
    EXPECT_TRUE(
        log.contains("Official results not fetched: The service took longer than the 1 s it may take."));
    EXPECT_TRUE(log.contains("Race analysis not fetched: The service took longer than the 1 s it may take."));
    EXPECT_EQ(vc->session().athletesdata[0].pos, 0);
    EXPECT_TRUE(vc->session().officialresults.empty());
    EXPECT_TRUE(vc->session().officialanalysis.empty());
    EXPECT_TRUE(vc->cancelResultsSyncB->isHidden());
}

// The coach cancels while the results document drips in: the analysis is not asked for, the
// runs and documents stay as they were, and Cancel is gone again.
TEST_F(ResultsOnScreen, SynchronisationCanBeCancelled) {
    storeRuns({test::storedRun("SMITH John", "H2")});
    // Dripping keeps the transfer open long enough to be cancelled; a reply sent at once could be
    // finished before the click on Cancel.
    server.setReply(resultsPath, test::dripping(resultsPdf()));
    // A complete analysis is on offer, so its absence from the session at the end comes from the
    // cancelling and not from the server.
    server.setReply(analysisPath, {200, analysisPdf()});
    EXPECT_TRUE(vc->cancelResultsSyncB->isHidden());
    // Pressed directly because synchronise() would wait for the end, and Cancel has to be clicked
    // before that.
    QTest::mouseClick(vc->synchrowithZoroB, Qt::LeftButton);
    // Cancelling before the request has reached the server would leave requestedPaths empty, and
    // the check for exactly one path below would fail.
    ASSERT_TRUE(waitFor([this] { return !server.requestedPaths().empty(); }));
    EXPECT_FALSE(vc->cancelResultsSyncB->isHidden());
    QTest::mouseClick(vc->cancelResultsSyncB, Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return !syncRunning(); }));
    QApplication::processEvents();
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{resultsPath}));
    EXPECT_EQ(vc->session().athletesdata[0].pos, 0);
    EXPECT_TRUE(vc->session().officialresults.empty());
    EXPECT_TRUE(vc->session().officialanalysis.empty());
    EXPECT_TRUE(vc->cancelResultsSyncB->isHidden());
    // Cancelling was the coach's own choice, so it is not reported as a failure.
    EXPECT_TRUE(dialogs->alerts.empty());
}

// No runs are stored. The results document is on offer all the same, so a fetch made by mistake
// would show in the paths or in the session.
TEST_F(ResultsOnScreen, ASessionWithoutRunsFetchesNothing) {
    server.setReply(resultsPath, {200, resultsPdf()});
    synchronise();
    EXPECT_TRUE(server.requestedPaths().empty());
    EXPECT_TRUE(vc->synchrowithZoroB->isChecked());
    EXPECT_TRUE(vc->session().officialresults.empty());
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "nothing to fill in, and the coach is told";
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("No results were fetched"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(QStringLiteral("Load the runs first")));
}

// Synchronise results and Live results without a race code or a service address fetch and open
// nothing, and say why and where the address is set.
TEST_F(ResultsOnScreen, WithoutACodeOrAnAddressTheButtonsSayWhy) {
    // Each case takes away one thing, the code or one address, and leaves the rest in place, so
    // the alert can have just that one cause. A null clearedSetting means both addresses stay set.
    struct Case {
        const char* name;
        bool live;
        const char* code;
        const char* clearedSetting;
        const char* title;
        const char* why;
    } cases[] = {
        {"live, no code", true, "", nullptr, "The live results were not opened", "Type the race code"},
        {"live, no address", true, "ABC 1", "results/liveURL", "The live results were not opened",
         "Set liveURL under [results] in "},
        {"sync, no code", false, "", nullptr, "No results were fetched", "Type the race code"},
        {"sync, no address", false, "ABC 1", "results/serviceURL", "No results were fetched",
         "Set serviceURL under [results] in "},
    };
    storeRuns({test::storedRun("SMITH John", "H2")});
    std::vector<QUrl> opened;
    // Stands in for opening the browser: it notes the address and reports success, so a page
    // opened against the rule shows up in the list.
    state->openURL = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both addresses are written again in every round, since the case before may have emptied
        // one of them.
        setting(QStringLiteral("results/liveURL"), QStringLiteral("https://live.example.org"));
        setting(QStringLiteral("results/serviceURL"), server.base().toString());
        if (c.clearedSetting) setting(QString::fromLatin1(c.clearedSetting), QString());
        vc->siwicodeTF->setText(QString::fromLatin1(c.code));
        // Alerts pile up across the cases; without clearing them the check for exactly one would
        // fail from the second case on.
        dialogs->alerts.clear();
        if (c.live)
            QTest::mouseClick(vc->zoroGoB, Qt::LeftButton);
        else
            synchronise();
        EXPECT_TRUE(opened.empty());
        // The requests are not cleared between cases, so this also covers the cases before it.
        EXPECT_TRUE(server.requestedPaths().empty());
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, QString::fromLatin1(c.title));
        EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(QString::fromLatin1(c.why)))
            << dialogs->alerts[0].informativeText.toStdString();
    }
}

// The race code is the "ABC 1" from SetUp; the page's address is built from the liveURL setting
// and that code.
TEST_F(ResultsOnScreen, LiveResultsPageOfTheTypedRaceCode) {
    setting(QStringLiteral("results/liveURL"), QStringLiteral("https://live.example.org"));
    std::vector<QUrl> opened;
    state->openURL = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    QTest::mouseClick(vc->zoroGoB, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // Compared fully encoded, because the default form of toString may show %20 as a plain space
    // and hide a wrong encoding.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://live.example.org/CanoeLive/#/live/icf/ABC%201"));
    vc->siwicodeTF->clear();
    QTest::mouseClick(vc->zoroGoB, Qt::LeftButton);
    // Still the one page from the first press.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "an empty code opens nothing, and says so";
}

// The file ends its lines with \r\n, so the last column of each row, the penalty, has a \r behind
// it that must not spoil the number. Two of the four rows belong to stored runs.
TEST_F(ResultsOnScreen, AResultsCsvWithWindowsLineEndsDroppedOnTheRunsTable) {
    auto smith = test::storedRun("SMITH John", "H1");
    smith.sectioninfo.totaltime = 80.5;
    storeRuns({smith, test::storedRun("NOVAK Petr", "H1")});
    test::writeFile(
        file("results.csv"),
        "Pos;Bib;Name;Nat;Time;Pen\r\n1;12;SMITH John;GBR;85.23;2\r\n3;31;NOVAK Petr;CZE;88.00;0\r\n"
        "10;8;OTHER One;GBR;95.00;2\r\n20;5;LAST Tom;SVK;99.00;4\r\n");

    // Dropped on the viewport, the part of a table view that receives the mouse and the drags.
    const auto outcome = drop(vc->splitsTV->viewport(), {qdir() + QStringLiteral("/results.csv")});
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.taken);
    // Four rows of results; the header line is not counted.
    EXPECT_EQ(vc->session().resultsCSV.size(), 4u);
    EXPECT_EQ(vc->numberOfAthletesL->text(), QStringLiteral("4"));
    // GBR appears twice, so four athletes make three nations: GBR, CZE and SVK.
    EXPECT_EQ(vc->numberOfNationsL->text(), QStringLiteral("3"));
    const auto& runs = vc->session().athletesdata;
    EXPECT_EQ(runs[0].pos, 1);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 85.23);
    // Official time less the time of the splits: 85.23 - 80.5 = 4.73. Compared with a tolerance,
    // as the difference is not exact in binary.
    EXPECT_NEAR(runs[0].sectioninfo.sprinttime, 4.73, 1e-9);
    EXPECT_EQ(runs[1].pos, 3);
    // Heat 1 counts positions 1, 3 and 20; the fields show them once the drop is over.
    EXPECT_EQ(vc->raceResultsTFs[0]->text(), QStringLiteral("87.23"));
    EXPECT_EQ(vc->raceResultsTFs[1]->text(), QStringLiteral("88.00"));
    // The third field is checked just when the screen shows it: 99.00 + 4 = 103.00, from the row
    // with position 20. The row with position 10 fills none of the fields.
    if (!vc->raceResultsTFs[2]->isHidden()) {
        EXPECT_EQ(vc->raceResultsTFs[2]->text(), QStringLiteral("103.00"));
    }
}

// A results CSV too large to be one, dropped while the timing is not saved: the coach is told
// why, and the runs, their timing and the results imported before stay as they were.
TEST_F(ResultsOnScreen, AHugeResultsCsvDroppedOverUnsavedTimingIsRefusedAndKeepsEverything) {
    // Timing that is in no file yet: 10.5 + 11.25 + 12.0 = 33.75. Losing it is what the refusal
    // has to prevent.
    auto smith = test::storedRun("SMITH John", "H1");
    smith.sectioninfo.times = {10.5, 11.25, 12.0};
    smith.sectioninfo.totaltime = 33.75;
    storeRuns({smith, test::storedRun("NOVAK Petr", "H1")});
    test::writeFile(file("results.csv"),
                    "Pos;Bib;Name;Nat;Time;Pen\n1;12;SMITH John;GBR;85.23;2\n3;31;NOVAK Petr;CZE;88.00;0\n");
    // A small file goes in first, so there are earlier results that the refused one could wipe
    // out.
    ASSERT_TRUE(drop(vc->splitsTV->viewport(), {qdir() + QStringLiteral("/results.csv")}).taken);
    // The encoded documents are compared as a whole, so a change in any encoded field shows
    // without listing the fields one by one.
    const auto runsBefore = *encodeDocument(vc->session().athletesdata);
    const auto resultsBefore = *encodeDocument(vc->session().resultsCSV);
    ASSERT_EQ(vc->session().resultsCSV.size(), 2u);
    ASSERT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));

    // 100 GB of holes: no disk space, and nothing of it may be read.
    test::writeFile(file("huge.csv"), "");
    // 100 << 30 is 107374182400 bytes, the 102400 MB of the message at 1048576 bytes each. The
    // wide type is needed because the shift would overflow an int.
    std::filesystem::resize_file(file("huge.csv"), std::uintmax_t{100} << 30);
    dialogs->alerts.clear();
    drop(vc->splitsTV->viewport(), {qdir() + QStringLiteral("/huge.csv")});
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(
        "huge.csv is too large to be a results CSV file (102400 MB)"))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(*encodeDocument(vc->session().athletesdata), runsBefore);
    EXPECT_EQ(*encodeDocument(vc->session().resultsCSV), resultsBefore);
    EXPECT_EQ(vc->numberOfAthletesL->text(), QStringLiteral("2"));
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
}

// Takes the two documents through each way in and out: dropped on the box, removed by the button,
// chosen in the open panel, and shown in a viewer.
TEST_F(ResultsOnScreen, OfficialDocumentsByDropPanelAndViewer) {
    // The ending is in capitals, so the box must not depend on the case of the extension.
    const QString pdf = writePdf("results.PDF", resultsPdf());
    const QString notes = writePdf("notes.txt", "text");

    auto outcome = drop(vc->offresultsDragIV, {pdf});
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.taken);
    expectControls("Remove results", true, false, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
    expectControls("Add analysis", false, true, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);

    // The PDF comes second behind a text file, so nothing is attached even though a usable file is
    // among those dragged.
    outcome = drop(vc->offanalysisDragIV, {notes, pdf});  // only the first dragged file counts
    EXPECT_FALSE(outcome.taken);
    EXPECT_TRUE(vc->session().officialanalysis.empty());
    outcome = drop(vc->offanalysisDragIV, {pdf});
    EXPECT_TRUE(outcome.taken);
    expectControls("Remove analysis", true, false, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);

    // Each press of a show button opens one more viewer.
    QTest::mouseClick(vc->officialResultsShowB, Qt::LeftButton);
    // The second press does not bring the first viewer forward again; the count below expects two
    // windows.
    QTest::mouseClick(vc->officialResultsShowB, Qt::LeftButton);
    int viewers = 0;
    // Counted by object name among all top-level windows, and visible ones only, since the list
    // also holds windows that are hidden or closed but not yet destroyed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("pdfplanningID") && w->isVisible()) ++viewers;
    EXPECT_EQ(viewers, 2);

    // The same button removes an attached document and, when there is none, asks for one in the
    // open panel, as the next presses do.
    QTest::mouseClick(vc->officialresultsB, Qt::LeftButton);  // remove
    EXPECT_TRUE(vc->session().officialresults.empty());
    expectControls("Add results", false, true, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
    // A file that cannot be read attaches nothing and leaves the controls absent.
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/gone.pdf")});
    QTest::mouseClick(vc->officialresultsB, Qt::LeftButton);
    ASSERT_FALSE(dialogs->openPanels.empty());
    EXPECT_EQ(dialogs->openPanels.back().extensions, QStringList{QStringLiteral("pdf")});
    EXPECT_FALSE(dialogs->openPanels.back().chooseDirectories);
    expectControls("Add results", false, true, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
    dialogs->answerOpenPanel({pdf});
    QTest::mouseClick(vc->officialresultsB, Qt::LeftButton);
    EXPECT_EQ(bytesOf(vc->session().officialresults), resultsPdf());
    expectControls("Remove results", true, false, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
}

// The document boxes take a PDF by what it holds: a text named .pdf, or a folder named x.pdf, is
// refused with the reason, and no blank preview is attached.
TEST_F(ResultsOnScreen, ADocumentBoxRefusesWhatIsNoPdfWhateverItsName) {
    const QString text = writePdf("results.pdf", "Official results, typed by hand");
    std::filesystem::create_directories(file("x.pdf"));
    // The full text of the alert is compared. The file is told that it is not a PDF document,
    // while the folder gets just the sentence about what the box takes.
    const struct {
        const char* box;
        QString path;
        const char* name;
        const char* why;
    } cases[] = {
        {"offresultsDragIV", text, "results.pdf", "not a PDF document. This box takes a PDF document."},
        {"offanalysisDragIV", qdir() + QStringLiteral("/x.pdf"), "x.pdf", "This box takes a PDF document."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        dialogs->alerts.clear();
        auto* box = vc->findChild<QWidget*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        const auto outcome = drop(box, {c.path});
        // The drag is let in and the refusal comes at the drop, which is when the coach can be
        // told the reason.
        EXPECT_TRUE(outcome.entered);
        EXPECT_FALSE(outcome.taken);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, QString("\u201C%1\u201D was not taken here").arg(c.name));
        EXPECT_EQ(dialogs->alerts[0].informativeText, QLatin1String(c.why));
    }
    EXPECT_TRUE(vc->session().officialresults.empty());
    EXPECT_TRUE(vc->session().officialanalysis.empty());
    expectControls("Add results", false, true, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
}

TEST_F(ResultsOnScreen, ADropActsOnTheWindowItWasMadeOn) {
    // The second window becomes the current split taker. A drop handler that went by the current
    // one, instead of the window its box belongs to, would attach the document here.
    extra = openScreen();  // opened last
    ASSERT_EQ(state->screens.curSplittakerVC, extra.get());
    EXPECT_TRUE(drop(vc->offresultsDragIV, {writePdf("r.pdf", resultsPdf())}).taken);
    EXPECT_FALSE(vc->session().officialresults.empty());
    EXPECT_TRUE(extra->session().officialresults.empty());
    EXPECT_EQ(extra->officialresultsB->text(), QStringLiteral("Add results"));
}

// One analysis is written into several folder layouts, then dropped folder by folder: a single
// file deep down is opened, several are refused with a list, and a folder of videos adds runs. The
// steps build on each other, so their order matters.
TEST_F(ResultsOnScreen, AnalysisFilesAndFoldersDroppedOnTheFolderTarget) {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.totalsplits = 3;
    r.info.gates = 25;
    // Sections are pairs of gates. 0 is shown as S and 26, one past the 25 gates, as F, which
    // gives the titles "S - 5", "5 - 12" and "12 - F" below.
    r.info.definedsections = {{0, 5}, {5, 12}, {12, 26}};
    r.info.officialresults = Bytes{};
    for (char c : std::string("%PDF-1.4 results"))
        r.info.officialresults.push_back(static_cast<std::uint8_t>(c));
    // Both rows are GBR, hence two athletes and one nation in the labels after loading.
    r.info.resultsCSVdata = {{1, 12, "SMITH John", "GBR", 85.23, 2, 87.23},
                             {2, 7, "JONES Tom", "GBR", 86.1, 2, 88.1}};
    r.crossracedata.crossinfo.rollaftergate = 3;
    r.athletes = {test::storedRun("SMITH John", "H1")};
    const std::string encoded = *encodeDocument(r);
    // Three folders below the one dropped, so the search has to go all the way down.
    test::writeFile(file("race/deep/down/race.gkx"), encoded);
    test::writeFile(file("two/a.gkx"), encoded);
    test::writeFile(file("two/b/b.gkx"), encoded);
    test::writeFile(file("season/Pau/race.gkx"), encoded);  // a folder of race folders
    test::writeFile(file("season/Ivrea/race.gkx"), encoded);
    // A video beside an analysis file; the season folder is still refused for its two analysis
    // files and not taken as a folder of videos.
    test::writeFile(file("season/Ivrea/v1.mov"), "x");
    test::writeFile(file("videos/v1.MOV"), "x");
    test::writeFile(file("videos/v2.mp4"), "x");

    EXPECT_TRUE(drop(vc->dragsptkFolderIV, {qdir() + QStringLiteral("/race")}).taken);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    // The session remembers the file found, not the folder dropped. The refused drops below are
    // checked against this same path.
    EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/race/deep/down/race.gkx"));
    EXPECT_EQ(vc->sectiontitleBs[0]->text(), QStringLiteral("S - 5"));
    EXPECT_EQ(vc->sectiontitleBs[1]->text(), QStringLiteral("5 - 12"));
    EXPECT_EQ(vc->sectiontitleBs[2]->text(), QStringLiteral("12 - F"));
    EXPECT_EQ(vc->numberOfAthletesL->text(), QStringLiteral("2"));
    EXPECT_EQ(vc->numberOfNationsL->text(), QStringLiteral("1"));
    expectControls("Remove results", true, false, vc->officialresultsB, vc->officialResultsShowB,
                   vc->offresultsDragIV);
    expectControls("Add analysis", false, true, vc->officialanalysisB, vc->officialAnalysisShowB,
                   vc->offanalysisDragIV);

    // Two analysis files below a folder, or a folder of race folders: nothing changes, and the
    // coach reads which sessions the folder holds.
    const struct {
        // The names are listed relative to the folder dropped and in alphabetical order: Ivrea
        // comes before Pau although Pau was written first.
        const char* folder;
        const char* holds;
    } several[] = {{"two", "a.gkx\nb/b.gkx"}, {"season", "Ivrea/race.gkx\nPau/race.gkx"}};
    for (const auto& c : several) {
        SCOPED_TRACE(c.folder);
        dialogs->alerts.clear();
        EXPECT_TRUE(
            drop(vc->dragsptkFolderIV, {qdir() + QLatin1Char('/') + QLatin1String(c.folder)}).entered);
        EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/race/deep/down/race.gkx"));
        EXPECT_EQ(vc->session().athletesdata.size(), 1u);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message,
                  QString("Nothing was opened from \u201C%1\u201D").arg(c.folder));
        EXPECT_EQ(dialogs->alerts[0].informativeText,
                  QString("The folder holds 2 analysis files (.gkx); the runs table opens one session: drop "
                          "the one to open, or its own folder.\n") +
                      c.holds);
    }

    // A folder of videos only becomes runs, one per video.
    EXPECT_TRUE(drop(vc->splitsTV->viewport(), {qdir() + QStringLiteral("/videos")}).taken);
    // The run loaded from the analysis stays and the two videos are added to it: 1 + 2 = 3, with a
    // custom export entry and a table row for each. The files hold just an "x", so a run is made
    // without a playable video.
    EXPECT_EQ(vc->session().athletesdata.size(), 3u);
    EXPECT_EQ(vc->session().customExport.size(), 3u);
    EXPECT_EQ(vc->splitsTV->rowCount(), 3);
}

// The .avi is refused on its own, and when it comes second behind the .mov it does not stop the
// .mov from being taken.
TEST_F(ResultsOnScreen, ARunVideoDroppedOnThePlayer) {
    ASSERT_TRUE(test::ffmpegAvailable());
    test::VideoSpec spec;
    spec.name = "run1.mov";
    spec.seconds = 1.0;
    const QString clip = QString::fromStdString(test::makeVideo(dir(), spec).string());
    test::writeFile(file("run2.avi"), "x");

    EXPECT_FALSE(drop(vc->dragsptkIV, {qdir() + QStringLiteral("/run2.avi")}).taken);
    EXPECT_EQ(vc->player(), nullptr);
    const auto outcome = drop(vc->dragsptkIV, {clip, qdir() + QStringLiteral("/run2.avi")});
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.taken);
    // The player exists as soon as the drop is over, before its first frame does, which is why the
    // wait comes next.
    ASSERT_NE(vc->player(), nullptr);
    // The file is read off the window's thread, and its first frame follows.
    ASSERT_TRUE(waitForRunVideo());
    // Probing the file on the window's thread would freeze the screen for as long as a slow disk
    // takes.
    EXPECT_NE(media::lastStreamProbeThread(), std::this_thread::get_id());
    EXPECT_EQ(test::readFrameNumber(vc->player()->currentFrame().image), 0);
    EXPECT_TRUE(vc->videoHintL->isHidden());

    // A double click asks for the video instead.
    dialogs->cancelOpenPanel();
    QTest::mouseDClick(vc->dragsptkIV, Qt::LeftButton);
    // One panel in the whole test, the one from the double click; the drops before it asked for
    // nothing.
    EXPECT_EQ(dialogs->openPanels.size(), 1u);
}

// A run video that cannot be read says why, and the hint to import one stays.
TEST_F(ResultsOnScreen, ARunVideoThatCannotBeOpenedSaysWhy) {
    test::writeFile(file("broken.mov"), "not a video");
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/broken.mov")});
    QTest::keyClick(vc.get(), Qt::Key_I);
    // The failure is reported some time after the key press, so the alert has to be waited for.
    ASSERT_TRUE(waitFor([&] { return !dialogs->alerts.empty(); }));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    const QString why = dialogs->alerts[0].informativeText;
    const QString named = QStringLiteral("The video \"broken.mov\" could not be opened: ");
    // Only the start of the text is fixed. The reason behind it may vary with the media library,
    // so the next check asks just that there is one.
    EXPECT_TRUE(why.startsWith(named)) << why.toStdString();
    EXPECT_GT(why.size(), named.size()) << "the reason follows";
    EXPECT_FALSE(vc->videoHintL->isHidden());
}

}  // namespace
