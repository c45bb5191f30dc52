/*
 * Builds a run video's file name from the form's texts without touching the disk.
 */
#include "video_tools/renamer/run_video_names.h"

#include "core/file_names.h"

namespace gt::video_tools {

bool sessionTypeUsesSection(std::string_view t) {
    return !(t == "Full Runs" || t == "Loops" || t == "Free");
}

std::string runVideoStem(const RunVideoChoice& c) {
    if (c.kind == RunNameKind::freeName) return c.freeName;
    // For a type without sections the chosen section is ignored: "Loops" with run 2 and section 4
    // ends in "_R2_S1".
    const std::string section = sessionTypeUsesSection(c.sessionType) ? c.section : std::string("1");
    return c.athlete + "_R" + c.run + "_S" + section;
}

std::string runVideoFileName(const RunVideoChoice& c, std::string_view extension) {
    std::string name = sanitizeFileName(runVideoStem(c));
    if (!extension.empty()) {
        name += '.';
        name += extension;
    }
    return name;
}

}  // namespace gt::video_tools
