#pragma once
// What every save of the split taker uses: the program's dialogs, the time stamp of a record
// and the text of a record's string.
#include <QDateTime>
#include <QString>
#include <string>

#include "app/app_state.h"
#include "splittaker/record_text.h"
#include "splittaker/split_file.h"

namespace gt::splittaker {

inline double nowSince2001() {
    return secondsSince2001(QDateTime::currentDateTimeUtc());
}

inline Dialogs& dialogs() {
    return appState().dialogs();
}

}  // namespace gt::splittaker
