// The rules of the video exports without any video: names, the panel's forms and its option
// limit, status names, timing, numbers as shown and the full comparison's pair placement.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analyzer/export/comparison_export.h"
#include "analyzer/export/export_names.h"
#include "analyzer/export/export_panel_layout.h"
#include "analyzer/export/export_status.h"
#include "analyzer/export/overlay_drawables.h"
#include "analyzer/export/overlay_timeline.h"

namespace gt::analyzer {
namespace {

// Without a typed or custom name, the name is built from the button's tag: 3 gives "S3", while
// fullRunTag gives "Full" instead of a number.
TEST(ExportNames, ProposedNamesFollowTheButtonAndTheNamingRule) {
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    EXPECT_EQ(comparisonClipName(3, a, b), "S3_A_vs_B.MOV");
    EXPECT_EQ(comparisonClipName(fullRunTag, a, b), "Full_A_vs_B.MOV");
    EXPECT_EQ(comparisonClipName(10, a, b), "S10_A_vs_B.MOV");
    EXPECT_EQ(fullComparisonName(a, b), "FULL comp_A_vs_B.MOV");

    struct Case {
        bool fromApp, custom;
        const char* typed;
        const char* expected;
    };
    // The rows fix the order of choice. A typed name is used when either flag is set; with nothing
    // typed, custom gives "customExport" even if fromApp is set too; otherwise the button's own
    // name stays.
    const Case cases[] = {
        {false, false, "", "S3_A_vs_B.MOV"},
        {false, false, "x", "S3_A_vs_B.MOV"},  // a typed name counts only in trainings or after "Set start"
        {false, true, "", "customExport.MOV"},
        {false, true, "x", "x.MOV"},
        {true, false, "x", "x.MOV"},  // a training or a test: the typed name wins
        {true, false, "", "S3_A_vs_B.MOV"},
        {true, true, "", "customExport.MOV"},
        {false, true, "../up/evil", "_up_evil.MOV"},  // outside text never leaves the folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            proposedClipName(comparisonClipName(3, a, b), c.fromApp, c.custom, QString::fromUtf8(c.typed)),
            QString::fromUtf8(c.expected))
            << c.typed << c.fromApp << c.custom;

    // Athlete names are outside text too.
    EXPECT_EQ(comparisonClipName(1, QStringLiteral("Ana/Bea"), b), "S1_Ana_Bea_vs_B.MOV");
    // A line break in an athlete's name becomes an underscore, just as a slash does.
    EXPECT_EQ(fullComparisonName(QStringLiteral("X\nY"), b), "FULL comp_X_Y_vs_B.MOV");
}

// The clip's own name is kept whole behind the prefix, so "clip.mp4" stays an .mp4, whereas the
// comparison names end in .MOV.
TEST(ExportNames, OverlayNamesAndTheFolderWrittenWithoutAsking) {
    EXPECT_EQ(overlayExportName(QStringLiteral("clip.MOV"), OverlayName::Proposed), "Exported clip.MOV");
    EXPECT_EQ(overlayExportName(QStringLiteral("clip.MOV"), OverlayName::Horizontal), "Exported H clip.MOV");
    EXPECT_EQ(overlayExportName(QStringLiteral("clip.mp4"), OverlayName::Vertical), "Exported V clip.mp4");
    EXPECT_TRUE(writesWithoutAsking(QStringLiteral("/home/coach/Downloads/race")));
    EXPECT_FALSE(writesWithoutAsking(QStringLiteral("/home/coach/downloads/race")));  // case counts
    EXPECT_FALSE(writesWithoutAsking(QStringLiteral("/home/coach/race")));
}

// Returns the first control with exactly this title, or null. The pointer leads into the caller's
// vector, which must therefore outlive it and stay unchanged.
const PanelControl* find(const std::vector<PanelControl>& controls, const QString& title) {
    for (const auto& c : controls)
        if (c.title == title) return &c;
    return nullptr;
}

// Frames are measured from the bottom, so a lower row has a smaller y. With H = 250 the rows of
// buttons stand at 135 and 95. Three sections give five buttons, one row and the custom row at 55.
// Five sections give seven buttons, which still fit the first row, but the custom row already
// stands at 15.
TEST(ExportPanelLayout, ComparisonFormRowsAndTheCustomRowBelowThem) {
    const double H = 250;
    std::vector<QString> titles;
    for (int i = 1; i <= 10; ++i) titles.push_back(QStringLiteral("T%1").arg(i));

    struct Case {
        int sections;
        double customY;  // "Set start"
    };
    for (const Case c :
         {Case{0, H - 115 - 80}, Case{3, H - 115 - 80}, Case{5, H - 155 - 80}, Case{9, H - 155 - 80}}) {
        const auto controls = comparisonPanelControls(c.sections, titles, 2, H);
        // The custom export and session report are buttons too. Leaving them out gives the section
        // buttons in order, followed by "Full" and "Full extended".
        std::vector<const PanelControl*> buttons;
        for (const auto& k : controls)
            if (k.kind == PanelControl::Kind::Button && k.action != PanelAction::CustomExport &&
                k.action != PanelAction::SessionReport)
                buttons.push_back(&k);
        // Fatal on a mismatch, because the checks below index the list by the number of sections.
        ASSERT_EQ(int(buttons.size()), c.sections + 2) << c.sections;
        for (int i = 0; i < int(buttons.size()); ++i) {
            const PanelControl& b = *buttons[std::size_t(i)];
            // Seven on the first row, every other on one row 40 lower.
            EXPECT_EQ(b.frame.y, i < 7 ? H - 115 : H - 155) << c.sections << " " << i;
            // The column restarts on the second row: button 8 stands at 25 + 75 * 1 = 100.
            EXPECT_EQ(b.frame.x, 25 + 75.0 * (i < 7 ? i : i - 7)) << c.sections << " " << i;
            // With no sections the two full-run buttons are still there, but disabled.
            EXPECT_EQ(b.enabled, c.sections > 0);
        }
        EXPECT_EQ(buttons[std::size_t(c.sections)]->title, "Full");
        EXPECT_EQ(buttons[std::size_t(c.sections)]->tag, fullRunTag);
        EXPECT_EQ(buttons.back()->title, "Full extended");
        EXPECT_EQ(buttons.back()->frame.w, 150);
        if (c.sections > 0) {
            EXPECT_EQ(buttons[0]->title, "T1");
        }
        const PanelControl* custom = find(controls, QStringLiteral("Set start"));
        ASSERT_TRUE(custom);
        EXPECT_EQ(custom->frame.y, c.customY) << c.sections;
        EXPECT_EQ(custom->tag, 2);  // the selected section when built
        const PanelControl* field = find(controls, QStringLiteral("Video name"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->kind, PanelControl::Kind::TextField);
        EXPECT_EQ(field->frame, (Frame{165, c.customY, 200, 22}));
    }
    // The layout pop-up is expected as the second control. The order of its items matters, since a
    // choice can be handled by its index.
    const auto pop = comparisonPanelControls(2, titles, 1, H);
    EXPECT_EQ(pop[1].kind, PanelControl::Kind::PopUp);
    EXPECT_EQ(pop[1].items, (QStringList{"Vertical", "Horizontal", "Overlay"}));
}

TEST(ExportPanelLayout, ANarrowPanelKeepsEveryControlWholeApartAndInside) {
    std::vector<QString> titles;
    for (int i = 1; i <= 10; ++i) titles.push_back(QStringLiteral("Split %1").arg(i));
    // The comparisons are strict, so frames that merely share an edge do not count as overlapping.
    const auto overlap = [](const Frame& a, const Frame& b) {
        return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
    };
    // The height grows by 40 where the buttons need another row: ten sections take 250 at a width
    // of 800, 290 at 480 and 330 at 400.
    struct Case {
        int sections;
        double W, H;
    } cases[] = {{0, 480, 250},  {5, 480, 250},  {10, 480, 290},
                 {10, 400, 330}, {10, 800, 250}, {10, 1000, 250}};
    for (const Case c : cases) {
        SCOPED_TRACE(std::to_string(c.sections) + " sections in " + std::to_string(int(c.W)));
        // The expected height is checked first and then used to build the form, so the frames are
        // tested in the panel size that the height rule gives.
        EXPECT_EQ(comparisonPanelHeight(c.sections, c.W), c.H);
        const auto controls = comparisonPanelControls(c.sections, titles, 1, c.H, c.W);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Frame& f = controls[i].frame;
            EXPECT_GE(f.x, 0) << controls[i].title.toStdString();
            EXPECT_GE(f.y, 0) << controls[i].title.toStdString();
            EXPECT_LE(f.maxX(), c.W) << controls[i].title.toStdString();
            EXPECT_LE(f.maxY(), c.H) << controls[i].title.toStdString();
            // Starting at i + 1 compares each pair once and never a frame with itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(overlap(f, controls[j].frame))
                    << controls[i].title.toStdString() << " over " << controls[j].title.toStdString();
        }
    }
}

// The check boxes run downwards in steps of 25, from y = 135 for the first to 135 - 125 = 10 for
// the sixth. Their tags count from 1, while sensorOptions() is indexed from 0.
TEST(ExportPanelLayout, SensorFormHasSixOptionsOnUnderTestExport) {
    const auto controls = sensorPanelControls(3, 250);
    EXPECT_EQ(controls[1].items, (QStringList{"Horizontal", "Vertical"}));
    const PanelControl* test = find(controls, QStringLiteral("Test export"));
    ASSERT_TRUE(test);
    EXPECT_EQ(test->frame, (Frame{25, 165, 100, 22}));
    EXPECT_EQ(test->tag, 3);
    int k = 0;
    for (const auto& c : controls) {
        if (c.kind != PanelControl::Kind::CheckBox) continue;
        EXPECT_EQ(c.title, sensorOptions()[k]);
        EXPECT_EQ(c.tag, k + 1);
        EXPECT_EQ(c.frame, (Frame{125, 135 - 25.0 * k, 100, 22}));
        ++k;
    }
    // Without this count, a form lacking check boxes would pass, since the loop would compare
    // nothing.
    EXPECT_EQ(k, 6);
}

// Each box starts enabled, so a disabled one in a result was disabled by the function under test.
std::vector<OptionBox> boxes(const char* pattern) {  // '1' on, '0' off
    std::vector<OptionBox> out;
    for (const char* p = pattern; *p; ++p) out.push_back({*p == '1', true});
    return out;
}
// Turns the states back into the notation of boxes(), so a failure prints the whole row of boxes
// at once.
std::string on(const std::vector<OptionBox>& b) {
    std::string s;
    for (const auto& x : b) s += x.on ? '1' : '0';
    return s;
}
std::string enabled(const std::vector<OptionBox>& b) {
    std::string s;
    for (const auto& x : b) s += x.enabled ? 'e' : '-';
    return s;
}

// In the row "110110" the click leaves four boxes on. Counting from the left, the first three on
// are at 0, 1 and 3 and stay; the one at 4 goes off, giving "110100", and just those three remain
// enabled. With exactly three on, the two rules differ: a layout choice disables nothing, a click
// disables the rest.
TEST(ExportPanelLayout, AtMostThreeSensorOptions) {
    struct Case {
        const char* before;
        bool layoutChoice;  // else a click
        int viewchoice;
        const char* on;
        const char* enabled;
    };
    const Case cases[] = {
        // The first layout choice (even of the same layout) keeps HR, Roll and Pitch.
        {"111111", true, 0, "111000", "eee---"},
        {"111111", true, 1, "111000", "eee---"},
        {"101100", true, 0, "101100", "eeeeee"},  // exactly three: nothing disabled
        {"111100", true, 1, "111000", "eee---"},
        // A fourth box ticked in "Horizontal" is switched off again; the others off are disabled.
        {"110110", false, 0, "110100", "ee-e--"},
        {"111000", false, 0, "111000", "eee---"},
        {"110000", false, 0, "110000", "eeeeee"},  // one of three turned off: all enabled again
        {"111111", false, 1, "111111", "eeeeee"},  // other layouts: a click changes the box alone
    };
    // For a layout choice the viewchoice column appears only in the failure message, as
    // limitAfterLayoutChoice takes the boxes alone.
    for (const Case& c : cases) {
        auto b = boxes(c.before);
        if (c.layoutChoice)
            limitAfterLayoutChoice(b);
        else
            limitAfterOptionClick(b, c.viewchoice);
        EXPECT_EQ(on(b), c.on) << c.before << c.layoutChoice << c.viewchoice;
        EXPECT_EQ(enabled(b), c.enabled) << c.before << c.layoutChoice << c.viewchoice;
    }
    // A disabled box is enabled again by the next walk.
    auto b = boxes("111000");
    // This call disables the three boxes that are off. After one more is switched off only two are
    // on, and the second call has to enable all six again.
    limitAfterOptionClick(b, 0);
    b[0].on = false;
    limitAfterOptionClick(b, 0);
    EXPECT_EQ(enabled(b), "eeeeee");
}

// The position in the list is the status number, so the order is part of the rule. Numbers on
// either side of 0 to 5 give "NO" and must not index beyond the names.
TEST(ExportStatus, NamesAsPrinted) {
    const char* names[] = {"unkown", "waiting", "exporting", "completed", "failed", "cancelled"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(exportStatusName(i), names[i]);
    EXPECT_EQ(exportStatusName(6), "NO");
    EXPECT_EQ(exportStatusName(-1), "NO");
    // A result without an error counts as completed. A cancelled job has its own status, whereas
    // an existing file is an ordinary failure.
    EXPECT_EQ(statusOf(media::MediaResult<void>()), ExportStatus::completed);
    EXPECT_EQ(statusOf(media::mediaError(media::MediaError::Kind::Cancelled, "x", "cancelled")),
              ExportStatus::cancelled);
    EXPECT_EQ(statusOf(media::mediaError(media::MediaError::Kind::FileExists, "x", "exists")),
              ExportStatus::failed);
}

// Times are absolute while the fades are relative to begin. For the short fade, 10.05 is halfway
// through the 0.1 s ramp that starts at 10, and 11.05 is halfway through the ramp out that starts
// at 11, so both give 0.5.
TEST(OverlayTimeline, FadesOfEachKindOfLayer) {
    struct Case {
        Fade fade;
        double t;  // with begin 10
        double opacity;
    };
    // With a duration of one second, the fractions of the duration can be read directly as
    // seconds: a quarter ends at 10.25, three quarters at 10.75.
    const double d = 1.0;
    const Case cases[] = {
        // Short fades: full from begin + 0.1 to begin + duration, gone 0.1 s later.
        {shortFade(d), 9.99, 0},
        {shortFade(d), 10.05, 0.5},
        {shortFade(d), 10.1, 1},
        {shortFade(d), 11.0, 1},
        {shortFade(d), 11.05, 0.5},
        {shortFade(d), 11.1, 0},
        {shortFade(d), 30, 0},
        // Left labels: in over a quarter, out from three quarters over a quarter.
        {leftLabelFade(d), 10.125, 0.5},
        {leftLabelFade(d), 10.5, 1},
        {leftLabelFade(d), 10.875, 0.5},
        {leftLabelFade(d), 11.0, 0},
        // Right labels: in over an eighth.
        {rightLabelFade(d), 10.0625, 0.5},
        {rightLabelFade(d), 10.2, 1},
        {rightLabelFade(d), 11.0, 0},
        // The target: gone at once at three quarters.
        {targetFade(d), 10.125, 0.5},
        {targetFade(d), 10.7499, 1},
        {targetFade(d), 10.7501, 0},
        // A pair: in over 0.01 s, then to the end.
        {pairFade(), 10.005, 0.5},
        {pairFade(), 1000, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.fade.opacityAt(10, c.t), c.opacity, 1e-6) << c.t;
    // A fade-out set before the fade-in has ended takes over.
    EXPECT_NEAR(shortFade(0.05).opacityAt(0, 0.1), 0.5, 1e-9);
}

// Each sample is shown until the next one begins: 1, 1.5 and 3 give gaps of 0.5 and 1.5. No
// samples give no lengths.
TEST(OverlayTimeline, DisplayLengths) {
    EXPECT_EQ(displayLengths({}, 5), std::vector<double>{});
    EXPECT_EQ(displayLengths({1, 1.5, 3}, 10),
              (std::vector<double>{0.5, 1.5, 0.5}));             // the last takes the first
    EXPECT_EQ(displayLengths({2}, 10), std::vector<double>{8});  // a lone sample lasts to the clip's end
    // The sample begins two seconds after the clip's end; its length is held at 0 instead of
    // becoming -2.
    EXPECT_EQ(displayLengths({12}, 10), std::vector<double>{0});
}

// The arguments of add are begin, duration, start angle and end angle. The two turns meet at 2 s
// with the same angle, -0.2. At 2.5 s the second is halfway from -0.2 to 0.1, which is -0.05,
// because the easing passes through 0.5 at its middle.
TEST(OverlayTimeline, EasedTurnsRestOutsideTheirAnimations) {
    EXPECT_EQ(easeInEaseOut(0), 0);
    EXPECT_EQ(easeInEaseOut(1), 1);
    EXPECT_NEAR(easeInEaseOut(0.5), 0.5, 1e-6);
    EXPECT_LT(easeInEaseOut(0.1), 0.1);  // slow start
    EXPECT_GT(easeInEaseOut(0.9), 0.9);  // slow end
    // The curve must never step back, or a turning picture would jerk.
    for (double u = 0; u < 1; u += 0.01) EXPECT_LE(easeInEaseOut(u), easeInEaseOut(u + 0.01));

    TurnTimeline turn;
    turn.add(1, 1, 0, -0.2);
    turn.add(2, 1, -0.2, 0.1);
    // Called once the last animation has been added and before the first angle is asked for.
    turn.finish();
    EXPECT_EQ(turn.angleAt(0.5), 0);
    EXPECT_NEAR(turn.angleAt(1.5), -0.1, 1e-6);
    EXPECT_NEAR(turn.angleAt(2.0), -0.2, 1e-9);
    EXPECT_NEAR(turn.angleAt(2.5), -0.05, 1e-6);
    EXPECT_EQ(turn.angleAt(3.0), 0);  // after the last animation the picture is at rest
}

// The pulse begins at 2 s at its smallest, 0.8, reaches 1.2 half a second later and is back after
// one second; before the beginning the scale is 1. At 100.5 s, 98.5 periods have passed, so the
// heart is again at its largest.
TEST(OverlayTimeline, HeartPulse) {
    EXPECT_EQ(heartScaleAt(2, 1), 1.0);
    EXPECT_NEAR(heartScaleAt(2, 2), 0.8, 1e-9);
    EXPECT_NEAR(heartScaleAt(2, 2.25), 1.0, 1e-6);
    EXPECT_NEAR(heartScaleAt(2, 2.5), 1.2, 1e-9);
    EXPECT_NEAR(heartScaleAt(2, 3.0), 0.8, 1e-9);
    EXPECT_NEAR(heartScaleAt(2, 100.5), 1.2, 1e-6);
}

// The index is compared with a plain walk over all spans. The fixed seed makes a failure
// repeatable, and the begins are left unsorted on purpose of the comparison: the answer must list
// the original positions in ascending order.
TEST(OverlayTimeline, SpanIndexFindsWhatABruteForceFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-5, 50), length(0, 4);
    std::vector<double> begins, ends;
    for (int i = 0; i < 400; ++i) {
        const double b = at(random);
        begins.push_back(b);
        // Every 37th span lasts 30 s, the others at most 4. A long span stays alive while many
        // later ones begin and end, which a search looking only at nearby begins would miss.
        ends.push_back(b + (i % 37 == 0 ? 30 : length(random)));  // a few long ones
    }
    const SpanIndex index(begins, ends);
    // Starts at -6, before the earliest possible begin of -5, so times with nothing alive are
    // covered too.
    for (double t = -6; t < 60; t += 0.173) {
        std::vector<int> expected;
        // A span includes its begin but not its end, so of two spans that meet, only the later is
        // alive at the shared moment.
        for (int i = 0; i < 400; ++i)
            if (begins[std::size_t(i)] <= t && t < ends[std::size_t(i)]) expected.push_back(i);
        EXPECT_EQ(index.aliveAt(t), expected) << t;
    }
}

// Halves move away from zero on both sides: 0.005 gives "0.01" and -0.005 gives "-0.01". A
// negative value keeps its minus sign even when its digits round to zero.
TEST(OverlayNumbers, HundredthsAndDegreesAsShown) {
    struct Case {
        double v;
        const char* text;
    };
    for (const Case c : {Case{3, "3.00"}, Case{-1.5, "-1.50"}, Case{0.005, "0.01"}, Case{-0.005, "-0.01"},
                         Case{-0.001, "-0.00"}, Case{0.001, "0.00"}, Case{12.345, "12.35"}})
        EXPECT_EQ(hundredths(c.v), c.text) << c.v;
    // The angle is given in radians: 0.2 * 180 / pi is about 11.459. The sign is dropped, so both
    // directions show the same text.
    EXPECT_EQ(degreesText(0.2), QString::fromUtf8("11.46\u00ba"));
    EXPECT_EQ(degreesText(-0.2), QString::fromUtf8("11.46\u00ba"));
}

// The sign is taken from the value before rounding, so 0.001 reads "+0.00" and counts as positive.
// Exactly zero has no sign and is not positive.
TEST(FullComparison, DifferencesAndAthleteLines) {
    struct Case {
        double delta;
        const char* text;
        bool positive;
    };
    for (const Case c : {Case{0, "0.00", false}, Case{0.001, "+0.00", true}, Case{-0.001, "-0.00", false},
                         Case{1.236, "+1.24", true}, Case{-2.5, "-2.50", false}}) {
        const DifferenceText d = differenceText(c.delta);
        EXPECT_EQ(d.text, c.text) << c.delta;
        EXPECT_EQ(d.positive, c.positive) << c.delta;
    }
    analyzerdata run{};
    run.name = "Bea";
    run.phase = "H1";
    // 95.125 is held exactly in binary and is a true tie. The expected 95.13 rounds it up, where
    // rounding ties to even would give 95.12.
    run.sectioninfo.realtime = 95.125;
    run.sectioninfo.realpen = 2;
    EXPECT_EQ(athleteLine(run), "   Athlete: Bea   |   Run: H1   |   Totaltime: 95.13  (+2)   ");
}

// Layout 0 sets the pairs in a row across the width, the others in a column down the height. As y
// grows upwards, the difference has the smaller y and its top edge touches the lower edge of its
// label.
TEST(FullComparison, PairsStandAlongTheSeamEachDifferenceUnderItsLabel) {
    struct Case {
        int layout, n;
        double W, H;
    };
    const Case cases[] = {{0, 6, 1280, 1440}, {0, 10, 1280, 1440}, {0, 2, 320, 480}, {1, 10, 2560, 720},
                          {2, 3, 640, 240},   {1, 10, 640, 240},   {1, 1, 640, 240}};
    for (const Case& c : cases) {
        // Infinity means that no pair has been placed yet. In a column the first label is below it
        // without a special case; in a row the check replaces it by -1.
        double previous = std::numeric_limits<double>::infinity();
        for (int k = 0; k < c.n; ++k) {
            const PairPlacement p = pairPlacement(c.layout, k, c.n, c.W, c.H);
            SCOPED_TRACE(testing::Message() << c.layout << " n " << c.n << " k " << k);
            // Inside the picture, the difference right under its label.
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x + p.width, c.W + 1e-9);
            EXPECT_GE(p.differenceY, 0);
            EXPECT_LE(p.labelY + p.height, c.H + 1e-9);
            EXPECT_DOUBLE_EQ(p.differenceY + p.height, p.labelY);
            // A pair keeps its full width of 170 if its share of the seam is large enough. Six in
            // a row on 1280 get 213 each and fit; ten get 128 and are scaled. A column first gives
            // up 50 at each end: ten on 720 get 62 each, below the 90 needed, and are scaled.
            const bool fits = c.layout == 0 ? c.W / c.n >= 180 : (c.H - 100) / c.n >= 90;
            EXPECT_EQ(p.width, fits ? 170 : 170 * p.scale);
            if (fits) {
                EXPECT_EQ(p.scale, 1);
            }
            if (c.layout == 0) {
                EXPECT_DOUBLE_EQ(p.labelY, c.H / 2);  // a row on the seam
                EXPECT_GT(p.x, previous == std::numeric_limits<double>::infinity() ? -1 : previous);
                previous = p.x;
            } else {
                EXPECT_DOUBLE_EQ(p.x + p.width / 2, c.W / 2);  // a column on the seam
                EXPECT_GE(p.differenceY, 50 - 1e-9);           // clear of the athlete lines
                EXPECT_LE(p.labelY + p.height, c.H - 50 + 1e-9);
                // The label must begin below the lower edge of the previous pair's difference, so
                // previous holds differenceY here and not labelY.
                EXPECT_LT(p.labelY, previous);  // downwards
                previous = p.differenceY;
            }
        }
    }
    // Where 170 x 40 fits, it is kept: the column of layout 1 at W / 2 - 85.
    EXPECT_EQ(pairPlacement(1, 0, 3, 2560, 720).x, 1280 - 85);
}

}  // namespace
}  // namespace gt::analyzer
