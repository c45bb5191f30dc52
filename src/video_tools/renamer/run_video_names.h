#pragma once
// The standard file names of run videos, as the video renamer gives them: the athlete, "_R",
// the run, "_S", the section, ".", the video's own extension; sessions without sections
// ("Full Runs", "Loops", "Free", exactly) use section 1. A free name is the typed text and the
// extension. The part before the extension is typed text: it goes through sanitizeFileName, so
// "/" or ".." can never take the file out of its folder.
#include <string>
#include <string_view>

namespace gt::video_tools {

enum class RunNameKind { freeName = 0, athlete = 1 };

struct RunVideoChoice {
    RunNameKind kind = RunNameKind::athlete;
    std::string freeName;     // nameTF
    std::string athlete;      // nameCB
    std::string run;          // runCB
    std::string section;      // sectionCB
    std::string sessionType;  // sessiontypeCB
};

// False for the session types without sections.
bool sessionTypeUsesSection(std::string_view sessionType);

// The name before the extension, as the texts stand (not yet sanitised).
std::string runVideoStem(const RunVideoChoice& choice);

// The new file name: the sanitised stem, ".", the extension (case kept); no dot when the video
// has no extension.
std::string runVideoFileName(const RunVideoChoice& choice, std::string_view extension);

}  // namespace gt::video_tools
