// Every reader of files that come from outside refuses a file larger than its kind before it
// reads a byte: a sparse file just over each limit (no disk space, no memory) is refused with
// "<file> is too large to be a <kind> file (N MB)" through the reader's own entry point.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "reader_cases.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

void makeSparse(const fs::path& file, std::uint64_t bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes)), 0);
    ::close(fd);
}

class OutsideFileSizes : public gt::test::TempDirTest {};

TEST_F(OutsideFileSizes, EachReaderRefusesAFileJustOverItsLimitUnread) {
    for (const auto& c : gt::test::outsideFileReaders()) {
        SCOPED_TRACE(c.label);
        const fs::path file = dir() / c.name;
        makeSparse(file, c.kind.maxBytes + 1);
        const std::string error = c.read(file);
        EXPECT_NE(error.find(gt::tooLargeText(file, c.kind, c.kind.maxBytes + 1)), std::string::npos)
            << error;
        EXPECT_NE(error.find(" is too large to be a"), std::string::npos) << error;
        fs::remove(file);
    }
}

}  // namespace
