#pragma once
// The two files a figure-eight import reads, both legacy keyed archives read through their
// records (formats/legacy/legacy_archives.h), and never written here:
// - the split archive ("gkw", "str" or "gke" alike, all in the "gkw" layout): per run the
//   athlete, phase, the first five split times, total, video name and the video times of the
//   marks; the session information's category is the test's. Every position up to the session
//   information must have its kind (the unread ones too), the lists read at least one entry per
//   athlete, and the session information at least 9 entries; a file that breaks any of it gives
//   no runs and the reason.
// - the boat-motion archive ("gkb") beside each run's video, named like it: 13 parallel lists
//   (dates, then x, y, z acceleration, x, y, z rotation rate, pitch, roll, yaw, x, y, z
//   gravity). A file that is missing or does not read that way gives 13 empty lists.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/expected.h"
#include "physical_tests/eight/datafor8.h"

namespace gt::eight {

using BoatMotionLists = std::array<std::vector<double>, 13>;

// Prints "Works" and the size read (or the read error) to the console.
BoatMotionLists readBoatMotionArchive(const std::filesystem::path& file);

// The boat-motion archive of a run's video: the same folder and base name, extension "gkb".
std::filesystem::path boatMotionArchiveOf(const std::filesystem::path& video);

// One row per run in the order of the athletes, each with its boat-motion series read; the
// turn-peak lists stay empty (computeTurnPeaks). The video of a run is the archive's folder with the run's
// video name made safe for a file name; whether it exists is not looked at.
Expected<std::vector<Datafor8Ref>, std::string> readEightTestArchive(const std::filesystem::path& file);

// zrotsubmaxR and zrotsubmaxL of every row, from its zrotation.
void computeTurnPeaks(const std::vector<Datafor8Ref>& rows);

}  // namespace gt::eight
