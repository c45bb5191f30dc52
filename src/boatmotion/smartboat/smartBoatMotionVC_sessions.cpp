#include <QFileInfo>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "boatmotion/smartboat/power_meter_import.h"
#include "boatmotion/smartboat/smartBoatMotionVC.h"
#include "boatmotion/smartboat/time_series.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "kit/boatmotion/sample_lookup.h"

namespace gt::boatmotion {

namespace {

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

QString smartBoatMotionVC::sessionName(std::size_t row) const {
    if (row >= thedataURLs.size()) return {};
    return QFileInfo(QString::fromStdString(thedataURLs[row].filename().string())).completeBaseName();
}

void smartBoatMotionVC::openSessionFiles() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open boat-motion sessions");
    request.extensions = {QStringLiteral("bms"), QStringLiteral("csv")};
    request.allowsMultipleSelection = true;
    const auto chosen = appState().dialogs().openPanel(request);
    loadSessionFiles(chosen.value_or(QStringList{}));
}

void smartBoatMotionVC::loadSessionFiles(const QStringList& paths) {
    QStringList refused;
    for (const QString& path : paths) {
        const std::filesystem::path file = path.toStdString();
        auto loaded = loadSmartSession(file);
        if (!loaded) {
            log("Unable to open " + path.toStdString() + ": " + loaded.error().toStdString());
            refused << QFileInfo(path).fileName() + QStringLiteral(": ") + loaded.error();
            continue;
        }
        for (const TurnEntry& turn : loaded->turns) {
            const int tag = static_cast<int>(rotationofAthlete.size());
            auto* b = new QPushButton(QStringLiteral("Rot %1").arg(tag + 1));
            b->setObjectName(QStringLiteral("rotB_%1").arg(tag));
            b->setProperty("tag", tag);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, tag] { rotbutfunc(tag); });
            rotationofAthlete.push_back({b, {turn.latitude, turn.longitude}, turn.rotinfo});
        }
        reloadTurnsTable();
        thedatas.push_back(std::move(loaded->data));
        thedataURLs.push_back(file);
        thedatasDis.push_back(loaded->trackMeters);
        showTrack(thedatas.back());
        log("Distance is " + std::to_string(loaded->trackMeters));
        log("GPS has " + std::to_string(thedatas.back().gps.size()));
    }
    reloadSessionsTable();
    if (!refused.isEmpty())
        appState().dialogs().message(QStringLiteral("Some files were not opened."),
                                     refused.join(QLatin1Char('\n')));
}

void smartBoatMotionVC::reloadSessionsTable() {
    const QSignalBlocker quiet(athTV);
    const auto selected = selectedRows();
    athTV->setRowCount(static_cast<int>(thedatas.size()));
    for (std::size_t r = 0; r < thedatas.size(); ++r)
        athTV->setItem(static_cast<int>(r), 0, cell(sessionRowText(sessionName(r), thedatasDis[r])));
    for (int r : selected) athTV->selectRow(r);
}

void smartBoatMotionVC::reloadTurnsTable() {
    rotTV->setRowCount(static_cast<int>(rotationofAthlete.size()));
    for (std::size_t r = 0; r < rotationofAthlete.size(); ++r)
        if (rotTV->cellWidget(static_cast<int>(r), 0) != rotationofAthlete[r].but)
            rotTV->setCellWidget(static_cast<int>(r), 0, rotationofAthlete[r].but);
}

std::vector<int> smartBoatMotionVC::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : athTV->selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void smartBoatMotionVC::athTVSelectionChanged() {
    const QModelIndex current = athTV->currentIndex();
    const auto rows = selectedRows();
    selectedAthlete =
        rows.empty() ? -1
        : (current.isValid() && std::find(rows.begin(), rows.end(), current.row()) != rows.end())
            ? current.row()
            : rows.front();
    log("UPDATING! " + std::to_string(selectedAthlete));
    refreshSelectedSessionData();
    drawTimeCharts();
}

void smartBoatMotionVC::refreshSelectedSessionData() {
    if (selectedAthlete < 0 || selectedAthlete >= static_cast<int>(thedatas.size())) {
        thedataMeters.clear();
        segmentSummary.clear();
        return;
    }
    const smartAlldata_v4& s = thedatas[static_cast<std::size_t>(selectedAthlete)];
    thedataMeters = distanceMetrics(s);
    segmentSummary = boatmotion::segmentSummary(s);
}

int smartBoatMotionVC::nearestStrokeIndex(double seconds) {
    if (selectedAthlete < 0) return index1;
    const auto i =
        nearestIndex(strokeElapsed(thedatas[static_cast<std::size_t>(selectedAthlete)]), seconds, 100000);
    if (i) index1 = static_cast<int>(*i);
    return index1;
}

int smartBoatMotionVC::nearestGPSIndex(double seconds) {
    if (selectedAthlete < 0) return index1;
    const auto i =
        nearestIndex(gpsElapsed(thedatas[static_cast<std::size_t>(selectedAthlete)]), seconds, 100000);
    if (i) index1 = static_cast<int>(*i);
    return index1;
}

void smartBoatMotionVC::choosePowerMeterCSV() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Import power-meter samples");
    request.extensions = {QStringLiteral("csv")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    importPowerMeterCSV(chosen->front());
}

bool smartBoatMotionVC::importPowerMeterCSV(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (selectedAthlete < 0 || selectedAthlete >= static_cast<int>(thedatas.size())) {
        appState().dialogs().message(QStringLiteral("Select a session first."),
                                     QStringLiteral("The power-meter samples join the selected session."));
        return false;
    }
    const auto bytes = readWholeFile(path.toStdString(), powerMeterFileKind);
    if (!bytes) {
        const std::string why = describeFileError(bytes.error());
        log(why);
        appState().dialogs().message(QStringLiteral("The power-meter file could not be read."),
                                     name + QStringLiteral(": ") + QString::fromStdString(why));
        return false;
    }
    Preferences prefs;
    const int offset = prefs.contains(powerMeterClockOffsetKey) ? prefs.intValue(powerMeterClockOffsetKey)
                                                                : defaultPowerMeterClockOffset;
    const auto rows = parsePowerMeterCsv(*bytes);
    auto samples = powerMeterSamples(rows, thedatas[static_cast<std::size_t>(selectedAthlete)], offset);
    const std::size_t kept = samples.size();
    const std::size_t total = rokpower.replaceFrom(
        std::filesystem::absolute(path.toStdString()).lexically_normal().string(), std::move(samples));
    log(std::to_string(total));
    if (kept == 0)
        appState().dialogs().message(
            QStringLiteral("No power-meter sample falls within the selected session."),
            name + QStringLiteral(": %1 rows read, with the clock offset %2.")
                       .arg(rows.size())
                       .arg(clockOffsetText(offset)));
    return kept > 0;
}

void smartBoatMotionVC::openAnalyzer() {
    auto analyzer = instantiateController(QStringLiteral("bmAnalyzer"));
    if (!analyzer) {
        log("The boat-motion analyzer is not available");
        return;
    }
    analyzer.release()->presentInNewWindow();
}

}  // namespace gt::boatmotion
