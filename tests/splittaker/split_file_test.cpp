/*
 * Turns sessions of runs into records, CSV text and reports, and folders or loaded records back
 * into session state, and compares both results. Two helpers build a run with its totals and a
 * header with fixed texts; the tests put such runs into a Session and hand it with the header to a
 * record builder. Some builders also write to the session they are given, so tests check the
 * session after the call as well as the record. The folder tests work on real files in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "records/analysis/derived_values.h"
#include "records/coding/coding.h"
#include "splittaker/current_run.h"
#include "splittaker/split_file.h"
#include "splittaker/splits_pdf.h"
#include "support/temp_dir.h"

using namespace gt;
using namespace gt::splittaker;

namespace {

// Values go by index into the slots emptySectiondata030 made, so a caller must not pass more than
// there are. The totals are summed from the stored slots afterwards: times {10, 20} give 30, pens
// {2, 2} give 4.
athletedata031 run(std::string name, std::string phase, std::int64_t pos, std::vector<double> times = {},
                   std::vector<std::int64_t> pens = {}) {
    athletedata031 a{};
    a.names = {std::move(name)};
    a.phase = std::move(phase);
    a.pos = pos;
    a.sectioninfo = emptySectiondata030(7);
    for (std::size_t i = 0; i < times.size(); ++i) a.sectioninfo.times[i] = times[i];
    for (std::size_t i = 0; i < pens.size(); ++i) a.sectioninfo.pens[i] = pens[i];
    a.sectioninfo.totaltime = sumOfTimes(a.sectioninfo.times);
    for (auto p : a.sectioninfo.pens) a.sectioninfo.totalpen += p;
    return a;
}

SessionHeader header(std::string category = "MK1") {
    SessionHeader h;
    h.sessionTitle = "Race";
    h.category = std::move(category);
    h.gatesText = "23";
    // One clean number, one with a unit, one missing and one with a leading blank, to show which
    // of them a record takes as numbers.
    h.resultsOfInterest = {std::string("88.5"), std::string("90 s"), std::nullopt, std::string(" 91")};
    return h;
}

}  // namespace

TEST(SplitsCSV, HeaderAndRows) {
    // Without runs the header line is still written, with one S and P pair for the single section
    // asked for.
    EXPECT_EQ(splitsCSV({}, 1), "Name;Phase;S1;P1;Total;P\n");
    auto a = run("Anna;B", "H1", 0, {12.34, 82.66}, {2, 2});
    EXPECT_EQ(splitsCSV({a}, 2), "Name;Phase;S1;P1;S2;P2;Total;P\nAnna;B;H1;12.34;2;82.66;2;95.0;4\n");
}

TEST(CollectSplitsData, NamesOrdersAndDescribesTheSession) {
    Session s;
    s.athletesdata = {run("c", "H1", 3), run("z1", "H2", 0), run("a", "SF", 1), run("z2", "FL", 0)};
    s.splitsfile = QStringLiteral("/videos/old.gkx");
    const auto record = collectSplitsData(s, header(), 700000000.0);
    std::vector<std::string> order;
    for (const auto& a : record.athletes) order.push_back(a.names[0]);
    // Position 0 means no place yet and sorts behind 1 and 3; the two runs at 0 keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "z1", "z2"}));
    EXPECT_EQ(s.athletesdata[0].names[0], "c");  // the screen's own order stays
    // The call renames the session's file and keeps its folder. H1 is the phase of "c", first in
    // the session's own order, not of "a", which leads the record.
    EXPECT_EQ(*s.splitsfile, QStringLiteral("/videos/splits_MK1_H1.gkx"));
    // Only "88.5" is a number as a whole. The others become 0 instead of being dropped, so each
    // value keeps its place among the four.
    EXPECT_EQ(record.info.resultsofinterest, (std::vector<double>{88.5, 0, 0, 0}));
    EXPECT_EQ(record.info.gates, 23);
    EXPECT_EQ(record.info.watertype, "WW");
    EXPECT_EQ(record.info.session, "Race");
    EXPECT_EQ(record.info.lastSavedDate, 700000000.0);
    EXPECT_EQ(record.crossracedata.crossinfo.rollaftergate, 3);
    EXPECT_EQ(autosavePath(*s.splitsfile), QStringLiteral("/videos/.splits_MK1_H1.gkxautosave"));
}

TEST(CollectSplitsData, TypedNamesCannotLeaveTheFolder) {
    Session s;
    s.athletesdata = {run("a", "../../etc/x", 0)};
    s.splitsfile = QStringLiteral("/videos/old.gkx");
    collectSplitsData(s, header("../MK1"), 0);
    EXPECT_TRUE(s.splitsfile->startsWith(QStringLiteral("/videos/")));
    // "/videos/" is 8 characters long, so mid(8) is the bare file name; a slash left in it from
    // the phase or the category would lead into another folder.
    EXPECT_FALSE(s.splitsfile->mid(8).contains(QLatin1Char('/'))) << s.splitsfile->toStdString();
}

TEST(CollectSplitsData, PerfectRunOfTheRunsWritten) {
    Session s;
    s.perfectTime = 1.0;  // as loaded from an earlier file
    s.athletesdata = {run("a", "H1", 0, {10, 20})};
    const auto record = collectSplitsData(s, header(), 0);
    // The loaded 1.0 is replaced by the best sections of the runs written, here 10 + 20.
    EXPECT_DOUBLE_EQ(record.info.perfectRun, 30.0);
    EXPECT_EQ(gatesOrDefault(""), 25);
    EXPECT_EQ(gatesOrDefault("x"), 25);
}

TEST(ReportRecord, OnlyTimedRunsByPosition) {
    Session s;
    // A first time of 0 keeps a run out even though its second section has 5 seconds.
    s.athletesdata = {run("b", "H1", 2, {10}), run("untimed", "H1", 1, {0, 5}), run("a", "H1", 1, {11})};
    s.athletesdata.push_back(run("empty", "H1", 0));
    s.athletesdata.back().sectioninfo.times.clear();
    auto h = header();
    h.gatesText = "x";
    const auto r = reportRecord(s, h, 0);
    std::vector<std::string> order;
    for (const auto& a : r.athletes) order.push_back(a.names[0]);
    // The run without any time slots stays in, and its position 0 sorts first here, unlike in
    // collectSplitsData.
    EXPECT_EQ(order, (std::vector<std::string>{"empty", "a", "b"}));
    // Unreadable gates become 0 in a report, where gatesOrDefault would give 25.
    EXPECT_EQ(r.info.gates, 0);
    const QByteArray pdf = raceReportPdf(r);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
}

TEST(CustomExport, TickedRowsInRowOrder) {
    Session s;
    s.athletesdata = {run("a", "H1", 5, {10}), run("b", "H1", 1, {12}), run("c", "H1", 2, {11})};
    // The rows stand in the same order as the runs; only the second and third are ticked.
    s.customExport = {{false, "a", 5}, {true, "b", 1}, {true, "c", 2}};
    s.category = "WK1";
    s.splitsfile = QStringLiteral("/v/splits_MK1_H1.gkx");
    const auto r = customExportRecord(s, header("MK1"), 0);
    ASSERT_EQ(r.athletes.size(), 2u);
    EXPECT_EQ(r.athletes[0].names[0], "b");
    // The category comes from the session, not from the header's "MK1".
    EXPECT_EQ(r.info.category, "WK1");
    // The best of the ticked runs only, min(12, 11); the 10 of the unticked run does not count.
    EXPECT_DOUBLE_EQ(r.info.perfectRun, 11.0);
    // An export leaves the session's own file name alone.
    EXPECT_EQ(*s.splitsfile, QStringLiteral("/v/splits_MK1_H1.gkx"));
}

TEST(LoadedFiles, TitlesAndSections) {
    EXPECT_EQ(cleanedSplitTitles({"Name", "Phase", "S1", "P", "S2"}), (std::vector<std::string>{"S1", "S2"}));
    // Two stored sections for three splits: the third begins where the second ends, at gate 3, and
    // runs one gate further.
    EXPECT_EQ(loadedSections({{1, 2}, {2, 3}}, 3),
              (std::vector<std::vector<std::int64_t>>{{1, 2}, {2, 3}, {3, 4}}));
    Session s;
    splittakerdata031 r{};
    r.info.totalsplits = 2;
    r.info.upGates = {14, 6};
    r.athletes = {run("a", "H1", 4)};
    takeLoadedRecord(s, r);
    // Ten titles are made although the record has only two splits.
    EXPECT_EQ(s.splitTitles.size(), 10u);
    EXPECT_EQ(s.splitTitles.front(), "Split 1");
    EXPECT_EQ(s.upGates, (std::vector<std::int64_t>{6, 14}));
    ASSERT_EQ(s.customExport.size(), 1u);
    EXPECT_EQ(s.customExport[0].pos, 4);
}

class FolderTest : public gt::test::TempDirTest {};

TEST_F(FolderTest, VideosAndAnalysisFilesOfAFolder) {
    for (const char* name : {"Run2.MOV", "Run10.MOV", "b.mp4", "c.mts", "notes.txt", "a.MOV"})
        gt::test::writeFile(file(name), "x");
    gt::test::writeFile(file("sub/.hidden/one.gkx"), "{}");
    gt::test::writeFile(file("sub/two.GKX"), "{}");
    // Plain character order: "Run10" comes before "Run2", and capitals before small letters.
    EXPECT_EQ(videoFilesIn(qdir()), (QStringList{"Run10.MOV", "Run2.MOV", "a.MOV", "b.mp4"}));
    const QStringList gkx = analysisFilesIn(gt::walkFolder(dir(), analysisFolderWalkRule()));
    // The walk goes into the hidden folder, and "two.GKX" in capitals is not listed.
    ASSERT_EQ(gkx.size(), 1);
    EXPECT_TRUE(gkx[0].endsWith(QStringLiteral("one.gkx")));
    QString error;
    EXPECT_TRUE(videoFilesIn(qdir() + QStringLiteral("/missing"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(FolderTest, VideoFoundUnderAnotherExtension) {
    gt::test::writeFile(file("race1.MTS"), "x");
    EXPECT_TRUE(resolveVideoPath(qdir(), QStringLiteral("race1.mov")).endsWith(QStringLiteral("race1.MTS")));
    // With no such file under any extension, the path comes back with .mts.
    EXPECT_TRUE(resolveVideoPath(qdir(), QStringLiteral("gone.mov")).endsWith(QStringLiteral("gone.mts")));
}

TEST(RunFromVideo, EmptyRunOfTenSections) {
    const auto a = runFromVideo(QStringLiteral("Run2.MOV"), 3);
    EXPECT_EQ(a.names[0], "Run2");
    EXPECT_EQ(a.videoname, std::vector<std::string>(3, "Run2.MOV"));
    EXPECT_EQ(a.sectioninfo.times.size(), 10u);
    // There is one comment more than there are sections.
    EXPECT_EQ(a.sectioninfo.comments.size(), 11u);
    EXPECT_EQ(a.sectioninfo.splitnum, 7);
    const auto b = runFromVideo(QStringLiteral("x.mov"), 1, "Anna", 2);
    EXPECT_EQ(b.names[0], "Anna");
    EXPECT_EQ(b.phase, "2");
}

// The counts checked when a file is read let every file our writers write read again: the
// folder session writes no gates while the session lists upstream gates, and penalties may be
// marked at gate 23 on a shorter course; the split taker's gates run from 18 to 25.
TEST(OwnFiles, EveryWriterOfTheSplitTakerWritesCountsThatRead) {
    Session s;
    s.athletesdata = {run("a", "H1", 1, {10, 11}, {0, 2}), run("b", "H1", 2, {12, 13})};
    s.athletesdata[0].sectioninfo.pendetails.assign(10, pendata030{});
    s.athletesdata[0].sectioninfo.pendetails[1].gate = {23};
    s.upGates = {5, 9, 14};
    s.totalsplits = 10;
    for (const char* gates : {"18", "25", ""}) {
        SessionHeader h = header();
        h.gatesText = gates;
        for (const auto& record : {collectSplitsData(s, h, 7e8), reportRecord(s, h, 7e8),
                                   customExportRecord(s, h, 7e8), folderSessionRecord(s, h, 7e8)}) {
            const auto decoded = decodeDocument<splittakerdata031>(*encodeDocument(record));
            // The message is built only when the check fails, so error() is not called on a record
            // that decoded.
            EXPECT_TRUE(decoded) << gates << ": " << decoded.error().message();
        }
    }
    EXPECT_EQ(folderSessionRecord(s, header(), 7e8).info.gates, 0);
}
