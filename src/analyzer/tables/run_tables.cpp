/*
 * Joins the analyzer's table views to the state the screen holds: each view gets a model whose row
 * count and cells are computed on demand by callbacks, so nothing is copied into the tables and a
 * change shows after a reload. The run tables' cells read one shared context, which
 * reloadRunTables rebuilds from the state, the preferences and the data type pop-up before it
 * tells the models to reload. Clicks travel the other way, from view to row and column identifier
 * and on to the screen's actions. setUp has to run before any reload, because the reloads use the
 * registered models without a check. Video lengths are read on a small thread pool and come back
 * to this object's thread through queued calls.
 */
#include "analyzer/tables/run_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/column_sets.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/run_sort.h"
#include "analyzer/tables/summary_rows.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/view_helpers.h"
#include "platform/media/media_asset.h"

namespace gt::analyzer {

namespace {

// Builds the columns of a side table from identifier and title pairs, all at the one width given.
std::vector<ColumnSpec> sideColumns(std::initializer_list<std::pair<const char*, const char*>> columns,
                                    double width) {
    std::vector<ColumnSpec> out;
    for (const auto& [id, title] : columns)
        out.push_back({QString::fromLatin1(id), QString::fromLatin1(title), width});
    return out;
}

// A row of a list the table shows, or the empty cell past its end (a table may ask before its
// reload has caught up with the list).
template <typename List, typename CellOf>
CellSpec rowOf(const List& list, int row, CellOf cell) {
    // The callable runs only for a row inside the list, which is what lets tagMarkCell,
    // timeLossCell and lineCell index their lists without a check of their own.
    return row >= 0 && std::size_t(row) < list.size() ? cell() : cellOf(CellKind::empty);
}

// "Fix cameras" goes back to "Splits", anything else to "Fix cameras"; by index, so the
// pop-up's own action does not run.
void flipFixCameras(QComboBox* dataType) {
    // Works by position: entry 1 has to stay "Splits" and the last entry "Fix cameras", so
    // reordering the pop-up's entries breaks this toggle.
    if (dataType->currentText() == QLatin1String("Fix cameras"))
        dataType->setCurrentIndex(1);
    else
        dataType->setCurrentIndex(dataType->count() - 1);
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------------------

void RunTables::addTable(QTableView* view, std::function<int()> rows,
                         std::function<CellSpec(int, const QString&)> cell, bool selectable,
                         std::vector<ColumnSpec> columns) {
    auto* model = new RunTableModel(std::move(rows), std::move(cell), view);
    model->setSelectable(selectable);
    // Callers that pass no columns, as addRunTables does, leave the model's own in place until
    // applyColumns sets them.
    if (!columns.empty()) model->setColumns(std::move(columns));
    auto* delegate = new CellDelegate(view);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setSelectionMode(selectable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setWordWrap(false);
    for (int c = 0; c < model->columnCount(); ++c)
        view->setColumnWidth(c, int(model->columns()[std::size_t(c)].width));
    models_[view] = {model, delegate};
    // Every header click, of whichever table, sorts the runs.
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, model](int section) { screen_.sortRunsByColumn(model->columnId(section)); });
    // Clicks on cells not marked clickable stop here, so cellClicked sees only cells that were
    // drawn as active.
    connect(view, &QTableView::clicked, this, [this, view, model](const QModelIndex& index) {
        if (!model->cellAt(index).clickable) return;
        cellClicked(view, index.row(), model->columnId(index.column()));
    });
}

void RunTables::setUp() {
    // The splits table's header marks the shown section (its header clicks sort like any other).
    auto* header = new HighlightHeaderView(Qt::Horizontal, screen_.splitsTV);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    screen_.splitsTV->setHorizontalHeader(header);
    addRunTables();
    addMarkingTables();
    addSensorTables();
    // The run tables' callbacks dereference cellContext_, so it needs a value before the first
    // paint. These default settings stand until reloadRunTables puts the real ones in.
    cellContext_.emplace(makeCellContext(screen_.state(), {}));
}

RunTables::RunTables(mainAnalyzerVC& screen) : screen_(screen) {
    durationReads_.setMaxThreadCount(2);
}

RunTables::~RunTables() {
    // The reads not started are dropped; a running one ends before the tables go.
    durationReads_.clear();
    // A running job still uses this object to post its result, so the destructor blocks until it
    // is done. A result already posted but not delivered is discarded by Qt along with the object.
    durationReads_.waitForDone();
}

void RunTables::addRunTables() {
    const AnalyzerState& st = screen_.state();
    addTable(
        screen_.splitsTV, [&st] { return int(st.alldata.size()); },
        [this, &st](int row, const QString& id) {
            return rowOf(st.alldata, row, [&] { return splitsCell(*cellContext_, row, id); });
        },
        false);
    addTable(
        screen_.comparisonTV, [&st] { return int(st.compData.size()); },
        [this](int row, const QString& id) { return comparisonCell(*cellContext_, row, id); }, false);
    // The row count follows the selection: none without runs or a selected athlete, two while
    // comparing, otherwise one. fixCameraRun maps these rows back to runs.
    addTable(
        screen_.fixcamerasTV,
        [&st] { return st.alldata.empty() || st.selectedAthlete < 0 ? 0
                       : st.iscomparing                             ? 2
                                                                    : 1; },
        [this](int row, const QString& id) { return fixCameraCell(*cellContext_, row, id); }, false);
}

void RunTables::addMarkingTables() {
    const AnalyzerState& st = screen_.state();
    addTable(
        screen_.tagsTV,
        [&st] {
            // The words belong to the selected mark. With no selection, or an index left past the
            // end of a shortened list, the table is empty.
            const auto& tags = st.curCustomData;
            return st.selectedTag < 0 || std::size_t(st.selectedTag) >= tags.size()
                       ? 0
                       : int(tags[std::size_t(st.selectedTag)].tags.size());
        },
        [&st](int row, const QString&) { return tagWordCell(st, row); }, true,
        sideColumns({{"addedTagsID", "Tags"}}, 230));
    addTable(
        screen_.tagTV, [&st] { return int(st.curCustomData.size()); },
        [&st](int row, const QString& id) {
            return rowOf(st.curCustomData, row, [&] { return tagMarkCell(st, row, id); });
        },
        false, sideColumns({{"tagID", "Tag"}, {"startID", "Start"}, {"endID", "End"}}, 150));
    addTable(
        screen_.timelossTV, [&st] { return int(st.curtimelosses.size()); },
        [&st](int row, const QString& id) {
            return rowOf(st.curtimelosses, row, [&] { return timeLossCell(st, row, id); });
        },
        false, sideColumns({{"numID", "#"}, {"timelossID", "Time loss"}, {"versusID", "Versus"}}, 115));
    // One row holds both marks of the selected time loss, so the callback ignores the row and the
    // column alone picks start or end.
    addTable(
        screen_.timelossmarkTV, [&st] { return st.selectedTimeLoss >= 0 ? 1 : 0; },
        [&st](int, const QString& id) { return timeLossMarkCell(st, id); }, false,
        sideColumns({{"timelossstartID", "Start"}, {"timelossendID", "End"}}, 170));
    addTable(
        screen_.timelossReasonTV,
        [&st] {
            const auto& l = st.curtimelosses;
            return st.selectedTimeLoss < 0 || std::size_t(st.selectedTimeLoss) >= l.size()
                       ? 0
                       : int(l[std::size_t(st.selectedTimeLoss)].reasons.size());
        },
        [&st](int row, const QString&) { return timeLossReasonCell(st, row); }, true,
        sideColumns({{"reasonID", "Reasons"}}, 360));
}

void RunTables::addSensorTables() {
    const AnalyzerState& st = screen_.state();
    addTable(
        screen_.smartBMrotationsTV, [&st] { return rotationRowCount(st); },
        [&st](int row, const QString& id) { return rotationCell(st, row, id); }, false,
        sideColumns({{"rotationID", "Rotations"}}, 340));
    // The names are collected anew for each count and each cell, so the row number means the same
    // name here, in kayakCrossCell and in cellClicked as long as the data is unchanged.
    addTable(
        screen_.kayakCrossTV, [&st] { return int(kayakCrossNames(st).size()); },
        [&st](int row, const QString&) { return kayakCrossCell(st, row); }, false,
        sideColumns({{"crossAthID", "Athletes"}}, 380));
    addTable(
        screen_.linesTV, [&st] { return int(st.linedetectiondata.size()); },
        [&st](int row, const QString& id) {
            return rowOf(st.linedetectiondata, row, [&] { return lineCell(st, row, id); });
        },
        false,
        // The athlete's name and run take the room the colour well, camera and tick leave.
        std::vector<ColumnSpec>{{QStringLiteral("colorLineID"), QStringLiteral("Color"), 46},
                                {QStringLiteral("nameLineID"), QStringLiteral("Athlete"), 124},
                                {QStringLiteral("camLineID"), QStringLiteral("Cam"), 46},
                                {QStringLiteral("checkLineID"), QStringLiteral("Show"), 46}});
    // Section 1 is the athlete column, which then fills the spare width instead of keeping its
    // 124. This has to follow addTable, since the header has no such section until the model and
    // its columns are set.
    screen_.linesTV->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Gives null for a view that addTable has not registered. applyColumns tests for that; the reloads
// do not.
RunTableModel* RunTables::model(const QTableView* view) const {
    const auto it = models_.find(view);
    return it == models_.end() ? nullptr : it->second.first;
}

// The unrounded height: 48 for "Details" and 22 for other data types, times the zoom. At a zoom of
// 1.5 that is 72 and 33; without the pop-up the lower base applies.
double RunTables::rowHeight() const {
    const QComboBox* dataType = screen_.datatypePUB;
    return (dataType && dataType->currentText() == QLatin1String("Details") ? 48 : 22) *
           screen_.state().zoomFactor;
}

// ---- columns ------------------------------------------------------------------------------------

void RunTables::applyColumns(QTableView* table, const std::vector<ColumnSpec>& columns) {
    RunTableModel* m = model(table);
    if (!m) return;
    // The model takes the columns first, so that the sections exist when their widths are set
    // below.
    m->setColumns(columns);
    const AnalyzerState& st = screen_.state();
    const QString type = screen_.datatypePUB ? screen_.datatypePUB->currentText() : QString();
    const bool consistency = st.techtype == QLatin1String("Consistency");
    const bool pens = prefs_.boolValue(pref::penaltiesVisible);
    const bool runTable = table == screen_.splitsTV || table == screen_.comparisonTV;
    for (int c = 0; c < int(columns.size()); ++c) {
        const ColumnSpec& column = columns[std::size_t(c)];
        // Only the splits and comparison tables have widths that depend on data type, penalties,
        // consistency and zoom. Other tables keep the width in the column as it is.
        const double w =
            runTable ? shownColumnWidth(column, type, pens, consistency, st.zoomFactor) : column.width;
        // Adding 0.5 before the cut to int rounds to the nearest pixel: 61.6 becomes 62, where a
        // plain cast would give 61.
        table->setColumnWidth(c, int(w + 0.5));
    }
    if (runTable) screen_.keepTotalInView(table);
    // Comes last because the fonts are fitted to the header, whose section widths have only now
    // been settled.
    m->setHeaderFonts(headerFontsFitting(table->horizontalHeader()));
}

void RunTables::rebuildSplitsColumns(std::int64_t totalsplits, const std::vector<QString>& titles) {
    AnalyzerState& st = screen_.state();
    const QString type = screen_.datatypePUB->currentText();
    const SplitsColumnLayout layout =
        splitsTableColumns(type, totalsplits, titles, st.alldata, st.i, st.currentGKXdata);
    // Every rebuild hides the line controls, so a caller that wants them visible has to show them
    // afterwards, as selectFixCamerasSection does.
    screen_.linesV->hide();
    // Both tables share one layout, which keeps a difference in the comparison table under the
    // same column as the splits it comes from. tableWidths is rebuilt in the same column order.
    st.splitsColumns = layout.columns;
    st.comparisonColumns = layout.columns;
    st.tableWidths.clear();
    for (const auto& c : layout.columns) st.tableWidths.push_back(c.width);
    // With the layout's reload flag clear only the columns are applied: the runs keep their order
    // and the cell context stays as it was.
    if (!layout.reload) {
        screen_.applyRunTableColumns();
        return;
    }
    // The shuffle reorders the state's own list, so it has to come before the reload that shows
    // it.
    if (st.wantsRandom) shuffleRuns(st.alldata, screen_.shuffleSeed);
    double total = 500;
    for (double w : st.tableWidths) total += w;
    st.splitsTableWidth += total;
    screen_.applyRunTableColumns();
    reloadRunTables();
}

// ---- reloads --------------------------------------------------------------------------------------

void RunTables::reloadRunTables() {
    const AnalyzerState& st = screen_.state();
    QTableView* splits = screen_.splitsTV;
    CellSettings settings;
    settings.dataType = screen_.datatypePUB ? screen_.datatypePUB->currentText() : QString();
    settings.penaltiesIncluded = prefs_.boolValue(pref::penaltiesIncluded);
    settings.penaltiesVisible = prefs_.boolValue(pref::penaltiesVisible);
    const QString mode = prefs_.textValue(pref::colorMode);
    // An unset colour mode counts as "Race", so race colours are the default.
    settings.raceColours = mode.isEmpty() || mode == QLatin1String("Race");
    settings.dark = isDarkAppearance(QApplication::palette());
    // Replaced before any model reloads, because the cells read their settings from this context
    // and would otherwise be drawn with the previous data type or penalties.
    cellContext_.emplace(
        makeCellContext(st, settings, [this](const Url& url) { return videoDuration(url); }));
    // Rounded to whole pixels: 22 at a zoom of 1.25 is 27.5 and gives 28.
    const int h = int(rowHeight() + 0.5);
    for (auto& [view, parts] : models_) {
        // The map's keys are const so that model() can look up a const view; the views themselves
        // are not const, which makes the cast valid. Row height and zoom go to every registered
        // table, including those not reloaded below.
        const_cast<QTableView*>(view)->verticalHeader()->setDefaultSectionSize(h);
        parts.second->setZoom(st.zoomFactor);
        parts.second->setStripeRows(view == splits && settings.dataType == QLatin1String("Details"));
    }
    for (QTableView* t : {splits, screen_.comparisonTV, screen_.fixcamerasTV, screen_.smartBMrotationsTV,
                          screen_.kayakCrossTV})
        model(t)->reload();
    // The hint is looked up by name among the viewport's direct children and shown while there are
    // no runs. Without such a label the step is skipped.
    if (auto* hint =
            splits->viewport()->findChild<QLabel*>(QStringLiteral("emptyHintL"), Qt::FindDirectChildrenOnly))
        hint->setVisible(st.alldata.empty());
    QFont headerFont = splits->horizontalHeader()->font();
    headerFont.setBold(true);
    // Gives 10.5 points at a zoom of 1 and 21 at 2. The fitting below starts from the header, so
    // the new font has to be set first.
    headerFont.setPointSizeF(14 * 0.75 * st.zoomFactor);
    splits->horizontalHeader()->setFont(headerFont);
    for (QTableView* t : {splits, screen_.comparisonTV})
        model(t)->setHeaderFonts(headerFontsFitting(t->horizontalHeader()));
}

void RunTables::reloadTagTables() {
    // Both tables go together: tagTV lists the marks, and tagsTV the words of whichever mark is
    // selected.
    model(screen_.tagTV)->reload();
    model(screen_.tagsTV)->reload();
}

void RunTables::reloadTimeLossTables() {
    for (QTableView* t : {screen_.timelossTV, screen_.timelossmarkTV, screen_.timelossReasonTV})
        model(t)->reload();
}

void RunTables::reloadLinesTable() {
    model(screen_.linesTV)->reload();
}

// An address has three states in the map: no entry means it was not asked for yet, an entry
// without a value means a read is under way, and a number is final. A video without a path or one
// that cannot be opened is stored as 0 and is not tried again.
std::optional<double> RunTables::videoDuration(const Url& url) {
    if (auto it = videoDurations_.find(url.text); it != videoDurations_.end()) return it->second;
    const std::filesystem::path path = pathOf(url);
    if (path.empty()) return videoDurations_[url.text] = 0.0;
    // Recorded before the job starts, so that cells painted again in the meantime find the entry
    // and do not start a second read of the same file.
    videoDurations_[url.text] = std::nullopt;
    // The address and path are captured by value, because the job outlives this call and the
    // caller's url. The worker leaves videoDurations_ alone; the queued call hands the number to
    // this object's thread, so the map needs no lock.
    durationReads_.start([this, key = url.text, file = QString::fromStdString(path.string())] {
        double seconds = 0;
        if (auto asset = media::MediaAsset::open(file)) seconds = asset->duration().seconds();
        QMetaObject::invokeMethod(
            this, [this, key, seconds] { takeVideoDuration(key, seconds); }, Qt::QueuedConnection);
    });
    return std::nullopt;
}

void RunTables::takeVideoDuration(const std::string& url, double seconds) {
    videoDurations_[url] = seconds;
    // The durations read meanwhile are painted together.
    if (std::exchange(durationsRepaintAsked_, true)) return;
    // The first result queues one repaint, and those that arrive before it runs only store their
    // number: three results in a row cost a single refresh of the duration columns.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared so that a duration arriving after this repaint asks for another.
            durationsRepaintAsked_ = false;
            for (auto& [view, parts] : models_) parts.first->refreshColumns(videoLengthColumnIds());
        },
        Qt::QueuedConnection);
}

// ---- header and cell clicks -------------------------------------------------------------------------

void RunTables::sortByColumn(const QString& columnId) {
    AnalyzerState& st = screen_.state();
    // The return value is not used, so a header whose column does not sort still causes a reload.
    sortRunsByColumn(st.alldata, st.minfirst, columnId);
    reloadRunTables();
}

void RunTables::cellClicked(QTableView* table, int row, const QString& columnId) {
    mainAnalyzerVC& vc = screen_;
    const AnalyzerState& st = vc.state();
    if (table == vc.splitsTV) return splitsCellClicked(row, columnId);
    if (table == vc.fixcamerasTV) {
        // Column identifiers count cameras from 1 and the screen's function counts from 0: "idC3"
        // passes 2. The row is first turned into a run index, since this table's rows are not
        // positions in alldata.
        const int camera = numberAfter(columnId, QStringLiteral("idC"));
        if (camera >= 1) vc.butfixfunc(fixCameraRun(st, row), camera - 1);
        model(vc.fixcamerasTV)->reload();
        return;
    }
    if (table == vc.tagTV) {
        const int column = columnId == QLatin1String("endID")     ? 2
                           : columnId == QLatin1String("startID") ? 1
                                                                  : 0;
        return vc.tagfunc(row, column);
    }
    if (table == vc.timelossTV) return vc.selectTimeLoss(row);
    if (table == vc.timelossmarkTV)
        return vc.selectTimeLossMark(columnId == QLatin1String("timelossendID") ? 1 : 0);
    // The table lists only strokes that have a rotation, so the row is translated to the stroke's
    // own index.
    if (table == vc.smartBMrotationsTV) return vc.selectRotationSBM(rotationStroke(st, row));
    if (table == vc.kayakCrossTV) {
        const auto names = kayakCrossNames(st);
        if (row < 0 || std::size_t(row) >= names.size()) return;
        // The screen's action takes a button, so a temporary one carries the name as its text and
        // the present state as its tag: 1 if the athlete is already listed, 0 if not. It is
        // destroyed when this block ends, so the action must not keep the pointer.
        QPushButton athlete(names[std::size_t(row)]);
        const auto& listed = st.crossAthletestoshowintable;
        mainAnalyzerVC::setButtonTag(
            &athlete, std::find(listed.begin(), listed.end(), athlete.text()) != listed.end() ? 1 : 0);
        vc.crosstableaction(&athlete);
        model(vc.kayakCrossTV)->reload();
        return;
    }
    if (table == vc.linesTV && columnId == QLatin1String("checkLineID")) return vc.checkLine(row);
    if (table == vc.linesTV && columnId == QLatin1String("colorLineID")) return vc.chooseLineColour(row);
}

void RunTables::splitsCellClicked(int row, const QString& columnId) {
    mainAnalyzerVC& vc = screen_;
    // A click can refer to a row that the list no longer has, so the row is checked before any
    // action gets it.
    if (row < 0 || std::size_t(row) >= vc.state().alldata.size()) return;
    if (columnId == QLatin1String("idLogo")) return vc.callfixcam(row);
    // The order of the tests matters: the logo column is handled first in every data type, then
    // the camera cells of this view. A column here that is not a camera falls through to the
    // general handling below.
    if (vc.datatypePUB->currentText() == QLatin1String("Fix cameras")) {
        const int camera = numberAfter(columnId, QStringLiteral("idC"));
        if (camera >= 1) return vc.butfixfunc(row, camera - 1);
    }
    if (columnId == QLatin1String("idMultiName") || columnId == QLatin1String("idMultiEvent") ||
        columnId == QLatin1String("idMultiLocation"))
        return vc.butTagfunc(row);
    vc.butfunc(row, columnId);
}

// ---- summary rows ---------------------------------------------------------------------------------

void RunTables::showhidenopotential() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    analyzer::showhidenopotential(screen_.state());
    reloadRunTables();
}

void RunTables::showhideSD() {
    analyzer::showhideSD(screen_.state());
    reloadRunTables();
    // Unlike the other two toggles, this one also brings the runs chart up to date.
    screen_.updateRunsChart();
}

void RunTables::showhidenotimers() {
    analyzer::showhidenotimers(screen_.state());
    reloadRunTables();
}

// ---- the fixed-camera view --------------------------------------------------------------------------

void RunTables::toggleFixCamerasView() {
    const AnalyzerState& st = screen_.state();
    // Flipped before the rebuild, which reads the pop-up's current text to choose the columns.
    flipFixCameras(screen_.datatypePUB);
    rebuildSplitsColumns(st.totalsplits, st.sectiontitles);
    // Needed because the rebuild reloads the tables only when its layout asks for it.
    reloadRunTables();
}

void RunTables::selectFixCamerasSection() {
    const AnalyzerState& st = screen_.state();
    flipFixCameras(screen_.datatypePUB);
    rebuildSplitsColumns(st.totalsplits, st.sectiontitles);
    // Tests the text after the flip, so this is the view just entered. Showing the controls has to
    // follow the rebuild, which hides them; leaving the view also clears the detection overlay.
    if (screen_.datatypePUB->currentText() == QLatin1String("Fix cameras")) {
        screen_.linesV->show();
    } else {
        screen_.linesV->hide();
        screen_.clearDetectionOverlay();
    }
    reloadRunTables();
}

}  // namespace gt::analyzer
