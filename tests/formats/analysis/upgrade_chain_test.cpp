// The chain of attempts, the write-back, the give-up and the reader protocol.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "upgrade_fixture.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Runs the analysis upgrade on real files in a temporary folder and checks the rewritten record,
// the printed lines and what is left on disk. The success cases go through the fixture's
// upgraded(), which writes a record, upgrades the file and sets path_, lines_, before_ and after_
// for the checks that follow, so a later call replaces what an earlier one left. The failure and
// reader cases call the upgrade or the reader directly under their own LogCapture. The two nameOf
// overloads let one comparison serve athletes with a list of names and athletes with a single
// name.
std::string nameOf(const splittakerdata031& r) {
    return r.athletes.at(0).names.at(0);
}
template <class A>
std::string nameOf(const A& a) {
    // The test is made at compile time for the given athlete type, so the branch naming a missing
    // field is discarded instead of failing to compile. at(0) throws on an empty list of names.
    if constexpr (requires { a.names; })
        return a.names.at(0);
    else
        return a.name;
}

TEST_F(AnalysisUpgradeTest, EveryOlderLayoutIsTriedInTurnAndRewrittenAsTheCurrentOne) {
    // std::apply unpacks the tuple and the comma fold runs the inner lambda once per older layout,
    // from left to right. A failing ASSERT_EQ returns from that inner lambda alone, so the
    // remaining layouts are still tried.
    std::apply(
        [&](const auto&, const auto&... layout) {  // the first is the current layout
            (
                [&] {
                    using Old = typename std::decay_t<decltype(layout)>::type;
                    const std::string label = layout.label;
                    SCOPED_TRACE("version " + label);
                    const Old old = full<Old>();
                    const splittakerdata031 r = upgraded(old);

                    // For "0.28" this gives three lines, the attempts at 0.30, 0.29 and 0.28. From
                    // 0.11 down it also holds the error lines of the failed attempts at 0.12 and
                    // below.
                    std::vector<std::string> expected = chainLines(label);
                    // The nine lines run from "1 0" to "1 8". expectLines compares by position, so
                    // they have to be appended between the successful attempt and the write line.
                    if (label == "0.12")  // the conversion's own progress lines: marks, pair
                        for (int pair = 0; pair < 9; ++pair) expected.push_back("1 " + std::to_string(pair));
                    expected.push_back("I am wriwriting in " + url());
                    expectLines(lines_, expected);

                    ASSERT_EQ(r.athletes.size(), 1u);
                    EXPECT_EQ(nameOf(r), nameOf(old.athletes[0]));
                    // The saved date is the clock at the time of the upgrade, so it can only be
                    // checked as a range: before_ and after_ are read just around the call, in
                    // seconds since 2001 like the field.
                    EXPECT_GE(r.info.lastSavedDate, before_);
                    EXPECT_LE(r.info.lastSavedDate, after_);
                    EXPECT_EQ(r.info.place, old.info.place);
                    EXPECT_EQ(r.info.date, old.info.date);
                    // The layout's type decides here, not its label, so a layout added to the
                    // tuple picks the right branch by itself. Without a kayak-cross block of its
                    // own it must get the empty one, with rollaftergate 3.
                    if constexpr (!requires { old.crossracedata; }) {
                        EXPECT_TRUE(sameRecord(r.crossracedata, emptyCrossdata030()));
                        EXPECT_EQ(r.crossracedata.crossinfo.rollaftergate, 3);
                    }
                    // Layouts without a title take the session's name for it. The same layouts
                    // bring nothing for the other fields checked here, which come out empty or
                    // zero.
                    if constexpr (!requires { old.info.title; }) {
                        EXPECT_EQ(r.info.title, old.info.session);
                        EXPECT_TRUE(r.athletes[0].microsplits.empty());
                        EXPECT_TRUE(r.athletes[0].strokes.empty());
                        EXPECT_EQ(r.athletes[0].giveups, 0);
                        EXPECT_TRUE(r.info.officialresultsAnalysis.empty());
                        EXPECT_EQ(r.info.siwicode, "");
                        EXPECT_TRUE(r.info.resultsCSVdata.empty());
                    }
                }(),
                ...);
        },
        allLayouts);
}

TEST_F(AnalysisUpgradeTest, ACurrentFileTakesThe030PathAndChangesOnlyItsLastSavedDate) {
    splittakerdata031 current = full<splittakerdata031>();
    // 6 differs from the 3 given to layouts without the block, so a conversion that filled in the
    // default would show.
    current.crossracedata.crossinfo.rollaftergate = 6;
    current.info.lastSavedDate = 100;
    const splittakerdata031 r = upgraded(current);
    expectLines(lines_, {"Trying version 0.30", "I am wriwriting in " + url()});
    EXPECT_GE(r.info.lastSavedDate, before_);
    // Taking the new date into the expected record leaves the saved date out of the comparison,
    // while a difference elsewhere still fails.
    splittakerdata031 expected = current;
    expected.info.lastSavedDate = r.info.lastSavedDate;
    EXPECT_TRUE(sameRecord(r, expected));
}

TEST_F(AnalysisUpgradeTest, AFileWithoutAthletesKeepsItsSessionAndGetsNoRuns) {
    auto v027 = full<splittakerdata027>();
    v027.athletes.clear();
    const auto r027 = upgraded(v027);
    // Four attempts, 0.30 to 0.27, and the write line make 5.
    EXPECT_EQ(lines_.size(), chainLines("0.27").size() + 1);
    EXPECT_TRUE(r027.athletes.empty());
    EXPECT_EQ(r027.info.title, v027.info.title);
    EXPECT_EQ(r027.crossracedata.crossinfo.rollaftergate, 3);

    auto v02 = full<splittakerdataOLD>();
    v02.athletes.clear();
    v02.info.totalsplits = 0;  // no run needs a video name
    const auto r02 = upgraded(v02);
    EXPECT_TRUE(r02.athletes.empty());
    // With no run to take times from, the perfect run is 0.
    EXPECT_EQ(r02.info.perfectRun, 0);
    EXPECT_EQ(r02.info.totalsplits, 0);
}

struct GiveUpCase {
    const char* name;
    const char* content;  // nullptr: no file
};

TEST_F(AnalysisUpgradeTest, AFileNoLayoutDecodesIsLeftUntouched) {
    for (const GiveUpCase c :
         {GiveUpCase{"not JSON", "{\"info\": [1, 2"}, GiveUpCase{"JSON of no layout", "{\"info\":{}}"},
          GiveUpCase{"empty", ""}, GiveUpCase{"missing", nullptr}}) {
        SCOPED_TRACE(c.name);
        const fs::path path = file(std::string("broken ") + c.name + ".gkx");
        // The "empty" case points to an empty text, which is not null, so it writes a file of zero
        // bytes. nullptr alone skips the write.
        if (c.content) writeFile(path, c.content);
        LogCapture log;
        upgradeAnalysisFile(path);

        // chainLines returns at its label before adding that version's error lines, so the failure
        // of the last attempt is appended by hand. 23 attempts, 6 earlier error lines and 3
        // closing lines make 32.
        std::vector<std::string> expected = chainLines("0.2");
        expected.push_back("<value>");
        expected.push_back("I have no more options, sorry");
        expected.push_back("I could not do " + fileUrlText(path));
        expectLines(log.lines(), expected);
        if (c.content) {
            EXPECT_EQ(readFile(path), c.content);
        } else {
            EXPECT_FALSE(fs::exists(path));
            EXPECT_EQ(log.lines().back().find("I could not do file:///"), 0u);
            // Third from the end is the error of the last attempt, index 29 of 32 lines.
            // expectLines would accept a DecodeError there too; with no file it has to be a
            // FileError.
            EXPECT_EQ(log.lines()[log.lines().size() - 3].rfind("FileError(", 0), 0u);  // the read error
        }
    }
}

TEST_F(AnalysisUpgradeTest, TheWriteBackReplacesTheFileWholeNeverWritingIntoIt) {
    const fs::path path = file("splits_K1M_H1.gkx");
    const std::string oldBytes = encoded(full<splittakerdata012>());
    writeFile(path, oldBytes);
    // A second name for the old content: writing into the file would change it too; replacing
    // the file by a rename leaves it as it was.
    const fs::path link = file("old content");
    // The link has to be made before the upgrade, while the path still leads to the old content.
    fs::create_hard_link(path, link);

    LogCapture log;
    upgradeAnalysisFile(path);
    EXPECT_EQ(readFile(link), oldBytes);
    EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(path)));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir())) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"old content", "splits_K1M_H1.gkx"}));  // no temporary left
}

TEST_F(AnalysisUpgradeTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    // A name at the length limit decodes and reads fine, but leaves no room for the name of the
    // temporary file the write needs, so the write fails whoever runs the test.
    const std::string longName = std::string(251, 'x') + ".gkx";
    // 251 + 4 = 255 bytes, the usual limit for a single file name.
    const fs::path path = file(longName);
    const std::string oldBytes = encoded(full<splittakerdata025>());
    writeFile(path, oldBytes);
    ASSERT_EQ(readFile(path), oldBytes);

    LogCapture log;
    const auto upgraded = upgradeAnalysisFile(path);
    const auto lines = log.lines();
    // Six attempts, 0.30 to 0.25, and five lines about the write make 11. The size is asserted
    // because the checks below index up to at + 4 = 10.
    ASSERT_EQ(lines.size(), chainLines("0.25").size() + 5);
    const std::size_t at = chainLines("0.25").size();
    EXPECT_EQ(lines[at], "I am wriwriting in " + fileUrlText(path));
    EXPECT_EQ(lines[at + 1], "Failed to create file");
    EXPECT_EQ(lines[at + 2], "The file: " + fileUrlText(path));
    EXPECT_EQ(lines[at + 3], path.string() + ": File name too long");
    // rfind from position 0 tests for a prefix, which leaves the rest of the message open.
    EXPECT_EQ(
        lines[at + 4].rfind("Could not update " + fileUrlText(path) + " in place (File name too long)", 0),
        0u);
    EXPECT_EQ(readFile(path), oldBytes);
    // The converted record is not lost with the write.
    ASSERT_TRUE(upgraded);
    // The result tests true although the write failed. A caller has to look at notRewritten to
    // learn that the disk still holds the old layout.
    EXPECT_EQ(upgraded->notRewritten, "File name too long");
    EXPECT_EQ(upgraded->record.info.place, full<splittakerdata025>().info.place);
}

TEST_F(AnalysisUpgradeTest, TheReaderProtocolUpgradesOnlyWhatItCannotDecode) {
    // Current: decoded as it is, nothing printed, nothing written.
    splittakerdata031 current = full<splittakerdata031>();
    const fs::path currentPath = file("current.gkx");
    writeFile(currentPath, encoded(current));
    {
        LogCapture log;
        auto r = readAnalysisFile(currentPath);
        ASSERT_TRUE(r);
        EXPECT_TRUE(sameRecord(*r, current));
        EXPECT_TRUE(log.lines().empty());
    }
    // A reader that keeps an older layout reads that layout without an upgrade.
    {
        const fs::path path = file("downloaded.gkx");
        writeFile(path, encoded(full<splittakerdata029>()));
        LogCapture log;
        EXPECT_TRUE(readAnalysisFileAs<splittakerdata029>(path));
        EXPECT_TRUE(log.lines().empty());
    }
    // Old: the first error, "Updating...", the chain, then the upgraded record.
    {
        const fs::path path = file("old run.gkx");
        writeFile(path, encoded(full<splittakerdataOLD>()));
        LogCapture log;
        auto r = readAnalysisFile(path);
        ASSERT_TRUE(r) << r.error().message;
        const auto lines = log.lines();
        // Guards the indexes 0 to 2. The first line is the error of the plain decode, whose
        // wording is left open.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_FALSE(lines[0].empty());
        EXPECT_EQ(lines[1], "Updating... " + fileUrlText(path));
        EXPECT_EQ(lines[2], "Trying version 0.30");
        EXPECT_EQ(lines.back(), "I am wriwriting in " + fileUrlText(path));
        EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(path)));
    }
    // Unreadable: both attempts fail; the caller gets the second error, the file stays.
    {
        const fs::path path = file("broken.gkx");
        // This is well-formed JSON with a list at the top, so decoding fails on the shape, not on
        // the syntax.
        writeFile(path, "[]");
        LogCapture log;
        // Here the caller hands over bytes it has already read, while the cases above let the
        // reader open the path itself.
        auto r = readAnalysisFileAs<splittakerdata031>(path, analysis_detail::readBytes(path));
        ASSERT_FALSE(r);
        EXPECT_FALSE(r.error().message.empty());
        EXPECT_EQ(readFile(path), "[]");
    }
}

}  // namespace
}  // namespace gt::test
