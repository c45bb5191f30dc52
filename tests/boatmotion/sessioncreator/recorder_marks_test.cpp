// A twenty-minute recording with the recorder's marks turned into a session as a coach does it
// (Auto detect, or marks placed by hand, then Convert), the session read back from its file:
// every stroke stands for its stretch, the first after a mark included.
#include "../four_segment_recording.h"
#include "creator_screen_fixture.h"

namespace {

using namespace gt;
using namespace gt::test;
namespace fs = std::filesystem;

class CreatorRecorderMarks : public CreatorScreen {
protected:
    void SetUp() override {
        CreatorScreen::SetUp();
        folder = dir() / "Downloads" / "day";  // under Downloads the session is written at once
        write(folder / "long.gkb", recording.recording);
        ASSERT_TRUE(load(folder / "long.gkb"));
        ASSERT_TRUE(vc->bmdata);
    }
    smartAlldata_v4 convertAndRead() {
        QTest::mouseClick(vc->convertB, Qt::LeftButton);
        auto s = decodeDocument<smartAlldata_v4>(readFile(folder / "long.bms"));
        EXPECT_TRUE(s);
        return s ? *s : smartAlldata_v4{};
    }

    FourSegmentRecording recording = fourSegmentRecording();
    fs::path folder;
};

TEST_F(CreatorRecorderMarks, AutoDetectedIntervalsHaveNoStrokeSpanningAMark) {
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_GE(vc->segments.size(), 2u);
    const smartAlldata_v4 session = convertAndRead();
    ASSERT_GT(session.strokesData.size(), 1000u);
    EXPECT_EQ(offStrokes(session), std::vector<std::string>{});
}

TEST_F(CreatorRecorderMarks, HandMarkedSegmentsStartWithoutARateNearZero) {
    for (double t : FourSegmentRecording::handMarks()) addMarkAt(t - FourSegmentRecording::start);
    ASSERT_EQ(vc->segments.size(), 5u);
    const smartAlldata_v4 session = convertAndRead();
    EXPECT_EQ(offStrokes(session), std::vector<std::string>{});
    const std::vector<double> means = segmentMeanRates(session);
    ASSERT_EQ(means.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(means[k], FourSegmentRecording::rates[k], 0.01) << k;
}

}  // namespace
