// Hip points from body-pose observations, the direction line, the overlay's dots and lines,
// the joint buttons, the one-row rule and the summary's layout.
#include <gtest/gtest.h>

#include "analyzer/overlays/hip_lines.h"

namespace gt::analyzer {
namespace {

// The torso's order is root, right hip, left hip, and the code under test relies on it. An empty
// argument stands for a joint that was not found, which differs from a joint present with
// confidence 0.
pose::BodyPoseObservation person(std::optional<pose::JointPoint> root, std::optional<pose::JointPoint> right,
                                 std::optional<pose::JointPoint> left) {
    pose::BodyPoseObservation o;
    o.torso = std::array<std::optional<pose::JointPoint>, 3>{root, right, left};
    return o;
}

TEST(CollectHipPoints, JointsAboveZeroInOrderScaledToTheViewAndCut) {
    // Half of 640.7 is 320.35 and half of 360.9 is 180.45; the expected points are whole numbers,
    // 320 and 180.
    const pose::JointPoint centre{{0.5, 0.5}, 0.9f};
    const auto points = collectHipPoints({person(centre, centre, centre)}, QSizeF(640.7, 360.9));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], (std::vector<QPointF>{{320, 180}, {320, 180}, {320, 180}}));
    EXPECT_EQ(collectHipPoints({person(centre, {}, {})}, QSizeF(800, 450))[0],
              (std::vector<QPointF>{{400, 225}}));

    // No root (confidence 0): the hips move up; a missing joint leaves no gap either.
    const pose::JointPoint right{{0.25, 0.5}, 0.8f}, left{{0.75, 0.5}, 0.7f};
    const auto noRoot =
        collectHipPoints({person(pose::JointPoint{{0.5, 0.5}, 0.0f}, right, left)}, QSizeF(100, 100));
    // The right hip now sits at index 0, where the root would be. A point's index therefore tells
    // which joint it is only when the list holds all three.
    EXPECT_EQ(noRoot[0], (std::vector<QPointF>{{25, 50}, {75, 50}}));
    EXPECT_EQ(collectHipPoints({person(centre, std::nullopt, left)}, QSizeF(100, 100))[0],
              (std::vector<QPointF>{{50, 50}, {75, 50}}));
    // Two persons give two lists in their order; an unreadable torso nothing; nobody nothing.
    EXPECT_EQ(
        collectHipPoints({person(centre, right, left), person(centre, {}, {})}, QSizeF(100, 100)).size(), 2u);
    EXPECT_TRUE(collectHipPoints({pose::BodyPoseObservation{}}, QSizeF(100, 100)).empty());
    EXPECT_TRUE(collectHipPoints({}, QSizeF(100, 100)).empty());
}

TEST(DirectionLine, FromTheRootTurnedByTheHipsAndNoneAtZeroOverZero) {
    // The end lies (40, -20) from the root. That is at right angles to (10, 20), the step from the
    // root to the hip at x 110, since 10 * 40 - 20 * 20 = 0, and twice as long.
    const auto end = directionLineEnd({100, 100}, {90, 120}, {110, 120});
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->x(), 140, 1e-9);
    EXPECT_NEAR(end->y(), 80, 1e-9);
    // The root level with the higher hip, at the larger hip x: 0 / 0.
    EXPECT_FALSE(directionLineEnd({110, 120}, {90, 100}, {110, 120}));
    // Only the divisor zero: a right angle, still a line.
    EXPECT_TRUE(directionLineEnd({100, 120}, {90, 100}, {110, 120}));
}

lineDecStruct row(std::vector<std::vector<QPointF>> points, bool checked, QColor colour = QColor(255, 0, 0)) {
    lineDecStruct r;
    r.points = std::move(points);
    r.checked = checked;
    r.color = colour;
    return r;
}

TEST(LinesPicture, DotsAndLinesByOption) {
    const std::vector<std::vector<QPointF>> points{{{100, 100}, {90, 120}, {110, 120}}, {{10, 10}}};
    const auto fresh3 = freshPointsPicture(points, LineOption::threePoints);
    // Four dots are the three points of the first list plus the single point of the second.
    // Colours go by place in the list: green, yellow, red.
    ASSERT_EQ(fresh3.dots.size(), 4u);
    EXPECT_EQ(fresh3.dots[0].fill, QColor(0, 255, 0));
    EXPECT_EQ(fresh3.dots[1].fill, QColor(255, 255, 0));
    EXPECT_EQ(fresh3.dots[2].fill, QColor(255, 0, 0));
    EXPECT_EQ(fresh3.dots[2].gate, 2);
    EXPECT_EQ(fresh3.dots[0].rect, QRectF(100, 100, 4, 4));
    const auto fresh1 = freshPointsPicture(points, LineOption::onePoint);
    ASSERT_EQ(fresh1.dots.size(), 2u);
    EXPECT_EQ(fresh1.dots[1].rect, QRectF(10, 10, 4, 4));
    // The gate is the point's place within its own list, not the list's number: the second list's
    // only dot has gate 0.
    EXPECT_EQ(fresh1.dots[1].gate, 0);

    const QColor blue(0, 0, 255);
    // Both rows hold the same points and only the first is checked, so drawing the unchecked row
    // as well would double the counts below.
    const std::vector<lineDecStruct> rows{row(points, true, blue), row(points, false)};
    // "1 point" at 800 wide: circles 4 across whose square starts 2 right of and above the point.
    const auto one = storedLinesPicture(rows, LineOption::onePoint, 800);
    ASSERT_EQ(one.dots.size(), 2u);
    EXPECT_EQ(one.dots[0].rect, QRectF(102, 102, 4, 4));
    // Stored dots take their row's colour, whereas fresh dots are coloured by their place in the
    // list.
    EXPECT_EQ(one.dots[0].fill, blue);
    EXPECT_FALSE(one.enablesAddButton);
    const auto arrows = storedLinesPicture(rows, LineOption::arrows, 800);
    ASSERT_EQ(arrows.lines.size(), 1u);  // the list of one point gets no line
    EXPECT_EQ(arrows.lines[0].from, QPointF(100, 100));
    EXPECT_NEAR(arrows.lines[0].to.x(), 140, 1e-9);
    EXPECT_EQ(arrows.lines[0].colour, blue);
    // Arrows keep a circle for each point, 3 + 1, although only the list of three gets a line.
    EXPECT_EQ(arrows.dots.size(), 4u);
    EXPECT_TRUE(arrows.enablesAddButton);
    // A row whose direction is 0 / 0 keeps its circles and draws no line.
    const auto flat =
        storedLinesPicture({row({{{110, 120}, {90, 100}, {110, 120}}}, true)}, LineOption::arrows, 800);
    EXPECT_TRUE(flat.lines.empty());
    EXPECT_EQ(flat.dots.size(), 3u);
}

TEST(LinesPanel, JointButtonsOneRowRuleAndLabels) {
    const JointButtons three = jointButtonsFor(LineOption::threePoints);
    EXPECT_TRUE(three.hidden && three.enabled && three.left && three.middle && three.right);
    for (LineOption o : {LineOption::onePoint, LineOption::arrows}) {
        const JointButtons b = jointButtonsFor(o);
        EXPECT_FALSE(b.hidden);
        EXPECT_FALSE(b.enabled);
        EXPECT_FALSE(b.left);
        EXPECT_TRUE(b.middle);
        EXPECT_FALSE(b.right);
    }
    // All rows start checked, so the first call shows that the one-point option leaves several
    // rows on. The second call then has something to clear, and keeps only row 1.
    std::vector<lineDecStruct> rows{row({}, true), row({}, true), row({}, true)};
    applyOneRowRule(rows, 1, LineOption::onePoint);
    EXPECT_TRUE(rows[0].checked && rows[1].checked && rows[2].checked);
    applyOneRowRule(rows, 1, LineOption::threePoints);
    EXPECT_FALSE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    EXPECT_FALSE(rows[2].checked);
    // Cameras are numbered from 0 and shown from 1; -1 stands for the main video.
    EXPECT_EQ(cameraLabel(-1), QStringLiteral("Main"));
    EXPECT_EQ(cameraLabel(0), QStringLiteral("Cam 1"));
    analyzerdata run{};
    run.name = "Ana Ruiz";
    run.phase = "SF";
    EXPECT_EQ(athleteLabel(run), QStringLiteral("Ana Ruiz, SF"));
}

TEST(LinesSummary, TwentyFivePointsARowUnderTheTitle) {
    // An unchecked row takes no space, so only the title's 25 remain.
    const SummaryLayout empty = summaryLayout({row({}, false)});
    EXPECT_EQ(empty.height, 25);
    EXPECT_TRUE(empty.texts.empty());
    EXPECT_EQ(empty.title, QRectF(0, 0, 225, 21));
    const SummaryLayout three = summaryLayout({row({}, true), row({}, false), row({}, true), row({}, true)});
    // Three checked rows and the title take 25 each, which makes 100. The y axis points up: the
    // title sits at 75 and the rows step down through 50, 25 and 0, each bar 3 above its text's y.
    EXPECT_EQ(three.height, 100);
    EXPECT_EQ(three.title.y(), 75);
    ASSERT_EQ(three.texts.size(), 3u);
    EXPECT_EQ(three.texts[0].y(), 50);
    EXPECT_EQ(three.texts[1].y(), 25);
    EXPECT_EQ(three.texts[2].y(), 0);
    EXPECT_EQ(three.bars[0].y(), 53);
    EXPECT_EQ(three.bars[1].y(), 28);
    EXPECT_EQ(three.bars[2].y(), 3);
    // These are indices into the full list of rows, so the unchecked row 1 leaves a gap.
    EXPECT_EQ(three.rows, (std::vector<int>{0, 2, 3}));
    // The frame stays 20 from the right and top edges: 1600 - 225 - 20 = 1355 and 1000 - 100 - 20
    // = 880.
    EXPECT_EQ(summaryFrame(QSizeF(1600, 1000), 100), QRectF(1355, 880, 225, 100));
}

}  // namespace
}  // namespace gt::analyzer
