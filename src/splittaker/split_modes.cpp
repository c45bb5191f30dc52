/*
 * Turns button presses into stamps on the run being timed, for micro splits, upstreams and custom
 * tags, and works out the captions and athlete names for the session header. The caller keeps the
 * cursors; a marking call writes where its cursor points, then moves it to the mark due next.
 * Micro split stamps reach the section times only through calculateFromMicroSplits, which a true
 * result of markMicroSplit calls for. An upstream or tag selection out of range counts as nothing
 * selected.
 */
#include "splittaker/split_modes.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "core/log.h"
#include "records/analysis/derived_values.h"
#include "splittaker/split_values.h"

namespace gt::splittaker {

// Index 0 is the start and gateCount + 1 the finish. With 23 gates, stamping index 24 brings
// curGate to 25, past the limit of 24, so it steps back to 24 and the result is true.
bool markMicroSplit(CurrentRun& run, std::int64_t& curGate, std::int64_t gateCount, CMTime now) {
    if (curGate < 0) curGate = 0;
    const auto index = static_cast<std::size_t>(curGate);
    if (index < run.microsplits.size()) {
        run.microsplits[index].cmtime = now;
    } else {
        // The new stamp lands at the end of the list, so index and gate agree only while curGate
        // is no larger than the list's size.
        run.microsplits.push_back({now, 0});
    }
    curGate += 1;
    if (curGate > gateCount + 1) {
        curGate -= 1;
        return true;
    }
    return false;
}

void calculateFromMicroSplits(CurrentRun& run, const std::vector<std::string>& splitTitles,
                              std::int64_t totalsplits, std::int64_t finishIndex, bool overwrite) {
    gt::log("calculatefrommicrosplits");
    deriveMicrosplitTimes(run.microsplits);
    auto& s = run.sections;
    // The total below indexes every slot of `times`, so the slots must exist even for sections
    // without a title.
    ensureSectionSlots(s);
    for (std::size_t i = 0; i < splitTitles.size() && static_cast<std::int64_t>(i) < totalsplits; ++i) {
        const QStringList pieces =
            QString::fromStdString(splitTitles[i]).split(QStringLiteral(" - "), Qt::SkipEmptyParts);
        gt::log(pieces.join(QStringLiteral(", ")));
        if (pieces.size() < 2 || !overwrite) continue;
        // "S" is index 0 and "F" counts only as an end: with finishIndex 24, "12 - F" gives 12 and
        // 24. "Up 12 - 15" yields the piece "Up 12", which is no number, so that section keeps its
        // marks.
        auto boundary = [&](const QString& piece, bool end) -> std::optional<std::int64_t> {
            if (piece == QLatin1String("S")) return 0;
            if (piece == QLatin1String("F"))
                return end ? std::optional<std::int64_t>(finishIndex) : std::nullopt;
            bool ok = false;
            const auto value = piece.toLongLong(&ok);
            return ok ? std::optional<std::int64_t>(value) : std::nullopt;
        };
        const auto a = boundary(pieces[0], false);
        const auto b = boundary(pieces[1], true);
        // A title the micro splits cannot cover leaves its section as marked.
        if (!a || !b || *a < 0 || *b < 0) continue;
        sectionFromMicrosplits(s, i, static_cast<std::size_t>(*a), static_cast<std::size_t>(*b),
                               run.microsplits);
    }
    // Every slot is summed, with or without `overwrite`, so sections marked by hand count beside
    // those taken from micro splits.
    double total = 0;
    for (std::size_t i = 0; i < sectionSlots; ++i) total += s.times[i];
    s.totaltime = total;
}

std::string upstreamStepTitle(std::int64_t upfuncmode) {
    switch (upfuncmode) {
        case 1:
            return "Middle gate";
        case 2:
            return "Exit";
        default:
            return "Entry";
    }
}

void advanceUpstreamStep(UpstreamCursor& cursor) {
    cursor.upfuncmode += 1;
    if (cursor.upfuncmode >= 3) cursor.upfuncmode = 0;
}

// An empty list returns here too, which keeps the modulo below from dividing by zero.
std::optional<std::int64_t> markUpstreamTime(CurrentRun& run, UpstreamCursor& cursor, CMTime now) {
    if (cursor.selectedUp < 0 || cursor.selectedUp >= static_cast<std::int64_t>(run.upstreams.size()))
        return {};
    auto& passage = run.upstreams[static_cast<std::size_t>(cursor.selectedUp)];
    const auto step = std::clamp<std::int64_t>(cursor.upfuncmode, 0, 2);
    markUpstream(passage, static_cast<UpstreamMark>(step), now);
    std::optional<std::int64_t> next;
    if (step == 2) {
        // The advance at the end adds one, so -1 becomes 0 and the next upstream starts with its
        // entry.
        cursor.upfuncmode = -1;
        cursor.selectedUp = (cursor.selectedUp + 1) % static_cast<std::int64_t>(run.upstreams.size());
        next = run.upstreams[static_cast<std::size_t>(cursor.selectedUp)].num;
    }
    advanceUpstreamStep(cursor);
    return next;
}

std::optional<std::size_t> upstreamOfGate(const CurrentRun& run, std::int64_t gate) {
    for (std::size_t i = 0; i < run.upstreams.size(); ++i)
        if (run.upstreams[i].num == gate) return i;
    return std::nullopt;
}

// A change in the number of gates replaces the whole list, and the upstream times already marked
// go with it.
void matchUpstreamsToGates(CurrentRun& run, const std::vector<std::int64_t>& upGates) {
    if (run.upstreams.size() != upGates.size()) run.upstreams = newUpstreams(upGates);
}

bool toggleUpstreamGate(std::vector<std::int64_t>& upGates, std::int64_t gate) {
    const auto at = std::find(upGates.begin(), upGates.end(), gate);
    // Settled before the list changes, because push_back can invalidate `at`.
    const bool added = at == upGates.end();
    if (added) {
        upGates.push_back(gate);
    } else {
        upGates.erase(at);
    }
    std::sort(upGates.begin(), upGates.end());
    return added;
}

void addTagName(CurrentRun& run, TagCursor& cursor, const std::string& name) {
    if (name.empty()) return;
    if (cursor.selectedTag >= 0 && cursor.selectedTag < static_cast<std::int64_t>(run.customData.size())) {
        run.customData[static_cast<std::size_t>(cursor.selectedTag)].tags.push_back(name);
        return;
    }
    run.customData.push_back(newTagMark(name));
    cursor.selectedTag = static_cast<std::int64_t>(run.customData.size()) - 1;
    cursor.sStartOrEnd = 0;
}

// Tag 32 is mark 3 with its end due, and returns the second time. Tag 30 deselects mark 3 if it is
// selected, otherwise selects it with its start due. No result can also mean a selected mark that
// has no such time yet.
std::optional<CMTime> selectTagMark(CurrentRun& run, TagCursor& cursor, std::int64_t buttonTag) {
    const std::int64_t mark = buttonTag / 10;
    const std::int64_t k = buttonTag % 10;
    if (mark < 0 || mark >= static_cast<std::int64_t>(run.customData.size())) return std::nullopt;
    if (k == 0 && mark == cursor.selectedTag) {
        cursor.selectedTag = -1;
        return std::nullopt;
    }
    cursor.selectedTag = mark;
    cursor.sStartOrEnd = k == 2 ? 1 : 0;
    const auto& times = run.customData[static_cast<std::size_t>(mark)].cmTimes;
    const auto which = static_cast<std::size_t>(cursor.sStartOrEnd);
    if (which < times.size()) return times[which];
    return std::nullopt;
}

bool markTagTime(CurrentRun& run, TagCursor& cursor, CMTime now, const std::string& comment) {
    if (cursor.selectedTag < 0 || cursor.selectedTag >= static_cast<std::int64_t>(run.customData.size()) ||
        cursor.sStartOrEnd < 0)
        return false;
    auto& mark = run.customData[static_cast<std::size_t>(cursor.selectedTag)];
    // Both times must exist before either is stamped, since the end may be marked first; the other
    // one then reads zero.
    if (mark.cmTimes.size() < 2) mark.cmTimes.resize(2, CMTime::zero());
    mark.cmTimes[static_cast<std::size_t>(cursor.sStartOrEnd == 1 ? 1 : 0)] = now;
    mark.comments = comment;
    cursor.sStartOrEnd = cursor.sStartOrEnd == 0 ? 1 : 0;
    return true;
}

ResultCaptions resultsOfInterestCaptions(const std::string& phase, const std::string& firstRunPhase,
                                         const std::string& category, const std::string& event) {
    ResultCaptions out;
    // Either phase is enough, and the branches run in order: with "SF" typed and a first run of
    // "H1", the H1 captions win.
    auto applies = [&](const char* p) { return phase == p || firstRunPhase == p; };
    if (applies("H1")) {
        out.fourth = (category == "MK1" && event != "EUROS") ? "30th" : "20th";
    } else if (applies("H2")) {
        out.showFourth = false;
        if (category != "MK1" && event == "EUROS") out.third = "5th";
    } else if (applies("SF")) {
        out.showFourth = false;
        if (category == "MK1" && event == "EUROS") out.third = "15th";
    } else if (applies("FL")) {
        out.showThird = false;
        out.showFourth = false;
    }
    return out;
}

std::vector<std::string> athletesFromRanking(const std::vector<rankingCodable>& ranking,
                                             const std::string& category) {
    struct Kept {
        std::string name;
        std::int64_t pos;
    };
    std::vector<Kept> kept;
    for (const auto& row : ranking) {
        std::size_t at = 0;
        if (!category.empty()) {
            const auto it = std::find(row.category.begin(), row.category.end(), category);
            if (it == row.category.end()) continue;
            at = static_cast<std::size_t>(it - row.category.begin());
        }
        // `category` and `pos` are parallel lists, so a category found at index 1 takes the second
        // position. An empty category takes the first position, and a row lacking either entry is
        // left out.
        if (at >= row.pos.size() || at >= row.category.size()) continue;
        kept.push_back({row.name, row.pos[at]});
    }
    // Stable, so athletes with equal positions keep the order of the ranking.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.pos < b.pos; });
    std::vector<std::string> names;
    for (auto& k : kept) names.push_back(std::move(k.name));
    return names;
}

}  // namespace gt::splittaker
