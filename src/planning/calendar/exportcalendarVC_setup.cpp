// The export window's controls: the table of the week's sessions with their ticks and statuses,
// the calendar pop-up, the export and Show file buttons and the progress line, made and wired once.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "planning/calendar/exportcalendarVC.h"

namespace gt {

namespace {
// Both arrays run in column order, 0 to 3, the same numbers reloadTable uses to fill the cells. A
// new or moved column has to change in both arrays, in the loop below and there.
const char* const columnIds[] = {"exportID", "titleID", "dateID", "statusID"};
const char* const columnTitles[] = {"Export", "Title", "Date", "Status"};
}  // namespace

// Makes each control before anything that touches it: the store is opened and the rows are built
// only at the end, since those steps write to the pop-up, the label, the buttons and the table.
void exportcalendarVC::viewDidLoad() {
    toexportTV = named(new QTableWidget(0, 4, this), "toexportTV");
    QStringList titles;
    for (const char* t : columnTitles) titles << QString::fromLatin1(t);
    toexportTV->setHorizontalHeaderLabels(titles);
    // The header items exist only once setHorizontalHeaderLabels has made them, so the ids are
    // attached after it.
    for (int c = 0; c < 4; ++c)
        toexportTV->horizontalHeaderItem(c)->setData(Qt::UserRole, QString::fromLatin1(columnIds[c]));
    toexportTV->verticalHeader()->hide();
    // Cells are display only, because reloadTable overwrites them from toexportdata. The ticks
    // still work, being real check boxes set into the cells.
    toexportTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    toexportTV->setSelectionMode(QAbstractItemView::NoSelection);
    toexportTV->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    toexportTV->setColumnWidth(0, 56);
    toexportTV->setColumnWidth(2, 130);
    toexportTV->setMinimumSize(520, 260);
    calendarsPUB = named(new QComboBox(this), "calendarsPUB");
    calendarsPUB->setMinimumWidth(180);
    calendarOptionSC =
        named(new SegmentedControl({QStringLiteral("Events"), QStringLiteral("Reminders")}, this),
              "calendarOptionSC");
    exportB = named(new QPushButton(QStringLiteral("Export"), this), "exportB");
    showfileB = named(new QPushButton(QStringLiteral("Show file"), this), "showfileB");
    showfileB->setToolTip(
        QStringLiteral("Shows the calendar file, to import it into a calendar application"));
    exportPI = named(new QProgressBar(this), "exportPI");
    // Idle until a run: a range of 0 to 0 would show the bar busy.
    exportPI->setRange(0, 1);
    exportPI->setValue(0);
    exportPI->setTextVisible(false);
    exportL = named(new QLabel(this), "exportL");

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Calendar"), this));
    top->addWidget(calendarsPUB);
    top->addWidget(showfileB);
    top->addStretch(1);
    top->addWidget(calendarOptionSC);
    root->addLayout(top);
    root->addWidget(toexportTV, 1);
    // The progress line has the window's width: its last words name the calendar file.
    exportL->setWordWrap(true);
    root->addWidget(exportL);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exportPI);
    bottom->addWidget(exportB);
    root->addLayout(bottom);
    auto* hint = new QLabel(QStringLiteral("S reloads the calendars"), this);
    hint->setEnabled(false);
    root->addWidget(hint);

    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // pop-up in loadCalendars does not call back here; loadCalendars sets calendarindex itself.
    connect(calendarsPUB, &QComboBox::activated, this, [this] { selectcalendarPUBA(); });
    connect(exportB, &QPushButton::clicked, this, [this] { exportA(); });
    connect(showfileB, &QPushButton::clicked, this, [this] { showfileA(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });

    // The run writes VEVENT components only, so the control is fixed on "Events".
    calendarOptionSC->setSelectedSegment(0);
    calendarOptionSC->setEnabled(false);
    // toexportdata is still empty and ranOnce_ false here, so Export is enabled as soon as one
    // calendar is found. The two calls below do not recompute it.
    requestCalendarAccess();
    // The athlete, year and micro properties are read at this point, so they have to be set before
    // viewDidLoad; a later change needs buildExportRows and reloadTable again.
    buildExportRows();
    reloadTable();
}

}  // namespace gt
