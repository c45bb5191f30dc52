// The state an analysis screen starts from, and the placeholder analysis of an empty screen.
#include <gtest/gtest.h>

#include <cmath>

#include "analyzer/analyzer_state.h"

using namespace gt::analyzer;

TEST(AnalyzerState, ConstructionValues) {
    const AnalyzerState s;
    // -1 stands for no selection, since 0 is already the first run.
    EXPECT_EQ(s.selectedAthlete, -1);
    EXPECT_EQ(s.selectedSection, 1);
    EXPECT_EQ(s.totalsplits, 7);
    EXPECT_EQ(s.datatype, 0);
    EXPECT_DOUBLE_EQ(s.zoomFactor, 1.0);
    EXPECT_FLOAT_EQ(s.rt, 1.0f);
    // The parentheses matter: they build 14 zeros, where braces would build a list of the two
    // values 14 and 0.
    EXPECT_EQ(s.maxredper, std::vector<double>(14, 0.0));
    EXPECT_EQ(s.bmcontrolBsState, std::vector<int>(14, 0));
    EXPECT_EQ(s.lastTime.size(), 2u);
    EXPECT_TRUE(s.minfirst);
    EXPECT_EQ(s.techtype, "Normal");
    EXPECT_EQ(s.trainingType, "By sections");
    for (int v : {s.selectedFix, s.selectedTag, s.selectedTimeLoss, s.selectedtimelosstag, s.drawingStyle})
        EXPECT_EQ(v, -1);
    EXPECT_TRUE(s.alldata.empty());
    EXPECT_TRUE(s.maxNormalizedBMvalues.empty());
    EXPECT_FALSE(s.currentGKXdata.has_value());
    EXPECT_FALSE(s.startdateKnown);
    // The date is taken from the clock at construction, so it is compared with a tolerance of five
    // seconds instead of exactly.
    EXPECT_NEAR(s.curfiledate, nowSince2001(), 5.0);
}

// Compares values that do not depend on the moment of construction; curfiledate is left out
// because two states made one after the other may differ in it.
TEST(AnalyzerState, TwoStatesAreAlike) {
    const AnalyzerState a, b;
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(a.sectiontitles, b.sectiontitles);
    EXPECT_EQ(a.bmcontrolBsState, b.bmcontrolBsState);
    EXPECT_EQ(a.currentDrawingColor, b.currentDrawingColor);
}

TEST(AnalyzerState, SeriesNamesAndColours) {
    EXPECT_EQ(sensorValueNames().size(), 14u);
    EXPECT_EQ(sensorValueNames().front(), "video");
    // 17 colours are the 14 named series plus the three extras below, which have a colour but are
    // not in the list of names. A new series needs a colour too, and both counts change with it.
    EXPECT_EQ(valueColor().size(), 17u);
    for (const char* extra : {"Gy", "Gz", "HR"}) {
        EXPECT_TRUE(valueColor().count(extra)) << extra;
        EXPECT_EQ(std::count(sensorValueNames().begin(), sensorValueNames().end(), QString(extra)), 0)
            << extra;
    }
    for (const QString& name : sensorValueNames())
        EXPECT_TRUE(valueColor().count(name)) << name.toStdString();
    EXPECT_EQ(dataTypes().size(), 8u);
    EXPECT_EQ(dataTypes()[7], "Fix cameras");
}

TEST(AnalyzerState, PlaceholderAnalysis) {
    const auto r = placeholderAnalysis(1234.5);
    EXPECT_EQ(r.info.date, 1234.5);
    EXPECT_EQ(r.info.lastSavedDate, 1234.5);
    for (const std::string& text : {r.info.place, r.info.title, r.info.session, r.info.event,
                                    r.info.techniquetype, r.info.category, r.info.watertype, r.info.comments})
        EXPECT_EQ(text, "??");
    EXPECT_EQ(r.info.gates, 25);
    EXPECT_EQ(r.info.totalsplits, 0);
    EXPECT_TRUE(r.athletes.empty());
    EXPECT_TRUE(r.info.splitTitles.empty());
    EXPECT_EQ(r.crossracedata.crossinfo.rollaftergate, 3);
    const auto marks = zeroMarks();
    ASSERT_EQ(marks.size(), 10u);
    // With a timescale of 1 each mark is 0 / 1 = 0, a defined time; a timescale of 0 would leave
    // nothing to divide by.
    for (const auto& m : marks) {
        EXPECT_EQ(m.value, 0);
        EXPECT_EQ(m.timescale, 1);
    }
}

TEST(AnalyzerState, LineDecorationEquality) {
    lineDecStruct a{"Ana", "Cam 1", {{{1, 2}, {3, 4}}}, {640, 360}, Qt::red, true};
    lineDecStruct b = a;
    EXPECT_TRUE(a == b);
    b.checked = false;
    EXPECT_FALSE(a == b);  // only the check box differs
    b = a;
    // One NaN deep in the points is enough: even the exact copy c differs from b, so equality
    // cannot be used to find such a line again.
    b.points[0][1].setY(std::nan(""));
    lineDecStruct c = b;
    EXPECT_FALSE(b == c);  // a NaN coordinate is never equal
    lineDecStruct empty1{"A", "C", {}, {1, 1}, Qt::blue, false}, empty2 = empty1;
    EXPECT_TRUE(empty1 == empty2);
}
