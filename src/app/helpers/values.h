#pragma once
// Small value helpers of tables, reports and filters; pure, callable from any thread.
#include <QDateTime>
#include <QString>
#include <optional>

namespace gt {

// Rounded to hundredths (halves away from zero), always two decimals: 3.50, -0.25, 12.00.
QString twoDecimalString(double value);

// Closed ranges whose bounds may come in either order.
bool isBetweenDates(const QDateTime& date, const QDateTime& a, const QDateTime& b);
bool isBetweenValues(double value, double a, double b);

// The machine's hardware model name, none when the system does not say. Read from the DMI
// product name; `dmiFolder` lets a test point it elsewhere.
std::optional<QString> machineModel(const QString& dmiFolder = QStringLiteral("/sys/devices/virtual/dmi/id"));

}  // namespace gt
