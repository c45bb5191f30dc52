// The arrow keys' walk through runs, sections and fixed cameras.
#include <gtest/gtest.h>

#include "analyzer/input/selection_steps.h"

namespace gt::analyzer {
namespace {

// The length of cameraCounts stands for the number of runs. Without a camera list every run gets 0
// cameras; with one, n is not used, so the list needs one entry per run.
SelectionFacts runs(int n, int sections, std::vector<int> cameras = {}) {
    SelectionFacts f;
    f.cameraCounts = cameras.empty() ? std::vector<int>(std::size_t(n), 0) : cameras;
    f.totalsplits = sections;
    return f;
}
// Runs count from 0 and sections from 1. A fix of -1 means the run's own video, and cameras count
// from 0. The last two values matter only in the comparison cases.
SelectionState at(int run, int section, int fix = -1) {
    return {run, section, fix, 0, 0};
}

// A step past the last section enters the next run at section 1, and a step before section 1
// enters the previous run at its last section: from (3, 1) left gives (2, 4). With 0 sections a
// run is walked as if it had one.
TEST(SelectionStepsTest, SectionsWalkAcrossRunsAndStopAtTheEnds) {
    const struct {
        const char* what;
        SelectionFacts facts;
        SelectionState from;
        int step;
        SelectionState to;
    } cases[] = {
        {"right inside a run", runs(5, 4), at(2, 2), +1, at(2, 3)},
        {"right on the last section of run 3", runs(5, 4), at(2, 4), +1, at(3, 1)},
        {"left on section 1 of run 4", runs(5, 4), at(3, 1), -1, at(2, 4)},
        {"right at the very end stays", runs(5, 4), at(4, 4), +1, at(4, 4)},
        {"left at the very start stays", runs(5, 4), at(0, 1), -1, at(0, 1)},
        {"no sections: right lands on 1 of the next run", runs(3, 0), at(0, 1), +1, at(1, 1)},
        {"no sections: left lands on 1 of the run before", runs(3, 0), at(1, 1), -1, at(0, 1)},
        {"no sections on the last run", runs(3, 0), at(2, 1), +1, at(2, 1)},
        {"one section", runs(2, 1), at(1, 1), +1, at(1, 1)},
    };
    for (const auto& c : cases) {
        const SectionStep s = stepSection(c.from, c.facts, c.step);
        // The kind is section even where the selection stays put at either end, so a caller cannot
        // tell from the kind alone that nothing moved.
        EXPECT_EQ(s.kind, SectionStepKind::section) << c.what;
        EXPECT_EQ(s.next, c.to) << c.what;
    }
}

TEST(SelectionStepsTest, SectionStepsNeedARunAndNoTagMode) {
    // An empty list, an index of -1 and an index past the three runs all give nothing, so the run
    // index is checked before it is used.
    EXPECT_EQ(stepSection(at(0, 1), runs(0, 4), +1).kind, SectionStepKind::nothing);
    EXPECT_EQ(stepSection(at(-1, 1), runs(3, 4), +1).kind, SectionStepKind::nothing);
    EXPECT_EQ(stepSection(at(7, 1), runs(3, 4), +1).kind, SectionStepKind::nothing);
    SelectionFacts tags = runs(3, 4);
    tags.isTagMode = true;
    EXPECT_EQ(stepSection(at(0, 1), tags, +1).kind, SectionStepKind::nothing);
}

// Run 0 has three cameras, so three right steps take the camera from -1 through 0 and 1 to 2 while
// the section stays at 1.
TEST(SelectionStepsTest, InTheFixedCameraViewTheArrowsStepTheCamerasThenTheSection) {
    SelectionFacts f = runs(2, 3, {3, 2});
    f.fixCamerasView = true;
    SelectionState s = at(0, 1);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        const SectionStep r = stepSection(s, f, +1);
        // Each step starts from the result of the one before, so a wrong kind has to end the walk
        // at once.
        ASSERT_EQ(r.kind, SectionStepKind::camera);
        s = r.next;
        seen.push_back(s.selectedFix);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.selectedSection, 1);
    // On the last camera both arrows step the section.
    SectionStep r = stepSection(s, f, +1);
    EXPECT_EQ(r.kind, SectionStepKind::section);
    EXPECT_EQ(r.next.selectedSection, 2);
    // Left does not go back to camera index 1 from here: on the last camera it steps the section
    // too.
    EXPECT_EQ(stepSection(s, f, -1).kind, SectionStepKind::section);
    // From camera 1 left goes back to the own video, and left there shows it again.
    r = stepSection(at(0, 1, 0), f, -1);
    EXPECT_EQ(r.kind, SectionStepKind::camera);
    EXPECT_EQ(r.next.selectedFix, -1);
    // -1 is the lower limit, so a repeated left press keeps the own video and does not run on to
    // -2.
    EXPECT_EQ(stepSection(r.next, f, -1).next.selectedFix, -1);
    // A run without cameras steps its sections.
    f.cameraCounts = {0, 2};
    EXPECT_EQ(stepSection(at(0, 1), f, +1).kind, SectionStepKind::section);
    // In comparison the camera is clamped to the main run's cameras.
    f.cameraCounts = {3, 1};
    f.iscomparing = true;
    // The compared runs are 0 with three cameras and 1 with one. A right step from the own video
    // lands on camera 0.
    SelectionState comparing{1, 1, -1, 0, 1};
    r = stepSection(comparing, f, +1);
    EXPECT_EQ(r.kind, SectionStepKind::camera);
    EXPECT_EQ(r.next.selectedFix, 0);
}

// The modes are tried one at a time on the same three runs, which have 3, 2 and 0 cameras. Apart
// from the comparison case, each starts again from these plain facts or clears the flag before it.
TEST(SelectionStepsTest, UpAndDownChooseTheRunByMode) {
    const SelectionFacts plain = runs(3, 2, {3, 2, 0});
    const struct {
        const char* what;
        SelectionFacts facts;
        SelectionState from;
        int step;
        AthleteStepKind kind;
        SelectionState to;
    } cases[] = {
        {"down", plain, at(0, 2), +1, AthleteStepKind::usual, at(1, 2)},
        {"up on the first re-shows it", plain, at(0, 2), -1, AthleteStepKind::usual, at(0, 2)},
        {"down on the last re-shows it", plain, at(2, 1), +1, AthleteStepKind::usual, at(2, 1)},
        {"down with none selected", plain, at(-1, 1), +1, AthleteStepKind::usual, at(0, 1)},
    };
    // At either end the run index is clamped and the kind stays usual, so the run is shown again.
    // From -1 a down step reaches 0, the first run.
    for (const auto& c : cases) {
        const AthleteStep s = stepAthlete(c.from, c.facts, c.step);
        EXPECT_EQ(s.kind, c.kind) << c.what;
        EXPECT_EQ(s.next, c.to) << c.what;
    }
    EXPECT_EQ(stepAthlete(at(0, 1), runs(0, 2), +1).kind, AthleteStepKind::nothing);

    SelectionFacts f = plain;
    f.fixCamerasView = true;
    // The camera is limited to the new run's count minus one: two cameras allow index 1 at most,
    // and none gives -1, which is already the value for the own video.
    AthleteStep s = stepAthlete(at(0, 1, 2), f, +1);  // camera 3 to a run of two: its camera 2
    EXPECT_EQ(s.kind, AthleteStepKind::fixCamera);
    EXPECT_EQ(s.next.selectedFix, 1);
    s = stepAthlete(s.next, f, +1);  // to a run without cameras: its own video
    EXPECT_EQ(s.next.selectedFix, -1);

    f = plain;
    f.iscomparing = true;
    // Comparison takes precedence over the comments pane, which refuses the step in the plain mode
    // further down.
    f.commentsPaneShown = true;  // no alert in comparison
    SelectionState comparing{1, 2, -1, 1, 1};
    s = stepAthlete(comparing, f, +1);
    EXPECT_EQ(s.kind, AthleteStepKind::compared);
    EXPECT_EQ(s.next, (SelectionState{1, 2, -1, 1, 2}));  // only the compared run moves
    // The compared index is held between 0 and 2 for three runs, so another step at either end
    // leaves it where it is.
    EXPECT_EQ(stepAthlete(s.next, f, +1).next.compIndex2, 2);
    EXPECT_EQ(stepAthlete(SelectionState{1, 2, -1, 1, 0}, f, -1).next.compIndex2, 0);

    f = plain;
    f.commentsPaneShown = true;
    s = stepAthlete(at(1, 2), f, +1);
    EXPECT_EQ(s.kind, AthleteStepKind::refused);
    // A refused step returns the old selection unchanged, so storing the result does no harm.
    EXPECT_EQ(s.next, at(1, 2));
    // The pane flag is cleared before tag mode is set, and tag mode before isMulti21, so each kind
    // is shown to come from its own flag.
    f.commentsPaneShown = false;
    f.isTagMode = true;
    EXPECT_EQ(stepAthlete(at(1, 2), f, +1).kind, AthleteStepKind::tag);
    f.isTagMode = false;
    f.isMulti21 = true;
    EXPECT_EQ(stepAthlete(at(1, 2), f, +1).kind, AthleteStepKind::multi21);
}

// The first argument is the removed index and the second the number of runs left, which is why
// index 4 is valid with 4. The result is the index before, held at 0 for the first run, or -1 when
// no run is left.
TEST(SelectionStepsTest, RemovingARunSelectsTheOneBeforeAndAnEmptyListSelectsNone) {
    EXPECT_EQ(selectionAfterRemoval(0, 4), 0);
    EXPECT_EQ(selectionAfterRemoval(3, 4), 2);
    EXPECT_EQ(selectionAfterRemoval(4, 4), 3);
    EXPECT_EQ(selectionAfterRemoval(0, 0), -1);
}

TEST(SelectionStepsTest, TheFixedCameraCaptionsNameTheCameraOrTheRacesTotal) {
    analyzerdata run{};
    run.name = "Ana";
    run.phase = "Final";
    // 12.125 is exact in binary, so it is a true half and shows that the caption rounds up to
    // 12.13. The later 91.456 shows that a total over a minute stays in seconds.
    run.sectioninfo.realtime = 12.125;
    run.sectioninfo.realpen = 2;
    EXPECT_EQ(*fixCameraViewCaption(run, "Race", -1),
              "Athlete: Ana         Run: Final         Totaltime:  12.13  (+2)");
    run.sectioninfo.realtime = 91.456;
    EXPECT_EQ(*fixCameraViewCaption(run, "Race", -1),
              "Athlete: Ana         Run: Final         Totaltime:  91.46  (+2)");
    // Camera index 1 is shown as camera 2, since the caption counts from 1. With -1 only the race
    // session has a caption; the training session gives none.
    EXPECT_EQ(*fixCameraViewCaption(run, "Training", 1), "Athlete: Ana    Fix camera 2");
    EXPECT_FALSE(fixCameraViewCaption(run, "Training", -1));
    EXPECT_TRUE(carefulText().endsWith("Exit with ctrl + t for changing the athlete"));
}

}  // namespace
}  // namespace gt::analyzer
