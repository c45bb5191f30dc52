#pragma once
// The program's answers to the chart's questions: the text of an axis label, the text drawn on a
// bar and the level a line chart is filled down to. A screen makes one, sets its fields and
// hands it to the chart (see chart_render.h). They keep no state beyond their fields.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/charts/number_format.h"

namespace gt {

class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    virtual QString stringForValue(double value) const = 0;
    // The label of a gridline, where the axis's gridlines need `decimals` fraction digits to be
    // named as they are; a formatter of numbers writes at least as many, the others ignore it.
    virtual QString stringForGridline(double value, int decimals) const {
        (void)decimals;
        return stringForValue(value);
    }
};

class ValueFormatter {
public:
    virtual ~ValueFormatter() = default;
    // The label of a data entry; only the value decides it.
    virtual QString stringForValue(double value, int dataSetIndex = 0) const = 0;
};

// Positions as indexes into a list of labels, the section labels "S0" ... "S10" by default.
class stringToAxis : public AxisValueFormatter {
public:
    stringToAxis();
    QString stringForValue(double value) const override;
    // The same label for the program's own code: "?" outside the list.
    static QString label(const std::optional<QStringList>& labels, double value);

    std::optional<QStringList> xString;
};

// 85 -> "85 %", 12.25 -> "12.2 %": the value already is a percentage.
class YAxisPercentageValueFormatter : public AxisValueFormatter {
public:
    QString stringForValue(double value) const override;
    QString stringForGridline(double value, int decimals) const override;
    const charts::NumberStyle numFormatter{1, true, QStringLiteral(" %")};
    QLocale locale;
};

// Counts: at most one fraction digit, no grouping (1500 -> "1500").
class YAxisIntValueFormatter : public AxisValueFormatter {
public:
    QString stringForValue(double value) const override;
    QString stringForGridline(double value, int decimals) const override;
    const charts::NumberStyle numFormatter{1, false, {}};
    QLocale locale;
};

// Ranking history: four positions per year counted from firstYear ("2017-1" ... "2017-4").
class XAxisICFRankingValueFormatter : public AxisValueFormatter {
public:
    QString stringForValue(double value) const override;
    int firstYear = 2017;
};

// Bar labels: the decimal text with grouping and at most two fraction digits (1234.567 ->
// "1,234.57" in English). Neither flag adds a unit to the text.
class barValueFormatter : public ValueFormatter {
public:
    QString stringForValue(double value, int dataSetIndex = 0) const override;
    bool wantsPercentage = false;
    bool wantsSeconds = false;
    const charts::NumberStyle numFormatter{2, true, {}};
    QLocale locale;
};

}  // namespace gt
