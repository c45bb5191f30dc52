// Counts read from an analysis file are checked when it is decoded: a count no writer writes
// refuses the file, naming the member, whatever layout the file claims, and the file is left
// as it was.
#include <gtest/gtest.h>

#include "formats/analysis/analysis.h"
#include "hostile_counts.h"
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

}  // namespace
