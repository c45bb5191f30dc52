// Counts read from an analysis file are checked when it is decoded: a count no writer writes
// refuses the file, naming the member, whatever layout the file claims, and the file is left
// as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/analysis/analysis.h"
#include "hostile_counts.h"
#include "log_capture.h"
#include "records/analysis/older_layouts_fixture.h"
#include "temp_dir.h"

namespace {

class FileCountsTest : public gt::test::TempDirTest {};

TEST_F(FileCountsTest, CurrentFilesWithCountsNoWriterWritesAreRefusedNamingTheMember) {
    for (const auto& c : gt::test::hostileCounts()) {
        SCOPED_TRACE(c.label);
        const std::string bytes = gt::test::hostileCountFile(c);
        const auto decoded = gt::decodeDocument<gt::splittakerdata031>(bytes);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().path, c.member);

        gt::test::writeFile(file("s.gkx"), bytes);
        const auto read = gt::readAnalysisFile(file("s.gkx"));
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(c.member + ": "), std::string::npos) << read.error().message;
        EXPECT_EQ(gt::test::readFile(file("s.gkx")), bytes);  // no layout took it, nothing written
    }
    // The same file with counts a writer writes reads.
    EXPECT_TRUE(gt::decodeDocument<gt::splittakerdata031>(gt::test::hostileCountFile({"valid", {}, ""})));
}

TEST_F(FileCountsTest, OlderLayoutsCheckTheirSectionCountToo) {
    struct Case {
        std::int64_t totalsplits;
        bool reads;
    };
    for (const Case c :
         {Case{300000000, false}, Case{-1, false}, Case{11, false}, Case{0, true}, Case{10, true}}) {
        SCOPED_TRACE(c.totalsplits);
        auto old = gt::test::full<gt::splittakerdataOLD>();
        old.info.totalsplits = c.totalsplits;
        old.athletes.clear();
        const auto decoded = gt::decodeDocument<gt::splittakerdataOLD>(gt::test::encoded(old));
        EXPECT_EQ(bool(decoded), c.reads);
        if (!c.reads) {
            EXPECT_EQ(decoded.error().path, "info.totalsplits");
        }
    }
}

// An older layout's file claiming 300000000 sections is refused with that count, not with the
// member the current layout missed in it, and the console shows the refusal alone: no
// "Updating..." and no "Trying version ..." for a file that is not converted.
template <class Layout>
void expectOlderCountRefused(const std::filesystem::path& path, const char* layout) {
    SCOPED_TRACE(layout);
    auto old = gt::test::full<Layout>();
    old.info.totalsplits = 300000000;
    const std::string bytes = gt::test::encoded(old);
    gt::test::writeFile(path, bytes);
    gt::test::LogCapture log;
    const auto read = gt::readAnalysisFile(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "info.totalsplits: 300000000 is outside 0 to 10");
    for (const std::string& line : log.lines()) {
        EXPECT_FALSE(line.starts_with("Trying version")) << line;
        EXPECT_FALSE(line.starts_with("Updating...")) << line;
    }
    EXPECT_TRUE(log.contains("info.totalsplits: 300000000 is outside 0 to 10"));
    EXPECT_EQ(gt::test::readFile(path), bytes);
}

TEST_F(FileCountsTest, AnOlderFileWithACountNoWriterWritesIsRefusedWithTheCountAndNoProgress) {
    expectOlderCountRefused<gt::splittakerdata030>(file("old.gkx"), "0.30");
    expectOlderCountRefused<gt::splittakerdata014>(file("old.gkx"), "0.14");
    expectOlderCountRefused<gt::splittakerdata05>(file("old.gkx"), "0.5");
    expectOlderCountRefused<gt::splittakerdataOLD>(file("old.gkx"), "0.2");
}

// A file refused before it is read (larger than any analysis file) has no layout to try: its
// refusal is printed, no progress.
TEST_F(FileCountsTest, AFileRefusedUnreadPrintsItsRefusalAndNoProgress) {
    gt::test::writeFile(file("huge.gkx"), "");
    std::filesystem::resize_file(file("huge.gkx"), (std::uintmax_t{1} << 30) + 1);
    gt::test::LogCapture log;
    const auto read = gt::readAnalysisFile(file("huge.gkx"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "huge.gkx is too large to be an analysis file (1024 MB)");
    EXPECT_EQ(log.lines(), std::vector<std::string>{read.error().message});
}

}  // namespace
