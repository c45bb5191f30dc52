/*
 * Copies the fields the season statistics need out of legacy archives into plain structs.
 * readLegacyFile loads the bytes, readLegacyBytes opens the archive and picks takeGkw, takeGkp or
 * takeGke by extension, and the result carries either one filled record or an error text. The take
 * functions stop at the first field that fails and drop what they had gathered, so no partial
 * record leaves them. skipMessage and timedSections work on the finished results.
 */
#include "season/legacy_files.h"

#include "core/atomic_file.h"
#include "formats/legacy/keyed_archive.h"

namespace gt::season {

using legacy::LegacySplitArchive;

// Evaluates `expr` once, then either returns its error from the enclosing function or declares
// `var` with the value. The Result variable is what gets moved from, so the const archive keeps
// its fields. This expands to several statements and declares two names: it cannot be the body of
// an if without braces, and each `var` must be new in its scope.
#define GT_TAKE(var, expr)                                    \
    auto var##Result = (expr);                                \
    if (!var##Result) return Unexpected(var##Result.error()); \
    auto var = std::move(*var##Result)

namespace {

Unexpected<ArchiveError> refuse(std::string reason) {
    return Unexpected(ArchiveError{std::move(reason)});
}

}  // namespace

Expected<GkwRace, ArchiveError> takeGkw(const legacy::GkwArchive& archive) {
    GkwRace race;
    race.rootSize = archive.rootSize;
    // Tested before any list is read, so a short root is reported as such and not as a fault in
    // some list.
    if (!archive.hasInfo())
        return refuse("the root holds " + std::to_string(race.rootSize) + " values, fewer than 40");
    GT_TAKE(athletes, archive.runLabels.all());
    race.athletes = std::move(athletes);
    const std::size_t runs = race.athletes.size();
    GT_TAKE(phases, archive.phases.all());
    if (phases.empty()) return refuse(archive.phases.place() + ": no phase");
    race.phase = phases.front();
    // Section times need a first value even without athletes: it tells the sections apart.
    for (std::size_t k = 0; k < 10; ++k) {
        GT_TAKE(times, archive.splitTimes[k].perRun(std::max<std::size_t>(runs, 1)));
        race.sectionTimes[k] = std::move(times);
        // Without athletes this asks for no values, while the times above still ask for one.
        GT_TAKE(pens, archive.splitPenalties[k].perRun(runs));
        race.sectionPenalties[k] = std::move(pens);
    }
    GT_TAKE(realtimes, archive.realTimes.perRun(runs));
    race.realtimes = std::move(realtimes);
    GT_TAKE(info, archive.info);
    GT_TAKE(date, info.date);
    race.date = date;
    GT_TAKE(place, info.venue);
    race.place = std::move(place);
    GT_TAKE(comments, info.comment);
    race.comments = std::move(comments);
    GT_TAKE(tags, info.tags);
    race.tags = std::move(tags);
    GT_TAKE(event, info.event);
    race.event = std::move(event);
    GT_TAKE(gates, info.gates);
    race.gates = gates;
    GT_TAKE(category, info.category);
    race.category = std::move(category);
    // Positions may be absent, which leaves race.positions unset; when present they must pass
    // perRun like the other lists, or the whole file is refused.
    if (archive.hasPositions()) {
        GT_TAKE(positions, archive.positions.perRun(runs));
        race.positions = std::move(positions);
    }
    return race;
}

Expected<GkpSession, ArchiveError> takeGkp(const legacy::GkpArchive& archive) {
    GkpSession s;
    GT_TAKE(date, archive.date);
    s.date = date;
    GT_TAKE(place, archive.venue);
    s.place = std::move(place);
    GT_TAKE(type, archive.sessionType);
    s.sessionType = std::move(type);
    GT_TAKE(names, archive.names.all());
    s.names = std::move(names);
    const std::size_t n = s.names.size();
    // The two arrays pair source and target by index, so their order must stay the same.
    const legacy::ArchiveList<std::int64_t>* perAthlete[] = {&archive.gates, &archive.touches,
                                                             &archive.fifties};
    std::vector<std::int64_t>* lists[] = {&s.gates, &s.touches, &s.fifties};
    for (std::size_t i = 0; i < 3; ++i) {
        GT_TAKE(values, perAthlete[i]->perRun(n));
        *lists[i] = std::move(values);
    }
    return s;
}

Expected<GkeSession, ArchiveError> takeGke(const legacy::GkeArchive& archive) {
    GkeSession s;
    if (archive.rootSize < legacy::gkePositions)
        return refuse("the root holds " + std::to_string(archive.rootSize) + " values, fewer than 26");
    GT_TAKE(names, archive.runNames.all());
    s.runNames = std::move(names);
    GT_TAKE(pens, archive.totalPenalties.all());
    // Surplus entries are accepted and kept, missing ones refuse the file: for 5 runs, 6 entries
    // pass and 4 fail.
    if (pens.size() < s.runNames.size())
        return refuse("position 24: " + std::to_string(pens.size()) + " entries for " +
                      std::to_string(s.runNames.size()) + " runs");
    s.penaltySeconds = std::move(pens);
    GT_TAKE(info, archive.info);
    GT_TAKE(date, info.date);
    s.date = date;
    GT_TAKE(place, info.venue);
    s.place = std::move(place);
    GT_TAKE(type, info.event);
    s.sessionType = std::move(type);
    GT_TAKE(lists, info.gateLists);
    GT_TAKE(gates, lists.gates.all());
    // front() needs at least one element, so an empty list is refused first.
    if (gates.empty()) return refuse(lists.gates.place() + ": no gates");
    s.firstGates = gates.front();
    return s;
}

#undef GT_TAKE

LegacyFile readLegacyBytes(const std::filesystem::path& path, std::string_view bytes) {
    LegacyFile file;
    file.path = path;
    const std::string ext = path.extension().string();
    // The archive is opened before the extension is looked at, so bytes that are no archive report
    // that reason whatever the file is called.
    auto archive = LegacySplitArchive::read(bytes);
    if (!archive) {
        file.error = archive.error().reason;
        return file;
    }
    // Compared with its dot and in exact case, so ".GKW" ends in the last branch.
    if (ext == ".gkw") {
        auto r = takeGkw(legacy::readGkwArchive(*archive));
        if (r)
            file.race = std::move(*r);
        else
            file.error = r.error().reason;
    } else if (ext == ".gkp") {
        auto r = takeGkp(legacy::readGkpArchive(*archive));
        if (r)
            file.training = std::move(*r);
        else
            file.error = r.error().reason;
    } else if (ext == ".gke") {
        auto r = takeGke(legacy::readGkeArchive(*archive));
        if (r)
            file.runs = std::move(*r);
        else
            file.error = r.error().reason;
    } else {
        file.error = "not a legacy race or training file";
    }
    return file;
}

LegacyFile readLegacyFile(const std::filesystem::path& path) {
    // An oversized file is refused unread, in the words of every other reader.
    auto bytes = readWholeFile(path, legacy::archiveFileKind);
    // The braces follow the member order of LegacyFile: path, race, training, runs, error.
    if (!bytes) return LegacyFile{path, {}, {}, {}, bytes.error().reason};
    return readLegacyBytes(path, *bytes);
}

std::string skipMessage(const LegacyFile& file) {
    return "Skipping " + file.path.string() + ": " + file.error;
}

std::optional<int> timedSections(const GkwRace& race) {
    // An empty list or a first time of 0.0 ends the count: with times in sections 1 to 5 and 0.0
    // in section 6 the loop stops at k = 5 and returns 5, without looking at later sections.
    for (int k = 0; k < 10; ++k)
        if (race.sectionTimes[k].empty() || race.sectionTimes[k].front() == 0.0) return k;
    return std::nullopt;
}

}  // namespace gt::season
