/*
 * Builds the import window and keeps its pop-ups, the two selection indexes and the table in step.
 * A choice in a pop-up updates selectedAthlete or selectedYear, and the table's cells are then
 * made anew. chosenAthlete and chosenSeason turn those indexes into records of the current
 * planning at each call, so no pointer is kept between events. viewDidLoad has to run before the
 * pop-ups can be filled.
 */
#include "planning/ui/adddataVC.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStyle>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "app/installation/installation_settings.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "planning/heart_csv.h"
#include "planning/online/planning_server.h"
#include "planning/online/ranking_ftp.h"
#include "planning/ranking_read.h"
#include "planning/season_view.h"
#include "planning/statistics_import.h"
#include "planning/ui/planningVC.h"
#include "platform/keychain/secret_store.h"
#include "records/coding/coding.h"

namespace gt {
namespace {

// The position here is the table column, and the header texts in viewDidLoad follow the same
// order. dataImportCell chooses the cell by these identifiers, so a change has to be made in all
// three places.
const QStringList columns{QStringLiteral("idData"), QStringLiteral("idCount"), QStringLiteral("idLastUpdate"),
                          QStringLiteral("idAction"), QStringLiteral("idRemoveAction")};

}  // namespace

adddataVC::adddataVC(QWidget* parent)
    : ViewControllerBase(parent),
      dataStrings{QStringLiteral("Heart data"), QStringLiteral("Statistical data"),
                  QStringLiteral("Health data"), QStringLiteral("ICF data")} {
    setObjectName(QStringLiteral("adddataID"));
    setWindowTitle(QStringLiteral("Import data"));
}

adddataVC::~adddataVC() = default;

void adddataVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearPUB = named(new QComboBox(this), "yearPUB");
    progressInd = named(new QProgressBar(this), "progressInd");
    // An empty range makes Qt show a busy indicator without a percentage.
    progressInd->setRange(0, 0);
    progressInd->setFixedWidth(60);
    progressInd->hide();
    top->addWidget(new QLabel(QStringLiteral("Athlete"), this));
    top->addWidget(athletePUB);
    top->addWidget(new QLabel(QStringLiteral("Season"), this));
    top->addWidget(yearPUB);
    top->addStretch(1);
    top->addWidget(progressInd);
    root->addLayout(top);
    adddataTV =
        named(new QTableWidget(static_cast<int>(dataStrings.size()), static_cast<int>(columns.size()), this),
              "adddataTV");
    adddataTV->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Records"),
                                          QStringLiteral("Last update"), QString(), QString()});
    adddataTV->verticalHeader()->hide();
    adddataTV->setSelectionMode(QAbstractItemView::NoSelection);
    adddataTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    adddataTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    root->addWidget(adddataTV);
    resize(620, 240);

    // fillPopUps only appends, so both pop-ups must be empty before it runs, or names and seasons
    // would appear twice.
    athletePUB->clear();
    yearPUB->clear();
    fillPopUps();
    // The activated signal fires on a user's choice but not on setCurrentIndex, so filling the
    // pop-ups from code does not call these handlers.
    connect(athletePUB, &QComboBox::activated, this, [this] { refillSeasons(); });
    connect(yearPUB, &QComboBox::activated, this, [this] { yearPUBA(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleDataKey(e); });
    reloadDataTable();
}

// Gives null for an index outside the athletes, including the -1 that an empty pop-up reports as
// its current index.
const athletesplanning_v6* adddataVC::chosenAthlete() const {
    return planning::athleteAt(appState().curPlanning, selectedAthlete);
}

// Gives write access to the season inside the current planning, or null when the indexes name
// none. The pointer leads into a vector, so fetch it again after athletes or seasons were added or
// removed.
yearsplannings_v6* adddataVC::chosenSeason() {
    return const_cast<yearsplannings_v6*>(
        planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear));
}

void adddataVC::fillPopUps() {
    const auto& athletes = appState().curPlanning.athletes;
    for (const auto& a : athletes) athletePUB->addItem(QString::fromStdString(a.name));
    if (athletes.empty()) return;
    if (const athletesplanning_v6* athlete = chosenAthlete())
        for (const auto& season : athlete->year) yearPUB->addItem(QString::number(season.year));
    // Restores the selection held in the members, which may have been set before the window was
    // loaded.
    athletePUB->setCurrentIndex(selectedAthlete);
    yearPUB->setCurrentIndex(selectedYear);
}

void adddataVC::refillSeasons() {
    // Must be stored before chosenAthlete is asked below, or the seasons of the former athlete
    // would be listed.
    selectedAthlete = athletePUB->currentIndex();
    // The season index follows the pop-up: the new athlete's first season.
    selectedYear = 0;
    yearPUB->clear();
    if (const athletesplanning_v6* athlete = chosenAthlete())
        for (const auto& season : athlete->year) yearPUB->addItem(QString::number(season.year));
    yearPUB->setCurrentIndex(0);
    reloadDataTable();
}

void adddataVC::yearPUBA() {
    selectedYear = yearPUB->currentIndex();
    reloadDataTable();
}

void adddataVC::reloadDataTable() {
    // The table exists only once viewDidLoad has made it; an earlier call does nothing.
    if (!adddataTV) return;
    // Replaces the widgets instead of updating them. The table owns a widget set this way and
    // deletes the one it replaces, so a pointer to an old cell must not be kept.
    for (int row = 0; row < adddataTV->rowCount(); ++row)
        for (int c = 0; c < adddataTV->columnCount(); ++c)
            adddataTV->setCellWidget(row, c, dataImportCell(*this, columns[c], row));
    // The last update's column holds a date and time of the coach's locale whole, as wide before
    // the first import as after it.
    const int lastUpdate = static_cast<int>(columns.indexOf(QStringLiteral("idLastUpdate")));
    // A sample with two digits in day, month, hour, minute and second, measured in the same short
    // format and the table's own font.
    const QString widestDate =
        QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, adddataTV) + 8;
    // Resets the width to the contents before it is read below. Without this, columnWidth would
    // return the padded width of the last reload, and the column would grow by the padding each
    // time.
    adddataTV->resizeColumnToContents(lastUpdate);
    adddataTV->setColumnWidth(lastUpdate, std::max(adddataTV->columnWidth(lastUpdate),
                                                   adddataTV->fontMetrics().horizontalAdvance(widestDate)) +
                                              padding);
}

bool adddataVC::handleDataKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I) return false;
    if (const athletesplanning_v6* athlete = chosenAthlete())
        for (const auto& season : athlete->year) {
            QStringList releases;
            // The release list sets the length; points or positions missing from the shorter lists
            // are logged as 0.
            for (std::size_t i = 0; i < season.icfdata.release.size(); ++i)
                releases << QStringLiteral("%1: %2 (%3)")
                                .arg(season.icfdata.release[i])
                                .arg(i < season.icfdata.points.size() ? season.icfdata.points[i] : 0.0)
                                .arg(i < season.icfdata.pos.size() ? season.icfdata.pos[i] : 0);
            log(QString::number(season.year) + QStringLiteral(" ") + releases.join(QStringLiteral(", ")));
        }
    return true;
}

}  // namespace gt
