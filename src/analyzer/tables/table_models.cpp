/*
 * Feeds Qt table views from a cache of cells and paints those cells. The model takes two
 * callbacks, one for the row count and one for a single cell; the count is read at construction
 * and on each reset, while a cell is built the first time something asks for it. data(), flags()
 * and the delegate all go through cellAt, so they see the same CellSpec until it is dropped. The
 * delegate reads the CellSpec directly instead of going through item roles, and falls back to Qt's
 * own painting for other models.
 */
#include "analyzer/tables/table_models.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "app/images.h"

namespace gt::analyzer {

RunTableModel::RunTableModel(RowCount rows, Cell cell, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), cell_(std::move(cell)) {
    // The row callback runs inside the constructor, so whatever it reads must already exist by
    // then. A negative count is taken as 0.
    rowCount_ = std::max(rows_(), 0);
}

void RunTableModel::setColumns(std::vector<ColumnSpec> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    rowCount_ = std::max(rows_(), 0);
    // The cache is one flat list, row after row: with 5 columns, row 2, column 3 is at 2 * 5 + 3 =
    // 13. Its size must match rowCount_ and columns_, so all three change together between the
    // reset signals, while views hold no indexes into the old layout.
    cells_.assign(std::size_t(rowCount_) * columns_.size(), std::nullopt);
    endResetModel();
}

QString RunTableModel::columnId(int column) const {
    return column >= 0 && std::size_t(column) < columns_.size() ? columns_[std::size_t(column)].id
                                                                : QString();
}

void RunTableModel::reload() {
    beginResetModel();
    // The stored count is what views are told, so rows added to or removed from the underlying
    // data stay unnoticed until this runs.
    rowCount_ = std::max(rows_(), 0);
    cells_.assign(std::size_t(rowCount_) * columns_.size(), std::nullopt);
    endResetModel();
}

void RunTableModel::refreshColumns(const std::vector<QString>& ids) {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (std::find(ids.begin(), ids.end(), columns_[c].id) == ids.end()) continue;
        // Only the slots are emptied; the cells are built again when the view asks for them. The
        // row callback is not called, so this suits changes of content but not of the number of
        // rows.
        for (std::size_t r = 0; r < std::size_t(rowCount_); ++r) cells_[r * columns_.size() + c].reset();
        // With no rows the last index would be row -1, so no signal is sent.
        if (rowCount_ > 0) emit dataChanged(index(0, int(c)), index(rowCount_ - 1, int(c)));
    }
}

const CellSpec& RunTableModel::cellAt(const QModelIndex& index) const {
    static const CellSpec none = cellOf(CellKind::empty);
    // These bounds protect the cache access below; an index outside them gets a shared empty cell.
    if (!index.isValid() || index.row() >= rowCount_ || std::size_t(index.column()) >= columns_.size())
        return none;
    auto& slot = cells_[std::size_t(index.row()) * columns_.size() + std::size_t(index.column())];
    // The cell callback must not reset this model, since `slot` refers into cells_ and would
    // dangle. For the same reason callers should not hold the returned reference across reload(),
    // setColumns() or refreshColumns().
    if (!slot) slot = cell_(index.row(), columns_[std::size_t(index.column())].id);
    return *slot;
}

int RunTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}
int RunTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RunTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const CellSpec& c = cellAt(index);
    switch (role) {
        case Qt::DisplayRole:
            // Check boxes and colour wells give no display text, though the tooltip role still
            // returns any text they have.
            return c.kind == CellKind::checkBox || c.kind == CellKind::colourWell ? QVariant()
                                                                                  : QVariant(c.text);
        case Qt::BackgroundRole:
            return c.background.isValid() ? QVariant(QBrush(c.background)) : QVariant();
        case Qt::ForegroundRole:
            return c.textColour.isValid() ? QVariant(QBrush(c.textColour)) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant(int(Qt::AlignCenter));
        case Qt::CheckStateRole:
            return c.kind == CellKind::checkBox ? QVariant(c.checked ? Qt::Checked : Qt::Unchecked)
                                                : QVariant();
        case Qt::ToolTipRole:
            return c.text.isEmpty() ? QVariant() : QVariant(c.text);
        default:
            return {};
    }
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= columns_.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const ColumnSpec& c = columns_[std::size_t(section)];
    switch (role) {
        case Qt::DisplayRole:
            return c.title;
        case Qt::TextAlignmentRole:
            return QVariant(int(Qt::AlignCenter));
        // The identifier is available to header code under this role, next to the visible title.
        case Qt::UserRole:
            return c.id;
        case Qt::FontRole:
            // The font list may be shorter than the columns; those beyond it fall back to the
            // header's default font.
            return std::size_t(section) < headerFonts_.size() ? QVariant(headerFonts_[std::size_t(section)])
                                                              : QVariant();
        default:
            return {};
    }
}

void RunTableModel::setHeaderFonts(std::vector<QFont> fonts) {
    headerFonts_ = std::move(fonts);
    if (!columns_.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(columns_.size()) - 1);
}

Qt::ItemFlags RunTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (selectable_) f |= Qt::ItemIsSelectable;
    // This looks the cell up, so asking for flags can be what builds it.
    if (cellAt(index).kind == CellKind::checkBox) f |= Qt::ItemIsUserCheckable;
    return f;
}

// ---- the delegate -----------------------------------------------------------------------------

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const auto* model = qobject_cast<const RunTableModel*>(index.model());
    if (!model) return QStyledItemDelegate::paint(painter, option, index);
    const CellSpec& c = model->cellAt(index);
    // The half-pixel inset puts one-wide outlines on pixel centres, so that they are not spread
    // over two pixels.
    const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    // The highlight goes down first, so a cell with its own background covers it except at the
    // edge. Each return below has to restore the painter, or its pen, brush and font would leak
    // into the next cell.
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
    if (c.kind == CellKind::empty) {
        painter->restore();
        return;
    }
    if (c.background.isValid()) {
        // Stripes are for cells without a background of their own, on rows 0, 2, 4 and so on.
        // Empty cells have already returned and are not striped.
        painter->fillRect(r, c.background);
    } else if (stripeRows_ && index.row() % 2 == 0) {
        painter->fillRect(r, QColor(147, 133, 81, 128));
    }
    if (c.kind == CellKind::colourWell) {
        painter->setPen(QPen(Qt::black, 1));
        // No colour (an invalid one, as the race scale gives for no value) leaves the well empty,
        // not black.
        painter->setBrush(c.background.isValid() ? QBrush(c.background) : QBrush(Qt::NoBrush));
        painter->drawRect(r.adjusted(4, 3, -4, -3));
        painter->restore();
        return;
    }
    if (c.kind == CellKind::checkBox) {
        QStyleOptionButton box;
        // The box is 14 by 14 and moved back 7 from the centre on both axes; it does not follow
        // the zoom.
        box.rect = QRect(option.rect.center() - QPoint(7, 7), QSize(14, 14));
        box.state = QStyle::State_Enabled | (c.checked ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
        painter->restore();
        return;
    }
    // Micro-split boxes sit under the section's button.
    if (!c.microBoxes.empty()) {
        // Box positions are given on a scale of 90 to the full cell width. In a cell 180 wide the
        // scale is 2, so a box at 30 with width 15 covers 60 to 90. The boxes take the lower half
        // and are cut off at the cell's edges.
        const double scale = r.width() / 90.0;
        const double h = r.height() / 2;
        for (const MicroBox& b : c.microBoxes) {
            const QRectF box(r.left() + b.x * scale, r.top() + h, b.width * scale, h);
            painter->setPen(QPen(Qt::black, 1.5));
            painter->setBrush(b.colour.isValid() ? QBrush(b.colour) : Qt::NoBrush);
            painter->drawRoundedRect(box.intersected(r), 2, 2);
        }
    }
    if (c.tagBorder) {
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
    }
    const double mark = 15 * zoom_;
    double x = r.left() + 2;
    for (const QString& icon : c.icons) {
        // An icon is limited by both zoom and row height: at zoom 1 and height 24 the side is 22,
        // and x moves on by 28.6 + 2. In a row 18 high it is 16.
        const double side = std::min(r.height() - 2, 22 * zoom_);
        const QPixmap pm = productPixmap(icon, QSize(int(side * 1.3), int(side)));
        painter->drawPixmap(QPointF(x, r.top() + (r.height() - side) / 2), pm);
        x += side * 1.3 + 2;
    }
    if (c.teamRadioMark)
        painter->drawPixmap(QPointF(r.left(), r.top()),
                            productPixmap("sound_1", QSize(int(mark), int(mark))));
    if (c.commentMark)
        painter->drawPixmap(QPointF(r.right() - mark, r.top()),
                            productPixmap("text.bubble", QSize(int(mark), int(mark))));
    if (!c.text.isEmpty()) {
        QFont f = option.font;
        // A size of 12 becomes 9 points. The floor of 1 keeps the size above zero, which QFont
        // requires.
        f.setPointSizeF(std::max(c.fontSize, 1.0) * 0.75);  // points of the layout, drawn at screen size
        f.setBold(c.bold);
        f.setStrikeOut(c.strikeThrough);
        painter->setFont(f);
        QColor pen = c.textColour.isValid() ? c.textColour : option.palette.color(QPalette::Text);
        painter->setPen(pen);
        QRectF textRect = r;
        // Text keeps to the upper half when boxes fill the lower one, and starts to the right of
        // any icons. The cap at the right edge stops many icons from giving the text a negative
        // width.
        if (!c.microBoxes.empty()) textRect.setBottom(r.top() + r.height() / 2);
        if (!c.icons.isEmpty()) textRect.setLeft(std::min(x, r.right()));
        // A text wider than its cell ("Semifinal" in the 40-point phase column) ends in an
        // ellipsis, its start kept; the tooltip shows it whole.
        const QString shown = QFontMetricsF(f, painter->device())
                                  .elidedText(c.text, Qt::ElideRight, std::max(0.0, textRect.width() - 4));
        painter->drawText(textRect, Qt::AlignCenter, shown);
    }
    painter->restore();
}

}  // namespace gt::analyzer
