#include "season/legacy_files.h"

#include <fstream>
#include <sstream>

namespace gt::season {

using legacy::ArchivePlace;
using legacy::LegacySplitArchive;

#define GT_TAKE(var, expr)                                      \
    auto var##Result = (expr);                                  \
    if (!var##Result) return Unexpected(var##Result.error());   \
    auto var = std::move(*var##Result)

namespace {

Unexpected<ArchiveError> refuse(std::string reason) { return Unexpected(ArchiveError{std::move(reason)}); }

}  // namespace

Expected<GkwRace, ArchiveError> readGkw(const LegacySplitArchive& archive) {
    GkwRace race;
    race.rootSize = archive.size();
    if (race.rootSize < 40)
        return refuse("the root holds " + std::to_string(race.rootSize) + " values, fewer than 40");
    GT_TAKE(athletes, archive.texts(1));
    race.athletes = std::move(athletes);
    const std::size_t runs = race.athletes.size();
    GT_TAKE(phases, archive.texts(2));
    if (phases.empty()) return refuse("position 2: no phase");
    race.phase = phases.front();
    // Section times need a first value even without athletes: it tells the sections apart.
    for (std::size_t k = 0; k < 10; ++k) {
        GT_TAKE(timesPlace, archive.perRun(3 + 2 * k, std::max<std::size_t>(runs, 1)));
        GT_TAKE(times, timesPlace.reals());
        race.sectionTimes[k] = std::move(times);
        GT_TAKE(pensPlace, archive.perRun(4 + 2 * k, runs));
        GT_TAKE(pens, pensPlace.integers());
        race.sectionPenalties[k] = std::move(pens);
    }
    GT_TAKE(realPlace, archive.perRun(25, runs));
    GT_TAKE(realtimes, realPlace.reals());
    race.realtimes = std::move(realtimes);
    GT_TAKE(info, archive.list(39));
    GT_TAKE(date, info.entry(0));
    GT_TAKE(dateValue, date.date());
    race.date = dateValue;
    GT_TAKE(place, info.entry(2));
    GT_TAKE(placeText, place.text());
    race.place = std::move(placeText);
    GT_TAKE(comments, info.entry(4));
    GT_TAKE(commentsText, comments.text());
    race.comments = std::move(commentsText);
    GT_TAKE(tags, info.entry(5));
    GT_TAKE(tagTexts, tags.texts());
    race.tags = std::move(tagTexts);
    GT_TAKE(event, info.entry(6));
    GT_TAKE(eventText, event.text());
    race.event = std::move(eventText);
    GT_TAKE(gates, info.entry(7));
    GT_TAKE(gatesValue, gates.integer());
    race.gates = gatesValue;
    GT_TAKE(category, info.entry(8));
    GT_TAKE(categoryText, category.text());
    race.category = std::move(categoryText);
    if (race.rootSize > 40) {
        GT_TAKE(posPlace, archive.perRun(40, runs));
        GT_TAKE(positions, posPlace.integers());
        race.positions = std::move(positions);
    }
    return race;
}

Expected<GkpSession, ArchiveError> readGkp(const LegacySplitArchive& archive) {
    GkpSession s;
    GT_TAKE(info, archive.list(0));
    GT_TAKE(date, info.entry(0));
    GT_TAKE(dateValue, date.date());
    s.date = dateValue;
    GT_TAKE(place, info.entry(1));
    GT_TAKE(placeText, place.text());
    s.place = std::move(placeText);
    GT_TAKE(type, info.entry(2));
    GT_TAKE(typeText, type.text());
    s.sessionType = std::move(typeText);
    GT_TAKE(athletes, info.entry(3));
    GT_TAKE(names, athletes.entry(0));
    GT_TAKE(nameTexts, names.texts());
    s.names = std::move(nameTexts);
    const std::size_t n = s.names.size();
    std::vector<std::int64_t>* lists[] = {&s.gates, &s.touches, &s.fifties};
    for (std::size_t i = 0; i < 3; ++i) {
        GT_TAKE(listPlace, athletes.entry(i + 1));
        GT_TAKE(perAthlete, listPlace.perRun(n));
        GT_TAKE(values, perAthlete.integers());
        *lists[i] = std::move(values);
    }
    return s;
}

Expected<GkeSession, ArchiveError> readGke(const LegacySplitArchive& archive) {
    GkeSession s;
    if (archive.size() < 26)
        return refuse("the root holds " + std::to_string(archive.size()) + " values, fewer than 26");
    GT_TAKE(names, archive.texts(1));
    s.runNames = std::move(names);
    GT_TAKE(pens, archive.integers(24));
    if (pens.size() < s.runNames.size())
        return refuse("position 24: " + std::to_string(pens.size()) + " entries for " +
                      std::to_string(s.runNames.size()) + " runs");
    s.penaltySeconds = std::move(pens);
    GT_TAKE(info, archive.list(archive.size() - 1));
    GT_TAKE(date, info.entry(0));
    GT_TAKE(dateValue, date.date());
    s.date = dateValue;
    GT_TAKE(place, info.entry(1));
    GT_TAKE(placeText, place.text());
    s.place = std::move(placeText);
    GT_TAKE(type, info.entry(2));
    GT_TAKE(typeText, type.text());
    s.sessionType = std::move(typeText);
    GT_TAKE(lists, info.entry(3));
    GT_TAKE(gatesPlace, lists.entry(1));
    GT_TAKE(gates, gatesPlace.integers());
    if (gates.empty()) return refuse(gatesPlace.place() + ": no gates");
    s.firstGates = gates.front();
    return s;
}

#undef GT_TAKE

LegacyFile readLegacyBytes(const std::filesystem::path& path, std::string_view bytes) {
    LegacyFile file;
    file.path = path;
    const std::string ext = path.extension().string();
    auto archive = LegacySplitArchive::read(bytes);
    if (!archive) {
        file.error = archive.error().reason;
        return file;
    }
    if (ext == ".gkw") {
        auto r = readGkw(*archive);
        if (r) file.race = std::move(*r); else file.error = r.error().reason;
    } else if (ext == ".gkp") {
        auto r = readGkp(*archive);
        if (r) file.training = std::move(*r); else file.error = r.error().reason;
    } else if (ext == ".gke") {
        auto r = readGke(*archive);
        if (r) file.runs = std::move(*r); else file.error = r.error().reason;
    } else {
        file.error = "not a legacy race or training file";
    }
    return file;
}

LegacyFile readLegacyFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return LegacyFile{path, {}, {}, {}, ec.message()};
    if (size > legacy::maxArchiveBytes) return LegacyFile{path, {}, {}, {}, "the file is larger than 64 MB"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return LegacyFile{path, {}, {}, {}, "the file cannot be read"};
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    if (in.gcount() != std::streamsize(size)) return LegacyFile{path, {}, {}, {}, "the file cannot be read"};
    return readLegacyBytes(path, bytes);
}

std::string skipMessage(const LegacyFile& file) { return "Skipping " + file.path.string() + ": " + file.error; }

std::optional<int> timedSections(const GkwRace& race) {
    for (int k = 0; k < 10; ++k)
        if (race.sectionTimes[k].empty() || race.sectionTimes[k].front() == 0.0) return k;
    return std::nullopt;
}

}  // namespace gt::season
