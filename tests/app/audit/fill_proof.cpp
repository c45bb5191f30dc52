// What a fill checks before the audit looks: the rows, names and series it meant to load are on
// the screen, so that a fill that silently loaded nothing fails instead of auditing an empty one.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QXYSeries>
#include <algorithm>

#include "filled_screens.h"
#include "kit/boatmotion/motion_chart.h"

namespace gt::test {
namespace {

QString displayName(const QString& text) {
    return text.isEmpty() ? QStringLiteral("(nothing)") : text;
}

// Every text the window shows: labels, buttons, pop-ups, fields and the cells of its views.
QStringList shownTexts(QWidget* window) {
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show once the window does, so the window
        // itself need not be on screen, while pages and panels hidden inside it are left out.
        if (!w->isVisibleTo(window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        // Every entry counts, not just the chosen one, so finding a text here does not prove that
        // it is the current choice.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        // Views that draw their own text (a week planner's tile) keep it as their "text".
        if (const QVariant own = w->property("text"); own.typeId() == QMetaType::QString)
            texts << own.toString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->text();
        // Cells are read from the model rather than the viewport: rows scrolled out of sight count
        // too, and the tooltip role adds texts held only there. Only top-level rows are read, not
        // the children of a tree.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c) texts << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r) texts << m->headerData(r, Qt::Vertical).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        texts << m->index(r, c).data(role).toString();
        }
    }
    return texts;
}

}  // namespace

// Returns -1 when the window, the view or its model is missing, which keeps that case apart from a
// loaded but empty view with 0 rows.
int rowsOf(QWidget* window, const char* view) {
    auto* shown = window ? window->findChild<QAbstractItemView*>(QLatin1String(view)) : nullptr;
    return shown && shown->model() ? shown->model()->rowCount() : -1;
}

bool expectRows(QWidget* window, const char* view, int rows) {
    const int found = rowsOf(window, view);
    EXPECT_EQ(found, rows) << "the fill's rows did not arrive in " << view;
    return found == rows;
}

// Counts the rows whose full height lies inside the viewport at the current scroll position. With
// a viewport 200 pixels high and rows of 30 starting at its top, six are whole; the seventh would
// end at 210 and is not counted.
int rowsInView(QWidget* window, const char* view) {
    auto* shown = window ? window->findChild<QAbstractItemView*>(QLatin1String(view)) : nullptr;
    if (!shown || !shown->model()) return -1;
    const QRect room = shown->viewport()->rect();
    int whole = 0;
    for (int r = 0; r < shown->model()->rowCount(shown->rootIndex()); ++r) {
        const QRect row = shown->visualRect(shown->model()->index(r, 0, shown->rootIndex()));
        // The row's rectangle is stretched to the viewport's width, so only its top and bottom
        // decide and a wide or sideways-scrolled first column does not matter. Empty rectangles,
        // as hidden rows give, are skipped.
        if (!row.isEmpty() && room.contains(QRect(room.left(), row.top(), room.width(), row.height())))
            ++whole;
    }
    return whole;
}

bool expectRowsInView(QWidget* window, const char* view, int rows) {
    const int whole = rowsInView(window, view);
    EXPECT_GE(whole, rows) << "of the rows of " << view << " " << whole << " show whole without scrolling";
    return whole >= rows;
}

// A text counts as found when any shown text contains it, with case respected. The loop goes on
// after a miss, so one run reports every missing text.
bool expectShown(QWidget* window, const std::vector<std::string>& texts) {
    if (!window) {
        ADD_FAILURE() << "no window";
        return false;
    }
    const QStringList shown = shownTexts(window);
    bool all = true;
    for (const std::string& text : texts) {
        const QString wanted = QString::fromStdString(text);
        const bool found =
            std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(wanted); });
        // The first eight collected texts go into the message as a hint of what the window shows
        // instead.
        EXPECT_TRUE(found) << "the fill's \"" << text << "\" is nowhere on the screen ("
                           << qPrintable(displayName(shown.mid(0, 8).join(QStringLiteral(" | ")))) << " …)";
        all = all && found;
    }
    return all;
}

// Sums over all visible charts and series of the window; a null window gives the untouched
// contents.
ChartContents shownCharts(QWidget* window) {
    ChartContents contents;
    if (!window) return contents;
    for (auto* view : window->findChildren<QChartView*>()) {
        if (!view->isVisibleTo(window) || !view->chart()) continue;
        for (QAbstractSeries* series : view->chart()->series()) {
            if (!series->isVisible()) continue;
            if (auto* xy = qobject_cast<QXYSeries*>(series)) contents.points += int(xy->count());
            // The bar charts draw each bar as an area.
            if (qobject_cast<QAreaSeries*>(series)) ++contents.bars;
            // Slices of value zero are passed over along with their labels, so labels holds one
            // entry for each counted slice.
            if (auto* pie = qobject_cast<QPieSeries*>(series))
                for (QPieSlice* slice : pie->slices())
                    if (slice->value() > 0) {
                        ++contents.slices;
                        contents.labels << slice->label();
                    }
            // Zero bars are left out but negative ones count: a set of 0, 3 and -1 adds two.
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
                for (QBarSet* set : bars->barSets())
                    for (int k = 0; k < set->count(); ++k)
                        if (set->at(k) != 0) ++contents.bars;
        }
    }
    return contents;
}

// A data set counts only with at least three shown points: sets showing 0, 2 and 50 points add
// one.
int motionSeriesShown(QWidget* window) {
    int series = 0;
    if (!window) return series;
    for (auto* chart : window->findChildren<boatmotion::MotionChart*>()) {
        if (!chart->isVisibleTo(window)) continue;
        for (std::size_t set = 0; set < chart->dataSets().size(); ++set)
            if (chart->shownPoints(set).size() > 2) ++series;
    }
    return series;
}

// The number is a minimum, so further drawn series do not fail the check.
bool expectMotionSeries(QWidget* window, int series) {
    const int drawn = motionSeriesShown(window);
    EXPECT_GE(drawn, series) << "the fill's series are not drawn: " << drawn << " of " << series;
    return drawn >= series;
}

}  // namespace gt::test
