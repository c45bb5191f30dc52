// A coach's whole round on the session creator: an hour's recording in short, its intervals
// found, the session file written, the power meter merged and the recording cut to two marks.
#include <functional>

#include "boatmotion/sessioncreator/power_meter_merge.h"
#include "creator_screen_fixture.h"
#include "records/sensors/session_record_kinds.h"
#include "support/waits.h"

namespace {

using namespace gt;
using namespace gt::test;
namespace fs = std::filesystem;

class CreatorFlow : public CreatorScreen {
protected:
    void SetUp() override {
        CreatorScreen::SetUp();
        two = twoIntervals(5);
        trip = dir() / "Downloads" / "trip";
        write(trip / "a.gkb", two.recording);
        ASSERT_TRUE(dragAndDrop(vc->importDragIV, std::vector<fs::path>{trip}).taken);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vc->bmdata.has_value(); }, gt::test::hangMs));
        loaded = two.recording.boatmotion.front().timestamp;
    }
    smartAlldata_v4 readSession(const fs::path& p) {
        auto s = decodeDocument<smartAlldata_v4>(readFile(p));
        EXPECT_TRUE(s) << p;
        return s ? *s : smartAlldata_v4{};
    }
    static std::vector<std::int64_t> endSegments(const smartAlldata_v4& s) {
        std::vector<std::int64_t> ends;
        for (const auto& r : s.strokesData)
            if (sessionRecordKind(r) == SessionRecordKind::SegmentBoundary) ends.push_back(r.segment);
        return ends;
    }

    TwoIntervals two;
    fs::path trip;
    double loaded = 0;
};

TEST_F(CreatorFlow, DetectConvertCutAndConvertAgain) {
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_EQ(vc->segments.size(), 4u);
    EXPECT_EQ(vc->segments[0].timestamp, two.recording.boatmotion[two.firstStart].timestamp);
    EXPECT_EQ(vc->segments[3].title, "S 4");

    LogCapture log;
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    EXPECT_TRUE(dialogs->savePanels.empty());  // under Downloads: written at once
    EXPECT_TRUE(log.contains("Autosaved!"));
    EXPECT_TRUE(log.contains("Correction -5"));
    const smartAlldata_v4 first = readSession(trip / "a.bms");
    EXPECT_EQ(endSegments(first), (std::vector<std::int64_t>{1, 2, 3}));
    ASSERT_FALSE(first.heart.empty());
    EXPECT_DOUBLE_EQ(first.heart.front().date + secondsFrom1970To2001, loaded);
    EXPECT_EQ(vc->smbFileURL, trip / "a.bms");
    EXPECT_EQ(vc->sbmChartV->text(), "Session: a.bms");
    EXPECT_TRUE(gt::sameRecord(*vc->sbmdata, first));

    // Cut before the first mark, find the intervals again, convert: the heart samples stay on
    // the recording's clock, the plain name is taken so the second one is used.
    QTest::mouseClick(vc->deleteBeforeB, Qt::LeftButton);
    EXPECT_NE(vc->bmdata->boatmotion.front().timestamp, loaded);
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_EQ(vc->segments.size(), 4u);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    EXPECT_TRUE(log.contains("new file name for extra bms " + (trip / "a_redo_Converted.bms").string()));
    const smartAlldata_v4 redo = readSession(trip / "a_redo_Converted.bms");
    EXPECT_DOUBLE_EQ(redo.heart.front().date + secondsFrom1970To2001, loaded);
    EXPECT_EQ(endSegments(redo), (std::vector<std::int64_t>{1, 2, 3}));
    // Once more: the second name exists too, and the coach is asked before it is replaced.
    const std::string before = readFile(trip / "a_redo_Converted.bms");
    writeFile(trip / "a_redo_Converted.bms", "keep me");
    dialogs->answerAlert(1);  // "Cancel"
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message,
              "\"a_redo_Converted.bms\" already exists. Do you want to replace it?");
    EXPECT_EQ(readFile(trip / "a_redo_Converted.bms"), "keep me");
    EXPECT_FALSE(before.empty());
}

TEST_F(CreatorFlow, OutsideDownloadsThePanelAndAFailedWriteIsSaid) {
    const fs::path elsewhere = dir() / "water";
    write(elsewhere / "b.gkb", two.recording);
    ASSERT_TRUE(load(elsewhere / "b.gkb"));
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "If you want to have segments, mark at least two of them.");
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    dialogs->cancelSavePanel();
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory.toStdString(), elsewhere.string());
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "b.bms");
    EXPECT_TRUE(dialogs->savePanels[0].extensions.isEmpty());
    EXPECT_FALSE(fs::exists(elsewhere / "b.bms"));
    EXPECT_TRUE(vc->sbmdata);  // the session is kept for the report all the same
    // A place that cannot be written: said in an alert.
    dialogs->answerSavePanel(QString::fromStdString((elsewhere / "no such folder" / "b.bms").string()));
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Failed to create file");
    EXPECT_FALSE(dialogs->alerts[1].informativeText.isEmpty());
}

TEST_F(CreatorFlow, PowerMeterRowsLandOnTheNearestStrokesOnce) {
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    ASSERT_TRUE(vc->sbmdata);
    const smartAlldata_v4 converted = *vc->sbmdata;
    // A row a second from 11:00:00, the first on the recording's first sample.
    std::string csv = "Time,Speed,Power,Cadence,Heart rate\r\n";
    const int seconds = static_cast<int>(two.recording.boatmotion.back().timestamp - loaded);
    for (int i = 0; i <= seconds; ++i)
        csv += QString::asprintf("11:%02d:%02d,3.9,%d,80,%d.9\r\n", i / 60, i % 60, 100 + i, 70 + i % 50)
                   .toStdString();
    writeFile(trip / "pm.csv", csv);
    vc->reportToInclude[13].but->setChecked(false);
    vc->reportToInclude[13].but->setEnabled(false);

    dialogs->answerAlert(0);  // "Yes"
    ASSERT_TRUE(dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{trip / "pm.csv"}).taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Hello there!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Would you like to save the powermeter data into sbm file?");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_TRUE(vc->reportToInclude[13].but->isChecked());
    EXPECT_TRUE(vc->reportToInclude[13].but->isEnabled());

    // Every stroke got the power of the last row nearest to it, in the meter's own time.
    const double lo = converted.strokesData.front().timestamp, hi = converted.strokesData.back().timestamp;
    std::map<std::size_t, int> expected;
    std::size_t inRange = 0;
    for (int i = 0; i <= seconds; ++i) {
        const double t = loaded + i;
        if (t < lo || t > hi) continue;
        ++inRange;
        if (const auto j = boatmotion::nearestStrokeRecord(converted, t)) expected[*j] = 100 + i;
    }
    ASSERT_GT(expected.size(), 40u);
    for (const auto& [record, power] : expected) {
        const smartBMdata_v4& r = vc->sbmdata->strokesData[record];
        EXPECT_EQ(r.stroke.power, power) << record;
        // Inside the first interval, strokes come every 1.5 s: each takes a row of its own second.
        if (r.timestamp > loaded + 35 && r.timestamp < loaded + 85) {
            EXPECT_LE(std::abs(r.timestamp - (loaded + (power - 100))), 1.0) << record;
        }
    }
    EXPECT_EQ(vc->sbmdata->heart.size(), converted.heart.size() + inRange);
    EXPECT_EQ(vc->sbmdata->heart.back().hr, std::floor(vc->sbmdata->heart.back().hr));
    // Written beside the CSV, without a panel.
    EXPECT_TRUE(dialogs->savePanels.empty());
    EXPECT_TRUE(gt::sameRecord(readSession(trip / "pm.bms"), *vc->sbmdata));

    // The same file again: merged once, not twice or three times.
    dialogs->answerAlert(1);  // "No"
    LogCapture log;
    dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{trip / "pm.csv"});
    EXPECT_EQ(vc->sbmdata->heart.size(), converted.heart.size() + inRange);
    EXPECT_TRUE(log.contains("alertSecondButtonReturn"));
    EXPECT_TRUE(log.contains(std::to_string(inRange)));
}

TEST_F(CreatorFlow, TheEditedRecordingHoldsTheSpanAndEverythingElseWhole) {
    vc->setSliderValue(30);
    QTest::mouseClick(vc->addSegmentB, Qt::LeftButton);
    vc->setSliderValue(90);
    QTest::mouseClick(vc->addSegmentB, Qt::LeftButton);
    vc->setSliderValue(60);
    QTest::mouseClick(vc->addSegmentB, Qt::LeftButton);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);  // three marks: refused
    EXPECT_TRUE(dialogs->savePanels.empty());
    QTest::mouseClick(vc->segmentButton(1), Qt::LeftButton);
    key(Qt::Key_Delete);
    ASSERT_EQ(vc->segments.size(), 2u);

    dialogs->answerSavePanel(QString::fromStdString((dir() / "cut").string()));
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory.toStdString(), trip.string());
    EXPECT_TRUE(dialogs->savePanels[0].suggestedName.isEmpty());
    EXPECT_EQ(dialogs->savePanels[0].extensions, (QStringList{"gkb"}));
    auto cut = decodeDocument<bmrawdata_v5>(readFile(dir() / "cut.gkb"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->boatmotion.front().timestamp, loaded + 30);
    EXPECT_EQ(cut->boatmotion.back().timestamp, loaded + 90);
    EXPECT_EQ(cut->boatmotion.size(), 481u);  // 8 samples a second, both ends
    EXPECT_EQ(cut->watchmotion.size(), two.recording.watchmotion.size());
    EXPECT_EQ(cut->gps.size(), two.recording.gps.size());
    EXPECT_EQ(cut->heart.size(), two.recording.heart.size());
    EXPECT_EQ(vc->bmdata->boatmotion.size(), two.recording.boatmotion.size());  // the loaded one whole
    EXPECT_EQ(vc->segments.size(), 2u);
}

}  // namespace

// After Convert the session area names the file the session went to, the one chosen in the
// panel; when nothing was written it says so instead of naming a file that does not exist.
TEST_F(CreatorFlow, TheSessionAreaNamesTheFileTheConversionWrote) {
    const fs::path elsewhere = dir() / "Pau Pyrénées";
    write(elsewhere / "b.gkb", two.recording);
    ASSERT_TRUE(load(elsewhere / "b.gkb"));
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_EQ(vc->segments.size(), 4u);
    struct Case {
        const char* what;
        std::function<void()> answer;
        QString shown;
        QString notShown;
    };
    const Case cases[] = {
        {"panel cancelled", [&] { dialogs->cancelSavePanel(); }, "not saved", "b.bms"},
        {"saved under another name",
         [&] {
             dialogs->answerSavePanel(QString::fromStdString((elsewhere / "Séance \"été\" K1.bms").string()));
         },
         "Session: Séance \"été\" K1.bms", "not saved"},
        {"write failed",
         [&] {
             dialogs->answerSavePanel(
                 QString::fromStdString((elsewhere / "no such folder" / "b.bms").string()));
         },
         "not saved", "Session: b.bms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.answer();
        QTest::mouseClick(vc->convertB, Qt::LeftButton);
        EXPECT_TRUE(vc->sbmChartV->text().contains(c.shown)) << vc->sbmChartV->text().toStdString();
        EXPECT_FALSE(vc->sbmChartV->text().contains(c.notShown)) << vc->sbmChartV->text().toStdString();
        EXPECT_TRUE(vc->sbmdata);  // the session is kept for the report either way
    }
    EXPECT_TRUE(fs::exists(elsewhere / "Séance \"été\" K1.bms"));
}
