// Input: every key through the one key table (kit/input/key_table.h) behind the shared key
// rule, the arrow keys' walk through runs, sections and cameras, the mouse, the right-click
// menus and the help card.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "analyzer/input/help_card.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/screen_pictures.h"
#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/tables/table_columns.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "core/log.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"

namespace gt {

using namespace analyzer;

namespace {

bool validRun(const AnalyzerState& st, int row) {
    return row >= 0 && std::size_t(row) < st.alldata.size();
}

// Why the export options cannot open (the alert's bold line names the reason, the text says
// what to do), or nothing when they can: a run with boat-motion data exports its sensor
// overlays, two compared runs export side by side.
struct NoExportPanel {
    QString reason, advice;
};
std::optional<NoExportPanel> whyNoExportPanel(const AnalyzerState& st) {
    if (st.iscomparing) return std::nullopt;
    if (st.alldata.empty() || !validRun(st, st.selectedAthlete))
        return NoExportPanel{QStringLiteral("Nothing to export"),
                             QStringLiteral("Open a session and select a run first.")};
    if (st.alldata[std::size_t(st.selectedAthlete)].bm.empty())
        return NoExportPanel{
            QStringLiteral("This run has no sensor data to export"),
            QStringLiteral("The export options put a run's sensor data on its video. Compare two runs (C) to "
                           "export them side by side.")};
    return std::nullopt;
}

QString sessionKind(const AnalyzerState& st) {
    return st.currentGKXdata ? QString::fromStdString(st.currentGKXdata->info.session) : QString();
}

// A left press on the drawing layer (which takes presses itself) starts the drawing clock.
class DrawingPressWatch : public QObject {
public:
    DrawingPressWatch(QWidget* watched, std::function<void()> pressed)
        : QObject(watched), pressed_(std::move(pressed)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_();
        return false;
    }

private:
    std::function<void()> pressed_;
};

// The small share picture of the menus: a bold arrow leaving a tray, 10 × 10 points.
QIcon shareIcon() {
    QPixmap p(20, 20);
    p.setDevicePixelRatio(2.0);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 122, 255), 1.2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(5, 1.5), QPointF(5, 6.5));
    painter.drawLine(QPointF(3, 3.5), QPointF(5, 1.5));
    painter.drawLine(QPointF(7, 3.5), QPointF(5, 1.5));
    painter.drawPolyline(QPolygonF({QPointF(2, 5.5), QPointF(2, 8.5), QPointF(8, 8.5), QPointF(8, 5.5)}));
    return QIcon(p);
}

}  // namespace

void mainAnalyzerVC::setUpInput() {
    new KeyCommandFilter(
        this, [this](QKeyEvent* e) { return keyDown(e); }, [this](QKeyEvent* e) { return keyUp(e); });
    new DrawingPressWatch(drawingV, [this] {
        if (mainPlayer_ && mainPlayer_->hasItem()) startDrawingTimer();
    });
    connect(helpB, &QPushButton::clicked, this, [this] { helpA(); });
    chronotimer.setInterval(200);
    connect(&chronotimer, &QTimer::timeout, this, &mainAnalyzerVC::chronotimerfunc);
    // The turn panel: a caption over each value, and the button that copies them.
    const std::pair<QLabel*, const char*> captions[] = {
        {timeRotTF, "Rotation time"},    {maxRotTF, "Maximum rotation"},  {aveRotTF, "Average rotation"},
        {maxPushTF, "Maximum push out"}, {avePushTF, "Average push out"}, {avePitchTF, "Average pitch"}};
    for (const auto& [field, text] : captions) {
        auto* caption = new QLabel(QString::fromLatin1(text), rotationAnalysisV);
        caption->setObjectName(field->objectName() + QStringLiteral("Caption"));
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        caption->setStyleSheet(QStringLiteral("QLabel { color: rgb(60, 60, 60); background: transparent; }"));
        caption->setGeometry(field->x(), field->y() - 14, field->width(), 16);
    }
    copyRotationB = new QPushButton(QStringLiteral("Copy"), rotationAnalysisV);
    copyRotationB->setObjectName(QStringLiteral("copyRotationB"));
    copyRotationB->setFocusPolicy(Qt::NoFocus);
    copyRotationB->setGeometry(rotationAnalysisV->width() - 70, avePitchTF->y() + avePitchTF->height() + 8,
                               60, 26);
    connect(copyRotationB, &QPushButton::clicked, this, [this] { copyRotationAnalysisfunc(); });
}

// ---- keys ---------------------------------------------------------------------------------------

bool mainAnalyzerVC::keyDown(QKeyEvent* event) {
    const AnalyzerState& st = state_;
    const KeyContext screen{
        !drawingV->isHidden(),          drawingTimer.isActive(), st.selectedAthlete, !comAndTagV->isHidden(),
        comAndTagSC->selectedSegment(), window() != nullptr,     st.isEditingText,   !exportV->isHidden()};
    for (const Command& c : keyDownCommand(keyFactsOf(*event), screen)) runKeyCommand(c);
    return true;
}

bool mainAnalyzerVC::keyUp(QKeyEvent* event) {
    const AnalyzerState& st = state_;
    const KeyContext screen{
        !drawingV->isHidden(),          drawingTimer.isActive(), st.selectedAthlete, !comAndTagV->isHidden(),
        comAndTagSC->selectedSegment(), window() != nullptr,     st.isEditingText,   !exportV->isHidden()};
    if (const auto c = keyUpCommand(keyFactsOf(*event), screen)) runKeyCommand(*c);
    return true;
}

void mainAnalyzerVC::runKeyCommand(const Command& c) {
    switch (c.command) {
        case KeyCommand::none:
            break;
        case KeyCommand::startDrawingTimer:
            startDrawingTimer();
            break;
        case KeyCommand::toggleComparison:
            toggleComparison();
            break;
        case KeyCommand::toggleFullScreenSensorMode:
            toggleFullScreenSensorMode();
            break;
        case KeyCommand::stepBack:
        case KeyCommand::stepForward:
            // Compared runs step together or not at all.
            if (state_.iscomparing && (!compPlayer_ || !compPlayer_->hasItem())) break;
            stepFrames(c.command == KeyCommand::stepForward ? +1 : -1);
            break;
        case KeyCommand::endSteps:
            if (media::Transport* t = transport()) t->stepsEnded();
            break;
        case KeyCommand::cyclePlaybackRate:
            cyclePlaybackRate();
            break;
        case KeyCommand::markTagAtCurrentTime:
            markTagAtCurrentTime();
            break;
        case KeyCommand::markTimeLoss:
            markTimeLoss();
            break;
        case KeyCommand::togglePlayPause:
            togglePlayPause();
            break;
        case KeyCommand::toggleWindowFullScreen:
            toggleWindowFullScreen();
            break;
        case KeyCommand::deleteSelectedTag:
            deleteSelectedTag();
            break;
        case KeyCommand::deleteSelectedTimeLoss:
            deleteSelectedTimeLoss();
            break;
        case KeyCommand::removeSelectedRun:
            removeSelectedRun();
            break;
        case KeyCommand::toggleOverlayMode:
            toggleOverlayMode();
            break;
        case KeyCommand::updateExportPanel:
            if (const auto why = whyNoExportPanel(state_); exportV->isHidden() && why) {
                // The options cannot open; an open session still has its report to take away.
                if (!state_.currentGKXdata) {
                    appState().dialogs().alert({why->reason, why->advice, {}});
                } else if (appState().dialogs().alert(
                               {why->reason,
                                why->advice + QStringLiteral("\n\nThe session's PDF report can be saved."),
                                {QStringLiteral("Save PDF report to..."), QStringLiteral("Cancel")}}) == 0) {
                    pictures().saveSessionReportPdf();
                }
            } else {
                updateExportPanel();
            }
            break;
        case KeyCommand::toggleDrawingView:
            toggleDrawingView();
            break;
        case KeyCommand::toggleFixCamerasView:
            toggleFixCamerasView();
            break;
        case KeyCommand::selectFixCamerasSection:
            selectFixCamerasSection();
            break;
        case KeyCommand::markRotationAnalysis:
            markRotationAnalysis();
            break;
        case KeyCommand::openNewWindow:
            openNewAnalyzerWindow();
            break;
        case KeyCommand::loadAnalyzerSession:
            loadAnalyzerSession(false);
            break;
        case KeyCommand::toggleChronometer:
            toggleChronometer();
            break;
        case KeyCommand::toggleTimeLossView:
            toggleTimeLossView();
            break;
        case KeyCommand::toggleSensorChart:
            toggleSensorChart();
            break;
        case KeyCommand::lockComparison:
            lockBA();
            break;
        case KeyCommand::toggleMulti21Mode:
            toggleMulti21Mode();
            break;
        case KeyCommand::toggleWatchedPanel:
            toggleWatchedPanel();
            break;
        case KeyCommand::closeWindow:
            if (QWidget* w = window()) w->close();
            break;
        case KeyCommand::storeMark:
            jumpToMark(false, c.mark);
            break;
        case KeyCommand::jumpToMark:
            jumpToMark(true, c.mark);
            break;
        case KeyCommand::stepAthleteUp:
            stepAthlete(-1);
            break;
        case KeyCommand::stepAthleteDown:
            stepAthlete(+1);
            break;
        case KeyCommand::stepSectionLeft:
            stepSection(-1);
            break;
        case KeyCommand::stepSectionRight:
            stepSection(+1);
            break;
        case KeyCommand::endDrawing:
            finishStroke();
            break;
        case KeyCommand::exportPanelFocusBack:
        case KeyCommand::exportPanelFocusOn:
            moveExportPanelFocus(c.command == KeyCommand::exportPanelFocusOn ? +1 : -1);
            break;
        case KeyCommand::closeExportPanel:
            if (!exportV->isHidden()) {
                const bool hadFocus = exportV->isAncestorOf(QApplication::focusWidget());
                updateExportPanel();
                if (hadFocus) setFocus();
            }
            break;
    }
}

void mainAnalyzerVC::moveExportPanelFocus(int step) {
    // The panel's controls in reading order: rows from the top, each from the left.
    std::vector<QWidget*> controls;
    for (QWidget* w : exportV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) controls.push_back(w);
    if (controls.empty()) return;
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const QWidget* focused = QApplication::focusWidget();
    auto at = std::find_if(controls.begin(), controls.end(),
                           [focused](const QWidget* w) { return w == focused || w->isAncestorOf(focused); });
    const int n = int(controls.size());
    const int now = at == controls.end() ? (step > 0 ? -1 : 0) : int(at - controls.begin());
    controls[std::size_t(((now + step) % n + n) % n)]->setFocus(Qt::TabFocusReason);
}

void mainAnalyzerVC::toggleWatchedPanel() {
    watchedV->setVisible(watchedV->isHidden());
}

void mainAnalyzerVC::toggleWindowFullScreen() {
    QWidget* w = window();
    if (!w) return;
    if (w->isFullScreen())
        w->showNormal();
    else
        w->showFullScreen();
}

void mainAnalyzerVC::openNewAnalyzerWindow() {
    if (!isControllerRegistered(QStringLiteral("mainAnalyzer"))) return;
    instantiateController(QStringLiteral("mainAnalyzer")).release()->presentInNewWindow();
}

void mainAnalyzerVC::removeSelectedRun() {
    AnalyzerState& st = state_;
    if (!validRun(st, st.selectedAthlete)) return;
    const int removed = st.selectedAthlete;
    st.alldata.erase(st.alldata.begin() + removed);
    st.selectedAthlete = selectionAfterRemoval(removed, int(st.alldata.size()));
    if (st.selectedAthlete < 0) {
        // Nothing left to show: the players go blank rather than keep a removed run's video.
        for (const auto& player : {mainPlayer_, compPlayer_})
            if (player) (void)player->open(QString());
        mainPV->setMessage({});
        compPV->setMessage({});
        name1L->clear();
        reloadRunTables();
        return;
    }
    rebuildRunList();
    reloadRunTables();
}

// ---- the arrow keys ---------------------------------------------------------------------------

SelectionState mainAnalyzerVC::selection() const {
    const AnalyzerState& st = state_;
    return {st.selectedAthlete, st.selectedSection, st.selectedFix, st.compIndex1, st.compIndex2};
}

SelectionFacts mainAnalyzerVC::selectionFacts() const {
    const AnalyzerState& st = state_;
    SelectionFacts f;
    for (const analyzerdata& run : st.alldata) f.cameraCounts.push_back(int(run.fixcameras.size()));
    f.totalsplits = int(st.totalsplits);
    f.iscomparing = st.iscomparing;
    f.isTagMode = st.isTagMode;
    f.isMulti21 = st.isMulti21;
    f.fixCamerasView = datatypePUB->currentText() == QLatin1String("Fix cameras");
    f.commentsPaneShown = !comAndTagV->isHidden() && comAndTagSC->selectedSegment() == 2;
    return f;
}

// A run in the fixed-camera view: its camera `selectedFix`, or its own first video.
void mainAnalyzerVC::showFixCameraView(int run, media::PlayerView* view, QLabel* caption) {
    AnalyzerState& st = state_;
    if (!validRun(st, run)) return;
    const analyzerdata& r = st.alldata[std::size_t(run)];
    const bool camera = st.selectedFix >= 0 && std::size_t(st.selectedFix) < r.fixcameras.size();
    if (!camera && r.videoname.empty()) return;
    const QString stored =
        videoPathOf(camera ? r.fixcameras[std::size_t(st.selectedFix)].text : r.videoname.front().text);
    openInView(view, findVideoFile(stored), stored);
    takeStartOf(view);
    if (const auto text = fixCameraViewCaption(r, sessionKind(st), camera ? st.selectedFix : -1)) {
        caption->setText(*text);
        fitCaption(caption);
    }
}

void mainAnalyzerVC::stepAthlete(int step) {
    AnalyzerState& st = state_;
    const AthleteStep s = analyzer::stepAthlete(selection(), selectionFacts(), step);
    const auto autoplay = [this, &st] {
        if (prefs_.boolValue(pref::playonclick) && !st.iscomparing && mainPlayer_ && mainPlayer_->hasItem())
            mainPlayer_->setRate(st.rt);
    };
    switch (s.kind) {
        case AthleteStepKind::nothing:
            return;
        case AthleteStepKind::refused:
            appState().dialogs().alert({carefulTitle(), carefulText(), {}});
            return;
        case AthleteStepKind::compared:
            st.compIndex2 = s.next.compIndex2;
            replaceComparedRun(st.compData, st.alldata[std::size_t(st.compIndex2)]);
            if (st.isTagMode) {
                reloadPlayerVideos();
            } else {
                showSelectedRun(st.selectedSection);
                highlightSectionHeader(st.selectedSection);
            }
            reloadRunTables();
            return;
        case AthleteStepKind::fixCamera:
            st.selectedAthlete = s.next.selectedAthlete;
            st.selectedFix = s.next.selectedFix;
            showFixCameraView(st.selectedAthlete, mainPV, name1L);
            reloadRunTables();
            return;
        case AthleteStepKind::tag:
            st.selectedAthlete = s.next.selectedAthlete;
            reloadPlayerVideos();
            reloadRunTables();
            autoplay();
            return;
        case AthleteStepKind::multi21:
            st.selectedAthlete = s.next.selectedAthlete;
            showSelectedRun(st.selectedSection);
            showFirstFixCameraInCompPV(true);
            reloadRunTables();
            break;
        case AthleteStepKind::usual: {
            st.selectedAthlete = s.next.selectedAthlete;
            const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
            st.curCustomData = run.customData;
            st.selectedTag = -1;
            reloadTagTables();
            st.curtimelosses = run.timeloss;
            st.selectedTimeLoss = -1;
            refreshTimeLossPanel();
            showSelectedRun(st.selectedSection);
            highlightSectionHeader(st.selectedSection);
            reloadRunTables();
            graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
            graphchoicePUBA();
            autoplay();
            updateTeamRadioPanel(runSectionCode(st.selectedAthlete, st.selectedSection));
            break;
        }
    }
    rebuildFixCameraColumns();
}

void mainAnalyzerVC::stepSection(int step) {
    AnalyzerState& st = state_;
    const SectionStep s = analyzer::stepSection(selection(), selectionFacts(), step);
    if (s.kind == SectionStepKind::nothing) return;
    if (s.kind == SectionStepKind::camera) {
        st.selectedFix = s.next.selectedFix;
        if (!st.iscomparing) {
            showFixCameraView(st.selectedAthlete, mainPV, name1L);
        } else {
            showFixCameraView(st.compIndex1, mainPV, name1L);
            showFixCameraView(st.compIndex2, compPV, name2L);
        }
        return;
    }
    st.selectedAthlete = s.next.selectedAthlete;
    st.selectedSection = s.next.selectedSection;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    st.curCustomData = run.customData;
    showSelectedRun(st.selectedSection);
    highlightSectionHeader(st.selectedSection);
    reloadRunTables();
    if (st.selectedAthlete < splitsTV->model()->rowCount()) splitsTV->selectRow(st.selectedAthlete);
    graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
    graphchoicePUBA();
    if (prefs_.boolValue(pref::playonclick) && !st.iscomparing && mainPlayer_ && mainPlayer_->hasItem())
        mainPlayer_->setRate(st.rt);
    updateTeamRadioPanel(runSectionCode(st.selectedAthlete, st.selectedSection));
    rebuildFixCameraColumns();
}

// ---- the mouse ----------------------------------------------------------------------------------

void mainAnalyzerVC::mousePressEvent(QMouseEvent* event) {
    // Presses the players, the background and the drawing layer do not take come here.
    if (event->button() == Qt::LeftButton && mainPlayer_ && mainPlayer_->hasItem() && !drawingV->isHidden())
        startDrawingTimer();
    ViewControllerBase::mousePressEvent(event);
}

void mainAnalyzerVC::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton || !mainPlayer_ || !mainPlayer_->hasItem()) return;
    const QRect video(mainPV->mapTo(this, QPoint(0, 0)), mainPV->size());
    if (video.contains(event->position().toPoint()) && drawingV->isHidden()) {
        togglePlayPause();
        return;
    }
    if (event->button() == Qt::LeftButton && !drawingV->isHidden()) startDrawingTimer();
}

void mainAnalyzerVC::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenuAt(event->pos());
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* mainAnalyzerVC::contextMenuAt(QPoint pos) {
    const AnalyzerState& st = state_;
    const auto rectOf = [this](const QWidget* w) {
        return QRectF(QRect(w->mapTo(this, QPoint(0, 0)), w->size()));
    };
    std::vector<MenuEntry> entries;
    switch (menuAreaAt(pos, rectOf(mainPV), rectOf(chartView), st.ischartvisible, rectOf(splitsSV))) {
        case MenuArea::none:
            return nullptr;
        case MenuArea::video:
            entries = videoMenu(st.isFliped);
            break;
        case MenuArea::chart:
            entries = chartMenu();
            break;
        case MenuArea::table: {
            TableMenuState t;
            t.showsPotential = st.showsPotential;
            t.showsSD = st.showsSD;
            t.hasHiddedNoTimers = st.hasHiddedNoTimers;
            t.iscomparing = st.iscomparing;
            t.isFromApp = st.isFromApp;
            t.paneShown = !comAndTagV->isHidden();
            t.hasFile = st.currentGKXdata.has_value();
            t.isRace = sessionKind(st) == QLatin1String("Race");
            entries = tableMenu(t);
            if (!entries.front().enabled) log("NO");
            break;
        }
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("analyzerContextMenu"));
    const QIcon share = shareIcon();
    for (const MenuEntry& e : entries) {
        if (e.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(e.title);
        if (e.share) a->setIcon(share);
        a->setEnabled(e.enabled);
        const MenuAction action = e.action;
        connect(a, &QAction::triggered, this, [this, action] { runMenuAction(action); });
    }
    return menu;
}

void mainAnalyzerVC::runMenuAction(MenuAction action) {
    switch (action) {
        case MenuAction::none:
            break;
        case MenuAction::exportvideo:
            exportvideo();
            break;
        case MenuAction::AirDropvideo:
            AirDropvideo();
            break;
        case MenuAction::flipvideo:
            flipvideo();
            break;
        case MenuAction::savepictureto:
            savepictureto();
            break;
        case MenuAction::savepictureto2:
            savepictureto2();
            break;
        case MenuAction::savepictureto3:
            savepictureto3();
            break;
        case MenuAction::savegraph:
            savegraph();
            break;
        case MenuAction::savegraphto:
            savegraphto();
            break;
        case MenuAction::showhidenopotential:
            showhidenopotential();
            break;
        case MenuAction::showhideSD:
            showhideSD();
            break;
        case MenuAction::showhidenotimers:
            showhidenotimers();
            break;
        case MenuAction::AirDropPicture:
            AirDropPicture();
            break;
        case MenuAction::savesplitspictureto:
            savesplitspictureto();
            break;
        case MenuAction::shareReport:
            shareSessionReport(false);
            break;
        case MenuAction::saveReportTo:
            saveReportTo();
            break;
        case MenuAction::shareTrainingResults:
            shareSessionReport(true);
            break;
        case MenuAction::saveTrainingResultsReportTo:
            saveTrainingResultsReportTo();
            break;
        case MenuAction::saveTrackDominance:
            saveTrackDominance();
            break;
    }
}

// ---- the help card --------------------------------------------------------------------------------

void mainAnalyzerVC::buildHelpCard() {
    auto* card = new QWidget(backgroundV);
    card->setObjectName(QStringLiteral("helpView"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#helpView { background: white; border: 2px solid black; border-radius: 20px; }"
                       "#helpView QLabel { color: black; background: transparent; }"));
    const double W = helpCardWidth, H = helpCardHeight;
    // Centred on the screen, so a screen lower than the card's design place still shows it whole.
    const double bgW = backgroundV->width(), bgH = backgroundV->height();
    const Frame at{std::max(0.0, (bgW - W) / 2), std::max(0.0, (bgH - H) / 2), W, H};
    setFrame(card, at);
    auto* title = new QLabel(QStringLiteral("Quick help"), card);
    title->setObjectName(QStringLiteral("helpTitleL"));
    QFont bold15 = title->font();
    bold15.setBold(true);
    bold15.setPointSize(15);
    title->setFont(bold15);
    title->setAlignment(Qt::AlignCenter);
    placeWidget(title, {W / 2 - 80, H - 28, 160, 22});  // ends where the first row begins
    const auto& rows = helpCardRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = H - 50 - helpRowPitch * double(i);
        auto* keyL = new QLabel(helpKeyLabel(rows[i]), card);
        keyL->setObjectName(QStringLiteral("helpKeyL%1").arg(i + 1));
        QFont bold12 = keyL->font();
        bold12.setBold(true);
        bold12.setPointSize(12);
        keyL->setFont(bold12);
        placeWidget(keyL, {10, y, 130, 22});
        keyL->adjustSize();
        placeWidget(keyL, {10, y, double(keyL->width()), 22});
        auto* textL = new QLabel(rows[i].description, card);
        textL->setObjectName(QStringLiteral("helpTextL%1").arg(i + 1));
        textL->adjustSize();
        placeWidget(textL, {10 + double(keyL->width()) + 10, y, double(textL->width()), 22});
    }
    auto* close = new QPushButton(QStringLiteral("x"), card);
    close->setObjectName(QStringLiteral("helpCloseB"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(200, 20, 20); color: white; border: none; "
                       "border-radius: 8px; font-weight: bold; }"));
    placeWidget(close, {20, H - 22, 16, 16});
    connect(close, &QPushButton::clicked, this, [this] { cbutfunc(); });
    card->raise();
    card->hide();
    helpView = card;
}

void mainAnalyzerVC::helpA() {
    if (!helpView) buildHelpCard();
    helpView->setVisible(helpView->isHidden());
    if (helpView->isVisible()) helpView->raise();
}

}  // namespace gt
