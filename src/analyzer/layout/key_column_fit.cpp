// The run tables' key columns: the name, sprint and total kept in view whatever the table's
// width, and the least width that still holds them.
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "analyzer/layout/key_column_fit.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/table_columns.h"
#include "analyzer/tables/table_models.h"

namespace gt::analyzer {

namespace {

// Where a run table's key columns stand (-1: none).
struct KeyColumns {
    int name = -1, total = -1, firstKey = -1, firstSplit = -1;
    bool found() const { return name >= 0 && total >= 0; }
    // The splits stand before the key columns and may scroll behind them.
    bool splitsScroll() const { return firstSplit >= 0 && firstKey >= firstSplit; }
    bool isSplit(int c) const { return splitsScroll() && c >= firstSplit && c < firstKey; }
};

KeyColumns keyColumnsOf(const std::vector<ColumnSpec>& columns) {
    KeyColumns k;
    for (int c = 0; c < int(columns.size()); ++c) {
        const QString& title = columns[std::size_t(c)].title;
        const QString& id = columns[std::size_t(c)].id;
        if (title == QLatin1String("Name")) k.name = c;
        if (k.firstSplit < 0 && numberAfter(id, QStringLiteral("idS")) >= 1) k.firstSplit = c;
        const bool key =
            title.startsWith(QLatin1String("Total"), Qt::CaseInsensitive) || id == QLatin1String("idSprint");
        if (k.firstKey < 0 && key) k.firstKey = c;
        if (k.total < 0 && title.startsWith(QLatin1String("Total"), Qt::CaseInsensitive)) k.total = c;
        if (k.total >= 0 && !title.isEmpty()) k.total = c;  // the last titled column from the total on
    }
    return k;
}

QFont fontOf(const QVariant& font, const QFont& fallback) {
    return font.canConvert<QFont>() ? font.value<QFont>() : fallback;
}

// The font a cell's text is drawn in, as the cell delegate draws it.
QFont cellFont(const QTableView* table, const RunTableModel& model, const QModelIndex& index) {
    const CellSpec& c = model.cellAt(index);
    QFont f = fontOf(index.data(Qt::FontRole), table->font());
    f.setPointSizeF(std::max(c.fontSize, 1.0) * 0.75);
    f.setBold(c.bold);
    return f;
}

// The room a column's widest text needs: its title's or a cell's.
int widestTextWidth(const QTableView* table, const RunTableModel& model, int column) {
    const QHeaderView* header = table->horizontalHeader();
    int widest = QFontMetrics(fontOf(model.headerData(column, Qt::Horizontal, Qt::FontRole), header->font()))
                     .horizontalAdvance(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r, column);
        widest = std::max(widest, QFontMetrics(cellFont(table, model, index))
                                      .horizontalAdvance(index.data(Qt::DisplayRole).toString()));
    }
    return widest + 10;
}

// The room that shows every name whole or its first 18 characters.
int readableNameWidth(const QTableView* table, const RunTableModel& model, int name) {
    constexpr int readableCharacters = 18;
    int readable = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r, name);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetrics fm(cellFont(table, model, index));
        readable = std::max(readable,
                            text.size() <= readableCharacters
                                ? fm.horizontalAdvance(text) + 10
                                : fm.horizontalAdvance(text.left(readableCharacters) + QChar(0x2026)) + 10);
    }
    return readable;
}

}  // namespace

double KeyColumnFit::shownWidth(const ColumnSpec& column) const {
    const QComboBox* dataType = screen_.datatypePUB;
    const QString type = dataType ? dataType->currentText() : QString();
    const bool consistency = screen_.state().techtype == QLatin1String("Consistency");
    return shownColumnWidth(column, type, prefs_.boolValue(pref::penaltiesVisible), consistency,
                            screen_.state().zoomFactor);
}

void KeyColumnFit::keepTotalInView(QTableView* table) const {
    // The run's name, sprint and total (and the values the table shows after the total, the
    // race's expected time) end inside the table without scrolling; with room to spare the names
    // widen to show whole. Where room is short, what gives way, in turn: the
    // columns before the total hold no more than their widest text, the names elide (whole in
    // their tooltips) down to the first 18 characters, and then the split columns scroll behind
    // the key columns, which stand right after the phase.
    const RunTableModel* model = screen_.tableModel(table);
    if (!model) return;
    const auto& columns = model->columns();
    const KeyColumns k = keyColumnsOf(columns);
    if (!k.found()) return;
    const int name = k.name, total = k.total, firstKey = k.firstKey, firstSplit = k.firstSplit;
    QHeaderView* header = table->horizontalHeader();
    // From the columns' own order and widths each time: what was given up in a narrower table
    // comes back when the table widens again.
    for (int c = 0; c < header->count(); ++c)
        if (header->visualIndex(c) != c) header->moveSection(header->visualIndex(c), c);
    // The key texts (the phase, the sprint, the total) start whole: their columns start at their
    // widest text. Where room is short the phase gives way last, back to its usual width (elided,
    // whole in its tooltip); the total and the sprint never do.
    for (int c = 0; c <= total; ++c) {
        int w = int(shownWidth(columns[std::size_t(c)]) + 0.5);
        if (c != name && !k.isSplit(c) && !header->isSectionHidden(c))
            w = std::max(w, widestTextWidth(table, *model, c));
        header->resizeSection(c, w);
    }
    const auto over = [&] {
        return header->sectionPosition(total) + header->sectionSize(total) - table->viewport()->width();
    };
    if (over() <= 0) {
        // Room to spare (a wide window, the border dragged towards the tables): the names, then
        // the other columns before the total (the phase), take what they need of it to show whole.
        std::vector<int> order{name};
        for (int c = 0; c < total; ++c)
            if (c != name && !header->isSectionHidden(c)) order.push_back(c);
        for (int c : order) {
            if (over() >= 0) break;
            const int cut = widestTextWidth(table, *model, c) - header->sectionSize(c);
            if (cut > 0) header->resizeSection(c, header->sectionSize(c) + std::min(cut, -over()));
        }
        return;
    }
    // The columns before the total give up what they hold beyond their widest text.
    for (int c = 0; c < total && over() > 0; ++c) {
        if (c == name || header->isSectionHidden(c)) continue;
        const int room = header->sectionSize(c) - widestTextWidth(table, *model, c);
        if (room > 0) header->resizeSection(c, header->sectionSize(c) - std::min(room, over()));
    }
    if (over() <= 0) return;
    // The names, down to what shows a name's first 18 characters.
    header->resizeSection(
        name, std::max(std::min(readableNameWidth(table, *model, name), header->sectionSize(name)),
                       header->sectionSize(name) - over()));
    // The columns before the total (the phase) down to their usual widths.
    for (int c = 0; c < total && over() > 0; ++c) {
        if (c == name || k.isSplit(c) || header->isSectionHidden(c)) continue;
        const int room = header->sectionSize(c) - int(shownWidth(columns[std::size_t(c)]) + 0.5);
        if (room > 0) header->resizeSection(c, header->sectionSize(c) - std::min(room, over()));
    }
    if (over() <= 0 || !k.splitsScroll()) return;
    // The key columns move in front of the splits, which scroll; as many whole split columns as
    // the room left holds share it, so no split's title stands cut at the table's edge.
    for (int c = firstKey; c <= total; ++c)
        header->moveSection(header->visualIndex(c), firstSplit + (c - firstKey));
    int keysEnd = 0;
    for (int c = 0; c <= total; ++c)
        if (c < firstSplit || c >= firstKey)
            keysEnd = std::max(keysEnd, header->sectionPosition(c) + header->sectionSize(c));
    const int room = table->viewport()->width() - keysEnd;
    const int splitWidth = header->sectionSize(firstSplit);
    const int shown = std::clamp(room / std::max(1, splitWidth), 1, std::max(1, firstKey - firstSplit));
    if (room > 0)
        for (int c = firstSplit; c < firstKey; ++c)
            header->resizeSection(c, std::max(splitWidth, room / shown));
}

int KeyColumnFit::leastWidth(const QTableView* table) const {
    // Every column given up as far as keepTotalInView gives it up, with one split in sight when
    // the splits scroll behind the key columns.
    const RunTableModel* model = screen_.tableModel(table);
    if (!model) return 0;
    const auto& columns = model->columns();
    const KeyColumns k = keyColumnsOf(columns);
    if (!k.found()) return 0;
    const QHeaderView* header = table->horizontalHeader();
    int least = 0;
    for (int c = 0; c <= k.total && c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const bool split = k.splitsScroll() && c >= k.firstSplit && c < k.firstKey;
        if (split && c != k.firstSplit) continue;
        int w = int(shownWidth(columns[std::size_t(c)]) + 0.5);
        if (c == k.name)
            w = std::min(w, readableNameWidth(table, *model, c));
        else if (c < k.total)
            w = std::min(w, widestTextWidth(table, *model, c));
        else
            w = std::max(w, widestTextWidth(table, *model, c));
        least += std::max(w, header->minimumSectionSize());  // no column is narrower
    }
    return least + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
}

}  // namespace gt::analyzer
