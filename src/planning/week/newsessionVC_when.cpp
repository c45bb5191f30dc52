// The session's when: the date picker that shows the time or the date and keeps both, and the
// time zone pop-up, which offers a zone the system lacks too.
#include <QComboBox>
#include <QDateTimeEdit>

#include "planning/week/newsessionVC.h"

namespace gt {

void newsessionVC::selectTimeZone(const QString& zone) {
    // A zone the system's list lacks (a bare "UTC", a file from elsewhere) is offered too, so
    // the session keeps the zone it names.
    int index = gmtPUB->findText(zone);
    if (index < 0 && !zone.isEmpty()) {
        gmtPUB->insertItem(0, zone);
        index = 0;
    }
    gmtPUB->setCurrentIndex(index);
}

void newsessionVC::timeplusA() {
    const bool timeOnly = timeDP->displayFormat() == QLatin1String("HH:mm");
    const QDateTime kept = pickerDateTime();
    timeDP->setDisplayFormat(timeOnly ? QStringLiteral("d MMM yyyy") : QStringLiteral("HH:mm"));
    showPickerDateTime(kept);
    timeDP->adjustSize();
}

void newsessionVC::showPickerDateTime(const QDateTime& value) {
    pickerDate_ = value.date();
    pickerTime_ = value.time();
    const QSignalBlocker quiet(timeDP);
    // A time-only format pins the picker to one day: any day may be shown.
    timeDP->clearMinimumDateTime();
    timeDP->clearMaximumDateTime();
    timeDP->setDateTime(value);
}

QDateTime newsessionVC::pickerDateTime() const {
    return QDateTime(pickerDate_, pickerTime_);
}

}  // namespace gt
