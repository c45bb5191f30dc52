#pragma once
// A course file (".cdtf"): one slalom course design, its gates in course order. Points are on
// the 600 x 800-point course canvas, origin top-left, y downwards, each the centre of what is
// placed there. The program reads and draws these files; it writes none.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct gateStructToSave {
    bool cross;
    std::int64_t tar;
    CGPoint gatePoint;           // centre of the gate's picture; the course line runs through it
    CGPoint gateNumPoint;        // carried, not read: the number sits at numPoint
    double gateRotation;         // radians
    double gateScaledWidth;      // points
    std::int64_t gateDirection;  // 1 downstream, 0 upstream
    Bytes imageData;             // an encoded picture, drawn at its own size
    CGPoint numPoint;            // centre of the gate's number label
};
GT_RECORD(gateStructToSave, cross, tar, gatePoint, gateNumPoint, gateRotation, gateScaledWidth, gateDirection,
          imageData, numPoint)

struct courseDataStruct {
    std::string course;
    Bytes pdfData;
    std::string raceName;
    std::vector<std::string> designersNames;
    std::vector<gateStructToSave> gates;  // gate k of the course is element k - 1
    std::vector<Bytes> logoImagesData;
    std::string phase;
    std::string event;
};
GT_RECORD(courseDataStruct, course, pdfData, raceName, designersNames, gates, logoImagesData, phase, event)

}  // namespace gt
