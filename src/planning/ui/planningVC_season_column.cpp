// The screen's scrolled column: the macro- and mesocycle rows, the five week tables with their
// titles, the editing panel and the two charts, over the background picture.
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

#include "app/helpers/highlight_header.h"
#include "app/helpers/view_helpers.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "platform/charts/chart_render.h"

namespace gt {

using planning::WeekTable;
using planning_ui::titleColumnWidth;
using planning_ui::weekColumnWidth;

namespace {

// Builds a week table that shows all its cells at once and never scrolls by itself; the
// surrounding scroll area moves it. The height follows the rows argument, not the model's own row
// count, so the two must agree.
QTableView* weekTable(const char* name, planning_ui::WeekTableModel* model, int rows, int rowHeight,
                      QWidget* parent) {
    auto* table = named(new QTableView(parent), name);
    // The model comes first, because the header takes its sections from it and the width below is
    // summed over its columns.
    table->setModel(model);
    auto* header = new HighlightHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    header->setSectionsMovable(false);
    // Fixed sections cannot be dragged wider, so the table size worked out below stays right.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(true);
    header->setDefaultSectionSize(weekColumnWidth);
    header->setMinimumSectionSize(10);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without focus the table does not take the keyboard, so key presses are left to the screen
    // around it.
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);  // no expansion tooltips: a cell shows what fits
    int width = 0;
    // The sizes are read back from the header, so this has to follow the setting of the section
    // size.
    for (int c = 0; c < model->columnCount(); ++c) width += header->sectionSize(c);
    // The frame is counted on both sides, or the last column and row would be cut off. For three
    // rows of 19 the height is the header's, plus 57, plus twice the frame width.
    table->setFixedSize(width + 2 * table->frameWidth(),
                        header->sizeHint().height() + rows * rowHeight + 2 * table->frameWidth());
    return table;
}

// A table with its title beside it, in a container named as the table's scroll view.
QWidget* titledRow(const char* containerName, QLabel* title, QTableView* table, QWidget* parent) {
    auto* row = named(new QWidget(parent), containerName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The same title width in each row, with no spacing or left margin, makes the tables start at
    // the same x, so a given week lines up from one table to the next.
    title->setFixedWidth(titleColumnWidth);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setContentsMargins(0, 0, 6, 0);
    // Adding to the layout makes the title and the table children of the row, whatever parent they
    // were created with.
    layout->addWidget(title);
    layout->addWidget(table);
    // The stretch takes up the spare width on the right, so the table stays against its title.
    layout->addStretch(1);
    return row;
}

}  // namespace

// The scrolled column: the cycle labels, the week tables, the editing panel and the charts.
void planningVC::buildSeasonColumn(QHBoxLayout* body) {
    scrollview = named(new QScrollArea(this), "scrollview");
    // The area leaves its content at the content's own size, which adjustSize sets below; a
    // narrower window scrolls instead of squeezing the weeks.
    scrollview->setWidgetResizable(false);
    scrollview->setFocusPolicy(Qt::NoFocus);
    body->addWidget(scrollview, 1);
    // Created without a parent: the scroll area takes ownership in setWidget at the end.
    scrollsubview = named(new QWidget, "scrollsubview");
    auto* column = new QVBoxLayout(scrollsubview);
    column->setContentsMargins(0, 4, 8, 4);
    column->setSpacing(2);

    // Background picture, behind everything else of the scroll content.
    auto* background = named(new QLabel(scrollsubview), "backgroundIV");
    background->setScaledContents(true);
    // Mouse events pass through the picture, so it never takes a click meant for the screen.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fade = new QGraphicsOpacityEffect(background);
    fade->setOpacity(0.5);
    background->setGraphicsEffect(fade);

    // Makes a row and its title and hands both back through the two member references. The row has
    // no layout: its title is placed by hand over the title column, leaving the space over the
    // weeks free.
    auto cycleRow = [&](QWidget*& row, QLabel*& title, const char* rowName, const char* titleName,
                        const QString& text) {
        row = named(new QWidget(scrollsubview), rowName);
        row->setFixedHeight(22);
        title = named(new QLabel(text, row), titleName);
        title->setGeometry(0, 0, titleColumnWidth, 22);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        title->setContentsMargins(0, 0, 6, 0);
        column->addWidget(row);
    };
    cycleRow(macroRow, macroL, "macroRow", "macroL", QStringLiteral("Macrocycle"));
    cycleRow(mesoRow, mesoL, "mesoRow", "mesoL", QStringLiteral("Mesocycle"));

    // Relies on scrollsubview, the parent of the tables. The order of the calls here is the order
    // on screen, so the tables come under the cycle rows and above the editing panel.
    buildWeekTables(column);

    editingV = named(new QFrame(scrollsubview), "editingV");
    buildEditingPanel();
    // Aligned left, the panel keeps its own width instead of being stretched across the season.
    column->addWidget(editingV, 0, Qt::AlignLeft);

    chartView = named(new planning_ui::LoadChartView(scrollsubview), "chartView");
    combinedChartView = named(new charts::ChartCanvas(nullptr, scrollsubview), "combinedChartView");
    // As wide as the title column and the season's weeks together, with 40 pixels more.
    const int chartWidth = titleColumnWidth + planning::weeksPerSeason * weekColumnWidth + 40;
    // The casts give both charts one common type, which the braced list needs for its element type
    // to be deduced.
    for (QWidget* chart : {static_cast<QWidget*>(chartView), static_cast<QWidget*>(combinedChartView)}) {
        chart->setFixedSize(chartWidth, 260);
        column->addWidget(chart);
    }
    column->addStretch(1);
    // The order matters: the content gets its size once all rows are in, and only then can the
    // picture, which is in no layout, be given the same rectangle. lower() then keeps it under the
    // rows.
    scrollsubview->adjustSize();
    scrollview->setWidget(scrollsubview);
    background->setGeometry(scrollsubview->rect());
    background->lower();
}

// Each table has a model that is told which table it serves and has the screen as parent. The row
// counts given below must match what those models provide, as the tables have no scroll bars to
// reach a row that does not fit.
void planningVC::buildWeekTables(QVBoxLayout* column) {
    upperModel_ = new planning_ui::WeekTableModel(this, WeekTable::Upper, this);
    middleModel_ = new planning_ui::WeekTableModel(this, WeekTable::Middle, this);
    trainingscoreModel_ = new planning_ui::WeekTableModel(this, WeekTable::TrainingScore, this);
    testModel_ = new planning_ui::WeekTableModel(this, WeekTable::Test, this);
    lowerModel_ = new planning_ui::WeekTableModel(this, WeekTable::Lower, this);
    upperTV = weekTable("upperTV", upperModel_, 1, 120, scrollsubview);
    // A view does not take ownership of its delegate, so the table is made its parent to have it
    // deleted with the table.
    upperTV->setItemDelegate(new planning_ui::WeekLabelDelegate(upperTV));
    middleTV = weekTable("middleTV", middleModel_, 3, 19, scrollsubview);
    trainingscoreTV = weekTable("trainingscoreTV", trainingscoreModel_, 1, 19, scrollsubview);
    testTV = weekTable("testTV", testModel_, 3, 19, scrollsubview);
    lowerTV = weekTable("lowerTV", lowerModel_, 3, 19, scrollsubview);
    for (QTableView* table : {middleTV, trainingscoreTV, testTV, lowerTV})
        table->setItemDelegate(new planning_ui::WeekCellDelegate(table));

    // These two titles are members because setUpPlanningScreen sets the text of one and the colour
    // of the other; the remaining titles are not needed after this.
    focusL = named(new QLabel(QStringLiteral("Focus"), scrollsubview), "focusL");
    trainingscoreL = named(new QLabel(QStringLiteral("Score"), scrollsubview), "trainingscoreL");
    upperSV =
        titledRow("upperSV", new QLabel(QStringLiteral("Events"), scrollsubview), upperTV, scrollsubview);
    // One line of the title for each of the table's three rows, in the same order.
    middleSV = titledRow("middleSV", new QLabel(QStringLiteral("Sessions\nHours\nIntensity"), scrollsubview),
                         middleTV, scrollsubview);
    trainingscoreSV = titledRow("trainingscoreSV", trainingscoreL, trainingscoreTV, scrollsubview);
    testSV = titledRow("testSV", new QLabel(QStringLiteral("Water\nEndurance\nBlood"), scrollsubview), testTV,
                       scrollsubview);
    lowerSV = titledRow("lowerSV", focusL, lowerTV, scrollsubview);
    // Adds the rows from top to bottom, which fixes the order of the tables on screen.
    for (QWidget* row : {upperSV, middleSV, trainingscoreSV, testSV, lowerSV}) column->addWidget(row);
}

}  // namespace gt
