/*
 * Reads a course file whole, decodes it, and reports either step's failure as one error type that
 * names the file.
 */
#include "formats/course/course_file.h"

#include "core/atomic_file.h"

namespace gt::course {

std::string CourseFileError::message() const {
    std::string m = path;
    if (!coding.empty()) m += ": " + coding;
    return m + ": " + reason;
}

Expected<courseDataStruct, CourseFileError> readCourseFile(const std::filesystem::path& path) {
    auto bytes = readWholeFile(path, courseFileKind);
    if (!bytes) return Unexpected(CourseFileError{path.string(), {}, bytes.error().reason});
    auto course = decodeDocument<courseDataStruct>(*bytes);
    if (!course)
        return Unexpected(CourseFileError{path.string(), course.error().path, course.error().reason});
    return std::move(*course);
}

}  // namespace gt::course
