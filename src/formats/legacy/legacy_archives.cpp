/*
 * Turns the numbered positions of a split archive into typed records. Four reader functions walk
 * fixed positions; ArchiveList decodes a whole list on construction and keeps the values before
 * its first fault together with that fault, while the small "At" helpers fetch one entry of a list
 * and pass on the error of any step that failed. In three of the readers a broken place therefore
 * becomes a stored error that shows only when a caller asks for that value. The fourth, for "gkb",
 * returns at its first error instead. The readers share no state, so they can be called in any
 * order.
 */
#include "formats/legacy/legacy_archives.h"

namespace gt::legacy {

namespace {

// One entry of its kind, with the same fault as the checked view's lists give it.
ArchiveRead<std::string> entryOf(const ArchivePlace& p, const std::string*) {
    // The pointer parameter is only a tag that selects the overload for T, as overloads cannot
    // differ by return type alone. Callers pass a typed null pointer, and it is never
    // dereferenced.
    return p.text();
}
ArchiveRead<double> entryOf(const ArchivePlace& p, const double*) {
    return p.real();
}
ArchiveRead<std::int64_t> entryOf(const ArchivePlace& p, const std::int64_t*) {
    return p.integer();
}
ArchiveRead<CMTime> entryOf(const ArchivePlace& p, const CMTime*) {
    return p.mediaTime();
}
// Here an entry is itself a list of texts, so a bad text inside it counts as a fault of the whole
// entry.
ArchiveRead<std::vector<std::string>> entryOf(const ArchivePlace& p, const std::vector<std::string>*) {
    return p.texts();
}

// The fault of a place that is not a list, as its whole-list reader words it.
ArchiveError notAList(const ArchivePlace& p, const std::string*) {
    // error() is taken without a check, so call these overloads only after size() has failed on
    // the same place.
    return p.texts().error();
}
ArchiveError notAList(const ArchivePlace& p, const double*) {
    return p.reals().error();
}
ArchiveError notAList(const ArchivePlace& p, const std::int64_t*) {
    return p.integers().error();
}
ArchiveError notAList(const ArchivePlace& p, const CMTime*) {
    return p.mediaTimes().error();
}
// The error comes from size() itself here, the very call that failed in the constructor.
ArchiveError notAList(const ArchivePlace& p, const std::vector<std::string>*) {
    return p.size().error();
}

// Applies f to a place that was found, or passes its error on untouched, so a chain of lookups
// reports the first step that failed. T appears only in the result and cannot be deduced, so
// callers name it.
template <class T, class F>
ArchiveRead<T> then(const ArchiveRead<ArchivePlace>& place, F&& f) {
    if (!place) return Unexpected(place.error());
    return f(*place);
}

ArchiveRead<ArchivePlace> entryAt(const ArchiveRead<ArchivePlace>& list, std::size_t index) {
    return then<ArchivePlace>(list, [index](const ArchivePlace& p) { return p.entry(index); });
}

ArchiveRead<std::string> textAt(const ArchiveRead<ArchivePlace>& list, std::size_t index) {
    return then<std::string>(entryAt(list, index), [](const ArchivePlace& p) { return p.text(); });
}

ArchiveRead<double> dateAt(const ArchiveRead<ArchivePlace>& list, std::size_t index) {
    return then<double>(entryAt(list, index), [](const ArchivePlace& p) { return p.date(); });
}

ArchiveRead<std::int64_t> integerAt(const ArchiveRead<ArchivePlace>& list, std::size_t index) {
    return then<std::int64_t>(entryAt(list, index), [](const ArchivePlace& p) { return p.integer(); });
}

ArchiveRead<std::vector<std::string>> textsAt(const ArchiveRead<ArchivePlace>& list, std::size_t index) {
    return then<std::vector<std::string>>(entryAt(list, index),
                                          [](const ArchivePlace& p) { return p.texts(); });
}

// The split times and penalties at positions 3 to 22, alike in "gkw" and "gke".
template <class Record>
void readSplits(const LegacySplitArchive& a, Record& r) {
    // Times and penalties alternate: k = 0 reads positions 3 and 4, k = 9 reads 21 and 22.
    for (std::size_t k = 0; k < legacySplitCount; ++k) {
        r.splitTimes[k] = ArchiveList<double>(a.at(3 + 2 * k));
        r.splitPenalties[k] = ArchiveList<std::int64_t>(a.at(4 + 2 * k));
    }
}

}  // namespace

template <class T>
ArchiveList<T>::ArchiveList(ArchiveRead<ArchivePlace> at) : at_(std::move(at)) {
    // A missing place leaves values_ and fault_ empty; all() and perRun() must therefore test at_
    // before anything else.
    if (!at_) return;
    const auto count = at_->size();
    if (!count) {
        fault_ = notAList(*at_, static_cast<const T*>(nullptr));
        return;
    }
    values_.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        // The entry is dereferenced unchecked because i stays below the size just read.
        auto value = entryOf(*at_->entry(i), static_cast<const T*>(nullptr));
        if (!value) {
            // Stopping here keeps the invariant perRun() needs: values_ holds exactly the faultAt_
            // entries before the bad one.
            fault_ = std::move(value.error());
            faultAt_ = i;
            return;
        }
        values_.push_back(std::move(*value));
    }
}

template <class T>
ArchiveRead<std::vector<T>> ArchiveList<T>::all() const {
    if (!at_) return Unexpected(at_.error());
    if (fault_) return Unexpected(*fault_);
    return values_;
}

template <class T>
ArchiveRead<std::vector<T>> ArchiveList<T>::perRun(std::size_t runs) const {
    if (!at_) return Unexpected(at_.error());
    // The checked view's own length check, so the texts are the same.
    if (auto cut = at_->perRun(runs); !cut) return Unexpected(cut.error());
    // A fault past the wanted runs is ignored. With entry 3 broken, perRun(3) returns entries 0 to
    // 2, while perRun(4) gives the fault. Past this check values_ holds at least `runs` entries,
    // so the range below stays in bounds.
    if (fault_ && faultAt_ < runs) return Unexpected(*fault_);
    return std::vector<T>(values_.begin(), values_.begin() + std::ptrdiff_t(runs));
}

// The header declares these instantiations extern, so the code for them is generated here. A
// further T needs a line in both files and its own entryOf and notAList overloads.
template class ArchiveList<std::string>;
template class ArchiveList<double>;
template class ArchiveList<std::int64_t>;
template class ArchiveList<CMTime>;
template class ArchiveList<std::vector<std::string>>;

GkwArchive readGkwArchive(const LegacySplitArchive& a) {
    GkwArchive r;
    // Kept so that callers can tell a position the layout lacks from one that is present but
    // broken.
    r.rootSize = a.size();
    r.splitTitles = ArchiveList<std::string>(a.at(0));
    r.runLabels = ArchiveList<std::string>(a.at(1));
    r.phases = ArchiveList<std::string>(a.at(2));
    readSplits(a, r);
    r.totalTimes = ArchiveList<double>(a.at(23));
    r.totalPenalties = ArchiveList<std::int64_t>(a.at(24));
    r.realTimes = ArchiveList<double>(a.at(25));
    r.realPenalties = ArchiveList<std::int64_t>(a.at(26));
    r.sprintTimes = ArchiveList<double>(a.at(27));
    r.videoNames = ArchiveList<std::string>(a.at(28));
    for (std::size_t k = 0; k < legacySplitCount; ++k) r.videoTimes[k] = ArchiveList<CMTime>(a.at(29 + k));
    const auto info = a.list(39);
    if (info) {
        GkwSessionInfo s;
        s.place = info->place();
        // Dereferencing the size relies on list() succeeding only for a list.
        s.entries = *info->size();
        s.date = dateAt(info, 0);
        // Anything but a location leaves the place unknown.
        if (const auto where = entryAt(info, 1))
            if (const ArchivedLocation* l = where->value().location()) s.location = *l;
        s.venue = textAt(info, 2);
        s.comment = textAt(info, 4);
        s.tags = textsAt(info, 5);
        s.event = textAt(info, 6);
        s.gates = integerAt(info, 7);
        s.category = textAt(info, 8);
        r.info = std::move(s);
    } else {
        r.info = Unexpected(info.error());
    }
    r.positions = ArchiveList<std::int64_t>(a.at(40));
    r.sectionComments = ArchiveList<std::vector<std::string>>(a.at(41));
    return r;
}

GkeArchive readGkeArchive(const LegacySplitArchive& a) {
    GkeArchive r;
    r.rootSize = a.size();
    r.splitTitles = ArchiveList<std::string>(a.at(0));
    r.runNames = ArchiveList<std::string>(a.at(1));
    r.runNumbers = ArchiveList<std::int64_t>(a.at(2));
    readSplits(a, r);
    r.totalTimes = ArchiveList<double>(a.at(23));
    r.totalPenalties = ArchiveList<std::int64_t>(a.at(24));
    const auto info = a.list(25);
    if (!info) {
        r.info = Unexpected(info.error());
        return r;
    }
    GkeSessionInfo s;
    s.place = info->place();
    s.entries = *info->size();
    s.date = dateAt(info, 0);
    s.venue = textAt(info, 1);
    s.event = textAt(info, 2);
    // Both `lists` and `count` stay in scope through the whole chain, so the last branch can use
    // them knowing that both succeeded.
    if (auto lists = entryAt(info, 3); !lists) {
        s.gateLists = Unexpected(lists.error());
    } else if (auto count = lists->size(); !count) {
        s.gateLists = Unexpected(count.error());
    } else {
        GkeGateLists g;
        g.place = lists->place();
        g.entries = *count;
        // Reading starts at entry 1; entry 0 of this list is not read.
        g.gates = ArchiveList<std::int64_t>(lists->entry(1));
        g.touches = ArchiveList<std::int64_t>(lists->entry(2));
        g.fifties = ArchiveList<std::int64_t>(lists->entry(3));
        s.gateLists = std::move(g);
    }
    s.tags = textsAt(info, 4);
    s.comment = textAt(info, 5);
    s.splitCount = integerAt(info, 6);
    s.water = textAt(info, 7);
    s.version = textAt(info, 8);
    s.folder = textAt(info, 9);
    s.technique = textAt(info, 10);
    r.info = std::move(s);
    return r;
}

GkpArchive readGkpArchive(const LegacySplitArchive& a) {
    GkpArchive r;
    const auto info = a.list(0);
    // `info` is passed on unchecked: if position 0 fails, its error ends up in each field of the
    // record.
    r.date = dateAt(info, 0);
    r.venue = textAt(info, 1);
    r.sessionType = textAt(info, 2);
    // A failed entry 3 affects only the four lists below; date, venue and session type keep their
    // own results.
    const auto athletes = entryAt(info, 3);
    r.names = ArchiveList<std::string>(entryAt(athletes, 0));
    r.gates = ArchiveList<std::int64_t>(entryAt(athletes, 1));
    r.touches = ArchiveList<std::int64_t>(entryAt(athletes, 2));
    r.fifties = ArchiveList<std::int64_t>(entryAt(athletes, 3));
    return r;
}

ArchiveRead<GkbArchive> readGkbArchive(const LegacySplitArchive& a) {
    const auto lists = a.list(0);
    if (!lists) return Unexpected(lists.error());
    GkbArchive r;
    const auto dates = lists->entry(0);
    if (!dates) return Unexpected(dates.error());
    auto dateValues = dates->dates();
    if (!dateValues) return Unexpected(dateValues.error());
    r.dates = std::move(*dateValues);
    for (std::size_t k = 0; k < r.series.size(); ++k) {
        // Entry 0 holds the dates, so series k sits at entry k + 1: series 0 at entry 1, series 11
        // at entry 12.
        const auto entry = lists->entry(k + 1);
        if (!entry) return Unexpected(entry.error());
        auto values = entry->reals();
        if (!values) return Unexpected(values.error());
        r.series[k] = std::move(*values);
    }
    return r;
}

}  // namespace gt::legacy
