/*
 * Turns a keyed archive into values taken by list position, where a failure comes back as an error
 * that names its place. An archive enters through read, readFile or fromRoot, at() wraps one root
 * entry with its place name, and the accessors of that place convert the value or refuse it.
 * Nested entries extend the name as they are reached. The layout tables in the second half
 * describe three formats, and checkLayout runs them through those same accessors.
 */
#include "formats/legacy/legacy_split_archive.h"

namespace gt::legacy {

ArchivePlace::ArchivePlace(ArchivedValue value, std::string place)
    : value_(std::move(value)), place_(std::move(place)) {}

Unexpected<ArchiveError> ArchivePlace::refuse(const std::string& what) const {
    return Unexpected(ArchiveError{place_ + ": " + what});
}

ArchivePlace::Result<std::string> ArchivePlace::text() const {
    if (const std::string* t = value_.text()) return *t;
    return refuse("expected text");
}

// Tries the real first and falls back to an integer, so 12 is read as 12.0. A double holds whole
// numbers exactly up to 2^53 in magnitude; larger ones may be rounded.
ArchivePlace::Result<double> ArchivePlace::real() const {
    if (const double* r = value_.real()) return *r;
    if (const std::int64_t* i = value_.integer()) return double(*i);
    return refuse("expected a real");
}

ArchivePlace::Result<std::int64_t> ArchivePlace::integer() const {
    if (const std::int64_t* i = value_.integer()) return *i;
    return refuse("expected an integer");
}

ArchivePlace::Result<double> ArchivePlace::date() const {
    if (const ArchivedDate* d = value_.date()) return d->secondsSince2001;
    return refuse("expected a date");
}

ArchivePlace::Result<CMTime> ArchivePlace::mediaTime() const {
    if (const CMTime* t = value_.mediaTime()) return *t;
    return refuse("expected a media time");
}

ArchivePlace::Result<ArchivedLocation> ArchivePlace::location() const {
    if (const ArchivedLocation* l = value_.location()) return *l;
    return refuse("expected a location");
}

// Applies limit_ for all list accessors. The list returned is still the full one, so callers must
// stop at count: 5 entries with a limit_ of 3 give 3. An empty list and a value that is no list
// both count 0, so callers test the pointer.
const ArchivedList* ArchivePlace::entries(std::size_t& count) const {
    const ArchivedList* list = value_.list();
    count = list ? std::min(list->size(), limit_) : 0;
    return list;
}

ArchivePlace::Result<std::size_t> ArchivePlace::size() const {
    std::size_t count = 0;
    if (!entries(count)) return refuse("expected a list");
    return count;
}

// The index is held against the cut count: after perRun(3) on 5 entries, entry(3) is missing
// although the list has it.
ArchivePlace::Result<ArchivePlace> ArchivePlace::entry(std::size_t index) const {
    std::size_t count = 0;
    const ArchivedList* list = entries(count);
    if (!list) return refuse("expected a list");
    const std::string place = place_ + " entry " + std::to_string(index);
    if (index >= count) return Unexpected(ArchiveError{place + ": missing"});
    // The entry starts with a fresh limit_, so a cut applies to the outer list and not to lists
    // nested in it.
    return ArchivePlace((*list)[index], place);
}

// Shared loop of the typed list accessors. Each entry gets a place of its own before take sees it,
// so a wrong third entry of position 25 is reported as "position 25 entry 2: expected a real". The
// first bad entry ends the loop and drops the values gathered so far.
template <class T, class F>
ArchivePlace::Result<std::vector<T>> ArchivePlace::listOf(const char* what, F&& take) const {
    std::size_t count = 0;
    const ArchivedList* list = entries(count);
    if (!list) return refuse(std::string("expected a list of ") + what);
    std::vector<T> out;
    // count never exceeds the list's real size, so an uncut limit_ of SIZE_MAX does not reach
    // reserve.
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto v = take(ArchivePlace((*list)[i], place_ + " entry " + std::to_string(i)));
        if (!v) return Unexpected(v.error());
        out.push_back(std::move(*v));
    }
    return out;
}

ArchivePlace::Result<std::vector<std::string>> ArchivePlace::texts() const {
    return listOf<std::string>("texts", [](const ArchivePlace& p) { return p.text(); });
}

ArchivePlace::Result<std::vector<double>> ArchivePlace::reals() const {
    return listOf<double>("reals", [](const ArchivePlace& p) { return p.real(); });
}

ArchivePlace::Result<std::vector<std::int64_t>> ArchivePlace::integers() const {
    return listOf<std::int64_t>("integers", [](const ArchivePlace& p) { return p.integer(); });
}

ArchivePlace::Result<std::vector<double>> ArchivePlace::dates() const {
    return listOf<double>("dates", [](const ArchivePlace& p) { return p.date(); });
}

ArchivePlace::Result<std::vector<CMTime>> ArchivePlace::mediaTimes() const {
    return listOf<CMTime>("media times", [](const ArchivePlace& p) { return p.mediaTime(); });
}

// Surplus entries are accepted and hidden, too few are refused: 5 entries for 3 runs show 3, while
// 2 entries for 3 runs fail. The count already respects an earlier perRun, so a second call can
// narrow the view but not widen it.
ArchivePlace::Result<ArchivePlace> ArchivePlace::perRun(std::size_t runs) const {
    std::size_t count = 0;
    if (!entries(count)) return refuse("expected a list");
    if (count < runs)
        return refuse(std::to_string(count) + (count == 1 ? " entry for " : " entries for ") +
                      std::to_string(runs) + (runs == 1 ? " run" : " runs"));
    ArchivePlace cut = *this;
    cut.limit_ = runs;
    return cut;
}

// size() and at() dereference root_.list() without a test and rely on this check, which read and
// readFile also pass through.
LegacySplitArchive::Result<LegacySplitArchive> LegacySplitArchive::fromRoot(const ArchivedValue& root) {
    if (!root.list()) return Unexpected(ArchiveError{"the root is not a list"});
    return LegacySplitArchive(root);
}

LegacySplitArchive::Result<LegacySplitArchive> LegacySplitArchive::read(std::string_view bytes) {
    auto root = readKeyedArchive(bytes);
    if (!root) return Unexpected(root.error());
    return fromRoot(*root);
}

LegacySplitArchive::Result<LegacySplitArchive> LegacySplitArchive::readFile(
    const std::filesystem::path& path) {
    auto root = readKeyedArchiveFile(path);
    if (!root) return Unexpected(root.error());
    return fromRoot(*root);
}

LegacySplitArchive::Result<ArchivePlace> LegacySplitArchive::at(std::size_t position) const {
    const std::string place = "position " + std::to_string(position);
    // The bound must be tested first, as the list is then indexed directly. With 26 positions, 25
    // is the last and 26 gives "position 26: missing".
    if (position >= size()) return Unexpected(ArchiveError{place + ": missing"});
    return ArchivePlace((*root_.list())[position], place);
}

namespace {
// Runs f on the place, or passes the lookup's error on without calling f. The error is wrapped
// again because the two Expected types may differ. T appears only in the return type, so callers
// must name it.
template <class T, class F>
Expected<T, ArchiveError> then(Expected<ArchivePlace, ArchiveError> place, F&& f) {
    if (!place) return Unexpected(place.error());
    return f(*place);
}
}  // namespace

LegacySplitArchive::Result<std::vector<std::string>> LegacySplitArchive::texts(std::size_t position) const {
    return then<std::vector<std::string>>(at(position), [](const ArchivePlace& p) { return p.texts(); });
}

LegacySplitArchive::Result<std::vector<double>> LegacySplitArchive::reals(std::size_t position) const {
    return then<std::vector<double>>(at(position), [](const ArchivePlace& p) { return p.reals(); });
}

LegacySplitArchive::Result<std::vector<std::int64_t>> LegacySplitArchive::integers(
    std::size_t position) const {
    return then<std::vector<std::int64_t>>(at(position), [](const ArchivePlace& p) { return p.integers(); });
}

LegacySplitArchive::Result<std::vector<CMTime>> LegacySplitArchive::mediaTimes(std::size_t position) const {
    return then<std::vector<CMTime>>(at(position), [](const ArchivePlace& p) { return p.mediaTimes(); });
}

// Returns the place itself and not its entries, so the caller can go on with entry() or perRun()
// under the same name.
LegacySplitArchive::Result<ArchivePlace> LegacySplitArchive::list(std::size_t position) const {
    return then<ArchivePlace>(at(position), [](const ArchivePlace& p) -> Result<ArchivePlace> {
        if (!p.value().list()) return Unexpected(ArchiveError{p.place() + ": expected a list"});
        return p;
    });
}

LegacySplitArchive::Result<ArchivePlace> LegacySplitArchive::entry(std::size_t position,
                                                                   std::size_t index) const {
    return then<ArchivePlace>(at(position), [index](const ArchivePlace& p) { return p.entry(index); });
}

LegacySplitArchive::Result<ArchivePlace> LegacySplitArchive::perRun(std::size_t position,
                                                                    std::size_t runs) const {
    return then<ArchivePlace>(at(position), [runs](const ArchivePlace& p) { return p.perRun(runs); });
}

// --- Layouts ---

namespace {

using K = PositionKind;

// Positions 3 to 22: the time (a real) and the penalty (an integer) of splits 1 to 10.
void addSplits(std::vector<LayoutPosition>& table) {
    static const char* const times[] = {
        "time of split 1", "time of split 2", "time of split 3", "time of split 4", "time of split 5",
        "time of split 6", "time of split 7", "time of split 8", "time of split 9", "time of split 10"};
    static const char* const penalties[] = {"penalty at split 1", "penalty at split 2", "penalty at split 3",
                                            "penalty at split 4", "penalty at split 5", "penalty at split 6",
                                            "penalty at split 7", "penalty at split 8", "penalty at split 9",
                                            "penalty at split 10"};
    // Each split takes two neighbouring positions: k = 0 gives 3 and 4, k = 9 gives 21 and 22.
    // Both name arrays must have an entry for each turn of the loop.
    for (std::size_t k = 0; k < 10; ++k) {
        table.push_back({3 + 2 * k, K::Reals, times[k]});
        table.push_back({4 + 2 * k, K::Integers, penalties[k]});
    }
}

// Calls the accessor that matches the kind and keeps only its error, so a check fails with the
// same text as a read would. Kinds with typed elements go through the entries; List asks only
// whether the value is a list.
Expected<void, ArchiveError> checkKind(const ArchivePlace& place, PositionKind kind) {
    const auto fault = [](const auto& r) -> Expected<void, ArchiveError> {
        if (!r) return Unexpected(r.error());
        return {};
    };
    switch (kind) {
        case K::Any:
            return {};
        case K::Text:
            return fault(place.text());
        case K::Integer:
            return fault(place.integer());
        case K::Date:
            return fault(place.date());
        case K::List:
            return fault(place.size());
        case K::Texts:
            return fault(place.texts());
        case K::Reals:
            return fault(place.reals());
        case K::Integers:
            return fault(place.integers());
        case K::MediaTimes:
            return fault(place.mediaTimes());
    }
    return {};
}

}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
const LegacyLayout& gkwLayout() {
    static const LegacyLayout layout = [] {
        // 39 must stay equal to the position of the session information row below, because
        // checkLayout descends into l.info only at a row with that position.
        LegacyLayout l{"gkw", {}, 39, {}};
        l.root = {{0, K::Texts, "split titles"},
                  {1, K::Texts, "run labels, one per run"},
                  {2, K::Texts, "phase per run"}};
        addSplits(l.root);
        static const char* const marks[] = {"video time of split 1", "video time of split 2",
                                            "video time of split 3", "video time of split 4",
                                            "video time of split 5", "video time of split 6",
                                            "video time of split 7", "video time of split 8",
                                            "video time of split 9", "video time of split 10"};
        l.root.insert(l.root.end(), {{23, K::Reals, "total time per run"},
                                     {24, K::Integers, "total penalty per run"},
                                     {25, K::Reals, "real time per run"},
                                     {26, K::Integers, "real penalty per run"},
                                     {27, K::Reals, "sprint time per run"},
                                     {28, K::Texts, "video file name per run"}});
        // k = 0 gives 29 and k = 9 gives 38, right before the session information.
        for (std::size_t k = 0; k < 10; ++k) l.root.push_back({29 + k, K::MediaTimes, marks[k]});
        l.root.insert(l.root.end(), {{39, K::List, "session information"},
                                     {40, K::Integers, "position per run"},
                                     {41, K::List, "the 11 section comments per run"}});
        l.info = {{0, K::Date, "date"},    {1, K::Any, "location, or another value"},
                  {2, K::Text, "place"},   {3, K::Any, "not read"},
                  {4, K::Text, "comment"}, {5, K::Texts, "tags"},
                  {6, K::Text, "event"},   {7, K::Integer, "number of gates"},
                  {8, K::Text, "category"}};
        return l;
    }();
    return layout;
}

// Positions 3 to 24 have the same kinds as in gkwLayout, but position 2 holds integers here and
// texts there, and the session information sits at 25.
const LegacyLayout& gkeLayout() {
    static const LegacyLayout layout = [] {
        LegacyLayout l{"gke", {}, 25, {}};
        l.root = {{0, K::Texts, "split titles"},
                  {1, K::Texts, "run names, one per run"},
                  {2, K::Integers, "run number per run"}};
        addSplits(l.root);
        l.root.insert(l.root.end(), {{23, K::Reals, "total time per run"},
                                     {24, K::Integers, "total penalty per run"},
                                     {25, K::List, "session information"}});
        l.info = {{0, K::Date, "date"},
                  {1, K::Text, "place"},
                  {2, K::Text, "event (the session type)"},
                  {3, K::List, "gates, touches and fifties: a list of four lists"},
                  {4, K::Texts, "tags"},
                  {5, K::Text, "comment"},
                  {6, K::Integer, "number of splits"},
                  {7, K::Text, "water type"},
                  {8, K::Text, "version"},
                  {9, K::Text, "folder"},
                  {10, K::Text, "technique type"}};
        return l;
    }();
    return layout;
}

const LegacyLayout& gkpLayout() {
    static const LegacyLayout layout{"gkp",
                                     {{0, K::List, "session information"}},
                                     0,
                                     {{0, K::Date, "date"},
                                      {1, K::Text, "place"},
                                      {2, K::Text, "session type"},
                                      {3, K::List, "names, gates, touches, fifties: four parallel lists"}}};
    return layout;
}

// Rows at or past positions are skipped, but a row below it must exist: for an archive of 26
// entries, positions = 26 passes over the later gkw rows, while 42 ends in "position 26: missing"
// if the earlier rows fit.
Expected<void, ArchiveError> checkLayout(const LegacySplitArchive& archive, const LegacyLayout& layout,
                                         std::size_t positions, std::size_t infoEntries) {
    for (const LayoutPosition& p : layout.root) {
        if (p.position >= positions) continue;
        const auto place = archive.at(p.position);
        if (!place) return Unexpected(place.error());
        if (auto ok = checkKind(*place, p.kind); !ok) return ok;
        // Reached only after the row's own kind passed, so the value is known to be a list before
        // its entries are taken.
        if (p.position != layout.infoPosition) continue;
        for (const LayoutPosition& e : layout.info) {
            // infoEntries works as positions does, one level down; with the default of 0 no entry
            // is looked at.
            if (e.position >= infoEntries) continue;
            const auto entry = place->entry(e.position);
            if (!entry) return Unexpected(entry.error());
            if (auto ok = checkKind(*entry, e.kind); !ok) return ok;
        }
    }
    return {};
}

}  // namespace gt::legacy
