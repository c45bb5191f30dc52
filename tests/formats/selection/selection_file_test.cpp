/*
 * Reads selection series files of three layouts through readSelectionRaceFile and writes them with
 * writeSelectionRaceFile, checking the record, the console lines and the bytes on disk. The
 * helpers assemble the JSON by hand, since the layouts differ just in an athlete's last fields. An
 * older file is upgraded in memory and then rewritten in place; if the rewrite fails the record is
 * still returned and keptOlderLayout is set. Files that decode at once, that fit no layout or that
 * are refused for their size must stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/selection/selection_file.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace gt {
namespace {

using test::LogCapture;
using test::readFile;
using test::writeFile;

constexpr const char* race = R"({"location":"Tacen","bestTimes":[999,999],"bestxTimes":[999,999]})";
constexpr const char* result =
    R"({"pos":1,"resultTime":95.5,"pen":2,"xTime":999.9,"resultPer":999,"resultxPer":999,"points":-1})";

// Takes the athletes as ready JSON text placed between the brackets, so an empty string gives a
// category without athletes.
std::string series(const std::string& athletes) {
    return std::string(R"({"year":2024,"rules":"","races":[)") + race +
           R"(],"categories":[{"cat":"MK1","athletes":[)" + athletes + R"(]},{"cat":"WK1","athletes":[]}]})";
}

// Both arguments are raw JSON, which lets one helper build three layouts: a single true or false
// for layout 1, a list of three flags for layout 2, and such a list with bonuses for layout 3. An
// empty bonuses argument leaves the key out altogether.
std::string athlete(const std::string& preselected, const std::string& bonuses = "") {
    std::string a = std::string(R"({"name":"NOVAK Jan","year":2003,"club":"KK","racedata":[)") + result +
                    R"(],"preselected":)" + preselected + R"(,"result":999)";
    if (!bonuses.empty()) a += R"(,"bonuses":)" + bonuses;
    return a + "}";
}

class SelectionFileTest : public test::TempDirTest {};

TEST_F(SelectionFileTest, OlderLayoutsAreUpgradedInPlaceWithTheConsoleChain) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<bool> preselected;
        std::vector<std::string> lines;
    };
    // The single flag of layout 1 becomes the first of three, the other two being false. In the
    // last case the bonuses are a string, so layout 3 fails, while layout 2 ignores the unknown
    // key and accepts the rest.
    const std::vector<Case> cases{
        {"v1 true",
         series(athlete("true")),
         {true, false, false},
         {"Trying old versions...", "doing v2", "doing v1"}},
        {"v1 false", series(athlete("false")), {false, false, false}, {"doing v2", "doing v1"}},
        {"v2",
         series(athlete("[false,true,false]")),
         {false, true, false},
         {"Trying old versions...", "doing v2"}},
        {"v3 bonuses unreadable",
         series(athlete("[true,false,false]", R"("x")")),
         {true, false, false},
         {"doing v2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file("series.gksr");
        writeFile(path, c.stored);
        LogCapture log;
        auto read = readSelectionRaceFile(path);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->keptOlderLayout);
        const auto& a = read->series.categories[0].athletes.at(0);
        EXPECT_EQ(a.preselected, c.preselected);
        // None of the four files holds usable bonuses, so each of the three places gets the filler
        // -1, including the one where the key was present but unreadable.
        EXPECT_EQ(a.bonuses, (std::vector<double>{-1, -1, -1}));
        EXPECT_EQ(a.racedata.at(0).resultTime, 95.5);
        // The lines are searched for one by one, because decoder messages with no fixed wording
        // may stand between them.
        for (const auto& line : c.lines) EXPECT_TRUE(log.contains(line)) << line;
        // Rewritten as the current layout: it now decodes at the first attempt.
        EXPECT_NE(readFile(path).find("\"bonuses\":[-1,-1,-1]"), std::string::npos);
        // The second read must print nothing at all; a single line here would mean that the
        // rewritten file still had to go through the older layouts.
        LogCapture again;
        ASSERT_TRUE(readSelectionRaceFile(path));
        EXPECT_TRUE(again.lines().empty());
    }
}

TEST_F(SelectionFileTest, AnUndecodableFilePrintsTheWholeChainAndKeepsItsBytes) {
    // Three ways to fit no layout: valid JSON of another kind, JSON cut off in the middle, and an
    // empty file.
    for (const std::string& bytes :
         {std::string(R"({"kind":"other"})"), std::string("{\"year\":20"), std::string()}) {
        const auto path = file("bad.gksr");
        writeFile(path, bytes);
        LogCapture log;
        EXPECT_FALSE(readSelectionRaceFile(path));
        const auto lines = log.lines();
        // The lines at 0, 4 and 7 are counted but their wording is left open; the fixed texts are
        // checked at their places in between.
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[1], "Trying old versions...");
        EXPECT_EQ(lines[2], "doing v2");
        EXPECT_EQ(lines[3], "doing v1");
        EXPECT_EQ(lines[5], "I could not");
        EXPECT_EQ(lines[6], "Failed to open selection race file");
        EXPECT_EQ(readFile(path), bytes);
    }
}

// A series file refused before it is read (larger than any series) has no layout to try: its
// refusal is printed, not "Trying old versions...", "doing v2", "doing v1".
TEST_F(SelectionFileTest, ARefusedFilePrintsItsRefusalNotTheOlderLayouts) {
    const auto path = file("huge.gksr");
    // The file has to exist before resize_file can stretch it.
    writeFile(path, "");
    // 256 << 20 is 268,435,456 bytes; one more puts the file just over the limit without filling
    // the disk.
    std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);  // sparse
    LogCapture log;
    const auto read = readSelectionRaceFile(path);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("huge.gksr is too large to be a selection series file (256 MB)"),
              std::string::npos)
        << read.error().message;
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{read.error().message, "Failed to open selection race file"}));
}

// The layouts differ in what they store for an athlete. With no athlete in the file there is
// nothing to tell them apart, so the current layout fits at once and no rewrite takes place.
TEST_F(SelectionFileTest, SeriesWithoutAthletesOfAnyLayoutDecodesFirstTime) {
    const auto path = file("empty.gksr");
    const std::string bytes = series("");
    writeFile(path, bytes);
    LogCapture log;
    ASSERT_TRUE(readSelectionRaceFile(path));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(readFile(path), bytes);
}

TEST_F(SelectionFileTest, OlderFileThatCannotBeRewrittenOpensFromMemory) {
    // A name at the length limit leaves no room for the temporary file of the atomic write, so
    // the rewrite fails whoever runs the test (a read-only folder would not stop root).
    const auto path = file(std::string(250, 'a') + ".gksr");
    const std::string bytes = series(athlete("true"));
    writeFile(path, bytes);
    LogCapture log;
    auto read = readSelectionRaceFile(path);
    ASSERT_TRUE(read);
    // The flag tells the caller that the record is in the current form while the file is still in
    // the older one.
    EXPECT_TRUE(read->keptOlderLayout);
    EXPECT_EQ(read->series.categories[0].athletes.at(0).preselected, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.contains("Failed to create file"));
    // Failing to rewrite is not failing to open: the line for a failed open must not appear when a
    // series is returned.
    EXPECT_FALSE(log.contains("Failed to open selection race file"));
    EXPECT_EQ(readFile(path), bytes);
}

TEST_F(SelectionFileTest, WriteIsCompactInKeyOrderAndUnknownKeysAreDropped) {
    const auto path = file("s.gksr");
    std::string stored = series(athlete("[false,false,false]", "[-1,-1,1.5]"));
    // Position 1 is just behind the opening brace, so the unknown key comes first and the reader
    // has to step over it before it meets a known one.
    stored.insert(1, R"("extra":{"a":1},)");
    writeFile(path, stored);
    auto read = readSelectionRaceFile(path);
    ASSERT_TRUE(read);
    const auto out = file("out.gksr");
    LogCapture log;
    ASSERT_TRUE(writeSelectionRaceFile(chosenFile(out), read->series));
    EXPECT_TRUE(log.lines().empty());
    const std::string written = readFile(out);
    // rfind with position 0 matches at the very start only, so this checks the order of the first
    // keys and that no blanks or line breaks are written.
    EXPECT_EQ(
        written.rfind(R"({"year":2024,"rules":"","races":[{"location":"Tacen","bestTimes":[999,999])", 0),
        0u);
    EXPECT_EQ(written.find("extra"), std::string::npos);
    EXPECT_NE(written.find(R"("preselected":[false,false,false],"result":999,"bonuses":[-1,-1,1.5]})"),
              std::string::npos);
    // Reading the written file back and comparing whole records covers the fields that the text
    // checks above do not look at.
    EXPECT_EQ(readSelectionRaceFile(out)->series, read->series);
}

TEST_F(SelectionFileTest, FailedSaveIsReportedAndLeavesNothing) {
    LogCapture log;
    // The folder "missing" is not created, so the file cannot be opened for writing.
    auto written = writeSelectionRaceFile(chosenFile(dir() / "missing" / "s.gksr"),
                                          selectionracesStruct_v3{2024, "", {}, {}});
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.contains("Failed to save selection race file"));
}

}  // namespace
}  // namespace gt
