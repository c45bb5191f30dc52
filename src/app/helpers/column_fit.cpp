/*
 * Measures columns by their contents and keeps a chosen column filling its view. The filling is
 * done by a helper object parented to the table, which fits the column again on viewport resizes
 * and header signals.
 */
#include "app/helpers/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <algorithm>

namespace gt {

int columnWidthForTexts(const QTableView* table, int column) {
    const QHeaderView* header = table->horizontalHeader();
    // The table's own measure of its cells (public as the item view's).
    const auto* view = static_cast<const QAbstractItemView*>(table);
    return std::max(view->sizeHintForColumn(column), header ? header->sectionSizeHint(column) : 0);
}

void widenColumnToItsTexts(QTableView* table, int column, int least) {
    table->setColumnWidth(column, std::max(least, columnWidthForTexts(table, column)));
}

namespace {

class ColumnTakingTheRoom : public QObject {
public:
    ColumnTakingTheRoom(QTableView* table, int column, int least)
        : QObject(table), table_(table), column_(column), least_(least) {
        QHeaderView* header = table->horizontalHeader();
        table->viewport()->installEventFilter(this);
        // The watched column's own resize is passed over, as fit itself causes it.
        connect(header, &QHeaderView::sectionResized, this, [this](int section) {
            if (section != column_) fit();
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { fit(); });
        fit();
    }

    int column() const { return column_; }
    void setLeast(int least) {
        least_ = least;
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (table_ && watched == table_->viewport() && event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    void fit() {
        if (!table_ || fitting_) return;
        QHeaderView* header = table_->horizontalHeader();
        // The watch may be set before the table has its columns; sectionCountChanged fits again
        // once they come.
        if (column_ >= header->count()) return;
        fitting_ = true;
        int others = 0;
        for (int i = 0; i < header->count(); ++i)
            if (i != column_ && !header->isSectionHidden(i)) others += header->sectionSize(i);
        // With a viewport of 600 and other columns of 150 and 90, the column gets 360; with a
        // least of 400 it gets 400 and the columns run past the view's edge.
        table_->setColumnWidth(column_, std::max(least_, table_->viewport()->width() - others));
        fitting_ = false;
    }

    // The watch is deleted as the table's child, during the table's own destruction; the pointer
    // is null by then, so a late event does nothing.
    QPointer<QTableView> table_;
    int column_;
    int least_;
    bool fitting_ = false;
};

}  // namespace

void keepColumnTakingTheRoom(QTableView* table, int column, int least) {
    // Asked again (a screen that builds its columns anew), the column keeps its one watch.
    for (QObject* child : table->children())
        if (auto* kept = dynamic_cast<ColumnTakingTheRoom*>(child); kept && kept->column() == column)
            return kept->setLeast(least);
    new ColumnTakingTheRoom(table, column, least);
}

}  // namespace gt
