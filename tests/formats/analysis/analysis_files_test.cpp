// Reading many analysis files: results in list order on the caller's thread, each file's console
// lines as one block, memory admitted by bytes in flight whatever the number of workers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <thread>

#include "formats/analysis/analysis_files.h"
#include "formats/rewrite_in_place.h"
#include "formats/sessions/sessions.h"
#include "log_capture.h"
#include "records/analysis/older_layouts_fixture.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

class ReadAnalysisFilesTest : public TempDirTest {
protected:
    // Files of the given sizes (their bytes do not matter to a reader the test puts in).
    std::vector<fs::path> filesOfSizes(const std::vector<std::size_t>& sizes) {
        std::vector<fs::path> files;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            files.push_back(dir() / ("f" + std::to_string(100 + i) + ".gkx"));
            writeFile(files.back(), std::string(sizes[i], ' '));
        }
        return files;
    }
};

TEST_F(ReadAnalysisFilesTest, ResultsComeInListOrderOnTheCallersThreadWithEachFilesLinesTogether) {
    const auto files = filesOfSizes(std::vector<std::size_t>(12, 10));
    ReadAnalysisFilesOptions options;
    options.workers = 6;
    options.read = [&](const fs::path& f,
                       UpgradeNote& note) -> Expected<splittakerdata031, AnalysisReadError> {
        // The reader is given the list's own path, which tells it the file's place in the list.
        EXPECT_TRUE(&f >= files.data() && &f < files.data() + files.size());
        const std::string name = f.filename().string();
        log("begin " + name);
        // Later files finish first.
        std::this_thread::sleep_for(std::chrono::milliseconds(
            2 * static_cast<int>(files.end() - std::find(files.begin(), files.end(), f))));
        log("end " + name);
        note.upgraded = name == "f103.gkx";
        if (name == "f105.gkx") return Unexpected(AnalysisReadError{"broken"});
        splittakerdata031 r = full<splittakerdata031>();
        r.info.place = name;
        return r;
    };
    LogCapture console;
    std::vector<std::string> expected;
    std::size_t next = 0;
    const auto caller = std::this_thread::get_id();
    readAnalysisFiles(files, options, [&](AnalysisFileResult& r) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(r.index, next++);
        EXPECT_EQ(*r.file, files[r.index]);
        const std::string name = r.file->filename().string();
        EXPECT_EQ(r.note.upgraded, name == "f103.gkx");
        if (name == "f105.gkx") {
            ASSERT_FALSE(r.record);
            EXPECT_EQ(r.record.error().message, "broken");
        } else {
            ASSERT_TRUE(r.record);
            EXPECT_EQ(r.record->info.place, name);
        }
        log("handed " + name);
        expected.insert(expected.end(), {"begin " + name, "end " + name, "handed " + name});
    });
    EXPECT_EQ(next, files.size());
    EXPECT_EQ(console.lines(), expected);
}

TEST_F(ReadAnalysisFilesTest, BytesInFlightNeverExceedTheBudgetWhateverTheWorkers) {
    // Sizes in bytes against a budget of 100: the 150 ones are read alone. The list is longer
    // than one batch of the sizes looked up while the first files are read.
    const std::vector<std::size_t> sizes{30, 60, 20, 150, 40, 40, 40,  10, 90, 5,   5, 5,  5,
                                         99, 1,  50, 50,  70, 30, 150, 20, 80, 100, 3, 60, 40};
    const auto files = filesOfSizes(sizes);
    for (const std::size_t workers : {4u, 16u}) {
        SCOPED_TRACE(workers);
        std::mutex m;
        std::size_t inFlight = 0, most = 0, concurrentReads = 0, mostReads = 0;
        bool bigAlone = true;
        ReadAnalysisFilesOptions options;
        options.workers = workers;
        options.bytesInFlight = 100;
        options.read = [&](const fs::path& f,
                           UpgradeNote&) -> Expected<splittakerdata031, AnalysisReadError> {
            const std::size_t size = fs::file_size(f);
            {
                std::lock_guard lock(m);
                inFlight += size;
                most = std::max(most, inFlight);
                mostReads = std::max(mostReads, ++concurrentReads);
                if (size > 100 && inFlight != size) bigAlone = false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            std::lock_guard lock(m);
            --concurrentReads;
            return full<splittakerdata031>();
        };
        std::size_t handed = 0;
        readAnalysisFiles(files, options, [&](AnalysisFileResult& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a result waiting counts too
            std::lock_guard lock(m);
            inFlight -= sizes[r.index];
            ++handed;
        });
        EXPECT_EQ(handed, files.size());
        EXPECT_LE(most, 150u);
        EXPECT_TRUE(bigAlone);
        EXPECT_GE(mostReads, 2u);  // small files do go together
        EXPECT_LE(mostReads, workers);
    }
}

// Without a worker count the workers are the cores the process may run on (a program started
// with taskset gets no more readers than its cores), not every core of the machine.
TEST_F(ReadAnalysisFilesTest, WithoutAWorkerCountNoMoreFilesAreReadAtOnceThanTheUsableCores) {
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two);
    if (CPU_COUNT(&two) < 2 || std::thread::hardware_concurrency() <= 2)
        GTEST_SKIP() << "needs more than two cores";
    ASSERT_EQ(::sched_setaffinity(0, sizeof two, &two), 0);  // the workers inherit it

    const auto files = filesOfSizes(std::vector<std::size_t>(12, 10));
    std::mutex m;
    std::size_t concurrentReads = 0, mostReads = 0;
    ReadAnalysisFilesOptions options;
    options.read = [&](const fs::path&, UpgradeNote&) -> Expected<splittakerdata031, AnalysisReadError> {
        {
            std::lock_guard lock(m);
            mostReads = std::max(mostReads, ++concurrentReads);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::lock_guard lock(m);
        --concurrentReads;
        return full<splittakerdata031>();
    };
    std::size_t handed = 0;
    readAnalysisFiles(files, options, [&](AnalysisFileResult&) { ++handed; });
    ::sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(handed, files.size());
    EXPECT_LE(mostReads, 2u);
}

TEST_F(ReadAnalysisFilesTest, OversizedFilesAndFailingReadersAreErrorsNotTheEnd) {
    const fs::path huge = dir() / "huge.gkx";
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{100} << 30), 0);  // sparse: 100 GB that take no disk
    ::close(fd);
    writeFile(dir() / "ok.gkx", encoded(full<splittakerdata031>()));
    std::vector<std::string> messages;
    readAnalysisFiles({huge, dir() / "ok.gkx"}, {}, [&](AnalysisFileResult& r) {
        messages.push_back(r.record ? "ok" : r.record.error().message);
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "huge.gkx is too large to be an analysis file (102400 MB)");
    EXPECT_EQ(messages[1], "ok");

    ReadAnalysisFilesOptions options;
    options.read = [](const fs::path&, UpgradeNote&) -> Expected<splittakerdata031, AnalysisReadError> {
        throw std::bad_alloc();
    };
    messages.clear();
    readAnalysisFiles({huge}, options,
                      [&](AnalysisFileResult& r) { messages.push_back(r.record.error().message); });
    EXPECT_EQ(messages, std::vector<std::string>{"not enough memory to decode it"});

    // The session import says why it skips it.
    LogCapture log;
    const SessionImport index = importSessions(dir());
    EXPECT_EQ(index.rows.size(), 1u);
    EXPECT_EQ(index.skipped, 1u);
    EXPECT_TRUE(log.contains("Skipping " + fileUrlText(huge)));
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("huge.gkx is too large to be an analysis file") != std::string::npos;
    }));
}

TEST_F(ReadAnalysisFilesTest, AStopRequestEndsTheHandingOver) {
    const auto files = filesOfSizes(std::vector<std::size_t>(20, 1));
    std::atomic<int> reads{0};
    ReadAnalysisFilesOptions options;
    options.workers = 2;
    options.bytesInFlight = 2;
    options.read = [&](const fs::path&, UpgradeNote&) -> Expected<splittakerdata031, AnalysisReadError> {
        ++reads;
        return full<splittakerdata031>();
    };
    int handed = 0;
    options.stopRequested = [&] { return handed == 3; };
    readAnalysisFiles(files, options, [&](AnalysisFileResult&) { ++handed; });
    EXPECT_EQ(handed, 3);
    EXPECT_LE(reads.load(), 6);  // no more than the budget ahead of the last hand-over
}

}  // namespace
}  // namespace gt::test
