// The hip-line detection of the lines panel: the detection over every frame of the main video
// on the thread pool, the fresh points, the display option, the stored rows with their ticks
// and colours, the help, and the summary that takes the panel's place in the full view.
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTableView>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/hip_lines.h"
#include "analyzer/overlays/line_detection.h"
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

const QString lineTitle = QStringLiteral("Line detection");

// Place k in `buttons` must be the button for gate k of the dots (0 middle, 1 right hip, 2 left
// hip). Missing buttons leave their gate closed.
std::array<bool, 3> gatesOf(const std::vector<QPushButton*>& buttons) {
    std::array<bool, 3> open{};
    for (std::size_t k = 0; k < 3 && k < buttons.size(); ++k) open[k] = buttons[k]->isChecked();
    return open;
}

}  // namespace

// ---- the panel ---------------------------------------------------------------------------------------

void LineDetection::setUpLinesPanel() {
    // Meant to run once: a further call would add a second pair of buttons and connect every
    // signal again, so one click would act twice.
    vc_.analyzeLinesL->setText(QStringLiteral("Lines"));
    vc_.setFrame(vc_.analyzeLinesL, {10, 10, 58, 30});
    auto addButton = [this](const char* name, const QString& title, const Frame& f) {
        auto* b = new QPushButton(title, vc_.linesV);
        b->setObjectName(QLatin1String(name));
        // A click on the button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        vc_.setFrame(b, f);
        vc_.setResizing(b, 0);  // at the panel's bottom with its other controls
        return b;
    };
    QPushButton* help = addButton("lineHelpB", QStringLiteral("?"), {70, 10, 34, 30});
    QPushButton* summary = addButton("smallLineViewB", QStringLiteral("Min"), {106, 10, 36, 30});
    connect(help, &QPushButton::clicked, this, [this] { lineHelpBA(); });
    connect(summary, &QPushButton::clicked, this, [this] { showSmallLineView(); });
    connect(vc_.analyzeLinesB, &QPushButton::clicked, this, [this] { startLineDetection(); });
    connect(vc_.lineAddB, &QPushButton::clicked, this, [this] { addDetectedLine(vc_.lineAddB); });
    // `activated` comes only from the user's choice. Code that sets the index itself has to call
    // applyLineOption() too.
    connect(vc_.lineOptionPUB, &QComboBox::activated, this, [this] { applyLineOption(); });
}

// ---- the detection ----------------------------------------------------------------------------------

void LineDetection::startLineDetection() {
    // Set until lineDetectionFinished() clears it, whatever the outcome.
    if (lineTask_) return;  // one detection at a time
    Dialogs& dialogs = appState().dialogs();
    const QString model = vc_.prefs_.textValue(pref::poseModelFile);
    if (model.trimmed().isEmpty()) {
        dialogs.message(lineTitle,
                        QStringLiteral("Choose a body-pose model (ONNX file) in the settings first."));
        return;
    }
    const QString sizeText = vc_.prefs_.textValue(pref::poseModelInputSize);
    const auto inputSize = pose::parseInputSize(sizeText);
    if (!inputSize) {
        dialogs.message(lineTitle,
                        QStringLiteral("The body-pose model's input size \"%1\" is not a width and a height "
                                       "such as 192x256. Correct it in the settings.")
                            .arg(sizeText));
        return;
    }
    const media::Player* player = vc_.mainPV->player();
    if (!player || !player->hasItem()) {
        dialogs.message(lineTitle,
                        QStringLiteral("There is no video in the main player to detect lines in."));
        return;
    }
    // Earlier results are dropped only after all the checks above, so a refused start leaves the
    // last points and their drawing in place. A run that fails later leaves none.
    if (auto* overlay = lineOverlay()) overlay->clear();
    vc_.state().pointsPerImage.clear();
    vc_.state().cgImages.clear();
    // The bar counts in whole thousandths: a progress of 0.256 shows as 256.
    vc_.analyzeLinesPI->setRange(0, 1000);
    vc_.analyzeLinesPI->setValue(0);
    vc_.analyzeLinesPI->show();
    vc_.analyzeLinesB->setEnabled(false);

    // Shared by the task's function and this object. The task fills the list on its own thread,
    // and this side takes it only after the task has finished, so it needs no lock.
    auto points = std::make_shared<std::vector<std::vector<QPointF>>>();
    linePoints_ = points;
    const QString video = player->path();
    // Taken once at the start: all points of this run are scaled to this size, even if the player
    // view is resized meanwhile.
    const QSizeF view = vc_.mainPV->size();
    lineTask_ = media::MediaTask::start(
        [video, model, size = *inputSize, view, points](const std::atomic<bool>& cancel,
                                                        const media::ProgressFn& progress) {
            return detectHipLinesInVideo(video, model, size, view, *points, cancel, progress);
        },
        &vc_);
    connect(lineTask_, &media::MediaTask::progressChanged, this,
            [this](double p) { vc_.analyzeLinesPI->setValue(int(std::lround(p * 1000))); });
    connect(lineTask_, &media::MediaTask::finished, this, &LineDetection::lineDetectionFinished);
}

void LineDetection::lineDetectionFinished() {
    media::MediaTask* task = lineTask_;
    // Cleared before anything else so that every return below leaves the way open for a new
    // detection.
    lineTask_ = nullptr;
    if (!task) return;
    // Copied, because the task that holds it is given up on the next line.
    const auto result = *task->result();
    // This slot runs from the task's own signal, so deleting the task directly would destroy it
    // while it is still emitting.
    task->deleteLater();
    vc_.analyzeLinesB->setEnabled(true);
    if (!result) {
        vc_.analyzeLinesPI->hide();
        // A cancelled run ends without a message.
        if (result.error().kind == media::MediaError::Kind::Cancelled) return;
        appState().dialogs().message(lineTitle, QStringLiteral("The lines could not be detected: %1")
                                                    .arg(QString::fromStdString(result.error().message())));
        return;
    }
    // Moved into the state, from where addDetectedLine() copies the points into a row.
    vc_.state().pointsPerImage = std::move(*linePoints_);
    linePoints_.reset();
    plotDetectedPoints();
}

// Null both when there is no overlay and when pathView holds a widget of another type.
LineOverlayView* LineDetection::lineOverlay() const {
    return qobject_cast<LineOverlayView*>(vc_.pathView.data());
}

LineOverlayView* LineDetection::ensureLineOverlay() {
    if (auto* overlay = lineOverlay()) return overlay;
    // Made with the player's frame of this moment, and keeping it.
    auto* overlay = new LineOverlayView(&vc_);
    overlay->setObjectName(QStringLiteral("pathView"));
    // mainPV may be nested deeper, so its origin is mapped into the coordinates of vc_, the
    // overlay's parent.
    overlay->setGeometry(QRect(vc_.mainPV->mapTo(&vc_, QPoint(0, 0)), vc_.mainPV->size()));
    overlay->show();
    overlay->raise();
    vc_.pathView = overlay;
    return overlay;
}

// The next ensureLineOverlay() then builds a new overlay with the player's frame of that time,
// which is how a changed player size is taken up.
void LineDetection::clearDetectionOverlay() {
    delete vc_.pathView.data();
    vc_.pathView = nullptr;
}

void LineDetection::plotDetectedPoints() {
    log("CREATING");
    LineOverlayView* overlay = ensureLineOverlay();
    overlay->addPicture(
        freshPointsPicture(vc_.state().pointsPerImage, lineOptionOf(vc_.lineOptionPUB->currentIndex())),
        gatesOf(vc_.lineHipBs));
    // After a successful run the bar stays visible until the points are drawn; the error path
    // hides it on its own.
    vc_.analyzeLinesPI->hide();
}

// ---- the option, the rows and their drawing ---------------------------------------------------------

void LineDetection::applyLineOption() {
    const LineOption option = lineOptionOf(vc_.lineOptionPUB->currentIndex());
    const JointButtons b = jointButtonsFor(option);
    const std::pair<QPushButton*, bool> states[] = {
        {vc_.lineLeftHipB, b.left}, {vc_.lineMiddleB, b.middle}, {vc_.lineRightHipB, b.right}};
    for (const auto& [button, on] : states) {
        button->setCheckable(true);
        button->setChecked(on);
        button->setEnabled(b.enabled);
        button->setHidden(b.hidden);
    }
    auto& rows = vc_.state().linedetectiondata;
    // Earlier ticks are not kept: entering "3 points" ticks the first row and unticks the others.
    // Leaving it restores nothing.
    if (option == LineOption::threePoints)
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].checked = i == 0;
    vc_.reloadLinesTable();
    // Without this test drawDetectedLines() would create an overlay merely because the option
    // changed. Clearing also removes fresh points, and only the stored rows are drawn again.
    if (auto* overlay = lineOverlay()) {
        overlay->clear();
        drawDetectedLines();
    }
}

void LineDetection::addDetectedLine(QPushButton* sender) {
    AnalyzerState& st = vc_.state();
    // With no valid athlete selected there is nothing to label the row with, so the call does
    // nothing.
    if (st.selectedAthlete < 0 || std::size_t(st.selectedAthlete) >= st.alldata.size()) return;
    const LineOption option = lineOptionOf(vc_.lineOptionPUB->currentIndex());
    auto& rows = st.linedetectiondata;
    // The new row's tick goes on after the one-row rule turned the others off.
    applyOneRowRule(rows, int(rows.size()), option);
    lineDecStruct row;
    row.athlete = athleteLabel(st.alldata[std::size_t(st.selectedAthlete)]);
    row.cam = cameraLabel(st.selectedFix);
    // A copy, so the row keeps its points when the next detection clears the fresh ones.
    row.points = st.pointsPerImage;
    row.originalSize = vc_.mainPV->size();
    row.color = QColor(255, 0, 0);
    row.checked = true;
    rows.push_back(std::move(row));
    vc_.reloadLinesTable();
    if (auto* overlay = lineOverlay()) overlay->clear();
    // Must come before the drawing: under "Arrows" drawDetectedLines() may turn lineAddB on again,
    // and in the other order it would end up disabled.
    if (sender) sender->setEnabled(false);
    drawDetectedLines();
}

void LineDetection::checkLine(int row) {
    auto& rows = vc_.state().linedetectiondata;
    if (row < 0 || std::size_t(row) >= rows.size()) return;
    // Toggled before the one-row rule, which leaves this row alone. Under "3 points", clicking the
    // ticked row therefore leaves no row ticked.
    rows[std::size_t(row)].checked = !rows[std::size_t(row)].checked;
    applyOneRowRule(rows, row, lineOptionOf(vc_.lineOptionPUB->currentIndex()));
    vc_.reloadLinesTable();
    if (auto* overlay = lineOverlay()) overlay->clear();
    drawDetectedLines();
}

void LineDetection::linecolor(int row, const QColor& colour) {
    auto& rows = vc_.state().linedetectiondata;
    // Repeats the range check because the colour dialog remembers only an index, and the rows may
    // have changed while it was open.
    if (row < 0 || std::size_t(row) >= rows.size() || !colour.isValid()) return;
    // Shows at the next drawing of the rows.
    rows[std::size_t(row)].color = colour;
    vc_.reloadLinesTable();
}

void LineDetection::chooseLineColour(int row) {
    if (row < 0 || std::size_t(row) >= vc_.state().linedetectiondata.size()) return;
    auto* dialog = new QColorDialog(vc_.state().linedetectiondata[std::size_t(row)].color, &vc_);
    dialog->setObjectName(QStringLiteral("lineColorDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, row](const QColor& c) { linecolor(row, c); });
    // Returns at once; the colour arrives through the signal above, which is sent only when the
    // dialog is accepted. The dialog deletes itself on closing.
    dialog->open();
}

// Creates the overlay even when there are no rows to draw. It does not clear earlier pictures, so
// callers that redraw must clear first.
void LineDetection::drawDetectedLines() {
    LineOverlayView* overlay = ensureLineOverlay();
    if (vc_.state().linedetectiondata.empty()) return;
    const LinesPicture picture = storedLinesPicture(
        vc_.state().linedetectiondata, lineOptionOf(vc_.lineOptionPUB->currentIndex()), vc_.mainPV->width());
    overlay->addPicture(picture, gatesOf(vc_.lineHipBs));
    // The button is only ever turned on here; an ordinary picture leaves its state unchanged.
    if (picture.enablesAddButton) vc_.lineAddB->setEnabled(true);
}

void LineDetection::lineHelpBA() {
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

void LineDetection::showSmallLineView() {
    // Outside the full view, or with the panel already hidden, no new summary is made and only the
    // swap below is tried.
    if (vc_.state().isfullview && vc_.linesV->isVisible()) {
        log("GO");
        // Rebuilt each time so that it shows the rows and ticks of this moment. The callback
        // handed to the new one leads back to the panel through the same swap.
        delete vc_.smallLineView.data();
        vc_.smallLineView =
            makeSmallLineView(&vc_, vc_.state().linedetectiondata,
                              summaryLayout(vc_.state().linedetectiondata), [this] { toggleLineViews(); });
    }
    log("GO2");
    toggleLineViews();
}

void LineDetection::toggleLineViews() {
    QWidget* summary = vc_.smallLineView.data();
    if (!summary) return;  // the swap needs the summary, made only in the full view
    // Both frames must be in the coordinates of vc_, because the cover that travels between them
    // is its child.
    const QRect panel(vc_.linesV->mapTo(&vc_, QPoint(0, 0)), vc_.linesV->size());
    // The direction comes from the panel's own hidden flag: if it is hidden, this call brings it
    // back, otherwise the summary takes its place.
    const bool toPanel = vc_.linesV->isHidden();
    auto* cover = new QWidget(&vc_);
    cover->setObjectName(QStringLiteral("lineViewsCover"));
    // Without this a plain child widget would not paint the black set in its palette.
    cover->setAutoFillBackground(true);
    QPalette p = cover->palette();
    p.setColor(QPalette::Window, Qt::black);
    cover->setPalette(p);
    auto* fade = new QGraphicsOpacityEffect(cover);
    fade->setOpacity(1.0);
    cover->setGraphicsEffect(fade);
    // The cover starts over the view that leaves and ends over the one that arrives.
    cover->setGeometry(toPanel ? summary->geometry() : panel);
    cover->show();
    cover->raise();

    // No start value is set, so the animation begins at the geometry the cover has when it starts;
    // the fade likewise begins at opacity 1.
    auto* move = new QPropertyAnimation(cover, "geometry");
    move->setDuration(250);
    move->setEndValue(toPanel ? panel : summary->geometry());
    auto* vanish = new QPropertyAnimation(fade, "opacity");
    vanish->setDuration(250);
    vanish->setEndValue(0.0);
    // Owned by the cover, and it owns the animations added to it, so deleting the cover frees them
    // all.
    auto* steps = new QSequentialAnimationGroup(cover);
    if (toPanel) {
        summary->hide();
        // One after the other, 500 ms in all; the way to the summary runs both at once in 250 ms.
        steps->addAnimation(move);
        steps->addAnimation(vanish);
        // The panel appears only when the fade begins, by which time the cover lies exactly over
        // it and uncovers it gradually.
        connect(vanish, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State now) {
            if (now == QAbstractAnimation::Running) vc_.linesV->show();
        });
        connect(steps, &QAbstractAnimation::finished, this, [this, cover] {
            // The summary is kept until the animation ends, then dropped; showSmallLineView()
            // makes the next one.
            delete vc_.smallLineView.data();
            vc_.smallLineView = nullptr;
            cover->deleteLater();
        });
    } else {
        vc_.linesV->hide();
        summary->show();
        summary->raise();
        // Raising the summary put it above the cover, so the cover has to go back on top to fade
        // out over it.
        cover->raise();
        auto* together = new QParallelAnimationGroup;
        together->addAnimation(move);
        together->addAnimation(vanish);
        steps->addAnimation(together);
        connect(steps, &QAbstractAnimation::finished, cover, &QObject::deleteLater);
    }
    steps->start();
}

}  // namespace gt
