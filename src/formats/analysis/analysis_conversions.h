#pragma once
// Every older analysis layout converted to splittakerdata031, one overload per layout, and the
// rules the conversions share. `now` is the time of the conversion (seconds since 2001): it
// becomes lastSavedDate. The conversions are pure, except that 0.12 prints progress lines.
//
// Old files are outside input: every conversion accepts lists of any length (penalty lists of
// unequal length, more or fewer split marks than the layout had, any totalsplits) and yields a
// record that encodes.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/layouts_002_012.h"
#include "records/analysis/layouts_013_017.h"
#include "records/analysis/layouts_018_023.h"
#include "records/analysis/layouts_024_027.h"
#include "records/analysis/layouts_028_030.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// --- 0.30 to 0.25 -----------------------------------------------------------------------------
splittakerdata031 upgradeRecord(const splittakerdata030& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata029& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata028& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata027& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata026& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata025& old, double now);

// --- 0.24 to 0.17 -----------------------------------------------------------------------------
splittakerdata031 upgradeRecord(const splittakerdata024& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata023& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata022& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata021& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata020& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata019& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata018& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata017& old, double now);

// --- 0.16 to 0.12 -----------------------------------------------------------------------------
splittakerdata031 upgradeRecord(const splittakerdata016& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata015& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata014& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata013& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata012& old, double now);

// --- 0.11, 0.5, 0.4, 0.2 ----------------------------------------------------------------------
splittakerdata031 upgradeRecord(const splittakerdata011& old, double now);
splittakerdata031 upgradeRecord(const splittakerdata05& old, double now);
splittakerdata031 upgradeRecord(const splittakerdataOLD2& old, double now);
splittakerdata031 upgradeRecord(const splittakerdataOLD& old, double now);

// --- shared rules ------------------------------------------------------------------------------
namespace upgrade_rules {

// Eye of each penalty from its pole and direction: (1,1) 1, (1,2) 2, (2,1) 2, (2,2) 1, else 0;
// one entry per gatekind entry. A missing pole or direction entry counts as "any other pair".
pendata030 withEye(const pendata023& old);
std::vector<pendata030> withEye(const std::vector<pendata023>& old);

// The five old lists copied; moment, direction, style and eye zeros, one per gatekind entry.
pendata030 zeroFilled(const pendata015& old);
pendata030 zeroFilled(const pendata012& old);
std::vector<pendata030> zeroFilled(const std::vector<pendata015>& old);
// A whole-run peninfo as ten section records: the run's penalties first, nine empty ones after.
std::vector<pendata030> tenFromRunPenalties(const pendata012& peninfo);

std::vector<boatmotionrawdata_v5> currentSamples(const std::vector<boatmotionrawdata>& old);
std::vector<watchmotiondata_v5> currentSamples(const std::vector<watchmotiondata>& old);

// Empty comments.
std::vector<timeloss031> withComments(const std::vector<timeloss024>& old);

// The fixed-camera part of an upgraded tag mark: no camera, two zero marks.
customData020 withFixedCamera(const customData015& old);
std::vector<customData020> withFixedCamera(const std::vector<customData015>& old);

std::vector<std::string> singleName(const std::string& name);

// Old kayak-cross blocks carried over; what the old block lacks gets the empty block's values.
crossdata030 currentCross(const crossdata028& old);

// One video name per section, k = 1 ... totalsplits: the run's own video in a "Race" (that exact
// text), else name_R<phase>_S<k>.MOV. Never fewer than one, so a race keeps its video; bounded,
// so a damaged count cannot exhaust memory.
std::vector<std::string> videoNamesPerSection(const std::string& session, std::int64_t totalsplits,
                                              const std::string& name, const std::string& phase,
                                              const std::string& videoname);

// Flat split marks c0, c1, ... as [start, end] pairs per section: [c0, c1], [c1, c2], ... A
// run with fewer than `minMarks` marks is padded with zero marks first. `lastRepeats`: the
// last mark closes the list as [c_last, c_last] (0.13 to 0.2); otherwise the pairs end at the
// last mark and zero pairs pad the list to `minPairs` (0.11).
std::vector<std::vector<CMTime>> markPairs(const std::vector<CMTime>& marks, std::size_t minMarks,
                                           bool lastRepeats, std::size_t minPairs = 0);

inline const std::vector<double> noResultsOfInterest{0.0, 0.0, 0.0, 0.0};
inline const std::vector<std::vector<std::int64_t>> defaultDefinedSections{
    {0, 3}, {3, 7}, {7, 11}, {11, 14}, {14, 17}, {17, 20}, {20, 25}};

}  // namespace upgrade_rules
}  // namespace gt
