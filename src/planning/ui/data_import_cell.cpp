// The data import table's cells: the kind, its Import and Remove buttons (tag = row), "Unknown"
// as the last update, and how many records of the kind the season holds.
#include <QLabel>
#include <QPushButton>

#include "planning/season_tools/data_import_counts.h"
#include "planning/ui/adddataVC.h"

namespace gt {

QWidget* dataImportCell(adddataVC& screen, const QString& column, int row) {
    if (column == QLatin1String("idAction") || column == QLatin1String("idRemoveAction")) {
        const bool import = column == QLatin1String("idAction");
        auto* button = new QPushButton(import ? QStringLiteral("Import") : QStringLiteral("Remove"));
        button->setFlat(true);
        button->setProperty("tag", row);
        QObject::connect(button, &QPushButton::clicked, &screen, [&screen, row, import] {
            if (import)
                screen.importData(row);
            else
                screen.removeData(row);
        });
        return button;
    }
    auto* cell = new QLabel;
    cell->setAlignment(Qt::AlignCenter);
    if (column == QLatin1String("idData"))
        cell->setText(screen.dataStrings.value(row));
    else if (column == QLatin1String("idLastUpdate"))
        cell->setText(QStringLiteral("Unknown"));
    else if (const auto count = planning::dataImportCount(screen.chosenSeason(), row))
        cell->setText(QString::number(*count));
    return cell;
}

}  // namespace gt
