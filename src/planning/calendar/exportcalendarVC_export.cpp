// The export run: the ticked sessions not yet exported appended to the chosen calendar in one
// rewrite on a worker, their rows' statuses, and the line that says where they went or why not.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrent>

#include "app/helpers/written_file.h"
#include "core/log.h"
#include "planning/calendar/calendar_store.h"
#include "planning/calendar/exportcalendarVC.h"
#include "planning/calendar/ics_export.h"

namespace gt {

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

}  // namespace gt
