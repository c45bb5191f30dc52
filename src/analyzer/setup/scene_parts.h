#pragma once
// The pieces the screen's scene is built of: widgets made named and placed by a bottom-left
// frame, tables and the panes holding them, filled panes and the pop-ups' vocabularies.
#include <QComboBox>
#include <QLatin1String>
#include <QPixmap>
#include <utility>

#include "analyzer/layout/screen_layout.h"

class QColor;
class QLabel;
class QPushButton;
class QTableView;

namespace gt::charts {
class ChartCanvas;
}

namespace gt::analyzer {

// The width of the help button's corner, right of the bottom bar.
inline constexpr double helpCorner = 40;

template <typename T, typename... Args>
T* make(QWidget* parent, const char* name, const Frame& frame, Args&&... args) {
    auto* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    placeWidget(w, frame);
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const QString& title, const Frame& frame);
QLabel* label(QWidget* parent, const char* name, const Frame& frame, const QString& text = {});
// A combo box the coach may type a new entry into; the screen adds it to the list itself.
QComboBox* editableCombo(QWidget* parent, const char* name, const Frame& frame);
QTableView* table(QWidget* parent, const char* name, const Frame& frame);
// The pane holding the table of the same stem. The table fills it and scrolls both ways itself
// (a Qt table is its own scroll view).
QWidget* tableHost(QWidget* parent, const char* name, const Frame& frame, QTableView*& tableOut,
                   const char* tableName);
// A filled pane; rounded corners need a style sheet, square ones only the palette (much cheaper
// to polish).
void setLayerColour(QWidget* w, const QColor& colour, int cornerRadius = 0);
void clearBackground(charts::ChartCanvas* canvas);
// The named background picture at `size`, faded to lie behind everything.
QPixmap backgroundPicture(const QString& name, QSize size);

template <typename List>
void fill(QComboBox* combo, const List& items) {
    combo->clear();
    for (const auto& item : items) combo->addItem(item);
}

}  // namespace gt::analyzer
