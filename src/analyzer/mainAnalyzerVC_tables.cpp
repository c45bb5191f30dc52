// The run tables: a model and a delegate per table, the splits table's columns for the data
// type, reloads, header clicks (sorting), cell clicks, the summary rows, the fixed-camera
// toggle and the team-radio panel.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <algorithm>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/column_sets.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/marking.h"
#include "analyzer/tables/run_sort.h"
#include "analyzer/tables/summary_rows.h"
#include "analyzer/tables/table_columns.h"
#include "analyzer/tables/table_models.h"
#include "analyzer/tables/team_radio_player.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/log.h"
#include "platform/media/media_asset.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

std::vector<ColumnSpec> sideColumns(std::initializer_list<std::pair<const char*, const char*>> columns,
                                    double width) {
    std::vector<ColumnSpec> out;
    for (const auto& [id, title] : columns)
        out.push_back({QString::fromLatin1(id), QString::fromLatin1(title), width});
    return out;
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------------------

void mainAnalyzerVC::setUpTables() {
    auto add = [this](QTableView* view, RunTableModel::RowCount rows, RunTableModel::Cell cell,
                      bool selectable, std::vector<ColumnSpec> columns = {}) {
        auto* model = new RunTableModel(std::move(rows), std::move(cell), view);
        model->setSelectable(selectable);
        if (!columns.empty()) model->setColumns(std::move(columns));
        auto* delegate = new CellDelegate(view);
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->setSelectionMode(selectable ? QAbstractItemView::SingleSelection
                                          : QAbstractItemView::NoSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->setWordWrap(false);
        for (int c = 0; c < model->columnCount(); ++c)
            view->setColumnWidth(c, int(model->columns()[std::size_t(c)].width));
        tableModels_[view] = {model, delegate};
        // Every header click, of whichever table, sorts the runs.
        connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, model](int section) { sortRunsByColumn(model->columnId(section)); });
        connect(view, &QTableView::clicked, this, [this, view, model](const QModelIndex& index) {
            if (!model->cellAt(index).clickable) return;
            tableCellClicked(view, index.row(), model->columnId(index.column()));
        });
    };
    // The splits table's header marks the shown section (its header clicks sort like any other).
    auto* header = new HighlightHeaderView(Qt::Horizontal, splitsTV);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    splitsTV->setHorizontalHeader(header);
    auto run = [this](int row) { return row >= 0 && std::size_t(row) < state_.alldata.size(); };
    add(
        splitsTV, [this] { return int(state_.alldata.size()); },
        [this, run](int row, const QString& id) {
            return run(row) ? splitsCell(*cellContext_, row, id) : cellOf(CellKind::empty);
        },
        false);
    add(
        comparisonTV, [this] { return int(state_.compData.size()); },
        [this](int row, const QString& id) { return comparisonCell(*cellContext_, row, id); }, false);
    add(
        fixcamerasTV,
        [this] {
            return state_.alldata.empty() || state_.selectedAthlete < 0 ? 0 : state_.iscomparing ? 2 : 1;
        },
        [this](int row, const QString& id) { return fixCameraCell(*cellContext_, row, id); }, false);
    add(
        tagsTV,
        [this] {
            const auto& tags = state_.curCustomData;
            return state_.selectedTag < 0 || std::size_t(state_.selectedTag) >= tags.size()
                       ? 0
                       : int(tags[std::size_t(state_.selectedTag)].tags.size());
        },
        [this](int row, const QString&) { return tagWordCell(state_, row); }, true,
        sideColumns({{"addedTagsID", "Tags"}}, 230));
    add(
        tagTV, [this] { return int(state_.curCustomData.size()); },
        [this](int row, const QString& id) {
            return std::size_t(row) < state_.curCustomData.size() ? tagMarkCell(state_, row, id)
                                                                  : cellOf(CellKind::empty);
        },
        false, sideColumns({{"tagID", "Tag"}, {"startID", "Start"}, {"endID", "End"}}, 150));
    add(
        timelossTV, [this] { return int(state_.curtimelosses.size()); },
        [this](int row, const QString& id) {
            return std::size_t(row) < state_.curtimelosses.size() ? timeLossCell(state_, row, id)
                                                                  : cellOf(CellKind::empty);
        },
        false, sideColumns({{"numID", "#"}, {"timelossID", "Time loss"}, {"versusID", "Versus"}}, 115));
    add(
        timelossmarkTV, [this] { return state_.selectedTimeLoss >= 0 ? 1 : 0; },
        [this](int, const QString& id) { return timeLossMarkCell(state_, id); }, false,
        sideColumns({{"timelossstartID", "Start"}, {"timelossendID", "End"}}, 170));
    add(
        timelossReasonTV,
        [this] {
            const auto& l = state_.curtimelosses;
            return state_.selectedTimeLoss < 0 || std::size_t(state_.selectedTimeLoss) >= l.size()
                       ? 0
                       : int(l[std::size_t(state_.selectedTimeLoss)].reasons.size());
        },
        [this](int row, const QString&) { return timeLossReasonCell(state_, row); }, true,
        sideColumns({{"reasonID", "Reasons"}}, 360));
    add(
        smartBMrotationsTV, [this] { return rotationRowCount(state_); },
        [this](int row, const QString& id) { return rotationCell(state_, row, id); }, false,
        sideColumns({{"rotationID", "Rotations"}}, 340));
    add(
        kayakCrossTV, [this] { return int(kayakCrossNames(state_).size()); },
        [this](int row, const QString&) { return kayakCrossCell(state_, row); }, false,
        sideColumns({{"crossAthID", "Athletes"}}, 380));
    add(
        linesTV, [this] { return int(state_.linedetectiondata.size()); },
        [this](int row, const QString& id) {
            return std::size_t(row) < state_.linedetectiondata.size() ? lineCell(state_, row, id)
                                                                      : cellOf(CellKind::empty);
        },
        false,
        // The athlete's name and run take the room the colour well, camera and tick leave.
        std::vector<ColumnSpec>{{QStringLiteral("colorLineID"), QStringLiteral("Color"), 46},
                                {QStringLiteral("nameLineID"), QStringLiteral("Athlete"), 124},
                                {QStringLiteral("camLineID"), QStringLiteral("Cam"), 46},
                                {QStringLiteral("checkLineID"), QStringLiteral("Show"), 46}});
    linesTV->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cellContext_.emplace(makeCellContext(state_, {}));
    setUpMarking();
}

RunTableModel* mainAnalyzerVC::tableModel(const QTableView* view) const {
    const auto it = tableModels_.find(view);
    return it == tableModels_.end() ? nullptr : it->second.first;
}

double mainAnalyzerVC::analysisRowHeight() const {
    return (datatypePUB && datatypePUB->currentText() == QLatin1String("Details") ? 48 : 22) *
           state_.zoomFactor;
}

// ---- columns ------------------------------------------------------------------------------------

void mainAnalyzerVC::applyColumns(QTableView* table, const std::vector<ColumnSpec>& columns) {
    RunTableModel* model = tableModel(table);
    if (!model) return;
    model->setColumns(columns);
    const QString type = datatypePUB ? datatypePUB->currentText() : QString();
    const bool consistency = state_.techtype == QLatin1String("Consistency");
    const bool pens = prefs_.boolValue(pref::penaltiesVisible);
    const bool runTable = table == splitsTV || table == comparisonTV;
    for (int c = 0; c < int(columns.size()); ++c) {
        const ColumnSpec& spec = columns[std::size_t(c)];
        const double w =
            runTable ? shownColumnWidth(spec, type, pens, consistency, state_.zoomFactor) : spec.width;
        table->setColumnWidth(c, int(w + 0.5));
    }
    if (runTable) keepTotalInView(table);
    model->setHeaderFonts(headerFontsFitting(table->horizontalHeader()));
}

void mainAnalyzerVC::applyRunTableColumns() {
    applyColumns(splitsTV, state_.splitsColumns);
    applyColumns(comparisonTV, state_.comparisonColumns);
    placeBorder();  // columns of another width may ask the border for room
}

void mainAnalyzerVC::rebuildSplitsTableColumns(std::int64_t totalsplits, const std::vector<QString>& titles) {
    const QString type = datatypePUB->currentText();
    const SplitsColumnLayout layout =
        splitsTableColumns(type, totalsplits, titles, state_.alldata, state_.i, state_.currentGKXdata);
    linesV->hide();
    state_.splitsColumns = layout.columns;
    state_.comparisonColumns = layout.columns;
    state_.tableWidths.clear();
    for (const auto& c : layout.columns) state_.tableWidths.push_back(c.width);
    if (!layout.reload) {
        applyRunTableColumns();
        return;
    }
    if (state_.wantsRandom) shuffleRuns(state_.alldata, shuffleSeed);
    double total = 500;
    for (double w : state_.tableWidths) total += w;
    state_.splitsTableWidth += total;
    applyRunTableColumns();
    reloadRunTables();
}

// ---- reloads --------------------------------------------------------------------------------------

void mainAnalyzerVC::reloadRunTables() {
    CellSettings settings;
    settings.dataType = datatypePUB ? datatypePUB->currentText() : QString();
    settings.penaltiesIncluded = prefs_.boolValue(pref::penaltiesIncluded);
    settings.penaltiesVisible = prefs_.boolValue(pref::penaltiesVisible);
    const QString mode = prefs_.textValue(pref::colorMode);
    settings.raceColours = mode.isEmpty() || mode == QLatin1String("Race");
    settings.dark = isDark();
    cellContext_.emplace(
        makeCellContext(state_, settings, [this](const Url& url) { return videoDuration(url); }));
    const int h = int(analysisRowHeight() + 0.5);
    for (auto& [view, parts] : tableModels_) {
        const_cast<QTableView*>(view)->verticalHeader()->setDefaultSectionSize(h);
        parts.second->setZoom(state_.zoomFactor);
        parts.second->setStripeRows(view == splitsTV && settings.dataType == QLatin1String("Details"));
    }
    for (QTableView* t : {splitsTV, comparisonTV, fixcamerasTV, smartBMrotationsTV, kayakCrossTV})
        tableModel(t)->reload();
    if (auto* hint = splitsTV->viewport()->findChild<QLabel*>(QStringLiteral("emptyHintL"),
                                                              Qt::FindDirectChildrenOnly))
        hint->setVisible(state_.alldata.empty());
    const QFont headerFont = [this] {
        QFont f = splitsTV->horizontalHeader()->font();
        f.setBold(true);
        f.setPointSizeF(14 * 0.75 * state_.zoomFactor);
        return f;
    }();
    splitsTV->horizontalHeader()->setFont(headerFont);
    for (QTableView* t : {splitsTV, comparisonTV})
        tableModel(t)->setHeaderFonts(headerFontsFitting(t->horizontalHeader()));
}

void mainAnalyzerVC::reloadTagTables() {
    tableModel(tagTV)->reload();
    tableModel(tagsTV)->reload();
}

void mainAnalyzerVC::reloadTimeLossTables() {
    for (QTableView* t : {timelossTV, timelossmarkTV, timelossReasonTV}) tableModel(t)->reload();
}

void mainAnalyzerVC::reloadLinesTable() {
    tableModel(linesTV)->reload();
}

double mainAnalyzerVC::videoDuration(const Url& url) {
    auto it = videoDurations_.find(url.text);
    if (it != videoDurations_.end()) return it->second;
    double seconds = 0;
    const std::filesystem::path path = pathOf(url);
    if (!path.empty()) {
        if (auto asset = media::MediaAsset::open(QString::fromStdString(path.string())))
            seconds = asset->duration().seconds();
    }
    videoDurations_[url.text] = seconds;
    return seconds;
}

// ---- header and cell clicks -------------------------------------------------------------------------

void mainAnalyzerVC::sortRunsByColumn(const QString& columnId) {
    analyzer::sortRunsByColumn(state_.alldata, state_.minfirst, columnId);
    reloadRunTables();
}

void mainAnalyzerVC::tableCellClicked(QTableView* table, int row, const QString& columnId) {
    if (table == splitsTV) return splitsCellClicked(row, columnId);
    if (table == fixcamerasTV) {
        const int camera = numberAfter(columnId, QStringLiteral("idC"));
        if (camera >= 1) butfixfunc(fixCameraRun(state_, row), camera - 1);
        tableModel(fixcamerasTV)->reload();
        return;
    }
    if (table == tagTV) {
        const int column = columnId == QLatin1String("endID")     ? 2
                           : columnId == QLatin1String("startID") ? 1
                                                                  : 0;
        return tagfunc(row, column);
    }
    if (table == timelossTV) return selectTimeLoss(row);
    if (table == timelossmarkTV)
        return selectTimeLossMark(columnId == QLatin1String("timelossendID") ? 1 : 0);
    if (table == smartBMrotationsTV) return selectRotationSBM(rotationStroke(state_, row));
    if (table == kayakCrossTV) {
        const auto names = kayakCrossNames(state_);
        if (row < 0 || std::size_t(row) >= names.size()) return;
        QPushButton athlete(names[std::size_t(row)]);
        const auto& listed = state_.crossAthletestoshowintable;
        setButtonTag(&athlete,
                     std::find(listed.begin(), listed.end(), athlete.text()) != listed.end() ? 1 : 0);
        crosstableaction(&athlete);
        tableModel(kayakCrossTV)->reload();
        return;
    }
    if (table == linesTV && columnId == QLatin1String("checkLineID")) return checkLine(row);
    if (table == linesTV && columnId == QLatin1String("colorLineID")) return chooseLineColour(row);
}

void mainAnalyzerVC::splitsCellClicked(int row, const QString& columnId) {
    if (row < 0 || std::size_t(row) >= state_.alldata.size()) return;
    if (columnId == QLatin1String("idLogo")) return callfixcam(row);
    if (datatypePUB->currentText() == QLatin1String("Fix cameras")) {
        const int camera = numberAfter(columnId, QStringLiteral("idC"));
        if (camera >= 1) return butfixfunc(row, camera - 1);
    }
    if (columnId == QLatin1String("idMultiName") || columnId == QLatin1String("idMultiEvent") ||
        columnId == QLatin1String("idMultiLocation"))
        return butTagfunc(row);
    butfunc(row, columnId);
}

// ---- summary rows ---------------------------------------------------------------------------------

void mainAnalyzerVC::showhidenopotential() {
    analyzer::showhidenopotential(state_);
    reloadRunTables();
}

void mainAnalyzerVC::showhideSD() {
    analyzer::showhideSD(state_);
    reloadRunTables();
    updateRunsChart();
}

void mainAnalyzerVC::showhidenotimers() {
    analyzer::showhidenotimers(state_);
    reloadRunTables();
}

// ---- the fixed-camera view --------------------------------------------------------------------------

namespace {
// "Fix cameras" goes back to "Splits", anything else to "Fix cameras"; by index, so the
// pop-up's own action does not run.
void flipFixCameras(QComboBox* dataType) {
    if (dataType->currentText() == QLatin1String("Fix cameras"))
        dataType->setCurrentIndex(1);
    else
        dataType->setCurrentIndex(dataType->count() - 1);
}
}  // namespace

void mainAnalyzerVC::toggleFixCamerasView() {
    flipFixCameras(datatypePUB);
    rebuildSplitsTableColumns(state_.totalsplits, state_.sectiontitles);
    reloadRunTables();
}

void mainAnalyzerVC::selectFixCamerasSection() {
    flipFixCameras(datatypePUB);
    rebuildSplitsTableColumns(state_.totalsplits, state_.sectiontitles);
    if (datatypePUB->currentText() == QLatin1String("Fix cameras")) {
        linesV->show();
    } else {
        linesV->hide();
        clearDetectionOverlay();
    }
    reloadRunTables();
}

// ---- the team-radio panel -----------------------------------------------------------------------

void mainAnalyzerVC::updateTeamRadioPanel(int value) {
    if (state_.isFromApp) log(QStringLiteral("%1").arg(value));
    if (value < 1000) return;
    const int row = value / 1000 - 1;
    RunClick click = runClickOfColumn(value % 1000);
    if (state_.isFromApp) {
        const int slot = value % 10 - 1;
        click.commentSlot = slot < 0 ? 10 : slot;
        click.clipSlot = click.commentSlot == 10 ? 0 : click.commentSlot;
    }
    updateTeamRadioPanel(row, click);
}

void mainAnalyzerVC::updateTeamRadioPanel(int row, const RunClick& click) {
    if (row < 0 || std::size_t(row) >= state_.alldata.size() || click.commentSlot < 0) return;
    const sectionmaindata& s = state_.alldata[std::size_t(row)].sectioninfo;
    const auto slot = std::size_t(click.commentSlot);
    const bool comment = slot < s.comments.size() && !s.comments[slot].empty();
    if (comment && comAndTagV->isHidden() && prefs_.boolValue(pref::coachswordvisible)) {
        sectionCommentTextV->setPlainText(QString::fromStdString(s.comments[slot]));
        const Frame own = frameOf(sectionCommentV);
        const double x = (state_.isfullview ? width() : frameOf(mainPV).w) - own.w;
        sectionCommentV->setParent(backgroundV);
        setFrame(sectionCommentV, {x, state_.isfullview ? 0.0 : 20.0, own.w, own.h});
        sectionCommentV->show();
        sectionCommentV->raise();
    } else {
        sectionCommentV->hide();
    }
    const auto clip = std::size_t(click.clipSlot);
    const bool hasClip = clip < s.teamradio.size() && !s.teamradio[clip].empty();
    if (!hasClip) {
        // A clip of the section shown before stops: this section has none.
        stopTeamRadio();
        teamradioL->setText(QStringLiteral("- / -"));
        teamradioplayB->setEnabled(false);
        teamradioS->setEnabled(false);
        return;
    }
    teamradioplayB->setEnabled(true);
    teamradioS->setEnabled(true);
    const auto& bytes = s.teamradio[clip];
    auto player =
        makeTeamRadioPlayer(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (!player) {
        log(QStringLiteral("teamradio error: %1").arg(player.error()));
        return;
    }
    stopTeamRadio();
    teamradioP = std::move(*player);
    teamradioL->setText(QStringLiteral("0:00/") + timeText(teamradioP->duration()));
    teamradioS->setRange(0, int(teamradioP->duration() * 1000));
    teamradioS->setValue(0);
}

void mainAnalyzerVC::stopTeamRadio() {
    teamradioTimer.stop();
    if (teamradioP) teamradioP->pause();
    teamradioPlaying_ = false;
    teamradioplayB->setIcon(QIcon(productPixmap(QStringLiteral("NSTouchBarPlayTemplate"), QSize(20, 20))));
}

void mainAnalyzerVC::teamradioplayBA() {
    if (!teamradioP) return;
    if (!teamradioPlaying_) {
        teamradioPlaying_ = true;
        teamradioplayB->setIcon(
            QIcon(productPixmap(QStringLiteral("NSTouchBarPauseTemplate"), QSize(20, 20))));
        teamradioP->play();
        teamradioTimer.start(1000);
    } else {
        stopTeamRadio();
    }
}

void mainAnalyzerVC::updateTeamRadioProgress() {
    if (!teamradioP) return stopTeamRadio();
    const double now = teamradioP->position();
    teamradioL->setText(timeText(now) + QLatin1Char('/') + timeText(teamradioP->duration()));
    teamradioS->setValue(int(now * 1000));
    if (now == 0) stopTeamRadio();
}

}  // namespace gt
