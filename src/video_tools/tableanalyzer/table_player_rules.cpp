/*
 * Finds what the player window shows for a run's section, and picks the next playback speed and
 * the chronometer's colours. The functions keep no state between calls apart from the constant
 * extension list. Failures come back as empty optionals for the caller to handle.
 */
#include "video_tools/tableanalyzer/table_player_rules.h"

#include "kit/playback/video_files.h"

namespace gt::video_tools {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Both cases of an extension are listed because file systems can tell them apart.
const std::vector<QString>& tablePlayerExtensions() {
    static const std::vector<QString> v{"mov", "MP4", "mp4", "MPG", "mpg"};
    return v;
}

std::optional<SectionVideo> sectionVideo(const analyzerdata& run, int section) {
    // The test for less than 1 must come first: a negative section cast to size_t would become a
    // huge number. Section 3 reads entry 2 of both lists.
    if (section < 1 || std::size_t(section) > run.videoname.size()) return std::nullopt;
    const std::size_t k = std::size_t(section) - 1;
    SectionVideo v;
    v.stored = analyzer::videoPathOf(run.videoname[k].text);
    v.found = analyzer::findVideoFile(v.stored, tablePlayerExtensions());
    const auto& marks = run.sectioninfo.cmtimes;
    // The marks may be fewer than the videos, or a section's entry may be empty; start then stays
    // unset, as it does for a mark that is no valid time.
    if (k < marks.size() && !marks[k].empty()) {
        const CMTime& t = marks[k].front();
        const media::MediaTime start = media::fromRecordTime({t.value, t.timescale, t.flags, t.epoch});
        if (start.isValid()) v.start = start;
    }
    return v;
}

std::optional<analyzer::PlaybackRate> nextTableRate(float rate) {
    // Exact float comparison works here because 1, 0.75, 0.5 and 0.25 have exact binary forms. At
    // 0.75 the label "3/4" is looked up and the rate after it is returned.
    const char* title = rate == 1.0f    ? "1/1"
                        : rate == 0.75f ? "3/4"
                        : rate == 0.5f  ? "1/2"
                        : rate == 0.25f ? "1/4"
                                        : nullptr;
    if (!title) return std::nullopt;
    return analyzer::nextPlaybackRate(QString::fromLatin1(title));
}

DifferenceColours differenceColours(bool ahead) {
    // The desktop's named orange and green, on the fields' black background.
    if (ahead) return {QColor(255, 0, 0), QColor(255, 128, 0)};
    return {QColor(0, 0, 0), QColor(0, 255, 0)};
}

}  // namespace gt::video_tools
