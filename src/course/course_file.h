#pragma once
// Reading a course file (".cdtf"): the whole file decoded as courseDataStruct, strictly.
#include <QString>
#include <filesystem>

#include "core/expected.h"
#include "records/course/course_records.h"

namespace gt::course {

struct CourseFileError {
    std::string path;    // the file
    std::string coding;  // where in the document decoding stopped (e.g. "gates[2].gatePoint"), may be empty
    std::string reason;
    // "<file>: <coding path>: <reason>", for the console and alerts.
    std::string message() const;
};

Expected<courseDataStruct, CourseFileError> readCourseFile(const std::filesystem::path& path);

}  // namespace gt::course
