// The hip-line detection of the lines panel: the detection over every frame of the main video
// on the thread pool, the fresh points, the display option, the stored rows with their ticks
// and colours, the help, and the summary that takes the panel's place in the full view.
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTableView>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/hip_lines.h"
#include "analyzer/overlays/line_overlay.h"
#include "analyzer/tables/table_models.h"
#include "app/app_state.h"
#include "core/log.h"
#include "platform/media/media_task.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

// Finds hip positions in the main video, draws them over the player and keeps chosen results as
// table rows. A background task fills linePoints_; lineDetectionFinished moves them into
// state_.pointsPerImage and plots them, and addDetectedLine copies them into a row. After a change
// of option or tick the overlay is cleared and drawDetectedLines fills it from the stored rows.
// lineTask_ is non-null while a detection runs. In the full view the panel and its summary swap
// places under a black cover that moves and fades.
const QString lineTitle = QStringLiteral("Line detection");

// Missing buttons leave their gate closed, and buttons after the third are ignored.
std::array<bool, 3> gatesOf(const std::vector<QPushButton*>& buttons) {
    std::array<bool, 3> open{};
    for (std::size_t k = 0; k < 3 && k < buttons.size(); ++k) open[k] = buttons[k]->isChecked();
    return open;
}

}  // namespace

// ---- the detection ----------------------------------------------------------------------------------

void mainAnalyzerVC::startLineDetection() {
    if (lineTask_) return;  // one detection at a time
    Dialogs& dialogs = appState().dialogs();
    // Model, size and video are tested before anything is cleared, so a refused start leaves the
    // earlier points and drawing in place.
    const QString model = prefs_.textValue(pref::poseModelFile);
    if (model.trimmed().isEmpty()) {
        dialogs.message(lineTitle,
                        QStringLiteral("Choose a body-pose model (ONNX file) in the settings first."));
        return;
    }
    const QString sizeText = prefs_.textValue(pref::poseModelInputSize);
    const auto inputSize = pose::parseInputSize(sizeText);
    if (!inputSize) {
        dialogs.message(lineTitle,
                        QStringLiteral("The body-pose model's input size \"%1\" is not a width and a height "
                                       "such as 192x256. Correct it in the settings.")
                            .arg(sizeText));
        return;
    }
    const media::Player* player = mainPV->player();
    if (!player || !player->hasItem()) {
        dialogs.message(lineTitle,
                        QStringLiteral("There is no video in the main player to detect lines in."));
        return;
    }
    // From here old results go, and the button turned off below stays off until
    // lineDetectionFinished.
    if (auto* overlay = lineOverlay()) overlay->clear();
    state_.pointsPerImage.clear();
    state_.cgImages.clear();
    analyzeLinesPI->setRange(0, 1000);
    analyzeLinesPI->setValue(0);
    analyzeLinesPI->show();
    analyzeLinesB->setEnabled(false);

    // Shared by the task and linePoints_, so the points live on whichever lets go first.
    auto points = std::make_shared<std::vector<std::vector<QPointF>>>();
    linePoints_ = points;
    // Path and size are read now and copied into the task, because widgets may be used on the main
    // thread alone.
    const QString video = player->path();
    const QSizeF view = mainPV->size();
    lineTask_ = media::MediaTask::start(
        [video, model, size = *inputSize, view, points](const std::atomic<bool>& cancel,
                                                        const media::ProgressFn& progress) {
            return detectHipLinesInVideo(video, model, size, view, *points, cancel, progress);
        },
        this);
    // The bar has 1000 steps, so a progress of 0.256 shows as 256.
    connect(lineTask_, &media::MediaTask::progressChanged, this,
            [this](double p) { analyzeLinesPI->setValue(int(std::lround(p * 1000))); });
    connect(lineTask_, &media::MediaTask::finished, this, &mainAnalyzerVC::lineDetectionFinished);
}

void mainAnalyzerVC::lineDetectionFinished() {
    media::MediaTask* task = lineTask_;
    // Cleared at once, so a new detection can start whatever the outcome.
    lineTask_ = nullptr;
    if (!task) return;
    const auto result = *task->result();
    task->deleteLater();
    analyzeLinesB->setEnabled(true);
    if (!result) {
        analyzeLinesPI->hide();
        // A cancelled detection ends without a message; the earlier points were already cleared at
        // its start.
        if (result.error().kind == media::MediaError::Kind::Cancelled) return;
        appState().dialogs().message(lineTitle, QStringLiteral("The lines could not be detected: %1")
                                                    .arg(QString::fromStdString(result.error().message())));
        return;
    }
    // The task has finished and writes no more, so the points can be moved instead of copied.
    state_.pointsPerImage = std::move(*linePoints_);
    linePoints_.reset();
    plotDetectedPoints();
}

// Null when there is no overlay or when pathView holds a view of another class.
LineOverlayView* mainAnalyzerVC::lineOverlay() const {
    return qobject_cast<LineOverlayView*>(pathView.data());
}

LineOverlayView* mainAnalyzerVC::ensureLineOverlay() {
    if (auto* overlay = lineOverlay()) return overlay;
    // Made with the player's frame of this moment, and keeping it.
    auto* overlay = new LineOverlayView(this);
    overlay->setObjectName(QStringLiteral("pathView"));
    overlay->setGeometry(QRect(mainPV->mapTo(this, QPoint(0, 0)), mainPV->size()));
    overlay->show();
    overlay->raise();
    pathView = overlay;
    return overlay;
}

// The next ensureLineOverlay then makes a new overlay with the player's frame of that moment.
// Without an overlay the delete does nothing.
void mainAnalyzerVC::clearDetectionOverlay() {
    delete pathView.data();
    pathView = nullptr;
}

void mainAnalyzerVC::plotDetectedPoints() {
    log("CREATING");
    LineOverlayView* overlay = ensureLineOverlay();
    // Adds to the overlay without clearing it; startLineDetection has cleared an existing one
    // before the detection.
    overlay->addPicture(
        freshPointsPicture(state_.pointsPerImage, lineOptionOf(lineOptionPUB->currentIndex())),
        gatesOf(lineHipBs));
    analyzeLinesPI->hide();
}

// ---- the option, the rows and their drawing ---------------------------------------------------------

void mainAnalyzerVC::applyLineOption() {
    const LineOption option = lineOptionOf(lineOptionPUB->currentIndex());
    const JointButtons b = jointButtonsFor(option);
    const std::pair<QPushButton*, bool> states[] = {
        {lineLeftHipB, b.left}, {lineMiddleB, b.middle}, {lineRightHipB, b.right}};
    for (const auto& [button, on] : states) {
        // Comes first, since setChecked has no effect on a button that is not checkable.
        button->setCheckable(true);
        button->setChecked(on);
        button->setEnabled(b.enabled);
        button->setHidden(b.hidden);
    }
    auto& rows = state_.linedetectiondata;
    // With three points the first row gets the tick whichever had it: off, on, on becomes on, off,
    // off.
    if (option == LineOption::threePoints)
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].checked = i == 0;
    reloadLinesTable();
    // Without an overlay nothing is drawn, as drawDetectedLines would create one just because the
    // option changed.
    if (auto* overlay = lineOverlay()) {
        overlay->clear();
        drawDetectedLines();
    }
}

void mainAnalyzerVC::addDetectedLine(QPushButton* sender) {
    AnalyzerState& st = state_;
    if (st.selectedAthlete < 0 || std::size_t(st.selectedAthlete) >= st.alldata.size()) return;
    const LineOption option = lineOptionOf(lineOptionPUB->currentIndex());
    auto& rows = st.linedetectiondata;
    // The new row's tick goes on after the one-row rule turned the others off.
    applyOneRowRule(rows, int(rows.size()), option);
    lineDecStruct row;
    row.athlete = athleteLabel(st.alldata[std::size_t(st.selectedAthlete)]);
    row.cam = cameraLabel(st.selectedFix);
    // A copy, so a later detection can clear pointsPerImage without touching this row.
    row.points = st.pointsPerImage;
    row.originalSize = mainPV->size();
    row.color = QColor(255, 0, 0);
    row.checked = true;
    rows.push_back(std::move(row));
    reloadLinesTable();
    if (auto* overlay = lineOverlay()) overlay->clear();
    // Off before the drawing, because drawDetectedLines may turn lineAddB on again and the other
    // order would undo that.
    if (sender) sender->setEnabled(false);
    drawDetectedLines();
}

void mainAnalyzerVC::checkLine(int row) {
    auto& rows = state_.linedetectiondata;
    if (row < 0 || std::size_t(row) >= rows.size()) return;
    // The tick is flipped first, so that the one-row rule works from its new value.
    rows[std::size_t(row)].checked = !rows[std::size_t(row)].checked;
    applyOneRowRule(rows, row, lineOptionOf(lineOptionPUB->currentIndex()));
    reloadLinesTable();
    if (auto* overlay = lineOverlay()) overlay->clear();
    drawDetectedLines();
}

void mainAnalyzerVC::linecolor(int row, const QColor& colour) {
    auto& rows = state_.linedetectiondata;
    if (row < 0 || std::size_t(row) >= rows.size() || !colour.isValid()) return;
    // Shows at the next drawing of the rows.
    rows[std::size_t(row)].color = colour;
    reloadLinesTable();
}

void mainAnalyzerVC::chooseLineColour(int row) {
    if (row < 0 || std::size_t(row) >= state_.linedetectiondata.size()) return;
    // The dialog is opened without waiting, and the colour arrives later by signal. The rows may
    // have changed by then, so linecolor checks the index again.
    auto* dialog = new QColorDialog(state_.linedetectiondata[std::size_t(row)].color, this);
    dialog->setObjectName(QStringLiteral("lineColorDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, row](const QColor& c) { linecolor(row, c); });
    dialog->open();
}

void mainAnalyzerVC::drawDetectedLines() {
    // The overlay is made even with no rows stored; nothing is added to it then.
    LineOverlayView* overlay = ensureLineOverlay();
    if (state_.linedetectiondata.empty()) return;
    const LinesPicture picture = storedLinesPicture(
        state_.linedetectiondata, lineOptionOf(lineOptionPUB->currentIndex()), mainPV->width());
    overlay->addPicture(picture, gatesOf(lineHipBs));
    if (picture.enablesAddButton) lineAddB->setEnabled(true);
}

void mainAnalyzerVC::lineHelpBA() {
    appState().dialogs().message(
        lineTitle,
        QStringLiteral(
            "Using Machine Learning, GK will detect the lines described by the athlete.\n\n"
            "It shows the hip position with single or triple point, or show the direction of the boat "
            "instead.\n\n"
            "This feature is under development, therefore the accuracy of the detection may not be "
            "perfect. Keep that in mind!"));
}

// ---- the summary in the full view -------------------------------------------------------------------

void mainAnalyzerVC::showSmallLineView() {
    // With the panel open in the full view, a new summary is built from the present rows and
    // replaces any older one. Otherwise toggleLineViews works with the summary still there, if
    // any.
    if (state_.isfullview && linesV->isVisible()) {
        log("GO");
        delete smallLineView.data();
        smallLineView =
            makeSmallLineView(this, state_.linedetectiondata, summaryLayout(state_.linedetectiondata),
                              [this] { toggleLineViews(); });
    }
    log("GO2");
    toggleLineViews();
}

void mainAnalyzerVC::toggleLineViews() {
    QWidget* summary = smallLineView.data();
    if (!summary) return;  // the swap needs the summary, made only in the full view
    const QRect panel(linesV->mapTo(this, QPoint(0, 0)), linesV->size());
    // A hidden panel means the summary has its place, so the swap goes back to the panel.
    const bool toPanel = linesV->isHidden();
    auto* cover = new QWidget(this);
    cover->setObjectName(QStringLiteral("lineViewsCover"));
    cover->setAutoFillBackground(true);
    QPalette p = cover->palette();
    p.setColor(QPalette::Window, Qt::black);
    cover->setPalette(p);
    auto* fade = new QGraphicsOpacityEffect(cover);
    fade->setOpacity(1.0);
    cover->setGraphicsEffect(fade);
    // The cover starts over the view that leaves and ends over the one that comes.
    cover->setGeometry(toPanel ? summary->geometry() : panel);
    cover->show();
    cover->raise();

    auto* move = new QPropertyAnimation(cover, "geometry");
    move->setDuration(250);
    // No start value is set, so the move begins at the cover's geometry of that moment.
    move->setEndValue(toPanel ? panel : summary->geometry());
    auto* vanish = new QPropertyAnimation(fade, "opacity");
    vanish->setDuration(250);
    vanish->setEndValue(0.0);
    // Owned by the cover, so deleting the cover also deletes the group and its animations.
    auto* steps = new QSequentialAnimationGroup(cover);
    if (toPanel) {
        // Towards the panel the steps run in turn: 250 ms of moving, then 250 ms of fading.
        summary->hide();
        steps->addAnimation(move);
        steps->addAnimation(vanish);
        // Shown when the fade begins, so the panel appears through the vanishing cover and not
        // during the move.
        connect(vanish, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State now) {
            if (now == QAbstractAnimation::Running) linesV->show();
        });
        connect(steps, &QAbstractAnimation::finished, this, [this, cover] {
            // This swap uses the summary up; without a new one from showSmallLineView,
            // toggleLineViews does nothing.
            delete smallLineView.data();
            smallLineView = nullptr;
            cover->deleteLater();
        });
    } else {
        // Towards the summary, moving and fading run together in 250 ms. The cover is raised last
        // to lie above the summary.
        linesV->hide();
        summary->show();
        summary->raise();
        cover->raise();
        auto* together = new QParallelAnimationGroup;
        together->addAnimation(move);
        together->addAnimation(vanish);
        steps->addAnimation(together);
        // The summary stays for the way back, and just the cover is deleted.
        connect(steps, &QAbstractAnimation::finished, cover, &QObject::deleteLater);
    }
    steps->start();
}

}  // namespace gt
