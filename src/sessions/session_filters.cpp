/*
 * Narrows the full session list to the rows that meet a set of criteria. The rows and their
 * prepared search texts sit in two parallel lists read by one shared index, so a change to one
 * must be made to the other. The typed criteria pass through the same upper-casing as the row
 * texts, which makes the substring tests ignore case.
 */
#include "sessions/session_filters.h"

#include <QDateTime>
#include <algorithm>

namespace gt {
namespace {

constexpr double secondsFrom1970To2001 = 978307200.0;

QDateTime localDate(double date) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((date + secondsFrom1970To2001) * 1000.0));
}

// An empty wanted text holds for every field, even an empty one. The test is case-sensitive, so
// both sides must already be in search form.
bool holds(const QString& field, const QString& wanted) {
    return wanted.isEmpty() || field.contains(wanted);
}

}  // namespace

QString sessionYearText(double date) {
    return QString::number(localDate(date).date().year());
}
QString sessionMonthText(double date) {
    return QString::number(localDate(date).date().month());
}

QString searchForm(const QString& text) {
    return text.normalized(QString::NormalizationForm_C).toUpper();
}

bool rowTagsSelected(const eventdata& row, const std::vector<tagStruct>& tags) {
    // Without this return a row with no runs would be dropped even when no tag is asked for, since
    // any_of over nothing is false.
    if (tags.empty()) return true;
    return std::any_of(row.tags.begin(), row.tags.end(),
                       [&](const QStringList& run) { return tagsSelected(run, tags); });
}

SessionFilter::Texts SessionFilter::textsOf(const eventdata& r) {
    // The values are matched to the members of Texts by position, and all are strings, so two
    // swapped entries would still compile.
    return {sessionYearText(r.date), sessionMonthText(r.date), searchForm(r.locationplace),
            searchForm(r.water),     searchForm(r.session),    searchForm(r.event),
            searchForm(r.phase),     searchForm(r.cat),        searchForm(r.techniquetype),
            searchForm(r.comments)};
}

void SessionFilter::setRows(std::vector<eventdataRef> rows) {
    rows_ = std::move(rows);
    texts_.clear();
    texts_.reserve(rows_.size());
    for (const eventdataRef& r : rows_) texts_.push_back(textsOf(*r));
}

void SessionFilter::setRow(std::size_t at, eventdataRef row) {
    // With three rows, 0 to 2 replace, 3 appends and 4 is ignored, so the list never gets a gap.
    if (at > rows_.size()) return;
    // The texts are read before the row handle is moved away below.
    Texts texts = textsOf(*row);
    if (at == rows_.size()) {
        rows_.push_back(std::move(row));
        texts_.push_back(std::move(texts));
    } else {
        rows_[at] = std::move(row);
        texts_[at] = std::move(texts);
    }
}

std::vector<eventdataRef> SessionFilter::apply(const SessionCriteria& c) const {
    const QString location = searchForm(c.location), water = searchForm(c.water),
                  session = searchForm(c.sessionType), event = searchForm(c.event),
                  phase = searchForm(c.phase), cat = searchForm(c.cat), type = searchForm(c.type),
                  comments = searchForm(c.comments);
    std::vector<eventdataRef> out;
    out.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const eventdata& r = *rows_[i];
        const Texts& t = texts_[i];
        // Year and month must match whole; a substring test would let month "1" also find "10",
        // "11" and "12".
        if (!c.year.isEmpty() && t.year != c.year) continue;
        if (!c.month.isEmpty() && t.month != c.month) continue;
        if (!holds(t.location, location) || !holds(t.water, water) || !holds(t.session, session) ||
            !holds(t.event, event) || !holds(t.phase, phase) || !holds(t.cat, cat) || !holds(t.type, type))
            continue;
        if (c.bm == QLatin1String("BM") && !r.hasboatmotion) continue;
        if (c.bm == QLatin1String("Fix") && !r.hasfixcams) continue;
        if (!rowTagsSelected(r, c.tags)) continue;
        if (!holds(t.comments, comments)) continue;
        // Only the exact texts "No" and "Yes" are dropped, so a row with any other mark passes in
        // both segments.
        if (c.watchedSegment == 0 && r.watched == QLatin1String("No")) continue;
        if (c.watchedSegment == 1 && r.watched == QLatin1String("Yes")) continue;
        out.push_back(rows_[i]);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const eventdataRef& a, const eventdataRef& b) { return a->date < b->date; });
    return out;
}

}  // namespace gt
