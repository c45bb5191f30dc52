#include "planning/calendar/exportcalendarVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "planning/calendar/calendar_store.h"
#include "planning/calendar/ics_export.h"

namespace gt {

namespace {
const char* const columnIds[] = {"exportID", "titleID", "dateID", "statusID"};
const char* const columnTitles[] = {"Export", "Title", "Date", "Status"};

QColor statusColor(const std::string& status) {
    if (status == "Success") return QColor(120, 200, 120);
    if (status == "Failed") return QColor(230, 110, 110);
    return QColor(240, 220, 90);
}
}  // namespace

exportcalendarVC::exportcalendarVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("exportcalendarID"));
    setWindowTitle(QStringLiteral("Export to calendar"));
}

exportcalendarVC::~exportcalendarVC() = default;

void exportcalendarVC::viewDidLoad() {
    toexportTV = named(new QTableWidget(0, 4, this), "toexportTV");
    QStringList titles;
    for (const char* t : columnTitles) titles << QString::fromLatin1(t);
    toexportTV->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 4; ++c)
        toexportTV->horizontalHeaderItem(c)->setData(Qt::UserRole, QString::fromLatin1(columnIds[c]));
    toexportTV->verticalHeader()->hide();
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

    connect(calendarsPUB, &QComboBox::activated, this, [this] { selectcalendarPUBA(); });
    connect(exportB, &QPushButton::clicked, this, [this] { exportA(); });
    connect(showfileB, &QPushButton::clicked, this, [this] { showfileA(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });

    calendarOptionSC->setSelectedSegment(0);
    calendarOptionSC->setEnabled(false);
    requestCalendarAccess();
    buildExportRows();
    reloadTable();
}

void exportcalendarVC::requestCalendarAccess() {
    const QString folder = planning::calendarFolder();
    const planning::CalendarAccess access = planning::openCalendarStore(folder.toStdString());
    if (!access.granted) {
        log(QStringLiteral("Access denied: ") + folder + QStringLiteral(": ") +
            QString::fromStdString(access.reason));
        calens.clear();
        calensID.clear();
        calendarsPUB->clear();
        exportL->setText(QStringLiteral("Access denied"));
        updateExportButton();
        return;
    }
    calens.clear();
    calensID.clear();
    for (const planning::CalendarEntry& c : access.calendars) {
        calens.push_back(c.title);
        calensID.push_back(c.path);
    }
    loadCalendars();
}

void exportcalendarVC::loadCalendars() {
    calendarsPUB->clear();
    for (const QString& title : calens) calendarsPUB->addItem(title);
    if (!calens.empty()) {
        const auto icf = std::find(calens.begin(), calens.end(), QStringLiteral("ICF"));
        calendarindex = icf == calens.end() ? 0 : static_cast<int>(icf - calens.begin());
        calendarsPUB->setCurrentIndex(calendarindex);
    }
    updateExportButton();
}

void exportcalendarVC::selectcalendarPUBA() {
    if (calendarsPUB->currentIndex() >= 0) calendarindex = calendarsPUB->currentIndex();
}

void exportcalendarVC::buildExportRows() {
    toexportdata.clear();
    for (planning::CalendarRow& row :
         planning::calendarRows(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro)) {
        exportStruct e;
        e.check = new QCheckBox(this);
        e.check->setChecked(true);
        e.row = std::move(row);
        toexportdata.push_back(std::move(e));
    }
}

void exportcalendarVC::reloadTable() {
    toexportTV->setRowCount(static_cast<int>(toexportdata.size()));
    for (int r = 0; r < toexportTV->rowCount(); ++r) {
        const exportStruct& e = toexportdata[static_cast<std::size_t>(r)];
        if (toexportTV->cellWidget(r, 0) != e.check) {
            auto* holder = new QWidget;
            auto* centre = new QHBoxLayout(holder);
            centre->setContentsMargins(0, 0, 0, 0);
            centre->setAlignment(Qt::AlignCenter);
            centre->addWidget(e.check);
            toexportTV->setCellWidget(r, 0, holder);
        }
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            toexportTV->setItem(r, column, item);
            return item;
        };
        cell(1, QString::fromStdString(e.row.title));
        cell(2, e.row.date.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")));
        cell(3, QString::fromStdString(e.row.status))->setBackground(statusColor(e.row.status));
    }
}

void exportcalendarVC::updateExportButton() {
    // A week without rows can still be run once, to show that nothing was there to send.
    bool rowsLeft = toexportdata.empty() && !ranOnce_;
    for (const exportStruct& e : toexportdata) rowsLeft = rowsLeft || e.row.status != "Success";
    exportB->setEnabled(!running_ && !calensID.empty() && rowsLeft);
    showfileB->setEnabled(!calensID.empty());
}

void exportcalendarVC::startCalendarExport() {
    // No calendar chosen, or a run under way: nothing to send to.
    if (running_ || calensID.empty() || calendarindex < 0 ||
        static_cast<std::size_t>(calendarindex) >= calensID.size())
        return;
    running_ = true;
    ranOnce_ = true;
    exportB->setEnabled(false);
    exportL->setText(QStringLiteral("Preparing to export..."));
    QList<int> positions;
    std::vector<planning::CalendarEvent> events;
    for (std::size_t i = 0; i < toexportdata.size(); ++i) {
        const exportStruct& e = toexportdata[i];
        if (!e.check->isChecked() || e.row.status == "Success") continue;
        positions.push_back(static_cast<int>(i));
        events.push_back({e.row.title, e.row.description, e.row.location, e.row.date,
                          planning::durationMinutes(e.row.duration)});
    }
    exportPI->setMaximum(static_cast<int>(positions.size()));
    exportPI->setValue(0);

    relay_ = std::make_shared<CalendarExportRelay>();
    connect(relay_.get(), &CalendarExportRelay::progress, this, [this](int k, int n) {
        exportPI->setValue(k);
        exportL->setText(QStringLiteral("Exporting %1/%2").arg(k).arg(n));
    });
    connect(relay_.get(), &CalendarExportRelay::statuses, this, [this](const QList<int>& rows, bool saved) {
        for (int r : rows)
            if (r >= 0 && static_cast<std::size_t>(r) < toexportdata.size())
                toexportdata[static_cast<std::size_t>(r)].row.status = saved ? "Success" : "Failed";
        reloadTable();
    });
    const std::filesystem::path file = calensID[static_cast<std::size_t>(calendarindex)];
    connect(
        relay_.get(), &CalendarExportRelay::finished, this,
        [this, file](int written, const QString& failure) {
            running_ = false;
            // A run with nothing to send is complete, not busy.
            if (exportPI->maximum() == 0) {
                exportPI->setRange(0, 1);
                exportPI->setValue(1);
            }
            reloadTable();
            // The line says where the events went (Show file opens that file) or why they did not.
            const QString where = shortFilePath(file);
            QString done = QStringLiteral("Exporting task finished!");
            if (!failure.isEmpty())
                done += QStringLiteral(" Nothing was written to ") + where + QStringLiteral(": ") + failure;
            else if (written == 0)
                done += QStringLiteral(" No session to export; ") + where + QStringLiteral(" is unchanged.");
            else
                done += QStringLiteral(" %1 written to ")
                            .arg(written == 1 ? QStringLiteral("1 session")
                                              : QStringLiteral("%1 sessions").arg(written)) +
                        where;
            exportL->setText(done);
            exportL->setToolTip(QString::fromStdString(file.string()));
            updateExportButton();
        });

    const std::string zone = QTimeZone::systemTimeZoneId().toStdString();
    run_ = QtConcurrent::run([relay = relay_, positions, events = std::move(events), file, zone] {
        QStringList shown;
        for (int p : positions) shown << QString::number(p);
        log(QStringLiteral("Indexes [") + shown.join(QStringLiteral(", ")) + QStringLiteral("]"));
        const int n = static_cast<int>(positions.size());
        for (int k = 1; k <= n; ++k) emit relay->progress(k, n);
        QString failure;
        if (n > 0) {
            // One rewrite of the calendar for the whole run: its events succeed or fail together.
            const auto written = planning::appendEventsToCalendar(file, events, zone);
            if (written)
                log("Saved Event");
            else
                log("failed to save event with error : " + written.error());
            if (!written) failure = QString::fromStdString(written.error());
            emit relay->statuses(positions, static_cast<bool>(written));
        }
        emit relay->finished(failure.isEmpty() ? n : 0, failure);
    });
}

void exportcalendarVC::showfileA() {
    if (calendarindex < 0 || static_cast<std::size_t>(calendarindex) >= calensID.size()) return;
    showFile(calensID[static_cast<std::size_t>(calendarindex)]);
}

bool exportcalendarVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_S ||
        (event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    requestCalendarAccess();
    return true;
}

}  // namespace gt

namespace gt {

void registerCalendarExportScreens() {
    registerController(QStringLiteral("exportcalendarID"),
                       [] { return std::make_unique<exportcalendarVC>(); });
}

}  // namespace gt
