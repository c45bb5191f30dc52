// The two tables: their models and delegate, the columns laid out by the first file, the
// widths, the header mark of the selected section, clicks, and the comparison's place.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/helpers/drop_target.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/window_fit.h"
#include "app/images.h"
#include "app/preferences/preferences.h"
#include "video_tools/tableanalyzer/split_columns.h"
#include "video_tools/tableanalyzer/table_selection.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"
#include "video_tools/tableanalyzer/tableanalyzer_tables.h"
#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

namespace gt::video_tools {

// --- model -----------------------------------------------------------------------------------

namespace {
// The cells' 18-point system font, a point being a pixel on the screens it was made for.
QFont cellFont() {
    QFont f = QApplication::font();
    f.setPixelSize(18);
    return f;
}
}  // namespace

SplitTableModel::SplitTableModel(Rows rows, Cell cell, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), cell_(std::move(cell)) {
    rowCount_ = std::max(rows_(), 0);
}

void SplitTableModel::setColumns(std::vector<SplitColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    rowCount_ = std::max(rows_(), 0);
    cells_.assign(std::size_t(rowCount_) * columns_.size(), std::nullopt);
    endResetModel();
}

QString SplitTableModel::columnId(int column) const {
    return column >= 0 && std::size_t(column) < columns_.size() ? columns_[std::size_t(column)].id
                                                                : QString();
}

int SplitTableModel::columnOf(const QString& id) const {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].id == id) return int(c);
    return -1;
}

void SplitTableModel::reload() {
    beginResetModel();
    rowCount_ = std::max(rows_(), 0);
    cells_.assign(std::size_t(rowCount_) * columns_.size(), std::nullopt);
    endResetModel();
}

TableCell SplitTableModel::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount_ || column < 0 || std::size_t(column) >= columns_.size()) return {};
    auto& slot = cells_[std::size_t(row) * columns_.size() + std::size_t(column)];
    if (!slot) slot = cell_(row, columns_[std::size_t(column)].id);
    return *slot;
}

int SplitTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}
int SplitTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant SplitTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this) return {};
    const TableCell c = cellAt(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return c.text;
        case Qt::BackgroundRole:
            return c.background.isValid() ? QVariant(QBrush(c.background)) : QVariant();
        case Qt::ForegroundRole:
            return c.textColour.isValid() ? QVariant(QBrush(c.textColour)) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant(int(Qt::AlignCenter));
        case Qt::FontRole:
            return cellFont();
        case Qt::ToolTipRole:
            return c.toolTip.isEmpty() ? QVariant() : QVariant(c.toolTip);
        case TeamRadioRole:
            return c.teamRadio;
        case ColumnIdRole:
            return columnId(index.column());
        default:
            return {};
    }
}

QVariant SplitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
        case Qt::DisplayRole:
            return columns_[std::size_t(section)].title;
        case Qt::TextAlignmentRole:
            return QVariant(int(Qt::AlignCenter));
        case ColumnIdRole:
            return columns_[std::size_t(section)].id;
        default:
            return {};
    }
}

Qt::ItemFlags SplitTableModel::flags(const QModelIndex& index) const {
    // Enabled, never selectable: run and section live in the screen's state.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// --- delegate --------------------------------------------------------------------------------

void SplitCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect r = option.rect;
    const QVariant bg = index.data(Qt::BackgroundRole);
    if (bg.isValid()) painter->fillRect(r, bg.value<QBrush>());
    const QVariant fg = index.data(Qt::ForegroundRole);
    painter->setPen(fg.isValid() ? fg.value<QBrush>().color() : option.palette.color(QPalette::Text));
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    if (index.data(SplitTableModel::TeamRadioRole).toBool())
        painter->drawPixmap(r.topLeft(), productPixmap(QStringLiteral("sound_1"), QSize(15, 15)));
    painter->restore();
}

// --- the screen's tables ---------------------------------------------------------------------

namespace {

constexpr int rowHeight = 30;
constexpr int comparisonHeight = 3 * rowHeight + 32;

QTableView* makeTable(QWidget* area, SplitTableModel* model, QHeaderView* header) {
    auto* table = new QTableView(area);
    if (header) table->setHorizontalHeader(header);
    table->setModel(model);
    table->setItemDelegate(new SplitCellDelegate(table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(true);
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setStretchLastSection(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    return table;
}

// Clicks on the split table: a cell chooses its run and section, the space around the cells
// clears the run.
class SplitClicks : public QObject {
public:
    SplitClicks(tableanalyzerVC* screen, QTableView* table)
        : QObject(table), screen_(screen), table_(table) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) return false;
        const QModelIndex index = table_->indexAt(e->position().toPoint());
        if (index.isValid())
            screen_->butfunc(index.row(), index.data(SplitTableModel::ColumnIdRole).toString());
        else
            screen_->tableclickaction();
        return true;
    }

private:
    tableanalyzerVC* screen_;
    QTableView* table_;
};

}  // namespace

void tableanalyzerVC::setUpTables() {
    splitsSV = named(new QWidget(this), "splitsSV");
    comparisonSV = named(new QWidget(this), "comparisonSV");
    splitsModel_ = new SplitTableModel(
        [this] { return int(st.alldata.size()); },
        [this](int row, const QString& id) { return splitCell(st, row, id, cellPrefs_); }, this);
    comparisonModel_ =
        new SplitTableModel([this] { return comparisonRowCount(st); },
                            [this](int row, const QString& id) { return comparisonCell(st, row, id); }, this);
    splitsHeader_ = new HighlightHeaderView(Qt::Horizontal);
    splitsTV = named(makeTable(splitsSV, splitsModel_, splitsHeader_), "splitsTV");
    comparisonTV = named(makeTable(comparisonSV, comparisonModel_, nullptr), "comparisonTV");
    splitsTV->viewport()->installEventFilter(new SplitClicks(this, splitsTV));
    comparisonSV->hide();
    // Until a file is loaded the tables show a training's seven sections.
    st.layout = buildSplitColumns(st.totalsplits, {}, false, nullptr);
    applyLayout();
}

void tableanalyzerVC::applyLayout() {
    splitsModel_->setColumns(st.layout.columns);
    comparisonModel_->setColumns(st.layout.columns);
    reloadTables();
    // The window takes the width of the columns, its height stays. The race's spacers count
    // 20 points each towards W but are 30 wide: the window shows them whole, so no scroll bar
    // appears for their last points.
    // Name and phase columns grown to their texts widen the window by as much.
    int shown = 0;
    for (std::size_t c = 0; c < st.layout.columns.size(); ++c) {
        const SplitColumn& column = st.layout.columns[c];
        const ColumnKey::Kind kind = columnKeyOf(column.id).kind;
        if (column.hidden) continue;
        const bool text = kind == ColumnKey::name || kind == ColumnKey::hand || kind == ColumnKey::phase;
        shown += text ? splitsTV->columnWidth(int(c)) : column.width;
    }
    const int scrollBar = splitsTV->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (window() == this) {
        resize(std::max(st.layout.width, shown) + scrollBar, height());
        // Grown to the right of where it opened, a shown window may pass the screen's edge.
        if (isVisible()) keepFrameOnScreen(this);
    }
}

namespace {
// The width a name, hand or phase column needs for its longest text: a start list's names and a
// final's phase outgrow the columns' usual widths, and their cells' tooltip names the race.
int textColumnWidth(const TableAnalyzerState& st, ColumnKey::Kind kind, int usual) {
    const QFontMetrics fm(cellFont());
    int widest = 0;
    for (const analyzerdata& run : st.alldata) {
        const std::string& text = kind == ColumnKey::name   ? run.name
                                  : kind == ColumnKey::hand ? run.hand
                                                            : run.phase;
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(text)));
    }
    return std::max(usual, widest + 12);
}
}  // namespace

void tableanalyzerVC::reloadTables() {
    Preferences prefs;
    cellPrefs_ = {prefs.boolValue(pref::penaltiesVisible), prefs.boolValue(pref::penaltiesIncluded),
                  isDarkAppearance(this)};
    const int sectionWidth = sectionColumnWidth(cellPrefs_.penaltiesVisible);
    for (QTableView* table : {splitsTV, comparisonTV}) {
        auto* model = static_cast<SplitTableModel*>(table->model());
        model->reload();
        for (std::size_t c = 0; c < st.layout.columns.size(); ++c) {
            const SplitColumn& column = st.layout.columns[c];
            const ColumnKey::Kind kind = columnKeyOf(column.id).kind;
            const bool text = kind == ColumnKey::name || kind == ColumnKey::hand || kind == ColumnKey::phase;
            table->setColumnHidden(int(c), column.hidden);
            table->setColumnWidth(int(c), kind == ColumnKey::split ? sectionWidth
                                          : text                   ? textColumnWidth(st, kind, column.width)
                                                                   : column.width);
        }
    }
    highlightSectionHeader();
}

void tableanalyzerVC::highlightSectionHeader() {
    const int section = markedSection(st);
    splitsHeader_->setMarkedSection(
        section < 0 ? -1 : splitsModel_->columnOf(QStringLiteral("idS%1").arg(section)));
}

void tableanalyzerVC::layoutComparison() {
    comparisonSV->setVisible(st.iscomparing);
    placeTables();
    if (playerWindowOpen()) {
        // The players follow the table's mode; showSectionInPlayers fills the second one.
        auto* p = playerWindow();
        p->layoutPlayers(st.iscomparing);
    }
}

void tableanalyzerVC::placeTables() {
    const int H = height(), W = width();
    const int C = comparisonSV->isVisible() || st.iscomparing ? comparisonHeight : 0;
    splitsSV->setGeometry(0, 0, W, H - C);
    comparisonSV->setGeometry(0, H - C, W, C);
    importDraggingIV->setGeometry(rect());
    importDraggingIV->lower();
}

void tableanalyzerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    placeTables();
}

}  // namespace gt::video_tools
