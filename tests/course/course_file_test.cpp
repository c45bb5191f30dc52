/*
 * Reads a course file from disk and checks both outcomes: the decoded record, or an error that
 * tells a bad field from a file that could not be read.
 */
#include <gtest/gtest.h>

#include "formats/course/course_file.h"
#include "support/temp_dir.h"

namespace {

class CourseFileTest : public gt::test::TempDirTest {};

TEST_F(CourseFileTest, ReadsTheRecordOrSaysWhereItFailed) {
    const std::string good =
        R"({"course":"Tacen","pdfData":"","raceName":"","designersNames":[],"gates":[{"cross":false,"tar":0,)"
        R"("gatePoint":[10,20],"gateNumPoint":[0,0],"gateRotation":0,"gateScaledWidth":25,"gateDirection":1,)"
        R"("imageData":"","numPoint":[0,20]}],"logoImagesData":[],"phase":"Heats","event":"World Cup 1"})";
    gt::test::writeFile(file("a.cdtf"), good);
    const auto read = gt::course::readCourseFile(file("a.cdtf"));
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(read->course, "Tacen");
    ASSERT_EQ(read->gates.size(), 1u);
    EXPECT_EQ(read->gates[0].gatePoint, (gt::CGPoint{10, 20}));

    std::string bad = good;
    // Swaps the 7 characters of the array [10,20], which occurs once in the text, for an object.
    // The JSON stays well formed, so the refusal comes from the field's shape.
    bad.replace(bad.find("[10,20]"), 7, R"({"x":10,"y":20})");
    gt::test::writeFile(file("b.cdtf"), bad);
    const auto failed = gt::course::readCourseFile(file("b.cdtf"));
    ASSERT_FALSE(failed);
    // The path names the element by its zero-based index, and the message puts the file name
    // before it.
    EXPECT_EQ(failed.error().coding, "gates[0].gatePoint");
    EXPECT_NE(failed.error().message().find("b.cdtf: gates[0].gatePoint: "), std::string::npos);

    gt::test::writeFile(file("c.cdtf"), "{not json");
    EXPECT_FALSE(gt::course::readCourseFile(file("c.cdtf")));
    const auto missing = gt::course::readCourseFile(file("none.cdtf"));
    ASSERT_FALSE(missing);
    // Without a file no field was reached, so there is no path to report.
    EXPECT_TRUE(missing.error().coding.empty());
}

}  // namespace
