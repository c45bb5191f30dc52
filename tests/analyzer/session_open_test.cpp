// Opening one analysis file: where the file is found, the session kinds' section rules, the
// titles and the date label, and the runs pointing back into their file.
#include <gtest/gtest.h>

#include <QLocale>

#include "analyzer/sessions/session_open.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/hostile_counts.h"
#include "support/temp_dir.h"

namespace gt::analyzer {
namespace {

using test::makeAnalysis;
using test::makeRun;

sectionmaindata sections(std::vector<double> times, std::vector<std::int64_t> pens, double total,
                         std::int64_t pen) {
    sectionmaindata s{};
    s.times = std::move(times);
    s.pens = std::move(pens);
    s.totaltime = total;
    s.totalpen = pen;
    return s;
}

TEST(SessionKindRule, SectionsByKind) {
    struct Case {
        std::string kind;
        std::vector<double> times;
        std::vector<std::int64_t> pens;
        std::vector<double> wantTimes;
        std::vector<std::int64_t> wantPens;
    };
    const std::vector<double> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<std::int64_t> twelvePens{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    const std::vector<Case> cases{
        {"Training", {10, 11}, {0, 2}, {10, 11}, {0, 2}},
        {"Race", {10, 11}, {0, 2}, {10, 11, 99}, {0, 2, 4}},
        {"Full runs", {10}, {0}, {10, 99}, {0, 4}},
        {"Something else", {}, {}, {99}, {4}},
        {"Test", {0, 12.1, 13.4}, {0, 0, 2}, {12.1, 13.4, 0, 99}, {0, 0, 2, 4}},
        // Twelve sections lose the last time and the last penalty before the total.
        {"Test",
         twelve,
         twelvePens,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
        // A test run without times (once a crash) just gets its total.
        {"Test", {}, {}, {99}, {4}},
    };
    for (const auto& c : cases) {
        auto s = sections(c.times, c.pens, 99, 4);
        applySessionKindRule(c.kind, s);
        EXPECT_EQ(s.times, c.wantTimes) << c.kind;
        EXPECT_EQ(s.pens, c.wantPens) << c.kind;
    }
    EXPECT_TRUE(isFromAppSession("Training"));
    EXPECT_TRUE(isFromAppSession("Test"));
    EXPECT_FALSE(isFromAppSession("Race"));
}

TEST(SessionTitles, OwnTitlesElseTenSplits) {
    infodata031 info{};
    const auto ten = sectionTitlesFor(info);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.front(), "Split 1");
    EXPECT_EQ(ten.back(), "Split 10");
    info.splitTitles = {"Start", "Gate 5"};
    EXPECT_EQ(sectionTitlesFor(info), (std::vector<QString>{"Start", "Gate 5"}));
}

TEST(SessionDateLabel, CalendarYearAroundNewYear) {
    // 30 December 2024, a Monday whose week already belongs to 2025.
    const QDateTime when(QDate(2024, 12, 30), QTime(14, 5));
    const double seconds2001 = static_cast<double>(when.toSecsSinceEpoch()) - 978307200.0;
    EXPECT_EQ(dateInfoText(seconds2001, QLocale(QLocale::English)), "Monday, 30/12/2024, 14:05");
}

class SessionFilesTest : public test::TempDirTest {};

TEST_F(SessionFilesTest, WalkInNameOrderAndUnreadCameras) {
    test::writeFile(file("b/z.gkx"), "{}");
    test::writeFile(file("a.gkx"), "{}");
    test::writeFile(file(".hidden/c.GKX"), "{}");
    test::writeFile(file("b/cam.gkf"), "{}");
    test::writeFile(file("b/cam_old.gkf"), "{}");
    test::writeFile(file("notes.txt"), "x");
    const auto found = filesBelow(dir(), "gkx");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], file(".hidden/c.GKX"));
    EXPECT_EQ(found[1], file("a.gkx"));
    EXPECT_EQ(found[2], file("b/z.gkx"));
    EXPECT_EQ(unreadFixCameraFiles(dir()), (std::vector<std::filesystem::path>{file("b/cam.gkf")}));
    EXPECT_TRUE(filesBelow(file("missing"), "gkx").empty());
}

TEST_F(SessionFilesTest, NamesFromTheFileStayInItsFolder) {
    for (const std::string name : {"../../etc/passwd", "/abs/clip.mov", "sub/clip.mov"}) {
        const auto p = pathOf(fileUrlIn(dir(), name));
        EXPECT_EQ(p.parent_path(), dir()) << name;
    }
    EXPECT_EQ(pathOf(fileUrlIn(dir(), "run 1é.mov")), file("run 1é.mov"));
    EXPECT_TRUE(pathOf(Url{}).empty());
}

TEST_F(SessionFilesTest, RunsPointBackIntoTheirFile) {
    auto a =
        makeAnalysis("Race", 2, {makeRun("A", "H1", "K1", {10, 11}, 2), makeRun("B", "H2", "K1", {12, 13})});
    a.athletes[0].videoname = {"a.mov"};
    a.athletes[1].names.clear();
    test::writeFile(file("s/splits.gkx"), *encodeDocument(a));
    const auto opened = openSessionFile(file("s/splits.gkx"));
    ASSERT_TRUE(opened.record) << opened.error;
    ASSERT_EQ(opened.runs.size(), 2u);
    EXPECT_EQ(opened.runs[0].name, "A");
    EXPECT_EQ(opened.runs[1].name, "??");
    EXPECT_EQ(opened.runs[1].athleteInt, 1);
    EXPECT_EQ(pathOf(opened.runs[0].fileURL), file("s/splits.gkx"));
    ASSERT_EQ(opened.runs[0].videoname.size(), 1u);
    EXPECT_EQ(pathOf(opened.runs[0].videoname[0]), file("s/a.mov"));
    EXPECT_EQ(opened.runs[0].sectioninfo.times, (std::vector<double>{10, 11, 21}));
    EXPECT_EQ(opened.runs[0].sbm.info.weight, 73.0);
}

TEST_F(SessionFilesTest, UnreadableFileSaysWhy) {
    test::writeFile(file("bad.gkx"), "not json");
    const auto opened = openSessionFile(file("bad.gkx"));
    EXPECT_FALSE(opened.record);
    EXPECT_FALSE(opened.error.empty());
    EXPECT_TRUE(opened.runs.empty());
    EXPECT_EQ(test::readFile(file("bad.gkx")), "not json");  // nothing lost
}

// The section count of the file sizes the analyzer's columns and summary rows: a count no
// writer writes never reaches them.
TEST_F(SessionFilesTest, FilesWithCountsNoWriterWritesAreRefusedNamingTheMember) {
    for (const auto& c : test::hostileCounts()) {
        SCOPED_TRACE(c.label);
        test::writeFile(file("h.gkx"), test::hostileCountFile(c));
        const auto opened = openSessionFile(file("h.gkx"));
        EXPECT_FALSE(opened.record);
        EXPECT_NE(opened.error.find(c.member + ": "), std::string::npos) << opened.error;
        EXPECT_TRUE(opened.runs.empty());
    }
}

TEST(FolderUrls, TheSameUrlsAsOneAtATime) {
    // Folders the URL is written for directly and folders it takes QUrl for alike.
    // Besides, names kept as they stand (plain ones, one at the length limit) and the nearest
    // that are not (a leading dot, a byte over the limit).
    const std::string atLimit = std::string(251, 'n') + ".mov";
    const std::vector<std::string> plain = {"run0.mov", "A-1_b.MOV", ".hidden.mov", "..mov",
                                            "a.",       atLimit,     "n" + atLimit, std::string(300, 'n')};
    for (const std::filesystem::path folder :
         {"/tmp/Sessions 2024/Pau #1", "/", "/a", "/a/", "/tmp/100%/[x]{y}", "/a b/c+d;e=f/g@h:i", "/a//b",
          "//host/share", "/a/./b", "/a/../b", "/.hidden/x", "/a\\b/tab\there", "/caf\xc3\xa9/x",
          "/not utf8 \xff/x", "relative/dir", "/ends/with/dot/."}) {
        const FolderUrls urls(folder);
        for (const std::string name :
             {"run 1.mov", "a#b?c.mov", "100%.mov", "[x]{y}.mov", "caf\xc3\xa9.mov",
              "a+b&c=d;e,f!$'()*@:.mov", "~tilde-_.mov", "../up.mov", "back\\slash.mov", "",
              "tab\tand\x7f.mov", "\"quoted\" <a|b> ^`.mov", "not utf8 \xff\xfe.mov", "\xc3"})
            EXPECT_EQ(urls.in(name).text, fileUrlIn(folder, name).text) << folder << " " << name;
        for (const std::string& name : plain)
            EXPECT_EQ(urls.in(name).text, fileUrlIn(folder, name).text) << folder << " " << name;
        // A file of the folder: the URL of its own path, whether its name is a safe one or not.
        for (const std::string name : {"splits.gkx", "a #1?.gkx", "caf\xc3\xa9.gkx", "back\\slash.gkx",
                                       ".hidden.gkx", "not utf8 \xff.gkx", "s~1(2)_x-y.gkx"})
            EXPECT_EQ(urls.ofFile(folder / name).text, fileUrl(folder / name).text) << folder << " " << name;
    }
}

}  // namespace
}  // namespace gt::analyzer
