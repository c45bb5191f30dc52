#pragma once
// A course as a picture: the 600 x 800-point canvas on white, each gate's picture centred on
// its point, each gate's number in a green (downstream) or red frame, and the blue course line
// from gate to gate with a loop at every upstream gate. Canvas points: origin top-left, y
// downwards. The run analysis, and any window that shows a course, call these.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <filesystem>
#include <string>
#include <vector>

#include "core/expected.h"
#include "records/course/course_records.h"

class QPainter;

namespace gt::course {

inline constexpr double canvasWidth = 600.0;
inline constexpr double canvasHeight = 800.0;

// One cubic curve of the course line.
struct pointStruct {
    QPointF frompoint;
    QPointF topoint;
    QPointF c1;
    QPointF c2;
    QColor color = QColor(0, 0, 255);
};

// The course line, in course order: one curve into each downstream gate after the first, three
// (to a point beside the gate, into it and back) at each upstream gate.
std::vector<pointStruct> makeCourseCurves(const courseDataStruct& course);

// Number frames: green for a downstream gate (gateDirection 1), red for any other.
QColor numberOutlineColor(std::int64_t gateDirection);

// The drawing of a course whose line has been computed.
class ContentView {
public:
    ContentView(courseDataStruct course, std::vector<pointStruct> pointos);

    const courseDataStruct& course() const { return course_; }
    const std::vector<pointStruct>& pointos() const { return pointos_; }

    // Paints the whole canvas in canvas points onto the painter (white ground, pictures,
    // numbers, line). A gate whose picture does not decode keeps its number and line.
    void paint(QPainter& painter) const;

private:
    courseDataStruct course_;
    std::vector<pointStruct> pointos_;
    std::vector<QImage> pictures_;  // decoded once; null where imageData is no picture
};

// The course drawn on a picture of 600 x 800 points at `scale` pixels per point.
QImage renderCourse(const courseDataStruct& course, double scale = 2.0);

struct CourseRenderError {
    std::string reason;
};

// The picture written as PNG to `destination`, atomically: a failure writes nothing, prints
// "save file error: <reason>" and is returned.
Expected<void, CourseRenderError> renderCourseToPNG(const std::filesystem::path& destination,
                                                    const courseDataStruct& course);

}  // namespace gt::course
