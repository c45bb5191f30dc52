/*
 * Presents a list of sessions to Qt views as a read-only table and works out how wide its columns
 * may be. The identifier list fixes the column order, and cells, roles and headers all find their
 * column through it. The model keeps only a pointer to rows owned elsewhere, so that list must
 * outlive its use here, and views learn of a change only through a reset.
 */
#include "sessions/session_table_model.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace gt {

QString sessionDateCellText(double date) {
    // Session dates count from the start of 2001 in UTC, and the offset moves them to the 1970
    // epoch. Date 0 therefore shows as 2001.01.01, or as 2000.12.31 in time zones west of UTC.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((date + 978307200.0) * 1000.0))
        .toString(QStringLiteral("yyyy.MM.dd"));
}

// Wanted widths 50, 200, 300 with small least widths and room 301 show the cutting: a cap of 125
// gives 50, 125, 125, which is 300, while 126 would need 302. The pixel left goes to the first cut
// column, so the result is 50, 126, 125.
std::vector<int> fitColumnWidths(const std::vector<int>& wanted, const std::vector<int>& least, int room) {
    const std::size_t n = std::min(wanted.size(), least.size());
    std::vector<int> floor(n), want(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Negative least widths count as 0 and a wanted width below the least is raised to it, so
        // floor never exceeds want. The steps below rely on that.
        floor[i] = std::max(0, least[i]);
        want[i] = std::max(floor[i], wanted[i]);
    }
    // The sum starts from a long long, so many wide columns cannot overflow an int.
    const auto total = [](const std::vector<int>& w) { return std::accumulate(w.begin(), w.end(), 0LL); };
    // Keeps the division by n and the search for the largest width from running on an empty list.
    if (n == 0) return {};
    if (total(want) <= room) {
        std::vector<int> widths = want;
        // The remainder goes to the first columns, one pixel each: 11 spare pixels over three
        // columns add 4, 4 and 3.
        const long long spare = room - total(want);
        for (std::size_t i = 0; i < n; ++i)
            widths[i] += static_cast<int>(spare / static_cast<long long>(n) +
                                          (static_cast<long long>(i) < spare % static_cast<long long>(n)));
        return widths;
    }
    if (total(floor) >= room) return floor;
    // The widest width every column may have: the largest cap whose widths still fit.
    const auto capped = [&](int cap) {
        std::vector<int> w(n);
        for (std::size_t i = 0; i < n; ++i) w[i] = std::max(floor[i], std::min(want[i], cap));
        return w;
    };
    // A cap of 0 yields the least widths, which are known to fit here, so low always names a cap
    // that fits.
    int low = 0, high = *std::max_element(want.begin(), want.end());
    while (low < high) {
        // Rounded up so that mid is above low. Rounded down, two neighbouring bounds would give
        // mid equal to low, and the loop would never end when that cap fits.
        const int mid = low + (high - low + 1) / 2;
        if (total(capped(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    std::vector<int> widths = capped(low);
    // The pixels a cap one wider would overrun go to the first of the cut columns, one each.
    long long spare = room - total(widths);
    // One pass is enough: a cap one wider overruns the room, so fewer pixels are spare than there
    // are columns below their wanted width.
    for (std::size_t i = 0; i < n && spare > 0; ++i)
        if (widths[i] < want[i]) {
            ++widths[i];
            --spare;
        }
    return widths;
}

// A position in this list is the column number, and the header titles follow the same order, so
// both must change together.
const QStringList& SessionTableModel::identifiers() {
    static const QStringList ids{QStringLiteral("idenDate"),  QStringLiteral("idenLocation"),
                                 QStringLiteral("idenWater"), QStringLiteral("idenSessionType"),
                                 QStringLiteral("idenEvent"), QStringLiteral("idenPhase"),
                                 QStringLiteral("idenCat"),   QStringLiteral("idType"),
                                 QStringLiteral("idenBM"),    QStringLiteral("idCourse")};
    return ids;
}

// An unknown identifier gives -1.
int SessionTableModel::column(const QString& identifier) {
    return static_cast<int>(identifiers().indexOf(identifier));
}

SessionTableModel::SessionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The list is not copied. A null pointer is allowed and shows an empty table.
void SessionTableModel::setRows(const std::vector<eventdataRef>* rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// For a list changed in place behind the same pointer: the reset makes attached views ask for the
// row count and cells again.
void SessionTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int SessionTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int SessionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(identifiers().size());
}

QVariant SessionTableModel::data(const QModelIndex& index, int role) const {
    // An index kept from a longer list gets an empty answer instead of reading past the end.
    if (!rows_ || !index.isValid() || index.row() >= rowCount()) return {};
    const eventdata& r = *(*rows_)[static_cast<std::size_t>(index.row())];
    const QString& id = identifiers().at(index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    // These roles answer false outside their own column, so a caller may ask them of any cell.
    if (role == BoatMotionRole) return id == QLatin1String("idenBM") && r.hasboatmotion;
    if (role == FixCamsRole) return id == QLatin1String("idenBM") && r.hasfixcams;
    if (role == HasCourseRole) return id == QLatin1String("idCourse") && !r.course.isEmpty();
    // The typed texts (venues, waters, sessions, events, phases, categories, types) can outgrow
    // their columns: the cell elides and its tooltip holds the whole.
    if (role == Qt::ToolTipRole) {
        // Built from the display text, so a cell that shows nothing has no tooltip either; the
        // date column never has one.
        const QString text =
            id == QLatin1String("idenDate") ? QString() : data(index, Qt::DisplayRole).toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (role != Qt::DisplayRole) return {};
    return cellText(r, index.column());
}

QString SessionTableModel::cellText(const eventdata& r, int column) {
    if (column < 0 || column >= identifiers().size()) return QString();
    const QString& id = identifiers().at(column);
    if (id == QLatin1String("idenDate")) return sessionDateCellText(r.date);
    if (id == QLatin1String("idenLocation")) return r.locationplace;
    if (id == QLatin1String("idenWater")) return r.water;
    if (id == QLatin1String("idenSessionType")) return r.session;
    if (id == QLatin1String("idenEvent")) return r.event;
    if (id == QLatin1String("idenPhase")) return r.phase;
    if (id == QLatin1String("idenCat")) return r.cat;
    if (id == QLatin1String("idType"))
        return r.techniquetype == QLatin1String("Normal") ? QString() : r.techniquetype;
    // The boat-motion and course columns end here without text; their state is told through the
    // roles.
    return QString();
}

QVariant SessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    static const QStringList titles{QStringLiteral("Date"),     QStringLiteral("Location"),
                                    QStringLiteral("Water"),    QStringLiteral("Session"),
                                    QStringLiteral("Event"),    QStringLiteral("Phase"),
                                    QStringLiteral("Category"), QStringLiteral("Type"),
                                    QStringLiteral("Data"),     QStringLiteral("Course")};
    if (role == IdentifierRole) return identifiers().at(section);
    if (role == Qt::DisplayRole) return titles.at(section);
    return {};
}

}  // namespace gt
