// The pieces the screen's scene is built of.
#include "analyzer/setup/scene_parts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <map>

#include "app/images.h"
#include "platform/charts/chart_render.h"

namespace gt::analyzer {

// Makes the widgets the screen is assembled from and sets their looks. The makers go through
// make(), which constructs the widget with its parent as the last argument, names it and then
// places it, so the caller gets a child that its parent deletes. The look helpers work on finished
// widgets: setLayerColour() needs the object name for rounded panes, and backgroundPicture() keeps
// what it draws in a cache shared by its callers.
QPushButton* button(QWidget* parent, const char* name, const QString& title, const Frame& frame) {
    auto* b = make<QPushButton>(parent, name, frame, title);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const Frame& frame, const QString& text) {
    return make<QLabel>(parent, name, frame, text);
}

QComboBox* editableCombo(QWidget* parent, const char* name, const Frame& frame) {
    auto* combo = make<QComboBox>(parent, name, frame);
    combo->setEditable(true);
    // By default an editable combo box adds the typed text to its list on Enter by itself.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QTableView* table(QWidget* parent, const char* name, const Frame& frame) {
    auto* t = make<QTableView>(parent, name, frame);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

QWidget* tableHost(QWidget* parent, const char* name, const Frame& frame, QTableView*& tableOut,
                   const char* tableName) {
    auto* host = make<QWidget>(parent, name, frame);
    // Only the host has a frame. The layout, with its margins set to zero, keeps the table exactly
    // as large as the host through each resize.
    auto* fill = new QVBoxLayout(host);
    fill->setContentsMargins(0, 0, 0, 0);
    tableOut = new QTableView(host);
    tableOut->setObjectName(QLatin1String(tableName));
    tableOut->verticalHeader()->hide();
    tableOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fill->addWidget(tableOut);
    return host;
}

void setLayerColour(QWidget* w, const QColor& colour, int cornerRadius) {
    if (cornerRadius == 0) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
        return;
    }
    // The selector uses the object name, so the widget must be named first, and its children keep
    // their own look. The alpha goes in as a fraction: 128 becomes about 0.502.
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(QStringLiteral("#%1 { background-color: rgba(%2, %3, %4, %5); border-radius: %6px; }")
                         .arg(w->objectName())
                         .arg(colour.red())
                         .arg(colour.green())
                         .arg(colour.blue())
                         .arg(colour.alphaF())
                         .arg(cornerRadius));
}

QPixmap backgroundPicture(const QString& name, QSize size) {
    // Drawing the picture takes longer than the rest of the set-up: every analysis window of
    // the program shares the last ones drawn.
    static std::map<std::pair<QString, std::pair<int, int>>, QPixmap> cache;
    const auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    // A fifth picture empties the whole cache first. A null picture is returned without being
    // stored, so the next call tries to load it again.
    if (cache.size() >= 4) cache.clear();
    const QPixmap source = productPixmap(name, size);
    if (source.isNull()) return source;
    // The picture lies behind everything at 40 % opacity.
    QPixmap faded(source.size());
    // source.size() counts device pixels. Without the same ratio on the copy, a source of ratio 2
    // would be drawn over only a quarter of it.
    faded.setDevicePixelRatio(source.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(0.4);
    p.drawPixmap(0, 0, source);
    p.end();
    cache[key] = faded;
    return faded;
}

void clearBackground(charts::ChartCanvas* canvas) {
    canvas->setBackgroundBrush(Qt::NoBrush);
    QPalette p = canvas->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    canvas->setPalette(p);
    canvas->viewport()->setAutoFillBackground(false);
}

}  // namespace gt::analyzer
