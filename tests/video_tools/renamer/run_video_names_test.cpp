/*
 * Checks the rule that builds a video's file name from the user's choices, without a screen or a
 * disk. Each table row gives one choice with an extension and the exact name expected.
 */
#include <gtest/gtest.h>

#include "video_tools/renamer/run_video_names.h"

namespace gt::video_tools {
namespace {

TEST(RunVideoNames, AthleteRunAndSectionOrAFreeName) {
    struct Case {
        RunNameKind kind;
        const char* type;
        const char* athlete;
        const char* run;
        const char* section;
        const char* freeName;
        const char* extension;
        const char* name;
    };
    const RunNameKind A = RunNameKind::athlete, F = RunNameKind::freeName;
    // "By sections" uses the typed section, while "Loops", "Full Runs" and "Free" put S1 whatever
    // was typed. The match is exact, so "full runs" counts as free text and keeps its 7. An empty
    // run leaves a bare R, and an empty extension adds no dot.
    for (const Case& c : std::vector<Case>{
             {A, "By sections", "Paddler", "3", "2", "", "MOV", "Paddler_R3_S2.MOV"},
             {A, "Loops", "Paddler", "3", "2", "", "MOV", "Paddler_R3_S1.MOV"},
             {A, "Full Runs", "Paddler", "12", "7", "", "mp4", "Paddler_R12_S1.mp4"},
             {A, "Free", "Paddler", "1", "9", "", "MTS", "Paddler_R1_S1.MTS"},
             {A, "full runs", "Paddler", "12", "7", "", "mp4", "Paddler_R12_S7.mp4"},  // not one of the three
             {A, "Technique", "Paddler", "2", "4", "", "mov", "Paddler_R2_S4.mov"},
             {A, "", "Paddler", "2", "4", "", "MOV", "Paddler_R2_S4.MOV"},
             {A, "Technique", "Paddler", "", "1", "", "MOV", "Paddler_R_S1.MOV"},
             {F, "By sections", "Paddler", "3", "2", "Warm up", "MTS", "Warm up.MTS"},
             // Typed text never leaves the folder.
             {A, "Loops", "../x/Ann", "1", "1", "", "MOV", "_x_Ann_R1_S1.MOV"},
             {F, "", "", "", "", "../../etc", "MOV", "_.._etc.MOV"},
             {F, "", "", "", "", "..", "MOV", "_.MOV"},
             {F, "", "", "", "", "a/b", "", "a_b"},
         }) {
        // The fields are filled by position, and the free name comes before the athlete, unlike in
        // Case. Swapped texts would still compile.
        RunVideoChoice choice{c.kind, c.freeName, c.athlete, c.run, c.section, c.type};
        EXPECT_EQ(runVideoFileName(choice, c.extension), c.name) << c.athlete << c.freeName << " " << c.type;
    }
}

}  // namespace
}  // namespace gt::video_tools
