// Readers open only regular files: a named pipe given to any of them (dropped, chosen in a
// panel, met in a folder scan) is refused at once with "not a file: <name>" instead of waiting
// forever for a writer. Each reader runs on a thread of its own with a deadline; a reader
// that waits is released by opening the pipe's other end, so a regression fails, never hangs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "analyzer/input/copy_name.h"
#include "analyzer/screen/hand_scene.h"
#include "core/regular_file.h"
#include "downloader/start_list_csv.h"
#include "platform/media/frame_reader.h"
#include "platform/media/media_asset.h"
#include "reader_cases.h"
#include "sessions/export_job.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Read = std::function<std::string(const fs::path&)>;

// The reader's answer for the pipe, or a failure when it is still waiting after the deadline.
std::string readWithDeadline(const fs::path& pipe, const Read& read) {
    auto answer = std::async(std::launch::async, [&] { return read(pipe); });
    if (answer.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return answer.get();
    ADD_FAILURE() << "the reader waits on the pipe";
    // The writer's end opens at once now that a reader waits, and closing it gives that
    // reader an end of file.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    return answer.get();
}

class SpecialFiles : public gt::test::TempDirTest {
protected:
    fs::path pipe(const std::string& name) {
        const fs::path p = dir() / name;
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0) << p;
        return p;
    }
};

TEST_F(SpecialFiles, EveryReaderRefusesANamedPipeAtOnce) {
    const auto q = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    std::vector<std::pair<std::string, std::pair<std::string, Read>>> readers;
    for (const auto& c : gt::test::outsideFileReaders()) readers.push_back({c.label, {c.name, c.read}});
    const std::pair<std::string, std::pair<std::string, Read>> more[] = {
        {"start list",
         {"list.csv",
          [](const fs::path& p) {
              return gt::readWholeFile(p, gt::downloader::startListFileKind).error().reason;
          }}},
        {"video",
         {"run.mp4", [q](const fs::path& p) { return gt::media::MediaAsset::open(q(p)).error().message(); }}},
        {"video frames",
         {"frames.mp4",
          [q](const fs::path& p) { return gt::media::FrameReader::open(q(p)).error().message(); }}},
        {"video copy",
         {"copied.mp4",
          [this, q](const fs::path& p) {
              return gt::analyzer::copyVideoFile(q(p), q(dir() / "copy.mp4"), false).error().toStdString();
          }}},
        {"session export copy",
         {"exported.mp4",
          [this](const fs::path& p) {
              gt::PlaceError error;
              EXPECT_FALSE(gt::placeCopy(p, dir() / "out.mp4", false, error));
              return error.reason;
          }}},
        {"hand model",
         {"hand.obj",
          [q](const fs::path& p) { return gt::analyzer::HandScene::load(q(p)).error().toStdString(); }}},
    };
    readers.insert(readers.end(), std::begin(more), std::end(more));
    for (const auto& [label, reader] : readers) {
        SCOPED_TRACE(label);
        const fs::path p = pipe(reader.first);
        const std::string error = readWithDeadline(p, reader.second);
        EXPECT_NE(error.find(gt::notAFileText(p)), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(dir() / "copy.mp4"));
        EXPECT_FALSE(fs::exists(dir() / "out.mp4"));
        fs::remove(p);
    }
}

// A regular file still reads, and whatever else is named is refused.
TEST_F(SpecialFiles, OnlyARegularFileOpens) {
    gt::test::writeFile(dir() / "plain.csv", "a;b;c\n");
    auto plain = gt::openRegularForReading(dir() / "plain.csv");
    ASSERT_TRUE(plain);
    char byte = 0;
    EXPECT_EQ(::read(*plain, &byte, 1), 1);  // a blocking descriptor that reads as usual
    EXPECT_EQ(::fcntl(*plain, F_GETFL) & O_NONBLOCK, 0);
    ::close(*plain);

    const fs::path p = pipe("fifo.csv");
    auto refused = gt::openRegularForReading(p);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().reason, "not a file: fifo.csv");
    EXPECT_EQ(gt::notARegularFile(dir()), "not a file: " + dir().filename().string());
    EXPECT_FALSE(gt::notARegularFile(dir() / "missing.csv"));  // the reader says "No such file"
    EXPECT_EQ(gt::readWholeFile("/dev/null").error().reason, "not a file: null");
}

// A regular file swapped for a pipe between the look and the open (another program renaming
// one over it) is caught by the check of what was opened: the open never waits, and nothing
// is read from the pipe.
TEST_F(SpecialFiles, APipeSwappedInAfterTheLookIsRefused) {
    const std::pair<std::string, Read> openers[] = {
        {"the open itself",
         [](const fs::path& p) {
             auto opened = gt::openRegularForReading(p);
             if (opened) ::close(*opened);
             return opened ? std::string("opened") : opened.error().reason;
         }},
        {"a whole-file reader",
         [](const fs::path& p) {
             auto read = gt::readWholeFile(p);
             return read ? std::string("read") : read.error().reason;
         }},
    };
    for (const auto& [label, open] : openers) {
        SCOPED_TRACE(label);
        const fs::path swapped = dir() / "swapped.csv";
        gt::test::writeFile(swapped, "a;b;c\n");
        int swaps = 0;
        gt::setBetweenLookAndOpenForTesting([&](const fs::path& file) {
            ++swaps;
            fs::remove(file);
            pipe(file.filename().string());
        });
        const std::string error = readWithDeadline(swapped, open);
        gt::setBetweenLookAndOpenForTesting({});
        EXPECT_EQ(swaps, 1) << "the swap happened between the look and the open";
        EXPECT_EQ(error, "not a file: swapped.csv");
        fs::remove(swapped);
    }
}

}  // namespace
