/*
 * Carries a run from its first time mark to a stored athlete record and back again. markSplit
 * fills the sections as the run proceeds, storedRun and changeStoredRun write them out, and
 * openStoredRun loads them for editing. The penalty labels are the source of the section penalties
 * and their totals: recountPenalties overwrites the numbers from the labels. Code that changes a
 * section's penalty must therefore change its label too, or the next recount undoes it.
 */
#include "splittaker/current_run.h"

#include <QFileInfo>
#include <algorithm>

#include "records/analysis/derived_values.h"
#include "records/analysis/value_sets.h"
#include "splittaker/split_values.h"

namespace gt::splittaker {

CurrentRun::CurrentRun() : sections(emptySectiondata030(defaultSections)) {}

// Titles are made up to maxSections, but section definitions only up to totalsplits: with 3 splits
// they are {1, 2}, {2, 3} and {3, 4}.
Session::Session() {
    for (std::int64_t n = 1; n <= maxSections; ++n) splitTitles.push_back("Split " + std::to_string(n));
    for (std::int64_t n = 1; n <= totalsplits; ++n) sectiondefined.push_back({n, n + 1});
}

SectionPenalties sectionPenalties(const std::array<std::string, 10>& labels) {
    SectionPenalties out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Only the penalty entry writes the labels; anything unreadable counts as no penalty.
        out.pens[i] = labels[i].empty() ? 0 : parseWholeNumber(labels[i]).value_or(0);
        out.ptot += out.pens[i];
    }
    // Fifties and touches are worked out from the run's total, not section by section, and stay at
    // their defaults when there is no penalty.
    if (out.ptot > 0) {
        const auto counts = countFiftiesAndTouches(out.ptot);
        out.fifties = counts.totalfifties;
        out.touches = counts.totaltouches;
    }
    out.arepenalties = out.ptot > 0;
    return out;
}

// The slots are ensured before the loop writes to them by index.
void recountPenalties(CurrentRun& run) {
    run.penalties = sectionPenalties(run.penaltyLabels);
    ensureSectionSlots(run.sections);
    for (std::size_t i = 0; i < run.penalties.pens.size(); ++i) run.sections.pens[i] = run.penalties.pens[i];
    run.sections.totalpen = run.penalties.ptot;
}

// Mark 0 starts the run, and mark n ends section n and begins the next. With a start at 10.0 and
// marks at 32.5 and 50.0, the first two times are 22.5 and 17.5 and the total is 40.0.
MarkResult markSplit(CurrentRun& run, std::int64_t n, std::int64_t totalsplits, CMTime now) {
    auto& s = run.sections;
    ensureSectionSlots(s);
    if (n == 0) {
        run.currentTime = now.seconds();
        s.cmtimes[0][0] = now;
        run.previousTime = run.currentTime;
        run.curSection = 1;
        return MarkResult::started;
    }
    // Refused before any time is touched, so a mark too many leaves the run's times and current
    // section as they were.
    if (n > totalsplits || n > maxSections || n < 0) return MarkResult::limitReached;
    const auto slot = static_cast<std::size_t>(n - 1);
    run.currentTime = now.seconds();
    run.splitTime = run.currentTime - run.previousTime;
    run.previousTime = run.currentTime;
    s.times[slot] = run.splitTime;
    s.cmtimes[slot][1] = now;
    // One instant both ends this section and starts the next. The last section has no next slot to
    // write to.
    if (n < maxSections) s.cmtimes[slot + 1][0] = now;
    // Summed afresh instead of adding the new split, so marking the same split again replaces its
    // time and does not count it twice.
    double total = 0;
    for (std::size_t i = 0; i < sectionSlots; ++i) total += s.times[i];
    s.totaltime = total;
    recountPenalties(run);
    run.curSection = n + 1;
    return MarkResult::split;
}

void recordVideoName(CurrentRun& run, const std::string& fileName) {
    // Only ever widens the list, so names beyond the section slots survive.
    run.videonames.resize(std::max<std::size_t>(run.videonames.size(), sectionSlots));
    // Before the start, the video is taken to cover the whole run and its name fills every slot.
    // Later only the current section's slot changes: section 3 writes index 2. A section past the
    // end of the list changes nothing.
    if (run.curSection == 0) {
        std::fill(run.videonames.begin(), run.videonames.end(), fileName);
    } else if (run.curSection <= static_cast<std::int64_t>(run.videonames.size())) {
        run.videonames[static_cast<std::size_t>(run.curSection - 1)] = fileName;
    }
}

// The labels are emptied along with the numbers, since a recount would otherwise bring the
// penalties back. The total and run.penalties follow at the next recountPenalties. The pens slots
// must already exist, as they are not ensured here.
void clearPenaltyMarks(CurrentRun& run) {
    run.sections.pendetails.assign(sectionSlots, pendata030{});
    for (std::size_t i = 0; i < sectionSlots; ++i) run.sections.pens[i] = 0;
    for (auto& label : run.penaltyLabels) label.clear();
}

void clearCurrentRun(CurrentRun& run) {
    auto& s = run.sections;
    ensureSectionSlots(s);
    // The entry just past the sections' own comments belongs to the run as a whole and is carried
    // over the clearing.
    const std::string runComment =
        s.comments.size() > sectionSlots ? s.comments[sectionSlots] : std::string();
    for (std::size_t i = 0; i < sectionSlots; ++i) {
        s.times[i] = 0;
        s.pens[i] = 0;
        s.cmtimes[i] = zeroMarkPair();
        s.teamradio[i] = Bytes{};
        s.comments[i].clear();
        run.penaltyLabels[i].clear();
    }
    s.comments[sectionSlots] = runComment;
    s.totaltime = 0;
    s.pendetails.assign(sectionSlots, pendata030{});
    run.fixvideos.clear();
    // Back to waiting for mark 0, so the next video name recorded fills every slot again. Video
    // names, strategies, upstreams and microsplits are not reset here.
    run.curSection = 0;
    run.customData.clear();
}

namespace {

struct ReadInputs {
    std::int64_t pos = 0;
    double realtime = 0;
    std::int64_t realpen = 0;
};

// Turns the typed texts into numbers before anything is stored. An empty field gives 0. An
// unreadable position also becomes 0, while an unreadable real time or real penalty refuses the
// whole save.
Expected<ReadInputs, RunRefusal> readInputs(const RunInputs& inputs) {
    ReadInputs out;
    out.pos = parseWholeNumber(inputs.posText).value_or(0);
    if (!inputs.realtimeText.empty()) {
        const auto realtime = parseDecimalNumber(inputs.realtimeText);
        if (!realtime) return Unexpected(RunRefusal{realTimeRefusal});
        out.realtime = *realtime;
    }
    if (!inputs.realpenText.empty()) {
        // A penalty that is not a whole number is refused rather than stored as a value nobody typed.
        const auto realpen = parseWholeNumber(inputs.realpenText);
        if (!realpen) return Unexpected(RunRefusal{realPenRefusal});
        out.realpen = *realpen;
    }
    return out;
}

// Copies a fixed number of slots from the run, so callers must have called ensureSectionSlots
// first; a shorter list would be read past its end.
void writeSections(sectiondata030& target, const CurrentRun& run, const ReadInputs& read,
                   std::int64_t totalsplits, bool allDetails) {
    const auto& s = run.sections;
    target.times.assign(s.times.begin(), s.times.begin() + sectionSlots);
    target.pens.assign(s.pens.begin(), s.pens.begin() + sectionSlots);
    // A new run takes over every detail slot there is. A changed run takes at most sectionSlots,
    // with the minimum guarding against a shorter list.
    if (allDetails) {
        target.pendetails = s.pendetails;
    } else {
        target.pendetails.assign(
            s.pendetails.begin(),
            s.pendetails.begin() + static_cast<std::ptrdiff_t>(std::min(s.pendetails.size(), sectionSlots)));
    }
    target.cmtimes.assign(s.cmtimes.begin(), s.cmtimes.begin() + sectionSlots);
    target.comments.assign(s.comments.begin(), s.comments.begin() + commentSlots);
    target.teamradio.assign(s.teamradio.begin(), s.teamradio.begin() + sectionSlots);
    target.totaltime = s.totaltime;
    target.totalpen = s.totalpen;
    target.realtime = read.realtime;
    target.realpen = read.realpen;
    target.sprinttime = sprinttimeOnSave(read.realtime, s.totaltime);
    target.splitnum = totalsplits;
    target.isfullrun = true;
}

}  // namespace

Expected<athletedata031, RunRefusal> storedRun(CurrentRun& run, const RunInputs& inputs,
                                               std::int64_t totalsplits) {
    // The texts are read before the run is touched, so a refusal leaves it unchanged.
    const auto read = readInputs(inputs);
    if (!read) return Unexpected(read.error());
    ensureSectionSlots(run.sections);
    // Brings touches and fifties up to date with the labels before they are copied below.
    recountPenalties(run);
    athletedata031 a{};
    a.names = {inputs.name};
    a.hand = inputs.hand;
    a.phase = inputs.phase;
    a.cat = inputs.category;
    a.pos = read->pos;
    a.videoname = run.videonames;
    a.totaltouches = run.penalties.touches;
    a.totalfifties = run.penalties.fifties;
    writeSections(a.sectioninfo, run, *read, totalsplits, true);
    a.sectioninfo.xTime = 0;
    a.sectioninfo.xPer = 0;
    a.customData = run.customData;
    a.fixcameras = run.fixvideos;
    a.athletesscore = -1;
    a.coachsscore = -1;
    a.strategies = run.strategies;
    a.upstreams = run.upstreams;
    a.microsplits = run.microsplits;
    a.giveups = 0;
    return a;
}

// Edits the record in place, so what is not written here keeps its stored value: the scores,
// giveups, xTime, xPer and any names after the first. On a refusal neither the record nor the run
// has been altered.
Expected<void, RunRefusal> changeStoredRun(athletedata031& stored, CurrentRun& run, const RunInputs& inputs,
                                           std::int64_t totalsplits) {
    const auto read = readInputs(inputs);
    if (!read) return Unexpected(read.error());
    ensureSectionSlots(run.sections);
    recountPenalties(run);
    // A record may hold no names, and index 0 has to exist before it is assigned.
    if (stored.names.empty()) stored.names.emplace_back();
    stored.names[0] = inputs.name;
    stored.hand = inputs.hand;
    stored.phase = inputs.phase;
    stored.cat = inputs.category;
    stored.pos = read->pos;
    stored.videoname = run.videonames;
    stored.totaltouches = run.penalties.touches;
    stored.totalfifties = run.penalties.fifties;
    writeSections(stored.sectioninfo, run, *read, totalsplits, false);
    stored.strategies = run.strategies;
    // The fix videos are handed over, not copied. The clear gives the moved-from list a definite
    // empty state.
    stored.fixcameras = std::move(run.fixvideos);
    run.fixvideos.clear();
    stored.customData = run.customData;
    stored.microsplits = run.microsplits;
    stored.upstreams = run.upstreams;
    return {};
}

void openStoredRun(CurrentRun& run, const athletedata031& stored, const std::vector<std::int64_t>& upGates) {
    // A copy is widened to the full number of slots, so the stored record stays as it was.
    sectiondata030 s = stored.sectioninfo;
    ensureSectionSlots(s);
    auto& cur = run.sections;
    ensureSectionSlots(cur);
    run.videonames = stored.videoname;
    if (run.videonames.size() < sectionSlots) run.videonames.resize(sectionSlots);
    // Built up from the section times instead of being taken from the stored total.
    cur.totaltime = 0;
    for (std::size_t i = 0; i < sectionSlots; ++i) {
        cur.times[i] = s.times[i];
        cur.totaltime += s.times[i];
        cur.cmtimes[i] = s.cmtimes[i];
        // Penalties enter through the labels: a stored 52 becomes "52", and the recount after the
        // loop parses it back into the section and the totals. That recount has to follow the
        // loop.
        run.penaltyLabels[i] = std::to_string(s.pens[i]);
    }
    recountPenalties(run);
    cur.comments = s.comments;
    // Team radio comes with the run, so that a change writes back the clips it had.
    cur.teamradio = s.teamradio;
    run.fixvideos = stored.fixcameras;
    cur.pendetails = s.pendetails;  // widened to ten slots above, whatever the file held
    run.customData = stored.customData;
    run.microsplits = stored.microsplits;
    run.upstreams = stored.upstreams;
    // The upstreams must match the present gates in number. If 4 were stored and there are now 6,
    // a fresh list is made; a list of equal length is kept.
    if (run.upstreams.size() != upGates.size()) run.upstreams = newUpstreams(upGates);
}

void applyGatePenalty(CurrentRun& run, std::size_t slot, std::int64_t gate, bool upstreamGate,
                      std::int64_t kind) {
    if (slot >= sectionSlots) return;
    // setGatePenalty changes the section's number, and the label is then rewritten from it so that
    // the next recount arrives at the same value. The run's totals are not updated here.
    setGatePenalty(run.sections, slot, gate, upstreamGate ? gt::upstreamGate : gt::downstreamGate, kind);
    run.penaltyLabels[slot] = std::to_string(run.sections.pens[slot]);
}

// The result is the position shared by all detail lists of the slot: with gates 4 and 9, gate 9
// gives 1. An unknown slot or gate gives none, and a repeated gate gives its first entry.
std::optional<std::size_t> penaltyEntry(const CurrentRun& run, std::size_t slot, std::int64_t gate) {
    if (slot >= run.sections.pendetails.size()) return std::nullopt;
    const auto& gates = run.sections.pendetails[slot].gate;
    const auto at = std::find(gates.begin(), gates.end(), gate);
    if (at == gates.end()) return std::nullopt;
    return static_cast<std::size_t>(at - gates.begin());
}

void setPenaltyDetail(CurrentRun& run, std::size_t slot, std::int64_t gate, PenaltyDetail which,
                      std::int64_t index) {
    const auto k = penaltyEntry(run, slot, gate);
    if (!k) return;
    auto& d = run.sections.pendetails[slot];
    // The enumerator's value is used as an index, so this order must match that of PenaltyDetail.
    std::vector<std::int64_t>* lists[] = {&d.polekind, &d.penway, &d.moment, &d.direction, &d.style, &d.eye};
    auto& list = *lists[static_cast<std::size_t>(which)];
    // A detail list may be shorter than the gate list. Writing entry 2 of a list of length 1 first
    // grows it to 3, with 0 for the skipped entry.
    if (list.size() <= *k) list.resize(*k + 1, 0);
    list[*k] = index;
}

void computePerfectTime(Session& session) {
    session.perfectTime = computeExpectedTimes(session.athletesdata);
}

// Both lists are numbered by run and must lose the same entry to stay aligned. Each is checked by
// itself, since either may be too short to hold the index.
void removeRun(Session& session, std::size_t index) {
    if (index < session.athletesdata.size())
        session.athletesdata.erase(session.athletesdata.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < session.customExport.size())
        session.customExport.erase(session.customExport.begin() + static_cast<std::ptrdiff_t>(index));
}

// Tries the name as given, then the same name with each extension in turn. For "a.avi" it tests
// a.avi, a.mov, a.MP4 and so on up to a.MTS, then returns a.mts without testing it, so callers
// cannot take the result as proof that the file exists.
QString resolveVideoPath(const QString& folder, const QString& videoName) {
    QString path = folder + QLatin1Char('/') + videoName;
    static const char* const extensions[] = {"mov", "MP4", "mp4", "MPG", "mpg", "MTS", "mts"};
    for (const char* ext : extensions) {
        if (QFileInfo::exists(path)) return path;
        const QFileInfo info(path);
        const QString suffix = info.suffix();
        // Only the part after the last dot is replaced: "a.b.mov" keeps "a.b". A name without a
        // suffix is kept whole, so "clip" becomes "clip.mov".
        const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
        path = stem + QLatin1Char('.') + QLatin1String(ext);
    }
    return path;
}

}  // namespace gt::splittaker
