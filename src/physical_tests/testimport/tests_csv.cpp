/*
 * Builds the whole table as one text in memory, then writes it out as UTF-8. The lap headings and
 * the data rows walk the same table of measures, which keeps their columns in step. The caller's
 * lap count sets the width of every row, however many laps that row has.
 */
#include "physical_tests/testimport/tests_csv.h"

#include <cmath>

#include "core/output_file.h"
#include "core/values.h"
#include "physical_tests/testimport/report_figures.h"

namespace gt {
namespace {

// The first line always spaces five columns a measure, whatever the lap count.
const QString csvHeader = QStringLiteral(
    "Name;Date;Times (s);;;;;Total;Stroke rate (strokes/min);;;;;Stroke efficiency (m/stroke);;;;;Average "
    "speed "
    "(m/s);;;;;Max acce;;;;;Straight Time (s);;;;;Left Rotation peak;;;;;Left Rotation duration;;;;;Right "
    "Rotation "
    "peak;;;;;Right Rotation duration;;;;\nName;Date;");

// The pointer to member lets one loop read ten different lists from the same row.
struct CsvGroup {
    const char* name;
    std::vector<double> testStruct::*field;
};
// The ten measures in file order; only "Times" is followed by the total.
const CsvGroup csvGroupNames[] = {{"Times", &testStruct::splits},
                                  {"Stroke rate", &testStruct::strokeRate},
                                  {"Stroke efficiency", &testStruct::strokeEfficiency},
                                  {"Average Speed", &testStruct::aveSpeed},
                                  {"Max acce", &testStruct::maxAcce},
                                  {"Straight Time", &testStruct::straightTime},
                                  {"Left Rotation peak", &testStruct::leftRotations},
                                  {"Left Rotation duration", &testStruct::leftRotationsTime},
                                  {"Right Rotation peak", &testStruct::rightRotations},
                                  {"Right Rotation duration", &testStruct::rightRotationsTime}};

// The total passes through here too, so one that is not finite leaves its column empty but in
// place.
QString field(double value) {
    return std::isfinite(value) ? shortestDecimalString(value) : QString();
}

// Laps count from 0 here: with 3 values and 4 laps, laps 0 to 2 give their values and lap 3 an
// empty field.
QString lapField(const std::vector<double>& values, int lap) {
    return lap < static_cast<int>(values.size()) ? field(values[static_cast<std::size_t>(lap)]) : QString();
}

// The calendar year ("yyyy"): the last days of December belong to their own year.
QString csvDate(double secondsSince2001) {
    return tests::localDate(secondsSince2001).toString(QStringLiteral("yyyy.MM.dd"));
}

}  // namespace

QString testsCsvText(const std::vector<testStruct>& rows, int laps) {
    QString text = csvHeader;
    // The fixed header ends with "Name;Date;" on its second line, and this loop continues that
    // line. Two laps give "Lap 1;Lap 2;Total;" for the times, then "Lap 1;Lap 2;" for each other
    // measure.
    for (const CsvGroup& group : csvGroupNames) {
        for (int i = 1; i <= laps; ++i) text += QStringLiteral("Lap %1;").arg(i);
        if (group.field == &testStruct::splits) text += QStringLiteral("Total;");
    }
    text += QLatin1Char('\n');
    for (const testStruct& row : rows) {
        text += QString::fromStdString(row.athlete) + QLatin1Char(';') + csvDate(row.date) + QLatin1Char(';');
        for (const CsvGroup& group : csvGroupNames) {
            // Each field brings its own separator, so a line also ends with one: 2 laps make 2 +
            // 20 + 1 = 23 fields and 23 semicolons.
            for (int i = 0; i < laps; ++i) text += lapField(row.*group.field, i) + QLatin1Char(';');
            if (group.field == &testStruct::splits) text += field(row.totalTime) + QLatin1Char(';');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

Expected<void, FileError> writeTestsCsv(const std::filesystem::path& file,
                                        const std::vector<testStruct>& rows, int laps) {
    const QByteArray bytes = testsCsvText(rows, laps).toUtf8();
    return writeOutputFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace gt
