/*
 * Writes recordings of several stored layouts into a temporary directory, reads them back through
 * the plain, dated and asynchronous readers, and checks both the returned samples and the file
 * left on disk. The builders at the top encode records, so a test decides which layout the reader
 * meets. Time base is the thing to keep straight: plain reading gives sample timestamps with
 * secondsFrom1970To2001 added, dated reading gives them without it. The asynchronous test needs a
 * live QCoreApplication.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

#include "kit/boatmotion/recording_reader.h"
#include "log_capture.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace {

using gt::test::readFile;
using gt::test::writeFile;

const gt::accelerationCodable kAcc{0.5, -0.25, 1};
const gt::rotationrateCodable kRot{0.1, 0.2, 0.3};
const gt::attitudeCodable kAtt{0.01, -0.02, 1.5};
const gt::gravityCodable kGrav{0, 0.1, -0.99};
// The first number is the latitude and the eighth the fix's own timestamp, 10.5 here, which
// differs from the date 10 of the sample that carries it.
const gt::locationCodable kFix{50.0875, 14.4213, 190, 5, 8, 3.5, 90, 10.5};

template <class T>
std::string doc(const T& record) {
    return *gt::encodeDocument(record);
}

std::string withFixesDocument() {
    return doc(gt::bmdata{
        {736250400},
        {{10, kAcc, kRot, kAtt, kGrav, kFix}, {10.01, kAcc, kRot, kAtt, kGrav, {1, 2, 3, 4, 5, 6, 7, 8}}},
        {},
        {{11, 150}}});
}

// Two time bases meet in this layout: the boat samples are stamped with the 1970 offset added,
// while the gps and heart entries hold plain 100 and 100.25.
gt::bmrawdata_v5 currentRecording() {
    gt::bmrawdata_v5 r{};
    r.info = {736250400, "Tacen", "Training", "Unknown"};
    r.athleteinfo = {"Ana", "Slalom", 1, 1, 61, 2, 0.7, 0.5, 0.3};
    r.boatmotion = {{gt::secondsFrom1970To2001 + 100, kAcc, kRot, kAtt, kGrav},
                    {gt::secondsFrom1970To2001 + 100.5, kAcc, kRot, kAtt, kGrav}};
    r.gps = {{100, 3, 46.1, 14.5}};
    r.heart = {{100.25, 144}};
    return r;
}

class RecordingReaderTest : public gt::test::TempDirTest {};

TEST_F(RecordingReaderTest, ARecordingWithFixesIsReadWithoutTouchingItsBytes) {
    const auto path = file("fixes.gkb");
    const std::string content = withFixesDocument();
    writeFile(path, content);

    const auto read = gt::boatmotion::readRecording(path);
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_EQ(read->recording.boatmotion.size(), 2u);
    EXPECT_DOUBLE_EQ(read->recording.boatmotion[0].timestamp, gt::secondsFrom1970To2001 + 10);
    EXPECT_FALSE(read->note.upgraded);
    EXPECT_EQ(readFile(path), content);

    const auto dated = gt::boatmotion::readDatedRecording(path);
    ASSERT_TRUE(dated) << dated.error().message;
    EXPECT_EQ(dated->layout, gt::boatmotion::DatedRecording::Layout::withFixes);
    ASSERT_EQ(dated->boatmotion.size(), 2u);
    ASSERT_EQ(dated->locations.size(), 2u);
    // Exact comparison holds only if the date is passed through untouched: adding and then
    // subtracting an offset near 1e9 would round 10.01 at about the seventh decimal.
    EXPECT_EQ(dated->boatmotion[1].date, 10.01);
    EXPECT_EQ(dated->locations[0].latitude, 50.0875);
    EXPECT_EQ(dated->locations[1].timestamp, 8);
    EXPECT_TRUE(dated->gps.empty());
    // The document does hold one {11, 150} entry, yet for this layout the dated form reports
    // neither gps nor heart.
    EXPECT_TRUE(dated->heart.empty());
    EXPECT_EQ(readFile(path), content);
}

TEST_F(RecordingReaderTest, DatedReadingTakesLayoutFourThenTheCurrentLayoutAsDates) {
    const auto v4path = file("v4.gkb");
    writeFile(v4path, doc(gt::bmrawdata_v4{{736250400, "Tacen", "Ana", "Race", 61, 2.1, 0.72, 0.45, 0.35},
                                           {{5, kAcc, kRot, kAtt, kGrav}},
                                           {},
                                           {{5, 4, 46, 14}},
                                           {{5, 150}}}));
    const auto v4 = gt::boatmotion::readDatedRecording(v4path);
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->layout, gt::boatmotion::DatedRecording::Layout::version4);
    EXPECT_EQ(v4->boatmotion.at(0).date, 5);
    EXPECT_EQ(v4->gps.size(), 1u);
    EXPECT_EQ(v4->heart.size(), 1u);

    const auto v5path = file("v5.gkb");
    writeFile(v5path, doc(currentRecording()));
    const auto v5 = gt::boatmotion::readDatedRecording(v5path);
    ASSERT_TRUE(v5);
    EXPECT_EQ(v5->layout, gt::boatmotion::DatedRecording::Layout::current);
    ASSERT_EQ(v5->boatmotion.size(), 2u);
    EXPECT_DOUBLE_EQ(v5->boatmotion[0].date, 100);
    EXPECT_DOUBLE_EQ(v5->boatmotion[1].date, 100.5);
    EXPECT_EQ(v5->gps.size(), 1u);
    EXPECT_EQ(v5->heart.at(0).hr, 144);
}

TEST_F(RecordingReaderTest, ALayoutOneFileWithoutFixesIsUpgradedOnDisk) {
    const auto path = file("old.gkb");
    writeFile(path, doc(gt::bmrawdata{{736250400}, {{0, kAcc, kRot, kAtt, kGrav}}, {}, {}}));
    const auto read = gt::boatmotion::readRecording(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->note.upgraded);
    EXPECT_FALSE(read->note.keptOlderLayout());
    // Reading is what rewrote the file: the bytes are loaded again and must now decode as the
    // current layout.
    EXPECT_TRUE(gt::decodeDocument<gt::bmrawdata_v5>(readFile(path)));
}

TEST_F(RecordingReaderTest, JunkAndMissingFilesGiveAReasonAndStayAsTheyWere) {
    const auto junk = file("junk.gkb");
    writeFile(junk, "{\"not\": \"a recording\"}");
    gt::test::LogCapture log;
    const auto read = gt::boatmotion::readRecording(junk);
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.error().message.empty());
    EXPECT_EQ(readFile(junk), "{\"not\": \"a recording\"}");
    EXPECT_FALSE(gt::boatmotion::readDatedRecording(junk));
    EXPECT_FALSE(gt::boatmotion::readRecording(file("missing.gkb")));
    EXPECT_FALSE(std::filesystem::exists(file("missing.gkb")));
}

TEST_F(RecordingReaderTest, TheAsyncFormHandsTheResultToTheContextsThread) {
    const auto path = file("v5.gkb");
    writeFile(path, doc(currentRecording()));
    QObject context;
    std::optional<std::size_t> samples;
    bool onMainThread = false;
    gt::boatmotion::readRecordingAsync(path, &context, [&](gt::boatmotion::RecordingReadResult r) {
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        // A failure is stored as 0 so that the wait below still ends and the count check reports
        // it, instead of running into the timeout.
        samples = r ? r->recording.boatmotion.size() : 0;
    });
    EXPECT_FALSE(samples);  // never applied inside the call
    // Waiting runs the event loop that delivers the callback. The callback writes to locals by
    // reference, so they have to outlive it; the assertion also guards the dereference of samples
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return samples.has_value(); }, gt::test::hangMs));
    EXPECT_EQ(*samples, 2u);
    EXPECT_TRUE(onMainThread);

    // Three states: empty until the callback runs, then true or false for the outcome, so a failed
    // read is told apart from no answer.
    std::optional<bool> datedOk;
    gt::boatmotion::readDatedRecordingAsync(
        file("missing.gkb"), &context, [&](gt::boatmotion::DatedRecordingResult r) { datedOk = bool(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return datedOk.has_value(); }, gt::test::hangMs));
    EXPECT_FALSE(*datedOk);
}

}  // namespace
