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
