// The screen's input: the key rule's commands, the mouse, the right-click menus and the help
// card.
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
#include "analyzer/input/screen_input.h"
#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/screen_pictures.h"
#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/playback.h"
#include "analyzer/playback/shown_run.h"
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

namespace gt::analyzer {

namespace {

// Why the export options cannot open (the alert's bold line names the reason, the text says
// what to do), or nothing when they can: a run with boat-motion data exports its sensor
// overlays, two compared runs export side by side.
struct NoExportPanel {
    QString reason, advice;
};
std::optional<NoExportPanel> whyNoExportPanel(const AnalyzerState& st) {
    if (st.iscomparing) return std::nullopt;
    // This test has to precede the next one, which uses the selection as an index: a negative
    // selection cast to size_t would point far outside the list.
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

// A left press on the drawing layer (which takes presses itself) starts the drawing clock.
class DrawingPressWatch : public QObject {
public:
    // The watched widget is also the parent, so the watch cannot outlive the widget whose events
    // it reads.
    DrawingPressWatch(QWidget* watched, std::function<void()> pressed)
        : QObject(watched), pressed_(std::move(pressed)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_();
        // Only observes: returning false lets the press go on to the drawing layer, which still
        // needs it to draw.
        return false;
    }

private:
    std::function<void()> pressed_;
};

// The small share picture of the menus: a bold arrow leaving a tray, 10 × 10 points.
QIcon shareIcon() {
    // Twenty pixels at a ratio of 2 make ten points, so the drawing below uses coordinates from 0
    // to 10 and stays sharp on dense screens. The ratio is set before the painter opens, as the
    // painter takes its scale from the pixmap.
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

// Only keeps the reference; setUp does the wiring. The screen has to outlive this object, because
// nearly every method works through it.
ScreenInput::ScreenInput(mainAnalyzerVC& screen) : vc_(screen) {}

ScreenInput::~ScreenInput() {
    // Both hold callbacks that capture this object, so they have to go before it does; an event
    // arriving later would otherwise call into a destroyed object.
    delete keyFilter_;
    delete drawingPressWatch_;
}

// Run once, after the screen's widgets exist and the turn panel's fields have their places, since
// positions are read from them. A second run would connect the help button twice, and one click
// would then show the card and hide it again.
void ScreenInput::setUp() {
    keyFilter_ = new KeyCommandFilter(
        &vc_, [this](QKeyEvent* e) { return keyDown(e); }, [this](QKeyEvent* e) { return keyUp(e); });
    drawingPressWatch_ = new DrawingPressWatch(vc_.drawingV, [this] {
        // The player is looked up at each press rather than captured, so the watch follows a
        // player that is created or replaced later. Without a loaded item there is nothing to time
        // a drawing against.
        if (vc_.mainPlayer_ && vc_.mainPlayer_->hasItem()) vc_.startDrawingTimer();
    });
    connect(vc_.helpB, &QPushButton::clicked, this, [this] { helpA(); });
    // Five ticks a second once the timer runs; it is only prepared here, not started.
    vc_.chronotimer.setInterval(200);
    connect(&vc_.chronotimer, &QTimer::timeout, this, [this] { vc_.chronotimerfunc(); });
    // The turn panel: a caption over each value, and the button that copies them.
    const std::pair<QLabel*, const char*> captions[] = {
        {vc_.timeRotTF, "Rotation time"},    {vc_.maxRotTF, "Maximum rotation"},
        {vc_.aveRotTF, "Average rotation"},  {vc_.maxPushTF, "Maximum push out"},
        {vc_.avePushTF, "Average push out"}, {vc_.avePitchTF, "Average pitch"}};
    // Each caption takes its place from its field, so moving a field moves its caption too. A
    // field at y = 100 gets a caption from 86 to 102, overlapping the field's top by two points.
    // The panel is the captions' parent and deletes them.
    for (const auto& [field, text] : captions) {
        auto* caption = new QLabel(QString::fromLatin1(text), vc_.rotationAnalysisV);
        caption->setObjectName(field->objectName() + QStringLiteral("Caption"));
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        caption->setStyleSheet(QStringLiteral("QLabel { color: rgb(60, 60, 60); background: transparent; }"));
        caption->setGeometry(field->x(), field->y() - 14, field->width(), 16);
    }
    vc_.copyRotationB = new QPushButton(QStringLiteral("Copy"), vc_.rotationAnalysisV);
    vc_.copyRotationB->setObjectName(QStringLiteral("copyRotationB"));
    // A click must not take the keyboard focus to the button, where space would press it again
    // instead of reaching the screen's key commands.
    vc_.copyRotationB->setFocusPolicy(Qt::NoFocus);
    // Sixty wide and starting 70 before the panel's right edge, which leaves a margin of 10; it
    // sits 8 below the average pitch, so it follows that field.
    vc_.copyRotationB->setGeometry(vc_.rotationAnalysisV->width() - 70,
                                   vc_.avePitchTF->y() + vc_.avePitchTF->height() + 8, 60, 26);
    connect(vc_.copyRotationB, &QPushButton::clicked, this, [this] { vc_.copyRotationAnalysisfunc(); });
}

// ---- keys ---------------------------------------------------------------------------------------

KeyContext ScreenInput::keyContext() const {
    const AnalyzerState& st = vc_.state_;
    // Filled by position, so the order must match KeyContext; several neighbours are bools, and
    // the compiler would accept them swapped. isHidden asks for a panel's own state, whereas
    // isVisible would also turn false when a parent is hidden.
    return {!vc_.drawingV->isHidden(),
            vc_.drawingTimer.isActive(),
            st.selectedAthlete,
            !vc_.comAndTagV->isHidden(),
            vc_.comAndTagSC->selectedSegment(),
            vc_.window() != nullptr,
            st.isEditingText,
            !vc_.exportV->isHidden()};
}

bool ScreenInput::keyDown(QKeyEvent* event) {
    // One press can give several commands, run in the order received. The context is read once,
    // before the first of them, so a panel that one command opens or closes does not change which
    // commands follow.
    for (const Command& c : keyDownCommand(keyFactsOf(*event), keyContext())) runKeyCommand(c);
    return true;
}

bool ScreenInput::keyUp(QKeyEvent* event) {
    // A release gives at most one command, unlike a press.
    if (const auto c = keyUpCommand(keyFactsOf(*event), keyContext())) runKeyCommand(*c);
    return true;
}

void ScreenInput::openExportPanelOrSayWhy() {
    const auto why = whyNoExportPanel(vc_.state_);
    // An open panel goes to updateExportPanel whatever the reason says, so it can still be closed
    // after the selection has changed to a run without sensor data. Past this block a reason is
    // certain to exist, which is why it is read unchecked below.
    if (!vc_.exportV->isHidden() || !why) {
        vc_.updateExportPanel();
        return;
    }
    // The options cannot open; an open session still has its report to take away.
    if (!vc_.state_.currentGKXdata) {
        // With no session file loaded there is no report to offer, so the alert carries only the
        // reason and the advice.
        appState().dialogs().alert({why->reason, why->advice, {}});
    } else if (appState().dialogs().alert(
                   {why->reason,
                    why->advice + QStringLiteral("\n\nThe session's PDF report can be saved."),
                    {QStringLiteral("Save PDF report to..."), QStringLiteral("Cancel")}}) == 0) {
        // Reached only for answer 0, the first button in the list above. Reordering the buttons
        // would make Cancel save the report.
        vc_.pictures().saveSessionReportPdf();
    }
}

// Carries out what the key rule has decided, for presses and releases alike. Which key applies in
// which state is settled in the rule; the checks left here concern players, windows and panels.
// The switch has no default, so a compiler that warns about unhandled enum values points to a
// command added without a case.
void ScreenInput::runKeyCommand(const Command& c) {
    switch (c.command) {
        case KeyCommand::none:
            break;
        case KeyCommand::startDrawingTimer:
            vc_.startDrawingTimer();
            break;
        case KeyCommand::toggleComparison:
            vc_.toggleComparison();
            break;
        case KeyCommand::toggleFullScreenSensorMode:
            vc_.toggleFullScreenSensorMode();
            break;
        case KeyCommand::stepBack:
        case KeyCommand::stepForward:
            // Compared runs step together or not at all.
            if (vc_.state_.iscomparing && (!vc_.compPlayer_ || !vc_.compPlayer_->hasItem())) break;
            vc_.playback().stepFrames(c.command == KeyCommand::stepForward ? +1 : -1);
            break;
        case KeyCommand::endSteps:
            // The transport may be absent, and then there is no series of steps to end.
            if (media::Transport* t = vc_.playback().transport()) t->stepsEnded();
            break;
        case KeyCommand::cyclePlaybackRate:
            vc_.cyclePlaybackRate();
            break;
        case KeyCommand::markTagAtCurrentTime:
            vc_.markTagAtCurrentTime();
            break;
        case KeyCommand::markTimeLoss:
            vc_.markTimeLoss();
            break;
        case KeyCommand::togglePlayPause:
            vc_.togglePlayPause();
            break;
        case KeyCommand::toggleWindowFullScreen:
            toggleWindowFullScreen();
            break;
        case KeyCommand::deleteSelectedTag:
            vc_.deleteSelectedTag();
            break;
        case KeyCommand::deleteSelectedTimeLoss:
            vc_.deleteSelectedTimeLoss();
            break;
        case KeyCommand::removeSelectedRun:
            removeSelectedRun();
            break;
        case KeyCommand::toggleOverlayMode:
            vc_.toggleOverlayMode();
            break;
        case KeyCommand::updateExportPanel:
            openExportPanelOrSayWhy();
            break;
        case KeyCommand::toggleDrawingView:
            vc_.toggleDrawingView();
            break;
        case KeyCommand::toggleFixCamerasView:
            vc_.toggleFixCamerasView();
            break;
        case KeyCommand::selectFixCamerasSection:
            vc_.selectFixCamerasSection();
            break;
        case KeyCommand::markRotationAnalysis:
            vc_.markRotationAnalysis();
            break;
        case KeyCommand::openNewWindow:
            openNewAnalyzerWindow();
            break;
        case KeyCommand::loadAnalyzerSession:
            vc_.loadAnalyzerSession(false);
            break;
        case KeyCommand::toggleChronometer:
            vc_.toggleChronometer();
            break;
        case KeyCommand::toggleTimeLossView:
            vc_.toggleTimeLossView();
            break;
        case KeyCommand::toggleSensorChart:
            vc_.toggleSensorChart();
            break;
        case KeyCommand::lockComparison:
            vc_.lockBA();
            break;
        case KeyCommand::toggleMulti21Mode:
            vc_.toggleMulti21Mode();
            break;
        case KeyCommand::toggleWatchedPanel:
            toggleWatchedPanel();
            break;
        case KeyCommand::closeWindow:
            // close() sends a close event, so the window can do its closing work or refuse; hiding
            // it would skip that.
            if (QWidget* w = vc_.window()) w->close();
            break;
        case KeyCommand::storeMark:
            // Storing and jumping share one method: the flag tells them apart and c.mark says
            // which mark is meant.
            vc_.jumpToMark(false, c.mark);
            break;
        case KeyCommand::jumpToMark:
            vc_.jumpToMark(true, c.mark);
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
            vc_.finishStroke();
            break;
        case KeyCommand::exportPanelFocusBack:
        case KeyCommand::exportPanelFocusOn:
            // Both directions share one call, +1 onward and -1 back.
            vc_.moveExportPanelFocus(c.command == KeyCommand::exportPanelFocusOn ? +1 : -1);
            break;
        case KeyCommand::closeExportPanel:
            // updateExportPanel also serves to open the panel, so a close command that arrives
            // while it is hidden must stop here or it would bring the panel up.
            if (!vc_.exportV->isHidden()) {
                // Asked before the panel closes, because Qt takes the focus away from a widget
                // that gets hidden and the answer would then be lost.
                const bool hadFocus = vc_.exportV->isAncestorOf(QApplication::focusWidget());
                vc_.updateExportPanel();
                // Returns the keyboard to the screen only if the panel had it; focus held
                // elsewhere is left alone.
                if (hadFocus) vc_.setFocus();
            }
            break;
    }
}

// ---- the mouse ----------------------------------------------------------------------------------

void ScreenInput::mousePressed(QMouseEvent* event) {
    // Presses the players, the background and the drawing layer do not take come here.
    if (event->button() == Qt::LeftButton && vc_.mainPlayer_ && vc_.mainPlayer_->hasItem() &&
        !vc_.drawingV->isHidden())
        vc_.startDrawingTimer();
}

void ScreenInput::mouseDoubleClicked(QMouseEvent* event) {
    // The right button belongs to the context menu, so a quick double right click must not start
    // or stop the video.
    if (event->button() == Qt::RightButton || !vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem()) return;
    // The video view may be nested in other widgets, so its corner is mapped into the screen's
    // coordinates, the ones the event position is compared in.
    const QRect video(vc_.mainPV->mapTo(&vc_, QPoint(0, 0)), vc_.mainPV->size());
    if (video.contains(event->position().toPoint()) && vc_.drawingV->isHidden()) {
        vc_.togglePlayPause();
        return;
    }
    // Qt reports the second press of a quick pair as a double click and not as a press, so
    // mousePressed does not see it. Starting the clock here too keeps two fast strokes from losing
    // the second start.
    if (event->button() == Qt::LeftButton && !vc_.drawingV->isHidden()) vc_.startDrawingTimer();
}

void ScreenInput::contextMenuRequested(QContextMenuEvent* event) {
    // The position within the screen chooses the menu, while the global position below places it.
    // Null means the click hit no area that has a menu.
    QMenu* menu = contextMenuAt(event->pos());
    if (!menu) return;
    // popup returns at once and the menu lives on after this method, so it cannot be a local
    // object. Without this attribute every right click would leave another closed menu among the
    // screen's children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Builds the menu for a point in the screen's coordinates without showing it. The result is a
// child of the screen, so one that is not shown stays until the caller deletes it or the screen
// goes; nullptr is returned outside the three areas.
QMenu* ScreenInput::contextMenuAt(QPoint pos) {
    const AnalyzerState& st = vc_.state_;
    const auto rectOf = [this](const QWidget* w) {
        return QRectF(QRect(w->mapTo(&vc_, QPoint(0, 0)), w->size()));
    };
    std::vector<MenuEntry> entries;
    // The chart's visibility is passed beside its rectangle because a hidden widget still has a
    // position and size, so the rectangle alone could not tell whether the chart is there.
    switch (
        menuAreaAt(pos, rectOf(vc_.mainPV), rectOf(vc_.chartView), st.ischartvisible, rectOf(vc_.splitsSV))) {
        case MenuArea::none:
            return nullptr;
        case MenuArea::video:
            entries = videoMenu(st.isFliped);
            break;
        case MenuArea::chart:
            entries = chartMenu();
            break;
        case MenuArea::table: {
            // Collects the table's state as plain values, so the rule that composes the menu needs
            // no access to the screen. The menu is built anew for each request and thus shows the
            // state at that moment.
            TableMenuState t;
            t.showsPotential = st.showsPotential;
            t.showsSD = st.showsSD;
            t.hasHiddedNoTimers = st.hasHiddedNoTimers;
            t.iscomparing = st.iscomparing;
            t.isFromApp = st.isFromApp;
            t.paneShown = !vc_.comAndTagV->isHidden();
            t.hasFile = st.currentGKXdata.has_value();
            t.isRace = sessionKind(st) == QLatin1String("Race");
            entries = tableMenu(t);
            // front() relies on the table menu having at least one entry.
            if (!entries.front().enabled) log("NO");
            break;
        }
    }
    auto* menu = new QMenu(&vc_);
    menu->setObjectName(QStringLiteral("analyzerContextMenu"));
    const QIcon share = shareIcon();
    for (const MenuEntry& e : entries) {
        // Separators are dealt with first, as they have no title, icon or action to connect.
        if (e.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(e.title);
        if (e.share) a->setIcon(share);
        a->setEnabled(e.enabled);
        // Copied out of the entry because the list is gone by the time the user picks something; a
        // captured reference to the entry would dangle.
        const MenuAction action = e.action;
        // Passing this as the receiver makes Qt drop the connection when this object is destroyed,
        // even if the menu is still open.
        connect(a, &QAction::triggered, this, [this, action] { runMenuAction(action); });
    }
    return menu;
}

// Called from a menu entry's triggered signal. Qt does not trigger disabled entries, so what the
// menu rule switched off is not checked again here.
void ScreenInput::runMenuAction(MenuAction action) {
    switch (action) {
        case MenuAction::none:
            break;
        case MenuAction::exportvideo:
            vc_.exportvideo();
            break;
        case MenuAction::AirDropvideo:
            vc_.AirDropvideo();
            break;
        case MenuAction::flipvideo:
            vc_.flipvideo();
            break;
        case MenuAction::savepictureto:
            vc_.savepictureto();
            break;
        case MenuAction::savepictureto2:
            vc_.savepictureto2();
            break;
        case MenuAction::savepictureto3:
            vc_.savepictureto3();
            break;
        case MenuAction::savegraph:
            vc_.savegraph();
            break;
        case MenuAction::savegraphto:
            vc_.savegraphto();
            break;
        case MenuAction::showhidenopotential:
            vc_.showhidenopotential();
            break;
        case MenuAction::showhideSD:
            vc_.showhideSD();
            break;
        case MenuAction::showhidenotimers:
            vc_.showhidenotimers();
            break;
        case MenuAction::AirDropPicture:
            vc_.AirDropPicture();
            break;
        case MenuAction::savesplitspictureto:
            vc_.savesplitspictureto();
            break;
        case MenuAction::shareReport:
            // The flag selects the report: false for the session report, true for the training
            // results. The two saving actions have separate methods instead.
            vc_.videoViews().shareSessionReport(false);
            break;
        case MenuAction::saveReportTo:
            vc_.saveReportTo();
            break;
        case MenuAction::shareTrainingResults:
            vc_.videoViews().shareSessionReport(true);
            break;
        case MenuAction::saveTrainingResultsReportTo:
            vc_.saveTrainingResultsReportTo();
            break;
        case MenuAction::saveTrackDominance:
            vc_.saveTrackDominance();
            break;
    }
}

// ---- the help card --------------------------------------------------------------------------------

void ScreenInput::buildHelpCard() {
    // The card is a child of the background, which deletes it, and is built on the first request
    // for help rather than at start-up.
    auto* card = new QWidget(vc_.backgroundV);
    card->setObjectName(QStringLiteral("helpView"));
    // Lets this plain widget paint the background and border from its style sheet. The sheet names
    // #helpView so that the border goes to the card alone and not to each label inside it.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#helpView { background: white; border: 2px solid black; border-radius: 20px; }"
                       "#helpView QLabel { color: black; background: transparent; }"));
    const double W = helpCardWidth, H = helpCardHeight;
    // Centred on the screen, so a screen lower than the card's design place still shows it whole.
    const double bgW = vc_.backgroundV->width(), bgH = vc_.backgroundV->height();
    // A background of 1400 × 800 puts the card at (450, 90). On one only 560 high the sum gives
    // -30, and the limit of 0 keeps the card from starting outside the background.
    const Frame at{std::max(0.0, (bgW - W) / 2), std::max(0.0, (bgH - H) / 2), W, H};
    vc_.setFrame(card, at);
    auto* title = new QLabel(QStringLiteral("Quick help"), card);
    title->setObjectName(QStringLiteral("helpTitleL"));
    QFont bold15 = title->font();
    bold15.setBold(true);
    bold15.setPointSize(15);
    title->setFont(bold15);
    title->setAlignment(Qt::AlignCenter);
    vc_.placeWidget(title, {W / 2 - 80, H - 28, 160, 22});  // ends where the first row begins
    const auto& rows = helpCardRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Heights count up from the card's bottom edge, so later rows get smaller values: 570 for
        // the first, 542 for the second, 10 for the twenty-first.
        const double y = H - 50 - helpRowPitch * double(i);
        auto* keyL = new QLabel(helpKeyLabel(rows[i]), card);
        keyL->setObjectName(QStringLiteral("helpKeyL%1").arg(i + 1));
        QFont bold12 = keyL->font();
        bold12.setBold(true);
        bold12.setPointSize(12);
        keyL->setFont(bold12);
        vc_.placeWidget(keyL, {10, y, 130, 22});
        // The font has to be set before this, since bold text is wider. adjustSize changes the
        // height as well, so the label is placed a second time with the measured width and the
        // fixed row height of 22.
        keyL->adjustSize();
        vc_.placeWidget(keyL, {10, y, double(keyL->width()), 22});
        auto* textL = new QLabel(rows[i].description, card);
        textL->setObjectName(QStringLiteral("helpTextL%1").arg(i + 1));
        textL->adjustSize();
        // Starts 10 points after the measured key label, so descriptions follow their keys instead
        // of forming a column: a label 150 wide puts its text at 170.
        vc_.placeWidget(textL, {10 + double(keyL->width()) + 10, y, double(textL->width()), 22});
    }
    auto* close = new QPushButton(QStringLiteral("x"), card);
    close->setObjectName(QStringLiteral("helpCloseB"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(200, 20, 20); color: white; border: none; "
                       "border-radius: 8px; font-weight: bold; }"));
    vc_.placeWidget(close, {20, H - 22, 16, 16});
    connect(close, &QPushButton::clicked, this, [this] { vc_.cbutfunc(); });
    card->raise();
    // Has to end hidden: helpA flips the state right after building, so a card left showing would
    // vanish on the first request.
    card->hide();
    vc_.helpView = card;
}

void ScreenInput::helpA() {
    if (!vc_.helpView) buildHelpCard();
    // The same call opens and closes the card, going by the card's own state.
    vc_.helpView->setVisible(vc_.helpView->isHidden());
    // Raised at each opening, not just when built, so that siblings added or raised in the
    // meantime do not cover it.
    if (vc_.helpView->isVisible()) vc_.helpView->raise();
}

}  // namespace gt::analyzer
