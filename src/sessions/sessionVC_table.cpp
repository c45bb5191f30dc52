// The session table: model, cells with drawn logos, selection, header sorts and keys.
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <functional>

#include "app/helpers/key_event_views.h"
#include "core/colors.h"
#include "sessions/sessionVC.h"

namespace gt {
namespace {

// The logos of the data column and the course column, drawn rather than shipped.
void drawTelemetryLogo(QPainter& p, const QRectF& r) {
    // The zigzag starts at the middle of the left edge; odd steps go up and even ones down, since
    // y grows downwards. In a box of 50 by 12 the points lie 6.25 apart and 4.8 from the middle
    // line.
    QPainterPath wave;
    wave.moveTo(r.left(), r.center().y());
    for (int i = 1; i <= 8; ++i)
        wave.lineTo(r.left() + r.width() * i / 8.0, r.center().y() + ((i % 2) ? -1 : 1) * r.height() * 0.4);
    // No brush is set here, and drawPath also fills with the painter's current one.
    // SessionCellDelegate::paint therefore has to draw this logo before the camera, whose blue
    // brush would fill the wave.
    p.setPen(QPen(QColor(40, 160, 90), 1.6));
    p.drawPath(wave);
}

void drawFixCamLogo(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 200));
    // The parts are sized from the height so that the whole is centred: at height 12 the body runs
    // from 12 left of the centre to 4.8 right of it, and the lens adds 7.2, ending 12 right.
    const QRectF body(r.center().x() - r.height(), r.top(), r.height() * 1.4, r.height());
    p.drawRoundedRect(body, 2, 2);
    QPolygonF lens{{body.right(), body.center().y()},
                   {body.right() + r.height() * 0.6, body.top()},
                   {body.right() + r.height() * 0.6, body.bottom()}};
    p.drawPolygon(lens);
}

void drawPdfLogo(QPainter& p, const QRectF& r) {
    const QRectF page(r.center().x() - 8, r.top() + 1, 16, r.height() - 2);
    p.setPen(QPen(QColor(170, 30, 30), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    QFont f = p.font();
    // A third of the page's height, but at least 6 pixels, so a low cell still gets a valid font
    // size. The 20 pixel square from the delegate gives a page 18 high and a text of 6.
    f.setPixelSize(std::max(6, static_cast<int>(page.height() / 3)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(page, Qt::AlignCenter, QStringLiteral("PDF"));
}

// Lays the logos over the row as its base class paints it. Which logos a cell gets depends on the
// three roles the model answers for that index, not on a column number, so moving a column needs
// no change here.
class SessionCellDelegate : public MyRowView {
public:
    using MyRowView::MyRowView;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class paints first; called after the logos, it would paint over them.
        MyRowView::paint(painter, option, index);
        const bool bm = index.data(SessionTableModel::BoatMotionRole).toBool();
        const bool fix = index.data(SessionTableModel::FixCamsRole).toBool();
        const bool course = index.data(SessionTableModel::HasCourseRole).toBool();
        if (!bm && !fix && !course) return;
        // The view hands the same painter from cell to cell, so the pen, brush, font and
        // antialiasing set for a logo must be undone by restore() or they would leak into the next
        // cells.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option.rect).adjusted(4, 4, -4, -4);
        // The box keeps its 50 by 12 size however wide the column is. The inset above is equal on
        // all sides, so the centre is still the cell's.
        const QRectF logo(r.center().x() - 25, r.center().y() - 6, 50, 12);
        // Both logos share one place; the fixed-camera one lies over the boat-motion one.
        if (bm) drawTelemetryLogo(*painter, logo);
        if (fix) drawFixCamLogo(*painter, logo);
        if (course) drawPdfLogo(*painter, QRectF(r.center().x() - 10, r.center().y() - 10, 20, 20));
        painter->restore();
    }
};

// Runs its action whenever the watched widget changes size.
class ResizeWatch : public QObject {
public:
    // The watched widget becomes the parent, so the watch is deleted with it and the caller need
    // not keep the pointer.
    ResizeWatch(QWidget* watched, std::function<void()> action)
        : QObject(watched), action_(std::move(action)) {
        watched->installEventFilter(this);
    }
    // Returning false lets the event go on to the widget. Qt has already given the widget its new
    // size when it sends the event, so the action can read the width at once.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// The item's text margins on both sides and the grid line.
int cellPad(const QTableView* view) {
    // A style margin of 2, for example, gives 2 * (2 + 1) + 8 = 14 pixels on top of the text's own
    // width.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 8;
}

// The columns whose width follows their texts; the others have a width of their own.
bool measuredColumn(const QString& id) {
    return id != QLatin1String("idenDate") && id != QLatin1String("idenBM") &&
           id != QLatin1String("idCourse");
}

}  // namespace

// Fills one entry per column from `widths` on, so the caller must provide room for columnCount()
// numbers. Columns that don't follow their texts get 0, which can't win the maximum taken in
// wantColumns.
void sessionVC::cellWidthsOf(const eventdata& row, int* widths) const {
    const QFontMetrics fm(infoTV->font());
    const int pad = cellPad(infoTV);
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c)
        widths[c] = measuredColumn(SessionTableModel::identifiers().at(c))
                        ? fm.horizontalAdvance(SessionTableModel::cellText(row, c)) + pad
                        : 0;
}

// Stores the widths of all sessions in one flat list, row after row: with 8 columns, column 3 of
// session 2 is at 2 * 8 + 3 = 19. It measures savalldata, not the alldata the table shows, so
// re-sorting the table doesn't make the widths stale.
void sessionVC::measureColumns() {
    if (!model_) return;
    const auto columns = static_cast<std::size_t>(model_->columnCount());
    cellWidths_.assign(savalldata.size() * columns, 0);
    for (std::size_t r = 0; r < savalldata.size(); ++r)
        cellWidthsOf(*savalldata[r], &cellWidths_[r * columns]);
    wantColumns();
}

// `at` is a position in savalldata, not a row of the table; the two differ once alldata is sorted
// or holds other sessions.
void sessionVC::measureRow(std::size_t at) {
    if (!model_) return;
    const auto columns = static_cast<std::size_t>(model_->columnCount());
    // A different size means that sessions came or went since the last full measurement, so the
    // slot for `at` may not exist. All rows are then measured again.
    if (cellWidths_.size() != savalldata.size() * columns) return measureColumns();
    cellWidthsOf(*savalldata[at], &cellWidths_[at * columns]);
    wantColumns();
}

// Works out two widths per column, the wanted one and the least one, and passes them on through
// wantedWidths_ and leastWidths_. They stay stored so that a resize can share out the room again
// without measuring any text.
void sessionVC::wantColumns() {
    QHeaderView* header = infoTV->horizontalHeader();
    const QFontMetrics fm(infoTV->font());
    const int pad = cellPad(infoTV);
    const int columns = model_->columnCount();
    wantedWidths_.assign(static_cast<std::size_t>(columns), 0);
    leastWidths_.assign(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        const QString& id = SessionTableModel::identifiers().at(c);
        // No title is cut: a column gives up room down to its title's width.
        int least = std::max(header->sectionSizeHint(c), header->minimumSectionSize());
        int wanted = least;
        // The three columns handled first get equal least and wanted widths, which leaves no slack
        // between them. The date is measured with a sample of eights instead of the rows' own
        // dates.
        if (id == QLatin1String("idenDate")) {
            least = wanted = std::max(least, fm.horizontalAdvance(QStringLiteral("8888.88.88")) + pad);
        } else if (id == QLatin1String("idenBM")) {
            least = wanted = std::max(least, 50 + 8);  // the logos' width inside the cell's margins
        } else if (id == QLatin1String("idCourse")) {
            least = wanted = std::max(least, 20 + 8);
        } else {
            // Steps down one column of the flat list: with 8 columns, column 3 reads entries 3,
            // 11, 19 and so on. With no sessions the loop doesn't run and the title's width
            // stands.
            for (std::size_t at = static_cast<std::size_t>(c); at < cellWidths_.size();
                 at += static_cast<std::size_t>(columns))
                wanted = std::max(wanted, cellWidths_[at]);
        }
        wantedWidths_[static_cast<std::size_t>(c)] = wanted;
        leastWidths_[static_cast<std::size_t>(c)] = least;
    }
    fitColumns();
}

void sessionVC::fitColumns() {
    // The resize watch is installed in setUpTable before the first measurement, so a resize can
    // arrive while there are no widths yet.
    if (wantedWidths_.empty()) return;
    const std::vector<int> widths = fitColumnWidths(wantedWidths_, leastWidths_, infoTV->viewport()->width());
    QHeaderView* header = infoTV->horizontalHeader();
    for (std::size_t c = 0; c < widths.size(); ++c) header->resizeSection(static_cast<int>(c), widths[c]);
}

// The order matters: setModel gives the view its selection model, so the selection can be
// connected only afterwards, and measureColumns needs model_.
void sessionVC::setUpTable() {
    model_ = new SessionTableModel(this);
    // The model gets the address of alldata. Code that changes the list, such as headerClicked,
    // has to call reload() so that the view learns of it.
    model_->setRows(&alldata);
    infoTV->setModel(model_);
    infoTV->setItemDelegate(new SessionCellDelegate(infoTV));
    infoTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    infoTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    infoTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    infoTV->verticalHeader()->hide();
    infoTV->verticalHeader()->setDefaultSectionSize(24);
    infoTV->horizontalHeader()->setStretchLastSection(true);
    // One line a session: a long text elides, its tooltip holding the whole.
    infoTV->setWordWrap(false);
    // Not kept in a variable because the viewport owns it. The viewport is watched rather than the
    // table because its width is what fitColumns shares out.
    new ResizeWatch(infoTV->viewport(), [this] { fitColumns(); });
    infoTV->horizontalHeader()->setSectionsClickable(true);
    infoTV->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(goldColor().name()));
    connect(infoTV->horizontalHeader(), &QHeaderView::sectionClicked, this, &sessionVC::headerClicked);
    connect(infoTV->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &sessionVC::selectionChanged);
    // The export takes every session the table shows, so the counter follows the shown list
    // until an export plans its files and counts those.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (exportquantityL && !isExporting())
            exportquantityL->setText(QStringLiteral("Files to export: %1").arg(alldata.size()));
    });
    // A row of the table is the same position in alldata, so it can go straight to pdfshow.
    connect(infoTV, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.data(SessionTableModel::HasCourseRole).toBool()) pdfshow(index.row());
    });
    advancePositionSearchTV->setItemDelegate(new MyRowView(advancePositionSearchTV));
    measureColumns();  // an empty library too: its titles share the table's width
}

// Returns the rows in ascending order, since the selection model promises none. showSessionDetails
// compares the list with a single row and selectedRow takes its last entry.
std::vector<int> sessionVC::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : infoTV->selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Ties nn to the selection. One row makes it the current session; with several, nn keeps its
// former value: after a click on row 2 and a Ctrl+click on row 5 it is still 2. An empty selection
// sets it to -1.
void sessionVC::selectionChanged() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() == 1) {
        nn = rows.front();
        showSessionDetails();
        splittakerB->setEnabled(true);
        finderB->setEnabled(true);
    } else if (rows.size() >= 2) {
        splittakerB->setEnabled(false);
        finderB->setEnabled(false);
    } else {
        nn = -1;
    }
}

// Shows the session at nn, and is reached both from a selection and from the arrow keys, which set
// nn first.
void sessionVC::showSessionDetails() {
    if (nn < 0 || nn >= static_cast<int>(alldata.size())) return;
    const eventdata& row = *alldata[static_cast<std::size_t>(nn)];
    // After an arrow key the selection still lies on the old row and has to follow nn. Coming from
    // selectionChanged it already matches, and this is skipped.
    if (selectedRows() != std::vector<int>{nn}) {
        // Without the block selectRow would emit selectionChanged, which would call this method
        // again while it is still running.
        const QSignalBlocker block(infoTV->selectionModel());
        infoTV->selectRow(nn);
    }
    infoTV->scrollTo(model_->index(nn, 0));
    tago = row.sessiontags;
    nameso = row.athletes;
    commentsTV->setPlainText(row.comments);
    courseDesignB->setEnabled(!row.course.isEmpty());
    officialResultsB->setEnabled(!row.results.isEmpty());
    splittakerB->setEnabled(true);
    finderB->setEnabled(true);
}

// Both columns share one direction flag, which flips on each sort. If minfirst is true, a click on
// column 0 sorts ascending and a click on column 1 right after it sorts descending.
void sessionVC::headerClicked(int column) {
    if (column != 0 && column != 1) return;
    const bool ascending = minfirst;
    minfirst = !minfirst;
    // The sort is stable, so sessions with equal dates keep their former order: sorting by place
    // and then by date leaves the places in order within a day. Descending swaps the operands
    // instead of negating the result, because equal elements must compare false both ways.
    if (column == 0)
        std::stable_sort(alldata.begin(), alldata.end(), [&](const eventdataRef& a, const eventdataRef& b) {
            return ascending ? a->date < b->date : b->date < a->date;
        });
    else
        // By code points, so upper-case letters come first.
        std::stable_sort(alldata.begin(), alldata.end(), [&](const eventdataRef& a, const eventdataRef& b) {
            return ascending ? a->locationplace < b->locationplace : b->locationplace < a->locationplace;
        });
    // nn is a position in the list, and after the sort another session may be there.
    nn = -1;
    model_->reload();
}

// Returns true when the key has been used up here and false when it is left to others.
bool sessionVC::handleKey(QKeyEvent* event) {
    // Arrow keys can carry the keypad modifier, on macOS even those outside the keypad, and would
    // then fail the test for no modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // A choice box, a list or a slider with the keyboard steps through its own entries.
        const QWidget* focus = QApplication::focusWidget();
        // The session table is an item view too, so it is exempted by name; otherwise the arrows
        // would not reach the stepping below while it has the focus.
        if (focus && focus != infoTV &&
            (qobject_cast<const QComboBox*>(focus) || qobject_cast<const QAbstractItemView*>(focus) ||
             qobject_cast<const QAbstractSlider*>(focus)))
            return false;
        // With no sessions `last` would be -1, and std::clamp must not be called with an upper
        // bound below the lower one.
        if (alldata.empty()) return true;
        const int last = static_cast<int>(alldata.size()) - 1;
        // From -1, no session, both arrows lead to row 0. At either end the row stays: with 5
        // sessions, Down on row 4 gives 4 again.
        nn = std::clamp(nn + (event->key() == Qt::Key_Up ? -1 : 1), 0, last);
        showSessionDetails();
        return true;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_I) {
        reloadSessions(false);
        return true;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_E) {
        toggleSessionExportPanel();
        return true;
    }
    return false;
}

// Keeps at least one row, so an empty position search shows as a single "All". setItem hands the
// new items to the table, which deletes those they replace.
void sessionVC::reloadPositionTable() {
    advancePositionSearchTV->setRowCount(std::max<int>(1, static_cast<int>(advPosSearch.size())));
    if (advPosSearch.empty()) {
        advancePositionSearchTV->setItem(0, 0, new QTableWidgetItem(QStringLiteral("All")));
    } else {
        for (std::size_t i = 0; i < advPosSearch.size(); ++i)
            advancePositionSearchTV->setItem(static_cast<int>(i), 0,
                                             new QTableWidgetItem(QString::number(advPosSearch[i])));
    }
    // item() gives null for a cell without an item; this loop relies on the branches above having
    // filled each row.
    for (int r = 0; r < advancePositionSearchTV->rowCount(); ++r)
        advancePositionSearchTV->item(r, 0)->setTextAlignment(Qt::AlignCenter);
}

}  // namespace gt
