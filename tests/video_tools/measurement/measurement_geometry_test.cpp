/*
 * Checks the measuring arithmetic and then MeasurementSession, which applies it to mouse presses
 * and drags, without any window. Calibration divides the length drawn in points by the boat's
 * length and yields points per metre; distances are divided by that factor. The session needs a
 * mode before it reacts to the mouse, and it offers its result as marks and strokes to be drawn.
 */
#include <gtest/gtest.h>

#include "video_tools/measurement/measurement_geometry.h"

#include <cmath>
#include <limits>

namespace gt::video_tools {
namespace {

using Kind = MeasurementMark::Kind;

TEST(MeasurementBoats, TableLabelsAndLengths) {
    EXPECT_EQ(measurementDisciplines(), (QStringList{"Sprint", "Slalom", "Downriver", "Other"}));
    EXPECT_EQ(boatLabels("Sprint"), (QStringList{"K1/C1 - 5.2m", "K2/C2 - 6.5m", "K4 - 11.0m", "C4 - 9.0m"}));
    EXPECT_EQ(boatLabels("Slalom"), (QStringList{"K1/C1 - 3.5m", "C2 - 4.1m"}));
    EXPECT_EQ(boatLabels("Downriver"), (QStringList{"K1 -  4.50m", "C1 - 4.2m"}));
    EXPECT_TRUE(boatLabels("Other").isEmpty());
    // The discipline's name must match in case too; an unknown one gives an empty list, as "Other"
    // does.
    EXPECT_TRUE(boatLabels("sprint").isEmpty());

    // The text must equal a label of the table, two blanks included; it is not parsed for a
    // number.
    EXPECT_EQ(boatLengthForLabel("K1/C1 - 3.5m"), 3.5);
    EXPECT_EQ(boatLengthForLabel("K1 -  4.50m"), 4.5);
    EXPECT_EQ(boatLengthForLabel("K4 - 11.0m"), 11.0);
    EXPECT_EQ(boatLengthForLabel("K1 - 4.50m"), std::nullopt);  // one blank only: not a label

    // One decimal is the least shown, so 11 becomes 11.0, while 1.23 keeps both of its decimals.
    EXPECT_EQ(metresText(5.2), "5.2m");
    EXPECT_EQ(metresText(11.0), "11.0m");
    EXPECT_EQ(metresText(1.23), "1.23m");
}

TEST(MeasurementBoats, OnlyFiniteTypedLengthsAboveZeroCount) {
    // The whole text has to be a number: a leading blank, a decimal comma or a unit rules it out.
    // "inf" and "nan" may read as numbers but are no lengths.
    const struct {
        const char* text;
        std::optional<double> length;
    } cases[] = {
        {"4.75", 4.75},        {"12", 12.0},           {"0", std::nullopt}, {"-1", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt},  {"", std::nullopt},  {" 4.5", std::nullopt},
        {"4,5", std::nullopt}, {"4.5m", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(typedBoatLength(c.text), c.length) << c.text;
}

TEST(MeasurementRules, FactorDistanceAndAngle) {
    EXPECT_EQ(calibrationFactor({0, 0}, {350, 0}, 3.5), 100.0);
    EXPECT_EQ(measuredMetres({10, 10}, {133, 10}, 100.0), 1.23);
    EXPECT_EQ(measuredMetres({0, 0}, {3, 4}, 1.0), 5.0);       // before calibration: points as metres
    // 0.5 / 100 is 0.005, which rounds to 0.01 at two decimals.
    EXPECT_EQ(measuredMetres({0, 0}, {0.5, 0}, 100.0), 0.01);  // halves away from zero

    // Under one point a calibration or an angle would be 0, infinite or undefined.
    EXPECT_EQ(calibrationFactor({5, 5}, {5, 5}, 3.5), std::nullopt);
    // 0.6 in each direction is a distance of about 0.85, still under one point.
    EXPECT_EQ(calibrationFactor({5, 5}, {5.6, 5.6}, 3.5), std::nullopt);
    EXPECT_EQ(measuredMetres({0, 0}, {1, 0}, 0.0), std::nullopt);
    EXPECT_EQ(measuredMetres({0, 0}, {1, 0}, std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(verticalAngleDegrees({5, 5}, {5, 5}), std::nullopt);

    // Zero degrees points towards smaller y and 180 towards larger y; left and right count alike,
    // so (0, 200) gives 135. For (130, 60) the offsets are 30 and 40, and atan(30 / 40) is 36.87
    // at two decimals.
    const struct {
        QPointF end;
        double degrees;
    } angles[] = {
        {{200, 100}, 90.0}, {{100, 0}, 0.0}, {{100, 200}, 180.0}, {{0, 200}, 135.0}, {{130, 60}, 36.87}};
    for (const auto& c : angles) {
        const auto a = verticalAngleDegrees({100, 100}, c.end);
        ASSERT_TRUE(a);
        EXPECT_DOUBLE_EQ(*a, c.degrees) << c.end.x() << "," << c.end.y();
    }
    // The arc starts on the vertical 10 points from the vertex and ends on the measured line,
    // where its control point lies as well.
    const AngleArc arc = verticalAngleArc({100, 100}, {200, 0});
    EXPECT_EQ(arc.from, QPointF(100, 90));
    EXPECT_EQ(arc.to, QPointF(110, 90));
    EXPECT_EQ(arc.control, QPointF(120, 80));
    // A tick is centred on its point, 5 by 20: 10 - 2.5 is 7.5 and 30 - 10 is 20. A label has its
    // origin at the point.
    EXPECT_EQ(tickRect({10, 30}), QRectF(7.5, 20, 5, 20));
    EXPECT_EQ(labelRect({10, 30}), QRectF(10, 30, 80, 20));
}

QStringList labels(const MeasurementSession& s) {
    QStringList out;
    for (const auto& m : s.marks())
        if (m.kind == Kind::label) out << m.text;
    return out;
}

// Press and release at the same point with no drag between, which distance mode takes as setting a
// point.
void click(MeasurementSession& s, QPointF p) {
    s.mouseDown(p);
    s.mouseUp(p);
}

TEST(MeasurementSessionTest, CalibrateThenMeasureDistances) {
    MeasurementSession s;
    s.setBoatLength(*boatLengthForLabel("K1/C1 - 3.5m"));
    s.setMode(MeasurementMode::calibration);
    s.mouseDown({100, 100});
    s.mouseDragged({300, 100});
    // The second drag replaces the first: 350 points / 3.5 m give 100. Had the first one counted,
    // 200 points would give about 57.
    s.mouseDragged({450, 100});
    s.mouseUp({450, 100});
    EXPECT_EQ(s.calibrationFactor(), 100.0);
    EXPECT_EQ(labels(s), QStringList{"3.5m"});  // the reference, one label despite two drags
    ASSERT_EQ(s.strokes().size(), 1);
    EXPECT_EQ(s.marks().first().kind, Kind::tick);
    EXPECT_EQ(s.marks().last().kind, Kind::tick);

    // A press without a drag keeps the calibration.
    click(s, {10, 10});
    EXPECT_EQ(s.calibrationFactor(), 100.0);

    // A change of mode clears what is drawn but keeps the calibration, which the distances below
    // rely on.
    s.setMode(MeasurementMode::distance);
    EXPECT_TRUE(s.marks().isEmpty());
    EXPECT_TRUE(s.strokes().isEmpty());
    click(s, {0, 0});  // A
    EXPECT_TRUE(labels(s).isEmpty());
    click(s, {123, 0});  // B
    EXPECT_EQ(labels(s), QStringList{"1.23m"});
    // Measured from A, 250 points are 2.5 m; from B it would be about 2.79 m.
    click(s, {0, 250});  // C: still from A
    EXPECT_EQ(labels(s), QStringList{"2.5m"});
    ASSERT_EQ(s.strokes().size(), 1);
    EXPECT_EQ(s.strokes().first().from, QPointF(0, 0));
    EXPECT_EQ(s.strokes().first().to, QPointF(0, 250));

    // A new length only counts at the next calibration.
    s.setBoatLength(7.0);
    EXPECT_EQ(s.calibrationFactor(), 100.0);
}

TEST(MeasurementSessionTest, AngleKeepsTheMarkerAndIgnoresZeroLength) {
    MeasurementSession s;
    s.setMode(MeasurementMode::angle);
    s.mouseDown({100, 100});
    s.mouseDragged({100, 100});  // zero length: nothing drawn
    EXPECT_TRUE(s.strokes().isEmpty());
    ASSERT_EQ(s.marks().size(), 1);
    EXPECT_EQ(s.marks().first().kind, Kind::pointMarker);

    s.mouseDragged({150, 100});
    s.mouseDragged({200, 100});
    EXPECT_EQ(labels(s), QStringList{"90.0º"});
    // The three strokes are the measured line, the vertical reference and the arc; only the arc is
    // checked for a control point.
    ASSERT_EQ(s.strokes().size(), 3);
    EXPECT_EQ(s.strokes()[1].to, QPointF(100, 100));  // reference line to (x1, y2)
    EXPECT_TRUE(s.strokes()[2].control.has_value());
    EXPECT_EQ(s.marks().size(), 2);
    EXPECT_EQ(s.marks().last().at, QPointF(100, 100));

    // Straight towards smaller y, so the angle is zero although the line has a length.
    s.mouseDragged({100, 20});
    EXPECT_EQ(labels(s), QStringList{"0.0º"});

    // A new press marks its point alone: the old label and marker go, the lines wait for the drag.
    s.mouseDown({300, 300});
    ASSERT_EQ(s.marks().size(), 1);
    EXPECT_EQ(s.marks().first().kind, Kind::pointMarker);
    EXPECT_EQ(s.marks().first().at, QPointF(300, 300));
    EXPECT_EQ(s.strokes().size(), 3);
    s.mouseDragged({400, 300});
    EXPECT_EQ(labels(s), QStringList{"90.0º"});
    EXPECT_EQ(s.marks().first().at, QPointF(300, 300));
}

TEST(MeasurementSessionTest, ZeroLengthCalibrationAndNoModeChangeNothing) {
    MeasurementSession s;
    s.setMode(MeasurementMode::calibration);
    s.mouseDown({50, 50});
    // Half a point is under the minimum of one, so the factor keeps its starting value of 1.0.
    s.mouseDragged({50.5, 50});
    s.mouseUp({50.5, 50});
    EXPECT_EQ(s.calibrationFactor(), 1.0);
    EXPECT_TRUE(labels(s).isEmpty());

    // No setMode() call on this session, so press, drag and release leave it empty.
    MeasurementSession none;
    none.mouseDown({1, 1});
    none.mouseDragged({100, 100});
    none.mouseUp({100, 100});
    EXPECT_TRUE(none.marks().isEmpty());
    EXPECT_TRUE(none.strokes().isEmpty());
}

}  // namespace
}  // namespace gt::video_tools
