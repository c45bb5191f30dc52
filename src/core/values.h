#pragma once
// Small value helpers of tables, reports and filters; pure, callable from any thread.
#include <QDateTime>
#include <QString>
#include <optional>

namespace gt {

// Rounded to hundredths (halves away from zero), always two decimals: 3.50, -0.25, 12.00.
QString twoDecimalString(double value);

// The shortest text that reads back as the same double, with at least one fraction digit:
// 7.0, 12.5, 0.33.
QString shortestDecimalString(double value);

// Closed ranges whose bounds may come in either order.
bool isBetweenDates(const QDateTime& date, const QDateTime& a, const QDateTime& b);
bool isBetweenValues(double value, double a, double b);

// The machine's hardware model name, none when the system does not say. Read from the DMI
// product name; `dmiFolder` lets a test point it elsewhere.
std::optional<QString> machineModel(const QString& dmiFolder = QStringLiteral("/sys/devices/virtual/dmi/id"));

}  // namespace gt
