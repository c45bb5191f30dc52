// The screen's frame: the top bar, the side pane and the scrolled column side by side, and the
// wiring of their controls.
#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "platform/charts/chart_render.h"

namespace gt {

// Builds the planning screen once, from the outside in, and then joins its controls to the methods
// that act on them. The layouts only arrange: the widgets made here have the screen as their
// parent, which deletes them with itself. The top bar lies over a body that holds the side pane
// and the season column next to each other. The connections come last because they use the
// pointers that the builders set, those of the tables and the chart among them.
void planningVC::buildViews() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);

    buildTopBar(root);
    auto* body = new QHBoxLayout;
    // The stretch of 1 gives the body the spare height, so the top bar keeps its own when the
    // window grows.
    root->addLayout(body, 1);
    buildSidePane(body);
    buildSeasonColumn(body);
    connectControls();
    resize(1280, 860);
}

// Athlete, season, the other windows and the save status.
void planningVC::buildTopBar(QVBoxLayout* root) {
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearPUB = named(new QComboBox(this), "yearPUB");
    yearPUB->setMinimumWidth(80);
    top->addWidget(new QLabel(QStringLiteral("Athlete"), this));
    top->addWidget(athletePUB);
    top->addWidget(new QLabel(QStringLiteral("Season"), this));
    top->addWidget(yearPUB);
    detailsB = named(new QPushButton(QStringLiteral("Season summary"), this), "detailsB");
    adddataB = named(new QPushButton(QStringLiteral("Import data"), this), "adddataB");
    copyfromB = named(new QPushButton(QStringLiteral("Copy season"), this), "copyfromB");
    planningGoalsB = named(new QPushButton(QStringLiteral("Season goals"), this), "planningGoalsB");
    createPDFB = named(new QPushButton(QStringLiteral("PDF report"), this), "createPDFB");
    newgroupB = named(new QPushButton(QStringLiteral("New group"), this), "newgroupB");
    helpB = named(new QPushButton(QStringLiteral("Help"), this), "helpB");
    for (QPushButton* b : {detailsB, adddataB, copyfromB, planningGoalsB, createPDFB, newgroupB, helpB}) {
        // A click on one of these buttons leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        top->addWidget(b);
    }
    // The stretch takes the spare width and so pushes the save status to the right edge.
    top->addStretch(1);
    savePI = named(new QProgressBar(this), "savePI");
    // A range of 0 to 0 turns a progress bar into a busy indicator: it moves without showing how
    // far the save is.
    savePI->setRange(0, 0);
    savePI->setFixedWidth(60);
    savePI->setTextVisible(false);
    saveStatusB = named(new QToolButton(this), "saveStatusB");
    saveStatusB->setAutoRaise(true);
    // The dot starts as saved, in step with the "Saved" text of the label below; a change to one
    // needs the other changed too.
    saveStatusB->setIcon(planning_ui::saveStatusIcon(true));
    saveStatusL = named(new QLabel(QStringLiteral("Saved"), this), "saveStatusL");
    top->addWidget(savePI);
    top->addWidget(saveStatusB);
    top->addWidget(saveStatusL);
    root->addLayout(top);
}

// The week's date picker, the count of weeks and the first-start hint.
void planningVC::buildSidePane(QHBoxLayout* body) {
    auto* side = new QVBoxLayout;
    microDP = named(new QCalendarWidget(this), "microDP");
    microDP->setGridVisible(false);
    microDP->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // ISO weeks start on Monday. With another first day, a row of the calendar would span two of
    // them and its week number would be right for just a part of its days.
    microDP->setFirstDayOfWeek(Qt::Monday);
    microDP->setFixedSize(260, 190);
    microDP->setFocusPolicy(Qt::NoFocus);
    side->addWidget(microDP);
    microciclesTF = named(new QLabel(this), "microciclesTF");
    microciclesTF->setWordWrap(true);
    side->addWidget(microciclesTF);
    startHintL = named(new QLabel(QStringLiteral("Start with New group, or open a planning with Ctrl+I.\n\n"
                                                 "To have a planning loaded at every start, turn on "
                                                 "Load planning at start-up in Settings... and choose "
                                                 "its file."),
                                  this),
                       "startHintL");
    startHintL->setWordWrap(true);
    // As wide as the calendar, so the hint does not widen the pane when it is shown.
    startHintL->setFixedWidth(260);
    // Hidden from the start; a hidden widget takes no room in the layout.
    startHintL->hide();
    side->addWidget(startHintL);
    side->addStretch(1);
    body->addLayout(side);
}

// Each connection names the screen as its context, so Qt drops it when the screen is destroyed and
// no lambda runs on a dead `this`. It must run once: a second call would connect everything again
// and each click would act twice.
void planningVC::connectControls() {
    // `activated` comes from the user's choice and not from code that fills the list or sets its
    // index, so reloading the names does not count as a new selection. It also comes when the same
    // entry is chosen again.
    connect(athletePUB, &QComboBox::activated, this, [this] { athleteSelectionChanged(); });
    connect(yearPUB, &QComboBox::activated, this, [this] { yearPUBA(); });
    connect(detailsB, &QPushButton::clicked, this, [this] { openSeasonDetails(); });
    connect(adddataB, &QPushButton::clicked, this, [this] { openDataImport(); });
    connect(copyfromB, &QPushButton::clicked, this, [this] { openSeasonCopy(); });
    connect(planningGoalsB, &QPushButton::clicked, this, [this] { openPlanningGoals(); });
    connect(createPDFB, &QPushButton::clicked, this, [this] { openReportChooser(); });
    connect(newgroupB, &QPushButton::clicked, this, [this] { openGroupEditor(); });
    connect(helpB, &QPushButton::clicked, this, [this] { showPlanningHelp(); });
    // `clicked` comes from the mouse alone: the date that clearWeekSelection sets does not return
    // here as a chosen week.
    connect(microDP, &QCalendarWidget::clicked, this, [this](QDate day) { selectWeekForDate(day); });
    // The five headers share one handler. `table` is captured by value, so each lambda keeps its
    // own table, whose model then gives the identifier of the clicked column.
    for (QTableView* table : {upperTV, middleTV, trainingscoreTV, testTV, lowerTV})
        connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, table](int column) { weekColumnClicked(table, column); });
    connect(testTV, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // The tag is 0 for a cell without a test button, and such a click ends here. A tag of 203
        // stands for row 2 and week number 3, and is passed on undivided.
        if (const int tag = index.data(planning_ui::testTagRole).toInt()) showTestAttachment(tag);
    });
    // The chart selects weeks as the headers do: a bar passes on its x value, and a click that
    // selects nothing clears the week.
    connect(chartView, &charts::SelectableChartView::valueSelected, this,
            [this](const charts::SelectedEntry& entry) { chartWeekSelected(entry.value.x()); });
    connect(chartView, &charts::SelectableChartView::nothingSelected, this, [this] { clearWeekSelection(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handlePlanningKey(e); });
}

}  // namespace gt
