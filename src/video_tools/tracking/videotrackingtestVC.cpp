/*
 * Drives the screen on which the coach opens a video, draws boxes or has rectangles detected, and
 * starts or stops a tracking run. Widgets, the drawn boxes and the state belong to the window's
 * thread, while the processor's reading and tracking are posted to the worker as jobs. Frames,
 * frame numbers and errors come back as queued calls. A video is opened on a pool thread and
 * becomes the current one in takeVideo. Jobs run in the order posted, which the code relies on
 * whenever one must see what an earlier one set.
 */
#include "videotrackingtestVC.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>
#include <utility>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"

namespace gt::tracking {

namespace {
// The next frame, or the first one again once the whole video has been read: a finished run
// leaves the screen ready for the next on the same video. On the worker.
TrackerResult showNextOrRestart(VisionTrackerProcessor& p, bool detectRectangles) {
    // Only a failed read leads to a restart, and only once, so a video that still gives no frame
    // ends in an error instead of a loop. When the restart itself fails, the first error is
    // returned.
    TrackerResult shown = p.showFirstFrame(detectRectangles);
    if (!shown && shown.error() == VisionTrackerProcessorError::firstFrameReadFailed && p.restartVideo())
        shown = p.showFirstFrame(detectRectangles);
    return shown;
}
}  // namespace

videotrackingtestVC::videotrackingtestVC(QWidget* parent)
    : ViewControllerBase(parent), workQueue_(std::make_unique<TrackingWorker>()) {
    setWindowTitle(QStringLiteral("Object tracking"));
    resize(960, 660);
    entitySelector =
        named(new SegmentedControl({QStringLiteral("Objects"), QStringLiteral("Rectangles")}, this),
              "entitySelector");
    modeSelector = named(new SegmentedControl({QStringLiteral("Fast"), QStringLiteral("Accurate")}, this),
                         "modeSelector");
    modeSelector->setSelectedSegment(1);
    clearButton = named(new QPushButton(QStringLiteral("Clear"), this), "clearButton");
    startStopButton = named(new QPushButton(QStringLiteral("Start"), this), "startStopButton");
    hintL = named(new QLabel(QStringLiteral("Press I to open a video"), this), "hintL");
    trackingView = named(new TrackingImageView(this), "trackingView");
    // A child of the picture view and outside the layout, so the counter floats over the picture
    // at a fixed place.
    frameCounterLabelBackplate = named(new QWidget(trackingView), "frameCounterLabelBackplate");
    frameCounterLabelBackplate->setGeometry(12, 12, 150, 32);
    frameCounterLabelBackplate->setAttribute(Qt::WA_StyledBackground);
    frameCounterLabelBackplate->setStyleSheet(QStringLiteral(
        "#frameCounterLabelBackplate { background: rgba(0, 0, 0, 150); border-radius: 16px; }"));
    frameCounterLabel = named(new QLabel(frameCounterLabelBackplate), "frameCounterLabel");
    frameCounterLabel->setGeometry(14, 0, 130, 32);
    frameCounterLabel->setStyleSheet(QStringLiteral("color: white;"));
    frameCounterLabelBackplate->hide();

    // Without keyboard focus the controls cannot take the Right key, which steps through the
    // video, or be pressed by Space.
    for (QWidget* w :
         std::initializer_list<QWidget*>{entitySelector, modeSelector, clearButton, startStopButton})
        w->setFocusPolicy(Qt::NoFocus);
    auto* bar = new QHBoxLayout;
    bar->addWidget(entitySelector);
    bar->addWidget(modeSelector);
    bar->addWidget(clearButton);
    bar->addWidget(startStopButton);
    bar->addWidget(hintL, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(trackingView, 1);

    connect(entitySelector, &SegmentedControl::activated, this, &videotrackingtestVC::handleEntitySelection);
    connect(modeSelector, &SegmentedControl::activated, this, &videotrackingtestVC::handleModeSelection);
    connect(clearButton, &QPushButton::clicked, this, &videotrackingtestVC::clearA);
    connect(startStopButton, &QPushButton::clicked, this, &videotrackingtestVC::haddleStartStopButton);
    connect(trackingView, &TrackingImageView::pressed, this, &videotrackingtestVC::mouseDown);
    connect(trackingView, &TrackingImageView::dragged, this, &videotrackingtestVC::mouseDragged);
    connect(trackingView, &TrackingImageView::released, this, &videotrackingtestVC::mouseUp);
    // The worker object belongs to this thread but emits from its own, so these automatic
    // connections are queued and the slots may touch widgets.
    connect(workQueue_.get(), &TrackingWorker::frameShown, this, &videotrackingtestVC::showDelivered);
    connect(workQueue_.get(), &TrackingWorker::frameNumberShown, this,
            [this](int n) { frameCounterLabel->setText(QStringLiteral("Frame: ") + QString::number(n)); });
    connect(workQueue_.get(), &TrackingWorker::trackingEnded, this, &videotrackingtestVC::trackingDidEnd);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return keyDown(e); });
    enableControls();
}

videotrackingtestVC::~videotrackingtestVC() {
    // Both ways of stopping are needed: the flag turns away a run still queued, and requestCancel
    // reaches one already going. Only then does the wait below stay short, and it must finish
    // before the members that jobs use are destroyed.
    if (runWanted_) runWanted_->store(false);
    if (visionProcessor) visionProcessor->requestCancel();
    workQueue_.reset();  // waits for the item in hand
}

void videotrackingtestVC::viewDidLoad() {
    entitySelector->setSelectedSegment(0);
}

// The kind of thing tracked is locked during a run, but the level is not, since a new level only
// reaches the processor after the run. Clearing applies only to boxes drawn by hand.
void videotrackingtestVC::enableControls() {
    const bool open = visionProcessor != nullptr;
    entitySelector->setEnabled(open && state == State::stopped);
    modeSelector->setEnabled(open);
    clearButton->setEnabled(open && trackedObjectType == TrackedObjectType::object);
    startStopButton->setEnabled(open);
    startStopButton->setText(state == State::tracking ? QStringLiteral("Stop") : QStringLiteral("Start"));
}

// The type is set before the frame is asked for, because reshowFirstFrame reads it to decide
// whether to detect rectangles.
void videotrackingtestVC::handleEntitySelection(int index) {
    if (!visionProcessor) return;
    if (index == 1)
        trackedObjectType = TrackedObjectType::rectangle;
    else if (index == 0)
        trackedObjectType = TrackedObjectType::object;
    enableControls();
    reshowFirstFrame();
}

void videotrackingtestVC::handleModeSelection(int index) {
    if (!visionProcessor || (index != 0 && index != 1)) return;
    const TrackingLevel level = index == 0 ? TrackingLevel::fast : TrackingLevel::accurate;
    // Set on the worker, between runs: a run in hand keeps the level it started with.
    workQueue_->post([p = visionProcessor, level] { p->trackingLevel = level; });
}

// Empties only the screen's list. A run in hand has its own copy and goes on with it.
void videotrackingtestVC::clearA() {
    if (!visionProcessor) return;
    objectsToTrack.clear();
    reshowFirstFrame();
}

void videotrackingtestVC::haddleStartStopButton() {
    if (!visionProcessor) return;
    if (state == State::tracking) {
        // The screen counts as stopped at once, without waiting for the worker. The frame asked
        // for below is shown after the cancelled run has returned, as its job is queued behind it.
        if (runWanted_) runWanted_->store(false);
        visionProcessor->requestCancel();
        state = State::stopped;
        applyState();
        reshowFirstFrame();
        return;
    }
    state = State::tracking;
    applyState();
    gt::log(QStringLiteral("visionProcessor.objectsToTrack ") +
            QString::number(visionProcessor->objectsToTrack.size()));
    gt::log(QStringLiteral("visionProcessor.objectsToTrack ") + QString::number(objectsToTrack.size()));
    // Each run gets a flag of its own. With one shared flag, stopping a queued run and starting
    // another would set it back to true and let the stopped run go ahead.
    runWanted_ = std::make_shared<std::atomic<bool>>(true);
    // The screen outlives every item of its worker (its destructor waits for the one in hand),
    // so items may post back to it.
    workQueue_->post(
        [this, p = visionProcessor, wanted = runWanted_, objects = objectsToTrack, type = trackedObjectType] {
            // The list was copied when Start was pressed, so boxes drawn afterwards wait for the
            // next run. It is handed over here, on the worker, where no run can be reading it.
            p->objectsToTrack = objects;
            // A run stopped while it was still waiting in the queue ends here, before any frame is
            // read.
            if (!wanted->load()) return;
            const TrackerResult result = p->trackObjects(type);
            if (!result)
                QMetaObject::invokeMethod(
                    this,
                    [this, e = result.error()] {
                        // A run that could not start never ended: the screen stops here.
                        if (state == State::tracking) {
                            state = State::stopped;
                            applyState();
                        }
                        handleError(e);
                    },
                    Qt::QueuedConnection);
        });
}

void videotrackingtestVC::mouseDown(QPointF p) {
    // A band starts only on the picture, and starts empty: a click adds no box, and a drag
    // begun beside the picture draws none from a point the coach never chose.
    banding_ = trackingView->imageAreaRect.contains(p);
    // Equal points make a band of no size, which mouseUp discards if the pointer never moves.
    trackingView->rubberbandingStart = trackingView->rubberbandingVector = banding_ ? p : QPointF();
    sPoint = p;
}

void videotrackingtestVC::mouseDragged(QPointF p) {
    ePoint = p;
    // Outside the picture the band keeps its last point inside, so a finished box cannot reach
    // beyond 0 to 1.
    if (banding_ && trackingView->imageAreaRect.contains(p)) {
        trackingView->rubberbandingVector = p;
        trackingView->update();
    }
}

void videotrackingtestVC::mouseUp(QPointF) {
    // Clears the mark while reading it, so a release without a press on the picture adds nothing.
    if (!std::exchange(banding_, false)) return;
    const QRectF r = trackingView->normalizedRubberband();
    // A drag straight along one axis has no area either, and is dropped like a click.
    if (!(r.width() > 0 && r.height() > 0)) {
        trackingView->rubberbandingStart = trackingView->rubberbandingVector = QPointF();
        trackingView->update();
        return;
    }
    // The size before appending is the colour's index: the first box takes palette entry 0, the
    // sixteenth entry 15, and the seventeenth a random colour.
    objectsToTrack.append(TrackedPolyRect::fromBox(r, paletteColor(int(objectsToTrack.size()))));
    gt::log(QStringLiteral("objectsToTrack ") + QString::number(objectsToTrack.size()));
    // The view is given the new list directly, so the box appears without a job on the worker.
    trackingView->polyRects = objectsToTrack;
    trackingView->rubberbandingStart = trackingView->rubberbandingVector = QPointF();
    trackingView->update();
}

bool videotrackingtestVC::keyDown(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event->key() == Qt::Key_I) {
        // A held key is still claimed but opens one dialog only. Right has no such test, so
        // holding it keeps stepping.
        if (!event->isAutoRepeat()) openVideo();
        return true;
    }
    if (event->key() == Qt::Key_Right) {
        stepForward();
        return true;
    }
    return false;
}

void videotrackingtestVC::openVideo() {
    OpenPanelRequest request;
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = false;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    // The file is read off the window's thread (a 4K video takes a few hundred milliseconds);
    // the screen takes it once it is open, if no other was chosen meanwhile.
    const QString path = chosen->front();
    // Marks this request as the newest. If the first video, number 1, opens more slowly than the
    // second, number 2, its result no longer matches the counter and is dropped.
    const quint64 asked = ++opensAsked_;
    opening_ = true;
    // The screen may be closed while the file opens, so the result is posted to the application
    // object, and the guarded pointer is tested only on the window's thread.
    QThreadPool::globalInstance()->start([self = QPointer<videotrackingtestVC>(this), path, asked] {
        auto processor = std::make_shared<VisionTrackerProcessor>(path);
        QMetaObject::invokeMethod(
            qApp,
            [self, path, asked, processor] {
                if (self && asked == self->opensAsked_) self->takeVideo(path, processor);
            },
            Qt::QueuedConnection);
    });
}

void videotrackingtestVC::takeVideo(const QString& path, std::shared_ptr<VisionTrackerProcessor> processor) {
    opening_ = false;
    // A file that cannot be opened leaves the current video, its boxes and any run as they were.
    if (!processor->hasReader()) {
        appState().dialogs().message(errorMessage(VisionTrackerProcessorError::readerInitializationFailed),
                                     QFileInfo(path).fileName());
        return;
    }
    // A run of the video open until now ends after its frame in hand.
    if (runWanted_) runWanted_->store(false);
    // Must come before the pointer is replaced, as the old processor could not be reached from
    // here afterwards. Jobs that captured it keep it alive until they are done.
    if (visionProcessor) visionProcessor->requestCancel();
    // Set before any job for this processor is posted, so the worker never sees it without a
    // delegate.
    processor->delegate = workQueue_.get();
    processor->setFramePause(framePause);
    visionProcessor = std::move(processor);
    state = State::stopped;
    applyState();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(16);
    font.setWeight(QFont::Light);
    frameCounterLabel->setFont(font);
    hintL->setText(QFileInfo(path).fileName());
    // A new processor has not yet been told the level shown in the selector. This job is queued
    // ahead of the first frame and of any run.
    handleModeSelection(modeSelector->selectedSegment());
    reshowFirstFrame();
}

void videotrackingtestVC::applyState() {
    const bool stopped = state == State::stopped;
    frameCounterLabelBackplate->setHidden(stopped);
    enableControls();
}

void videotrackingtestVC::reshowFirstFrame() {
    if (!visionProcessor) return;
    // Whether to detect is settled when the job is posted, so the worker does not read the
    // screen's type while it may be changing.
    workQueue_->post([this, p = visionProcessor, detect = trackedObjectType == TrackedObjectType::rectangle] {
        const TrackerResult result = showNextOrRestart(*p, detect);
        if (!result)
            QMetaObject::invokeMethod(
                this, [this, e = result.error()] { handleError(e); }, Qt::QueuedConnection);
    });
}

void videotrackingtestVC::stepForward() {
    // The reader belongs to the worker; while a run reads it the key waits for nothing.
    if (!visionProcessor || state == State::tracking) return;
    workQueue_->post([this, p = visionProcessor] {
        TrackerResult result = p->stepFrame(+1);
        // Past the last frame the video starts over.
        if (!result && result.error() == VisionTrackerProcessorError::firstFrameReadFailed)
            result = showNextOrRestart(*p, false);
        if (!result)
            QMetaObject::invokeMethod(
                this,
                [this, e = result.error()] {
                    gt::log(errorName(e));
                    handleError(e);
                },
                Qt::QueuedConnection);
    });
}

void videotrackingtestVC::handleError(VisionTrackerProcessorError error) {
    gt::log("Vision Processor Error");
    gt::log(errorMessage(error));
    // Told where the coach looks, not only on the console.
    appState().dialogs().message(errorMessage(error), hintL->text());
}

void videotrackingtestVC::showDelivered() {
    auto shown = workQueue_->takeShown();
    if (!shown) return;
    // A delivery without a picture carries outlines only, and the picture on screen stays.
    if (shown->image) trackingView->image = *shown->image;
    // A list that is present but empty clears the outlines. Only a missing one falls back to the
    // screen's own: the drawn boxes for objects, nothing for rectangles.
    if (shown->rects)
        trackingView->polyRects = *shown->rects;
    else
        trackingView->polyRects =
            trackedObjectType == TrackedObjectType::object ? objectsToTrack : QList<TrackedPolyRect>();
    trackingView->rubberbandingStart = trackingView->rubberbandingVector = QPointF();
    trackingView->update();
}

void videotrackingtestVC::trackingDidEnd() {
    // This job waits behind the run's own, so the reader is free again when it asks for a frame.
    reshowFirstFrame();
    state = State::stopped;
    applyState();
}

// Registers a factory under the screen's name; the screen itself, with its worker thread, is built
// only when the factory is called.
void registerTrackingScreens() {
    registerController(QStringLiteral("videotrackingtest"),
                       [] { return std::make_unique<videotrackingtestVC>(); });
}

}  // namespace gt::tracking
