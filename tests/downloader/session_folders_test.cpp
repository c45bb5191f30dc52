/*
 * Checks the folder tree and category files that prepareSession makes for a download, and the clip
 * names that recordGateClips adds to them afterwards. Rows go in with category and phase codes and
 * come back with downloadURL filled in, and rows of one phase and category share a splits file
 * that is created, extended or left alone. Most checks decode that file again from a temporary
 * folder. recordGateClips needs a file that already exists, so prepareSession is called before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "downloader/run_codes.h"
#include "downloader/session_folders.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_conversions.h"
#include "records/coding/coding.h"
#include "support/another_writer.h"
#include "support/temp_dir.h"

namespace gt::downloader {
namespace {
namespace fs = std::filesystem;

// addRun gets a fixed valid category and phase, and the given ones are put in afterwards, so tests
// can use values such as an empty category or ../mk1. downloadString therefore stays the MK1 H1
// code, while the video name is rebuilt to match, for example nht2_mk1_3_Ann.
downloaderStruct run(const char* name, const char* cat, const char* phase, std::int64_t bib) {
    auto r = addRun({"MK1", "H1", std::to_string(bib), name, "", false}).rows.at(0);
    r.cat = cat;
    r.phase = phase;
    r.nametodownload = phase + std::string("_") + cat + "_" + std::to_string(bib) + "_" + name;
    return r;
}

class SessionFolders : public test::TempDirTest {
protected:
    infodata027 noBase = emptyBase(0).info;
    // Returns a value, so it cannot use ASSERT_TRUE. When decoding fails it records the failure
    // and returns an empty record; check the number of athletes before indexing.
    splittakerdata031 readBack(const fs::path& p) {
        auto rec = decodeDocument<splittakerdata031>(test::readFile(p));
        EXPECT_TRUE(rec) << (rec ? "" : rec.error().message());
        return rec ? *rec : splittakerdata031{};
    }
};

TEST_F(SessionFolders, layoutByEventPhaseAndCategory) {
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht2", 3)};
    auto prep = prepareSession(rows, dir(), {"WC1", "Tacen", false}, "code", noBase, true);
    // Event and place make one folder name, then come the phase label and the category in
    // capitals: H2 for nht2, MK1 for mk1.
    const fs::path folder = dir() / "WC1 Tacen" / "H2" / "MK1";
    EXPECT_EQ(rows[0].downloadURL, (folder / "nht2_mk1_3_Ann.mp4").string());
    ASSERT_TRUE(fs::exists(folder / "splits_MK1_H2.gkx"));
    // The third member adds U23 to the folder name, but the event stored in the file stays WC1.
    auto u23 = prepareSession(rows, dir(), {"WC1", "Tacen", true}, "code", noBase, true);
    EXPECT_TRUE(fs::is_directory(dir() / "WC1 U23 Tacen" / "H2" / "MK1"));
    auto rec =
        decodeDocument<splittakerdata029>(test::readFile(dir() / "WC1 U23 Tacen/H2/MK1/splits_MK1_H2.gkx"));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->info.event, "WC1");
    EXPECT_EQ(phaseLabel("FI"), "FL");
}

TEST_F(SessionFolders, aNewFileHoldsTheSessionDefaultsAndOneEntryPerRow) {
    // Bea is in wk1 and so goes to another file, which leaves the two Ann rows for MK1.
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht1", 3), run("Ann", "mk1", "nht1", 4),
                                          run("Bea", "wk1", "nht1", 5)};
    prepareSession(rows, dir(), {"WC1", "Tacen", false}, "RC9", noBase, true);
    auto rec =
        decodeDocument<splittakerdata029>(test::readFile(dir() / "WC1 Tacen/H1/MK1/splits_MK1_H1.gkx"));
    ASSERT_TRUE(rec);
    const infodata027& i = rec->info;
    EXPECT_EQ(i.place, "Tacen");
    EXPECT_EQ(i.title, "Race");
    EXPECT_EQ(i.session, "Race");
    EXPECT_EQ(i.category, "MK1");
    EXPECT_EQ(i.gates, 23);
    // The seven default sections agree with totalsplits 7, and the last one ends at 23, the number
    // of gates. Titles are made for ten splits, more than are in use.
    EXPECT_EQ(i.definedsections.size(), 7u);
    EXPECT_EQ(i.definedsections.back(), (std::vector<std::int64_t>{20, 23}));
    EXPECT_EQ(i.splitTitles.size(), 10u);
    EXPECT_EQ(i.splitTitles[9], "Split 10");
    EXPECT_EQ(i.totalsplits, 7);
    EXPECT_EQ(i.watertype, "WW");
    EXPECT_EQ(i.siwicode, "RC9");
    ASSERT_EQ(rec->athletes.size(), 2u);  // two rows with one name: two entries
    const athletedata029& a = rec->athletes[0];
    EXPECT_EQ(a.names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(a.hand, "ND");
    EXPECT_EQ(a.phase, "H1");
    EXPECT_EQ(a.videoname, std::vector<std::string>(10, "nht1_mk1_3_Ann.mp4"));
    EXPECT_EQ(a.sectioninfo.comments.size(), 11u);
    EXPECT_EQ(a.sectioninfo.cmtimes[0], (std::vector<CMTime>{CMTime::zero(), CMTime::zero()}));
    EXPECT_EQ(a.sectioninfo.splitnum, 7);
    EXPECT_TRUE(a.sectioninfo.isfullrun);
    EXPECT_EQ(a.athletesscore, -1);
}

TEST_F(SessionFolders, aBaseGivesItsCourseButNotItsSplitCount) {
    infodata027 base = noBase;
    // These values differ from the defaults of 7 splits, 23 gates and ten titles, so the checks
    // can tell which side a result came from. The titles grow to 14 with the base, while times
    // keep their ten places.
    base.totalsplits = 12;
    base.gates = 18;
    base.upGates = {4, 9};
    base.definedsections = {{0, 9}, {9, 18}};
    for (int n = 0; n < 14; ++n) base.splitTitles.push_back("T" + std::to_string(n));
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht1", 3)};
    prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", base, true);
    auto rec =
        decodeDocument<splittakerdata029>(test::readFile(dir() / "WC1 Tacen/H1/MK1/splits_MK1_H1.gkx"));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->info.gates, 18);
    EXPECT_EQ(rec->info.upGates, (std::vector<std::int64_t>{4, 9}));
    EXPECT_EQ(rec->info.splitTitles.size(), 14u);
    EXPECT_EQ(rec->info.totalsplits, 7);
    EXPECT_EQ(rec->athletes[0].sectioninfo.times.size(), 10u);
}

TEST_F(SessionFolders, anExistingCurrentFileIsExtendedWithoutLosingItsFields) {
    const fs::path folder = dir() / "WC1 Tacen" / "H1" / "MK1";
    fs::create_directories(folder);
    splittakerdata029 old = newCategoryRecord(noBase, {"WC1", "Tacen", false}, {"", "H1", "MK1"}, "", {}, 0);
    auto ann = run("Ann", "mk1", "nht1", 3);
    old.athletes.push_back(newAthleteEntry(ann, {"", "H1", "MK1"}));
    // The upgrade comes first, because the time trial and the time loss added next are put into
    // members of the current layout. prepareSession has to carry both through.
    splittakerdata031 current = upgradeRecord(old, 0);
    current.crossracedata.timetrials.push_back(ttdata030{"Zed", "", 91.5, 1, {}, {}, {}});
    timeloss031 loss{};
    loss.comments = "late on 7";
    current.athletes[0].timeslosses.push_back(loss);
    test::writeFile(folder / "splits_MK1_H1.gkx", *encodeDocument(current));

    // Ann is already in the file, so only Bea is added and the count is two, not three.
    std::vector<downloaderStruct> rows = {ann, run("Bea", "mk1", "nht1", 4)};
    auto prep = prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
    EXPECT_TRUE(prep.unreadable.empty());
    auto back = readBack(folder / "splits_MK1_H1.gkx");
    ASSERT_EQ(back.athletes.size(), 2u);
    EXPECT_EQ(back.athletes[1].names[0], "Bea");
    ASSERT_EQ(back.athletes[0].timeslosses.size(), 1u);
    EXPECT_EQ(back.athletes[0].timeslosses[0].comments, "late on 7");
    ASSERT_EQ(back.crossracedata.timetrials.size(), 1u);
    EXPECT_EQ(back.crossracedata.timetrials[0].athlete, "Zed");
}

TEST_F(SessionFolders, anOlderFileIsUpgradedAndExtended) {
    const fs::path folder = dir() / "WC1 Tacen" / "H1" / "MK1";
    fs::create_directories(folder);
    auto ann = run("Ann", "mk1", "nht1", 3);
    splittakerdata029 old =
        newCategoryRecord(noBase, {"WC1", "Tacen", false}, {"", "H1", "MK1"}, "", {&ann}, 0);
    test::writeFile(folder / "splits_MK1_H1.gkx", *encodeDocument(old));
    std::vector<downloaderStruct> rows = {ann, run("Bea", "mk1", "nht1", 4)};
    prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
    auto back = readBack(folder / "splits_MK1_H1.gkx");
    ASSERT_EQ(back.athletes.size(), 2u);
    EXPECT_EQ(back.athletes[1].videoname[0], "nht1_mk1_4_Bea.mp4");
}

TEST_F(SessionFolders, anUnreadableFileIsLeftUntouchedAndNamed) {
    const fs::path folder = dir() / "WC1 Tacen" / "H1" / "MK1";
    test::writeFile(folder / "splits_MK1_H1.gkx", "not json");
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht1", 3)};
    // The file is reported in unreadable and keeps its bytes, rather than being replaced by a new
    // session file.
    auto prep = prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
    ASSERT_EQ(prep.unreadable.size(), 1u);
    EXPECT_EQ(test::readFile(folder / "splits_MK1_H1.gkx"), "not json");
}

TEST_F(SessionFolders, outsideTextNeverLeavesTheDownloadFolder) {
    // The first row has parent steps in its name and category, and the other two lack a category
    // or a phase. A row without one of these gets no downloadURL and no folder, so one folder
    // remains.
    std::vector<downloaderStruct> rows = {run("../../etc/x", "../mk1", "nht1", 3), run("Ann", "", "nht1", 4),
                                          run("Bea", "mk1", "", 5)};
    auto prep = prepareSession(rows, dir(), {"../..", "/tmp", false}, "", noBase, true);
    ASSERT_FALSE(rows[0].downloadURL.empty());
    EXPECT_TRUE(isUnder(rows[0].downloadURL, dir()));
    // Four steps up from the video pass category, phase and event and must land on dir() itself,
    // so the odd text neither removes nor adds a level.
    EXPECT_EQ(fs::path(rows[0].downloadURL).parent_path().parent_path().parent_path().parent_path(), dir());
    EXPECT_TRUE(rows[1].downloadURL.empty());
    EXPECT_TRUE(rows[2].downloadURL.empty());
    for (const fs::path& f : prep.folders) EXPECT_TRUE(isUnder(f, dir())) << f;
    EXPECT_EQ(prep.folders.size(), 1u);
}

TEST_F(SessionFolders, gateClipsAreAppendedToTheRunsEntry) {
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht1", 3), run("Bea", "mk1", "nht1", 4)};
    prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
    const fs::path f = dir() / "WC1 Tacen/H1/MK1/splits_MK1_H1.gkx";
    std::string console;
    // The row selects the entry, so Ann gets both clips and Bea none. With a missing file the call
    // returns false and puts a message in console.
    ASSERT_TRUE(recordGateClips(f, rows[0], {"g1.mp4", "g2.mp4"}, &console)) << console;
    auto back = readBack(f);
    EXPECT_EQ(back.athletes[0].fixcameras, (std::vector<std::string>{"g1.mp4", "g2.mp4"}));
    EXPECT_TRUE(back.athletes[1].fixcameras.empty());
    EXPECT_FALSE(recordGateClips(dir() / "none.gkx", rows[0], {"g"}, &console));
    EXPECT_NE(console.find("Failed to read file"), std::string::npos);
}

// A split-taker save of the category file between the downloader's read and its write: the
// run it timed and the downloader's rows and clips are all in the file.
TEST_F(SessionFolders, aSaveOfTheFileBetweenReadAndWriteIsKept) {
    std::vector<downloaderStruct> rows = {run("Ann", "mk1", "nht1", 3)};
    prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
    const fs::path f = dir() / "WC1 Tacen/H1/MK1/splits_MK1_H1.gkx";
    // Plays the split-taker: it reads the file, changes one time and writes the whole file back.
    // 91.5 has an exact binary form, so EXPECT_EQ can compare it after the round trip.
    const auto timeAnn = [](const fs::path& at) {
        auto rec = readAnalysisFile(at);
        ASSERT_TRUE(rec);
        rec->athletes.at(0).sectioninfo.totaltime = 91.5;
        test::writeFile(at, *encodeDocument(*rec));
    };
    {
        test::AnotherWriter splitTaker(f, timeAnn);
        // The new row gives prepareSession something to write; Ann alone is already in the file.
        rows.push_back(run("Bea", "mk1", "nht1", 4));
        const auto prep = prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", noBase, true);
        // Shows that the competing save took place; without it the block would test an ordinary
        // save.
        ASSERT_TRUE(splitTaker.wrote());
        EXPECT_TRUE(prep.notWritten.empty());
        const auto back = readBack(f);
        ASSERT_EQ(back.athletes.size(), 2u);
        EXPECT_EQ(back.athletes[0].sectioninfo.totaltime, 91.5);
        EXPECT_EQ(back.athletes[1].names.at(0), "Bea");
    }
    {
        // This time the other writer times Bea while the clip goes to Ann. The 91.5 from the first
        // block must also still be there, so three separate changes end up in one file.
        test::AnotherWriter splitTaker(f, [](const fs::path& at) {
            auto rec = readAnalysisFile(at);
            ASSERT_TRUE(rec);
            rec->athletes.at(1).sectioninfo.totaltime = 88.25;
            test::writeFile(at, *encodeDocument(*rec));
        });
        std::string console;
        ASSERT_TRUE(recordGateClips(f, rows[0], {"g1.mp4"}, &console)) << console;
        ASSERT_TRUE(splitTaker.wrote());
        const auto back = readBack(f);
        EXPECT_EQ(back.athletes.at(0).fixcameras, std::vector<std::string>{"g1.mp4"});
        EXPECT_EQ(back.athletes.at(0).sectioninfo.totaltime, 91.5);
        EXPECT_EQ(back.athletes.at(1).sectioninfo.totaltime, 88.25);
    }
}

}  // namespace
}  // namespace gt::downloader
