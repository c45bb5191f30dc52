// Set-up, loading, the selection's effects on the screen and the player window.
#include "video_tools/tableanalyzer/tableanalyzerVC.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QWindow>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/window_fit.h"
#include "core/colors.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/analysis/analysis_files.h"
#include "video_tools/tableanalyzer/table_runs.h"
#include "video_tools/tableanalyzer/table_selection.h"
#include "video_tools/tableanalyzer/tableanalyzer_drop.h"
#include "video_tools/tableanalyzer/tableanalyzer_tables.h"
#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

// The order matters: the drop target exists before setUpTables, the tables must exist before their
// viewports can be watched, and placeTables runs once everything it may position has been made.
tableanalyzerVC::tableanalyzerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Table analyzer"));
    setFocusPolicy(Qt::StrongFocus);
    resize(800, 600);
    importDraggingIV = named(makeTableAnalyzerDropTarget(this), "importDraggingIV");
    setUpTables();
    // Drag events over a table reach its viewport rather than the view itself, so the viewports
    // are watched, and the header separately.
    importDraggingIV->watch(splitsTV->viewport());
    importDraggingIV->watch(comparisonTV->viewport());
    importDraggingIV->watch(splitsTV->horizontalHeader());
    emptyHintL =
        named(addEmptyHint(splitsTV, QStringLiteral("Drop analysis files or press Ctrl+I")), "emptyHintL");
    showWhileEmpty(emptyHintL, splitsModel_);
    speedV = named(new analyzer::ModeBadge(this), "speedV");
    speedV->setColours(QColor(0, 0, 0, 230), Qt::white);
    new KeyCommandFilter(
        this, [this](QKeyEvent* e) { return handleKeyPress(e); },
        [this](QKeyEvent* e) { return handleKeyRelease(e); });
    placeTables();
}

// Defined here because the header only forward-declares tableanalyzerplayerVC, and the unique_ptr
// needs the complete type to delete it.
tableanalyzerVC::~tableanalyzerVC() = default;

void tableanalyzerVC::viewDidLoad() {
    appState().screens.curTableanalyzerVC = this;
    // Without this flag Qt would not paint the palette's window colour set below for a child
    // widget. The colour is chosen once, when the view loads.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
    placeTables();
}

// --- loading ---------------------------------------------------------------------------------

void tableanalyzerVC::loadAnalysisFile() {
    OpenPanelRequest request;
    request.extensions = {QStringLiteral("gkx")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = false;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    // encodeName gives the bytes the file system uses, so names with letters outside ASCII still
    // open.
    loadAnalysisFiles({fs::path(QFile::encodeName(chosen->front()).toStdString())});
}

bool tableanalyzerVC::appendFile(const fs::path& file, splittakerdata031 record) {
    return appendFileRuns(st, file, std::move(record));
}

// Splits the list into files already shown and new ones, reads the new ones, and gathers problems
// along the way. Each kind of problem is told in one message, so many dropped files do not bring
// up a dialog each.
void tableanalyzerVC::loadAnalysisFiles(const std::vector<fs::path>& files) {
    if (files.empty()) return;
    // A file shown already would show its runs twice, and twice the same athlete in a race.
    std::vector<fs::path> fresh;
    QStringList shown;
    for (const fs::path& file : files) {
        // The test sees the state before this load, so it must run before any file is appended.
        if (isFileShown(st, file)) {
            // Every race folder holds files of the same names: the race tells them apart.
            const analyzerdata* run = firstRunOfFile(st, file);
            shown << (run ? raceOfRun(*run) : displayText(file.filename()));
        } else
            fresh.push_back(file);
    }
    if (!shown.isEmpty())
        appState().dialogs().message(
            QStringLiteral("Already in the table"),
            QStringLiteral("These files are shown already and were not added again:\n") +
                shown.join(QLatin1Char('\n')));
    // With nothing new, the tables and the comparison need no refresh.
    if (fresh.empty()) return;
    bool laidOut = false;
    UpgradeNotes older;
    QStringList unreadable;
    // The callback handles one file's result at a time. An unreadable file is logged and noted,
    // and its early return leaves the files read before it in the table.
    readAnalysisFiles(fresh, {}, [&](AnalysisFileResult& r) {
        if (r.note.keptOlderLayout()) older.emplace_back(*r.file, r.note);
        if (!r.record) {
            log(QString::fromStdString(r.record.error().message));
            unreadable << displayText(r.file->filename()) + QStringLiteral(": ") +
                              QString::fromStdString(r.record.error().message);
            return;
        }
        // The record is moved into the state, so r.record must not be read after this. laidOut
        // stays true once any file has set the columns.
        if (appendFile(*r.file, std::move(*r.record))) laidOut = true;
    });
    if (laidOut)
        applyLayout();
    else
        reloadTables();
    if (st.iscomparing) rebuildComparison(st);
    if (!unreadable.isEmpty())
        appState().dialogs().message(QStringLiteral("The file could not be read."),
                                     unreadable.join(QLatin1Char('\n')));
    if (!older.empty()) appState().olderFileNotices.tellAll(appState().dialogs(), older);
}

// --- selection -------------------------------------------------------------------------------

void tableanalyzerVC::butfunc(int row, const QString& columnId) {
    // openPlayerWindow has to come before showSectionInPlayers, which does nothing while the
    // window is hidden. A click during a comparison leaves the compared indexes alone, so the
    // section is loaded for the compared runs.
    if (!clickCell(st, row, columnId)) return;
    openPlayerWindow(st.selectedAthlete);
    showSectionInPlayers(st.selectedSection);
    highlightSectionHeader();
    reloadTables();
}

void tableanalyzerVC::tableclickaction() {
    // Only the marking changes; the player window keeps the video it has.
    if (!clearRunSelection(st)) return;
    highlightSectionHeader();
    reloadTables();
}

void tableanalyzerVC::moveSelectedRun(int step) {
    // The namespace is needed: the member of the same name hides the free function that changes
    // the state. While comparing, that call has also made the new row the second compared run, so
    // the player call below loads its video.
    if (!video_tools::moveSelectedRun(st, step)) return;
    showSectionInPlayers(st.selectedSection);
    highlightSectionHeader();
    reloadTables();
}

void tableanalyzerVC::moveSelectedSection(int step) {
    // At the first or last section the state function still returns true, so pressing the arrow
    // again loads the same section once more.
    if (!video_tools::moveSelectedSection(st, step)) return;
    showSectionInPlayers(st.selectedSection);
    highlightSectionHeader();
    reloadTables();
}

void tableanalyzerVC::toggleComparison() {
    // False means no run is selected, and then neither the players nor the tables are touched.
    if (!video_tools::toggleComparison(st)) return;
    // A new comparison shows its second player empty until the arrows choose the run.
    if (st.iscomparing && player_) player_->blank(player_->compPV, {});
    reloadTables();
    layoutComparison();
}

// --- the player window -----------------------------------------------------------------------

bool tableanalyzerVC::playerWindowOpen() const {
    // The window object outlives being hidden, so a pointer alone does not mean open; the player
    // actions below test this first.
    return player_ && player_->isVisible();
}

// Makes the window on first use, shows it if it is hidden, and then lays out the players and loads
// the run's video on each call. A row that is no run opens nothing.
void tableanalyzerVC::openPlayerWindow(int run) {
    if (!st.validRun(run)) return;
    if (!player_) {
        std::unique_ptr<ViewControllerBase> made =
            instantiateController(QStringLiteral("tableanalyzerplayerID"));
        // The cast is unchecked, so the name tableanalyzerplayerID must stay registered to a
        // tableanalyzerplayerVC. release hands the ownership over to player_.
        player_.reset(static_cast<tableanalyzerplayerVC*>(made.release()));
        // The table keeps the keyboard: its keys drive the players.
        player_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    if (!player_->isVisible()) {
        // A window of the table's own: the window manager keeps it over the table's window, even
        // a maximised one, and it opens wholly on the screen.
        player_->winId();
        // winId above forces the native window into being; before a first show windowHandle could
        // otherwise be null and the parent would not be set.
        if (QWindow* own = player_->windowHandle(); own && window()->windowHandle())
            own->setTransientParent(window()->windowHandle());
        // Beside the table, so that the names and splits the coach plays stay in sight.
        placeBeside(player_.get(), window(), QSize(960, 600));
        // Shown only after the parent and the position are set, so it does not appear elsewhere
        // first and then jump.
        player_->show();
        player_->raise();
    }
    // Outside the visibility test on purpose: a comparison may have begun or ended while the
    // window stayed open.
    player_->layoutPlayers(st.iscomparing);
    player_->showRunVideo(st.alldata[std::size_t(run)]);
}

void tableanalyzerVC::showSectionInPlayers(int section) {
    if (!playerWindowOpen()) return;
    if (st.iscomparing) {
        // Each index is tested by itself, since compIndex2 is -1 until the arrows choose a run,
        // and the main player must still load then.
        if (st.validRun(st.compIndex2))
            player_->loadSectionVideo(player_->compPV, st.alldata[std::size_t(st.compIndex2)], section);
        if (st.validRun(st.compIndex1))
            player_->loadSectionVideo(player_->mainPV, st.alldata[std::size_t(st.compIndex1)], section);
    } else if (st.validRun(st.selectedAthlete)) {
        player_->loadSectionVideo(player_->mainPV, st.alldata[std::size_t(st.selectedAthlete)], section);
    }
}

void tableanalyzerVC::togglePlayback() {
    // Playback starts at this window's own rate, the one cycleSpeed steps, and the flag tells the
    // player whether a comparison is under way.
    if (playerWindowOpen()) player_->togglePlaybackAt(st.iscomparing, rt);
}

void tableanalyzerVC::frameStep(double seconds) {
    if (playerWindowOpen()) player_->frameStep(seconds, st.iscomparing);
}

void tableanalyzerVC::cycleSpeed() {
    if (!playerWindowOpen()) return;
    player_->cycleSpeedOf(rt, speedV);
    // Copies the rate into the player window, so that both windows hold the same value.
    player_->rt = rt;
}

void registerTableAnalyzerScreens() {
    // The factory makes a new controller at each request. The player's screen is registered along
    // with it, because openPlayerWindow asks for that one by name at the first click.
    registerController(QStringLiteral("tableanalyzer"), [] { return std::make_unique<tableanalyzerVC>(); });
    registerTableAnalyzerPlayerScreen();
}

}  // namespace gt::video_tools
