/*
 * Checks the rules behind the table's player without opening a window: which stored video a
 * section gets and where it starts, the cycle of playback rates, and the chronometer's texts with
 * the colours of their difference. The video tests look names up in a temporary folder, while
 * rates and readings are plain values passed in.
 */
#include <gtest/gtest.h>

#include "analyzer/sessions/session_open.h"
#include "kit/input/chronometer.h"
#include "support/temp_dir.h"
#include "video_tools/tableanalyzer/table_player_rules.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

class TablePlayerRules : public TempDirTest {
protected:
    analyzerdata runWith(const std::vector<std::string>& names) {
        analyzerdata run{};
        for (const std::string& n : names) run.videoname.push_back(analyzer::fileUrlIn(dir(), n));
        return run;
    }
    // Reduces the match to its file name, so expectations do not depend on the temporary folder.
    // An empty result stands for both a section without a video and a video whose file is not
    // there.
    QString found(const std::string& stored) {
        const auto v = sectionVideo(runWith({stored}), 1);
        return v && v->found ? QString::fromStdString(fs::path(v->found->toStdString()).filename().string())
                             : QString();
    }
};

TEST_F(TablePlayerRules, AStoredVideoIsFoundUnderTheListedExtensionsInOrder) {
    writeFile(file("a.mp4"), "x");
    writeFile(file("b.Mov"), "x");
    writeFile(file("c.MTS"), "x");
    // d exists in two spellings, which takes a file system that tells case apart; on one that does
    // not, the second write would replace the first.
    writeFile(file("d.MOV"), "x");
    writeFile(file("d.mov"), "x");
    writeFile(file("e.mpg"), "x");
    writeFile(file("e.MP4"), "x");
    EXPECT_EQ(found("a.MOV"), "a.mp4");  // after "mov" and "MP4"
    EXPECT_EQ(found("b.MOV"), "b.Mov");  // any case of a listed extension
    EXPECT_EQ(found("c.MOV"), "");       // MTS is not among them
    EXPECT_EQ(found("d.MOV"), "d.MOV");  // the stored name first
    // MP4 comes before mpg in the list, so it wins although e.mpg was written first.
    EXPECT_EQ(found("e.MOV"), "e.MP4");
    EXPECT_EQ(found("missing.MOV"), "");
    EXPECT_EQ(tablePlayerExtensions(), (std::vector<QString>{"mov", "MP4", "mp4", "MPG", "mpg"}));
}

TEST_F(TablePlayerRules, ASectionsVideoAndStartOrNone) {
    analyzerdata run = runWith({"s1.mov", "s2.mov"});
    // At 600 units a second the marks of section 1 are 1 s and 1.5 s, and the first of them is the
    // start. The empty second list leaves section 2 without marks.
    run.sectioninfo.cmtimes = {{CMTime{600, 600, CMTime::Valid, 0}, CMTime{900, 600, CMTime::Valid, 0}}, {}};
    const auto first = sectionVideo(run, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->stored.endsWith("s1.mov"));
    // No file was written here: the stored name is reported all the same, with nothing found.
    EXPECT_FALSE(first->found);
    ASSERT_TRUE(first->start);
    EXPECT_EQ(*first->start, (media::MediaTime{1, 1}));
    const auto second = sectionVideo(run, 2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->start);  // no mark: the video's start
    // Sections count from 1 and end with the stored videos, so with two videos both 3 and 0 give
    // nothing.
    EXPECT_FALSE(sectionVideo(run, 3));
    EXPECT_FALSE(sectionVideo(run, 0));
    EXPECT_FALSE(sectionVideo(runWith({}), 1));
}

TEST(TablePlayerSpeeds, FourPressesComeBackToTheNormalSpeed) {
    float rate = 1.0f;
    QStringList titles;
    for (int k = 0; k < 4; ++k) {
        // Each rate is fed back in, so the four titles follow from one another and not from a
        // counter.
        const auto next = nextTableRate(rate);
        ASSERT_TRUE(next);
        rate = next->rate;
        titles << next->title;
    }
    EXPECT_EQ(titles, (QStringList{"3/4", "1/2", "1/4", "1/1"}));
    EXPECT_EQ(rate, 1.0f);
    // A rate that is not one of the steps has no successor.
    EXPECT_FALSE(nextTableRate(0.6f));
}

TEST(TablePlayerChronometer, FieldsAndDifferenceColoursOfTwoRuns) {
    struct Case {
        double main, compared;
        QString mainText, comparedText, difference;
        QColor border, text;
    };
    // Main less compared: 3.004 - 2.5 = 0.504 shows as "+0.5". Equal runs read "+0.0" and take the
    // colours of a run that is behind.
    const std::vector<Case> cases = {
        {3.004, 2.5, "3.0", "2.5", "+0.5", QColor(255, 0, 0), QColor(255, 128, 0)},
        {2.5, 3.004, "2.5", "3.0", "-0.5", QColor(0, 0, 0), QColor(0, 255, 0)},
        {2.5, 2.5, "2.5", "2.5", "+0.0", QColor(255, 0, 0), QColor(255, 128, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference.toStdString());
        analyzer::Chronometer chrono;
        // start takes the position of each video at zero, and read takes absolute positions:
        // 13.004 against 10.0 reads as 3.004.
        chrono.start(10.0, 20.0);
        const auto r = chrono.read(10.0 + c.main, 20.0 + c.compared);
        ASSERT_TRUE(r.main && r.compared && r.difference);
        EXPECT_EQ(*r.main, c.mainText);
        EXPECT_EQ(*r.compared, c.comparedText);
        EXPECT_EQ(r.difference->text, c.difference);
        const DifferenceColours colours = differenceColours(r.difference->ahead);
        EXPECT_EQ(colours.border, c.border);
        EXPECT_EQ(colours.text, c.text);
    }
}

}  // namespace
}  // namespace gt::video_tools
