// The session browser's panes: the search fields, the advanced search of athletes, tags and
// positions, and the tools.
#include "sessions/sessionVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "core/colors.h"
#include "sessions/advanced_search.h"
#include "sessions/session_drop_target.h"
#include "sessions/traininganalysisVC.h"
#include "sessions/watched_marks.h"

namespace gt {
namespace {

// Builds three panes of the session browser and wires their controls to the screen's slots. The
// widgets are stored in members that the search, loading and export code reads later, so the panes
// must be built before those methods run. Changes in the search fields lead to
// applySessionFilters, while the advanced controls go through slots that first change a list of
// athletes, tags or positions. Several segmented controls are read by index elsewhere, which makes
// the order of their titles part of the logic.
QLineEdit* searchField(QWidget* parent, const char* name, const QString& placeholder) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setPlaceholderText(placeholder);
    f->setClearButtonEnabled(true);
    return f;
}

// The name becomes the object name, by which Qt style sheets and findChild can reach the button;
// the title is just what the user sees.
QPushButton* button(QWidget* parent, const char* name, const QString& title) {
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

// Puts the ten text fields in the top row and the remaining filters with their buttons below. Each
// widget has the pane as parent, so deleting the pane deletes them all.
QWidget* sessionVC::buildSearchPane() {
    auto* pane = new QWidget(this);
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    yearTF = searchField(pane, "yearTF", QStringLiteral("Year"));
    monthTF = searchField(pane, "monthTF", QStringLiteral("Month"));
    locationsearchTF = searchField(pane, "locationsearchTF", QStringLiteral("Location"));
    watersearchTF = searchField(pane, "watersearchTF", QStringLiteral("Water"));
    sessiontypesearchTF = searchField(pane, "sessiontypesearchTF", QStringLiteral("Session"));
    eventsearchTF = searchField(pane, "eventsearchTF", QStringLiteral("Event"));
    phasesearchTF = searchField(pane, "phasesearchTF", QStringLiteral("Phase"));
    catsearchTF = searchField(pane, "catsearchTF", QStringLiteral("Category"));
    typesearchTF = searchField(pane, "typesearchTF", QStringLiteral("Type"));
    commentssearchTF = searchField(pane, "commentssearchTF", QStringLiteral("Comments"));
    // The order here is the order on screen: a field's index is its grid column, so yearTF sits in
    // column 0 and commentssearchTF in column 9. A field left out of this list would be neither
    // placed nor connected.
    const QList<QLineEdit*> fields{
        yearTF,        monthTF,       locationsearchTF, watersearchTF, sessiontypesearchTF,
        eventsearchTF, phasesearchTF, catsearchTF,      typesearchTF,  commentssearchTF};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(fields[i], 0, i);
        // Every search field rebuilds the list as it changes.
        connect(fields[i], &QLineEdit::textChanged, this, &sessionVC::applySessionFilters);
        // Return gives the keyboard back to the screen, so the arrows move through the rows.
        connect(fields[i], &QLineEdit::returnPressed, this, [this] { infoTV->setFocus(); });
    }
    yearTF->setMaximumWidth(70);
    monthTF->setMaximumWidth(60);
    // Limits typing to four characters, but does not demand digits or a complete year.
    yearTF->setMaxLength(4);

    bmsearchPUB = new QComboBox(pane);
    bmsearchPUB->setObjectName(QStringLiteral("bmsearchPUB"));
    // activated reports a choice made by the user. Setting the index from code does not emit it,
    // so such code has to run the filters itself.
    connect(bmsearchPUB, &QComboBox::activated, this, &sessionVC::applySessionFilters);
    // The second row shares the columns of the fields above: this box takes columns 0 and 1, the
    // segments 2 to 4, and the two buttons 5 to 6 and 7 to 8.
    grid->addWidget(bmsearchPUB, 1, 0, 1, 2);
    // The selected index goes into the criteria as watchedSegment: 0 for "Watched", 1 for "Not
    // watched", 2 for "All".
    filterSC = new SegmentedControl(
        {QStringLiteral("Watched"), QStringLiteral("Not watched"), QStringLiteral("All")}, pane);
    filterSC->setObjectName(QStringLiteral("filterSC"));
    connect(filterSC, &SegmentedControl::activated, this, &sessionVC::applySessionFilters);
    grid->addWidget(filterSC, 1, 2, 1, 3);
    // The title doubles as state: toggleAllWatchedMarks reads the button's text to decide what a
    // press does, then replaces it. Changing the text elsewhere changes what the next press does.
    markallB = button(pane, "markallB", markAllTitle);
    connect(markallB, &QPushButton::clicked, this, &sessionVC::toggleAllWatchedMarks);
    grid->addWidget(markallB, 1, 5, 1, 2);
    resetB = button(pane, "resetB", QStringLiteral("Reset search"));
    connect(resetB, &QPushButton::clicked, this, &sessionVC::resertrearchA);
    grid->addWidget(resetB, 1, 7, 1, 2);
    return pane;
}

// Sets three columns side by side, for athletes, tags and positions. The first two share a
// pattern: segments that switch the search on, a box to pick or type a name, and a scrolling strip
// for the chips of the names picked.
QWidget* sessionVC::buildAdvancedPane() {
    auto* pane = new QWidget(this);
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    // Creates a scroll area with its chip container. The last two parameters are references to
    // pointers, so the call fills the screen's own members.
    auto chipArea = [&](const char* scrollName, const char* containerName, QScrollArea*& sv, QWidget*& v) {
        sv = new QScrollArea(pane);
        sv->setObjectName(QLatin1String(scrollName));
        sv->setFixedHeight(60);
        // The container keeps its own size instead of following the frame. It can then grow wider
        // than the view and be scrolled, and resetContainer can shrink it back.
        sv->setWidgetResizable(false);
        // Created without a parent because setWidget, below, hands it to the scroll area, which
        // then owns it.
        v = new QWidget;
        v->setObjectName(QLatin1String(containerName));
        // A starting size; the height of 56 stays below the strip's fixed 60.
        v->resize(300, 56);
        sv->setWidget(v);
    };

    auto* athletes = new QVBoxLayout;
    // advAthSearchSCA takes index 1 as on and everything else as off.
    advanceAthleteSearchSC = new SegmentedControl({QStringLiteral("Off"), QStringLiteral("Athletes")}, pane);
    advanceAthleteSearchSC->setObjectName(QStringLiteral("advanceAthleteSearchSC"));
    connect(advanceAthleteSearchSC, &SegmentedControl::activated, this, &sessionVC::advAthSearchSCA);
    advanceAthleteSearchCB = new QComboBox(pane);
    advanceAthleteSearchCB->setObjectName(QStringLiteral("advanceAthleteSearchCB"));
    advanceAthleteSearchCB->setEditable(true);
    // Typed text must not become an entry of the list, because advAthSearchCBA passes the entries
    // to the check of the text.
    advanceAthleteSearchCB->setInsertPolicy(QComboBox::NoInsert);
    connect(advanceAthleteSearchCB, &QComboBox::activated, this, &sessionVC::advAthSearchCBA);
    // A pick from the list and Return in the edit field run the same slot, which takes the current
    // text whichever way it got there.
    connect(advanceAthleteSearchCB->lineEdit(), &QLineEdit::returnPressed, this, &sessionVC::advAthSearchCBA);
    chipArea("advanceAhleteSearchSV", "advanceAthleteSearchV", advanceAhleteSearchSV, advanceAthleteSearchV);
    athletes->addWidget(advanceAthleteSearchSC);
    athletes->addWidget(advanceAthleteSearchCB);
    athletes->addWidget(advanceAhleteSearchSV);
    row->addLayout(athletes, 2);

    auto* tags = new QVBoxLayout;
    // Index 0 switches the tag search off. The others are handed to tagEntryOf along with the
    // picked tag, so the index at the moment of picking goes into the entry.
    advanceTagSearchSC =
        new SegmentedControl({QStringLiteral("Off"), QStringLiteral("Tag"), QStringLiteral("Must contain"),
                              QStringLiteral("Must exclude")},
                             pane);
    advanceTagSearchSC->setObjectName(QStringLiteral("advanceTagSearchSC"));
    connect(advanceTagSearchSC, &SegmentedControl::activated, this, &sessionVC::advTagSearchSCA);
    advanceTagSearchCB = new QComboBox(pane);
    advanceTagSearchCB->setObjectName(QStringLiteral("advanceTagSearchCB"));
    // Editable, so a long list can be searched by typing; as with athletes, typed text is not
    // added to the entries.
    advanceTagSearchCB->setEditable(true);
    advanceTagSearchCB->setInsertPolicy(QComboBox::NoInsert);
    connect(advanceTagSearchCB, &QComboBox::activated, this, &sessionVC::advTagSearchCBA);
    connect(advanceTagSearchCB->lineEdit(), &QLineEdit::returnPressed, this, &sessionVC::advTagSearchCBA);
    chipArea("advanceTagSearchSV", "advanceTagSearchV", advanceTagSearchSV, advanceTagSearchV);
    tags->addWidget(advanceTagSearchSC);
    tags->addWidget(advanceTagSearchCB);
    tags->addWidget(advanceTagSearchSV);
    row->addLayout(tags, 2);

    auto* positions = new QVBoxLayout;
    advancePositionSearchPUB = new QComboBox(pane);
    advancePositionSearchPUB->setObjectName(QStringLiteral("advancePositionSearchPUB"));
    advancePositionSearchB = button(pane, "advancePositionSearchB", QStringLiteral("Add positions"));
    // Choosing in the box changes nothing by itself; the position is added when the button is
    // pressed.
    connect(advancePositionSearchB, &QPushButton::clicked, this, &sessionVC::advPosSearchA);
    // Starts without rows; reloadPositionTable is called when the positions may have changed.
    advancePositionSearchTV = new QTableWidget(0, 1, pane);
    advancePositionSearchTV->setObjectName(QStringLiteral("advancePositionSearchTV"));
    advancePositionSearchTV->setHorizontalHeaderLabels({QStringLiteral("Positions")});
    advancePositionSearchTV->horizontalHeader()->setStretchLastSection(true);
    advancePositionSearchTV->verticalHeader()->hide();
    // The table just displays the positions, so typing in a cell is turned off.
    advancePositionSearchTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    advancePositionSearchTV->setFixedHeight(90);
    positions->addWidget(advancePositionSearchPUB);
    positions->addWidget(advancePositionSearchB);
    positions->addWidget(advancePositionSearchTV);
    // The stretch factors are 2, 2 and 1: of 500 free pixels, the athletes and tags get about 200
    // each and the positions about 100.
    row->addLayout(positions, 1);
    return pane;
}

// Arranges the tools in two columns, with finderB across both in the last row. The order of
// creation and the grid places are independent, so a button can be moved by changing its cell
// alone.
QWidget* sessionVC::buildToolPane() {
    auto* pane = new QWidget(this);
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    analyzerB = button(pane, "analyzerB", QStringLiteral("Analyse"));
    reportB = button(pane, "reportB", QStringLiteral("Report editor"));
    splittakerB = button(pane, "splittakerB", QStringLiteral("Split taker"));
    finderB = button(pane, "finderB", QStringLiteral("Show in folder"));
    // applySessionFilters disables this button and courseDesignB at every rebuild of the list.
    officialResultsB = button(pane, "officialResultsB", QStringLiteral("Official results"));
    courseDesignB = button(pane, "courseDesignB", QStringLiteral("Course design"));
    // No signal is connected here: the box just holds its state until something reads it.
    wantsRandomB = new QCheckBox(QStringLiteral("Random order"), pane);
    wantsRandomB->setObjectName(QStringLiteral("wantsRandomB"));
    connect(analyzerB, &QPushButton::clicked, this, &sessionVC::uanalyzerA);
    connect(splittakerB, &QPushButton::clicked, this, &sessionVC::splittakerA);
    connect(reportB, &QPushButton::clicked, this, &sessionVC::reportmodiA);
    connect(finderB, &QPushButton::clicked, this, &sessionVC::finderA);
    connect(officialResultsB, &QPushButton::clicked, this, &sessionVC::officialResultsA);
    connect(courseDesignB, &QPushButton::clicked, this, &sessionVC::courseDesignA);
    grid->addWidget(analyzerB, 0, 0);
    grid->addWidget(wantsRandomB, 0, 1);
    grid->addWidget(splittakerB, 1, 0);
    grid->addWidget(reportB, 1, 1);
    grid->addWidget(officialResultsB, 2, 0);
    grid->addWidget(courseDesignB, 2, 1);
    grid->addWidget(finderB, 3, 0, 1, 2);
    return pane;
}

}  // namespace gt
