/*
 * Checks that log lines from several threads all arrive, that captures nest like a stack, and that
 * a per-thread buffer holds its own thread's lines back until they are handed on. A LogCapture
 * receives lines for as long as it is in scope, so scope order decides who sees what.
 */
#include "core/log.h"

#include <gtest/gtest.h>
#include <QString>
#include <thread>
#include <vector>

#include "log_capture.h"

namespace {

TEST(Log, CaptureSeesEveryLineFromEveryThread) {
    gt::test::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) gt::log("line");
        });
    // Joined before counting, so no line is still on its way: 4 threads x 100 lines, plus the one
    // below, make 401.
    for (auto& t : threads) t.join();
    gt::log(QStringLiteral("Trying version 0.30"));
    EXPECT_EQ(capture.lines().size(), 401u);
    EXPECT_TRUE(capture.contains("Trying version 0.30"));
}

TEST(Log, NestedCapturesRestoreTheOuterOne) {
    gt::test::LogCapture outer;
    {
        gt::test::LogCapture inner;
        gt::log("inner");
        EXPECT_TRUE(inner.contains("inner"));
    }
    gt::log("outer");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"outer"});
}

}  // namespace

namespace {

TEST(Log, AThreadBufferKeepsOnlyItsOwnThreadsLinesUntilTheyAreTaken) {
    gt::test::LogCapture capture;
    std::vector<std::string> kept;
    {
        gt::ThreadLogBuffer buffer;
        gt::log("mine 1");
        std::thread([] { gt::log("other thread"); }).join();
        gt::log(QStringLiteral("mine 2"));
        kept = buffer.take();
        // The first take emptied the buffer, so no line can be printed twice.
        EXPECT_TRUE(buffer.take().empty());
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"mine 1", "mine 2"}));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"other thread"});
    gt::logLines(kept);  // printed now, as one block
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"other thread", "mine 1", "mine 2"}));
}

}  // namespace
