#pragma once
// Reading a course file (".cdtf"): the whole file decoded as courseDataStruct, strictly.
#include <filesystem>

#include "core/atomic_file.h"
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

// A course with its drawing is kilobytes, one with photos of the site a few megabytes.
inline constexpr FileKind courseFileKind{"course", std::uint64_t{256} << 20};

Expected<courseDataStruct, CourseFileError> readCourseFile(const std::filesystem::path& path);

}  // namespace gt::course
