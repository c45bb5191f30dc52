#pragma once
// The session table's model: one row per shown session, the columns by their identifiers, the
// date and location columns first (the header sorts rely on it).
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "records/sessions/eventdata.h"

namespace gt {

// "yyyy.MM.dd" of a session date (seconds since 2001), local time.
QString sessionDateCellText(double date);

// Widths of columns that each want `wanted` and can give up room down to `least` (never below
// it), laid into `room`. When they all fit, the room left is shared out evenly. When not, the
// widest columns are cut to one shared width, so the narrow ones keep their whole texts and
// only the long ones elide. When even the least widths do not fit, those.
std::vector<int> fitColumnWidths(const std::vector<int>& wanted, const std::vector<int>& least, int room);

class SessionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        IdentifierRole = Qt::UserRole + 1,  // header: the column identifier
        BoatMotionRole,                     // idenBM: the row has a boat-motion recording
        FixCamsRole,                        // idenBM: the row has fixed-camera videos
        HasCourseRole,                      // idCourse: the row carries a course design
    };

    static const QStringList& identifiers();
    static int column(const QString& identifier);
    // The text a row shows in a column (empty for the logo columns).
    static QString cellText(const eventdata& row, int column);

    explicit SessionTableModel(QObject* parent = nullptr);

    void setRows(const std::vector<eventdataRef>* rows);  // the shown list, owned by the screen
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<eventdataRef>* rows_ = nullptr;
};

}  // namespace gt
