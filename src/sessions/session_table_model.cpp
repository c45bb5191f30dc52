#include "sessions/session_table_model.h"

#include <QDateTime>

namespace gt {

QString sessionDateCellText(double date) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((date + 978307200.0) * 1000.0))
        .toString(QStringLiteral("yyyy.MM.dd"));
}

const QStringList& SessionTableModel::identifiers() {
    static const QStringList ids{QStringLiteral("idenDate"),  QStringLiteral("idenLocation"),
                                 QStringLiteral("idenWater"), QStringLiteral("idenSessionType"),
                                 QStringLiteral("idenEvent"), QStringLiteral("idenPhase"),
                                 QStringLiteral("idenCat"),   QStringLiteral("idType"),
                                 QStringLiteral("idenBM"),    QStringLiteral("idCourse")};
    return ids;
}

int SessionTableModel::column(const QString& identifier) {
    return static_cast<int>(identifiers().indexOf(identifier));
}

SessionTableModel::SessionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SessionTableModel::setRows(const std::vector<eventdataRef>* rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void SessionTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int SessionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int SessionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(identifiers().size());
}

QVariant SessionTableModel::data(const QModelIndex& index, int role) const {
    if (!rows_ || !index.isValid() || index.row() >= rowCount()) return {};
    const eventdata& r = *(*rows_)[static_cast<std::size_t>(index.row())];
    const QString& id = identifiers().at(index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == BoatMotionRole) return id == QLatin1String("idenBM") && r.hasboatmotion;
    if (role == FixCamsRole) return id == QLatin1String("idenBM") && r.hasfixcams;
    if (role == HasCourseRole) return id == QLatin1String("idCourse") && !r.course.isEmpty();
    // The typed texts (venues, events, phases, categories) can outgrow their columns: the cell
    // elides and its tooltip holds the whole.
    if (role == Qt::ToolTipRole) {
        const bool typed = id == QLatin1String("idenLocation") || id == QLatin1String("idenEvent") ||
                           id == QLatin1String("idenPhase") || id == QLatin1String("idenCat");
        const QString text = typed ? data(index, Qt::DisplayRole).toString() : QString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (role != Qt::DisplayRole) return {};
    if (id == QLatin1String("idenDate")) return sessionDateCellText(r.date);
    if (id == QLatin1String("idenLocation")) return r.locationplace;
    if (id == QLatin1String("idenWater")) return r.water;
    if (id == QLatin1String("idenSessionType")) return r.session;
    if (id == QLatin1String("idenEvent")) return r.event;
    if (id == QLatin1String("idenPhase")) return r.phase;
    if (id == QLatin1String("idenCat")) return r.cat;
    if (id == QLatin1String("idType"))
        return r.techniquetype == QLatin1String("Normal") ? QString() : r.techniquetype;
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
