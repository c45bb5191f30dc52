// The data import table's cells: the kind, its Import and Remove buttons (tag = row), the last
// update ("Unknown" before this run touched it), and how many records of the kind the season holds.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <map>
#include <tuple>

#include "planning/season_tools/data_import_counts.h"
#include "planning/ui/adddataVC.h"

namespace gt {
namespace {
using UpdateKey = std::tuple<std::string, std::int64_t, int>;
// One map for the whole run, made at the first call and never written to disk. It has no lock:
// readRankings notes its time in its main-thread step, not on the worker.
std::map<UpdateKey, QDateTime>& updates() {
    static std::map<UpdateKey, QDateTime> times;
    return times;
}
}  // namespace

// Uses find, because operator[] would insert an empty time for a key that was merely asked for.
std::optional<QDateTime> dataLastUpdate(const std::string& athlete, std::int64_t season, int row) {
    const auto found = updates().find({athlete, season, row});
    if (found == updates().end()) return std::nullopt;
    return found->second;
}

// Adds the key or overwrites its time, so the latest import or removal stands. The key holds the
// athlete's name, not an index: it survives a reordered list, but not a renaming.
void noteDataUpdate(const std::string& athlete, std::int64_t season, int row) {
    updates()[{athlete, season, row}] = QDateTime::currentDateTime();
}

// The widget is returned without a parent, so the caller must take it over. A column with none of
// the four known names falls through to the record count.
QWidget* dataImportCell(adddataVC& screen, const QString& column, int row) {
    if (column == QLatin1String("idAction") || column == QLatin1String("idRemoveAction")) {
        const bool import = column == QLatin1String("idAction");
        auto* button = new QPushButton(import ? QStringLiteral("Import") : QStringLiteral("Remove"));
        button->setFlat(true);
        button->setProperty("tag", row);
        // The screen is the connection's context object: the connection ends with it, so the
        // captured reference is not used after its death.
        QObject::connect(button, &QPushButton::clicked, &screen, [&screen, row, import] {
            if (import)
                screen.importData(row);
            else
                screen.removeData(row);
        });
        return button;
    }
    // The label stays blank when dataImportCount gives no value for the row.
    auto* cell = new QLabel;
    cell->setAlignment(Qt::AlignCenter);
    if (column == QLatin1String("idData"))
        cell->setText(screen.dataStrings.value(row));
    else if (column == QLatin1String("idLastUpdate")) {
        const athletesplanning_v6* athlete = screen.chosenAthlete();
        const yearsplannings_v6* season = screen.chosenSeason();
        const auto when = athlete && season ? dataLastUpdate(athlete->name, season->year, row) : std::nullopt;
        cell->setText(when ? QLocale().toString(*when, QLocale::ShortFormat) : QStringLiteral("Unknown"));
    } else if (const auto count = planning::dataImportCount(screen.chosenSeason(), row))
        cell->setText(QString::number(*count));
    return cell;
}

}  // namespace gt
