/*
 * Builds a screen that lists a folder's videos and plays them, and drives it from clicks, keys, a
 * timer and player signals. openPlayerFolder fills fileURLs and the list together, and n is the
 * current index into both. Clicks, arrow keys and autoplay set n and go through openFolderVideo,
 * which opens the file in the background; the player's opened signal then starts it at rt.
 * compphase and isvideofullview decide where placeControls puts the controls, so both must be up
 * to date before a layout call. Frames count from the bottom left and are converted in frameOf and
 * setFrame.
 */
#include "video_tools/folderplayer/folderplayerVC.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "app/app_state.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "video_tools/folderplayer/DrawingExpVC.h"
#include "video_tools/folderplayer/video_folder.h"
#include "video_tools/folderplayer/video_folder_drop.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {
constexpr int listWidth = 240;
constexpr int compListHeight = 140;
// Height kept free under the player by layoutNormal and filled by placeControls; both must use the
// same value or the controls would overlap the picture.
constexpr int controlsHeight = 84;

// Rich text for helpV. The keys named here are handled in handleKey, so a change there needs one
// here.
QString helpText() {
    return QStringLiteral(
        "<b>Folder player</b><br><br>"
        "I &nbsp; open a folder<br>"
        "Up / Down &nbsp; previous / next video<br>"
        "Return or Space &nbsp; play / pause<br>"
        "T &nbsp; chronometer (it starts at the next play)<br>"
        "F &nbsp; video over the whole window<br>"
        "C &nbsp; comparison: C, choose a video, C, choose another, C; C again leaves<br>"
        "Escape &nbsp; full screen<br>"
        "H &nbsp; this help");
}
}  // namespace

// Creates the widgets first and connects the signals last, so that setting initial values such as
// the slider's 1000 does not call the slots during construction. Visibility and frames are left to
// viewDidLoad.
folderplayerVC::folderplayerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Folder player"));
    resize(1280, 760);
    mainPlayer_ = std::make_unique<media::Player>();
    compPlayer_ = std::make_unique<media::Player>();
    // The group gets plain pointers while the unique_ptrs keep ownership. pair_ is declared after
    // both players in the class, so it is destroyed before them.
    pair_.add(mainPlayer_.get());
    pair_.add(compPlayer_.get());

    folderP = named(new ControlledPlayerView(this), "folderP");
    compP = named(new ControlledPlayerView(this), "compP");

    filesSV = named(new QFrame(this), "filesSV");
    filesTV = named(new PickList(QColor(0, 0, 255, 64), filesSV), "filesTV");
    auto* filesLayout = new QVBoxLayout(filesSV);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    filesLayout->addWidget(filesTV);
    emptyHintL = named(addEmptyHint(filesTV, videoFolderHint()), "emptyHintL");
    emptyHintL->setWordWrap(true);
    showWhileEmpty(emptyHintL, filesTV->pickModel());
    new VideoFolderDrop(this, filesTV, [this](const fs::path& folder) { openPlayerFolder(folder); });

    compSV = named(new QFrame(this), "compSV");
    compTV = named(new QListWidget(compSV), "compTV");
    compTV->setSelectionMode(QAbstractItemView::NoSelection);
    compTV->setFocusPolicy(Qt::NoFocus);
    auto* compLayout = new QVBoxLayout(compSV);
    compLayout->setContentsMargins(0, 0, 0, 0);
    compLayout->addWidget(compTV);

    controlsV = named(new QWidget(this), "controlsV");
    auto* rows = new QVBoxLayout(controlsV);
    rows->setContentsMargins(8, 4, 8, 4);
    auto* rateRow = new QHBoxLayout;
    auto* toolRow = new QHBoxLayout;
    rows->addLayout(rateRow);
    rows->addLayout(toolRow);
    rate1B = named(new QPushButton(QStringLiteral("1x"), controlsV), "rate1B");
    rate075B = named(new QPushButton(QStringLiteral("0.75x"), controlsV), "rate075B");
    rate05B = named(new QPushButton(QStringLiteral("0.5x"), controlsV), "rate05B");
    rate025B = named(new QPushButton(QStringLiteral("0.25x"), controlsV), "rate025B");
    speedSlider = named(new QSlider(Qt::Horizontal, controlsV), "speedSlider");
    // The minimum of 10 keeps rt at 0.01 or more. A rate of 0 means pause in playPause, so a
    // slider reaching 0 would make play do nothing.
    speedSlider->setRange(10, 1000);  // thousandths of the normal rate
    speedSlider->setValue(1000);
    speedSlider->setMinimumWidth(100);
    speedL = named(new QLabel(QStringLiteral("1"), controlsV), "speedL");
    speedL->setMinimumWidth(speedL->fontMetrics().horizontalAdvance(QStringLiteral("0.000")));
    chrono1L = named(new QLabel(QStringLiteral("0.00"), controlsV), "chrono1L");
    QFont big = chrono1L->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    chrono1L->setFont(big);
    // Room for the widest text expected, so the row does not shift while the digits change.
    chrono1L->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("-000.00")));
    allowdrawB = named(new QPushButton(QStringLiteral("Draw"), controlsV), "allowdrawB");
    allowdrawB->setCheckable(true);
    coloroptions = named(new QComboBox(controlsV), "coloroptions");
    coloroptions->addItems(drawingColorTitles());
    cleanB = named(new QPushButton(QStringLiteral("Clear"), controlsV), "cleanB");
    helpB = named(new QPushButton(QStringLiteral("?"), controlsV), "helpB");
    helpB->setFixedWidth(32);
    for (QPushButton* b : {rate1B, rate075B, rate05B, rate025B}) {
        b->setCheckable(true);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 18);
        rateRow->addWidget(b);
    }
    rateRow->addWidget(speedSlider, 1);
    rateRow->addWidget(speedL);
    toolRow->addWidget(chrono1L);
    toolRow->addStretch(1);
    toolRow->addWidget(allowdrawB);
    toolRow->addWidget(coloroptions);
    toolRow->addWidget(cleanB);
    toolRow->addWidget(helpB);
    // No control may take the keyboard focus: a focused button would react to Space and the slider
    // to the arrow keys, which handleKey uses for playing and for changing video.
    for (QWidget* w : controlsV->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);

    drawerV = named(new DrawView(this), "drawerV");
    helpV = named(new QLabel(helpText(), this), "helpV");
    helpV->setAutoFillBackground(true);
    helpV->setFrameShape(QFrame::StyledPanel);
    helpV->setMargin(16);
    helpV->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    connect(filesTV, &PickList::rowChosen, this, &folderplayerVC::butfunc);
    connect(rate1B, &QPushButton::clicked, this, &folderplayerVC::rate1A);
    connect(rate075B, &QPushButton::clicked, this, &folderplayerVC::rate075A);
    connect(rate05B, &QPushButton::clicked, this, &folderplayerVC::rate05A);
    connect(rate025B, &QPushButton::clicked, this, &folderplayerVC::rate025A);
    connect(speedSlider, &QSlider::valueChanged, this, &folderplayerVC::speedSliderA);
    connect(helpB, &QPushButton::clicked, this, &folderplayerVC::helpA);
    connect(allowdrawB, &QPushButton::toggled, this, &folderplayerVC::allowdrawA);
    connect(cleanB, &QPushButton::clicked, this, &folderplayerVC::cleanA);
    connect(coloroptions, &QComboBox::activated, this, &folderplayerVC::coloroptionA);
    connect(mainPlayer_.get(), &media::Player::didPlayToEnd, this, &folderplayerVC::mainPlayerEnded);
    // The exchange clears the request as it reads it, so one request starts one video. rt is read
    // here and not when the video was asked for, so a rate picked while the file was opening is
    // used.
    connect(mainPlayer_.get(), &media::Player::opened, this, [this] {
        if (std::exchange(playWhenOpened_, false)) mainPlayer_->setRate(rt);
    });

    timer1.setInterval(10);
    connect(&timer1, &QTimer::timeout, this, &folderplayerVC::timer1f);

    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

// The child views are deleted by the QWidget base after this class's members, players included,
// are gone. Detaching the players here keeps the views from holding dangling pointers.
folderplayerVC::~folderplayerVC() {
    timer1.stop();
    folderP->showPlayer(nullptr);
    compP->showPlayer(nullptr);
}

void folderplayerVC::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
    // setChecked does not emit clicked, so rateA is not run; the button simply matches the initial
    // rt of 1.0.
    rate1B->setChecked(true);
    layoutNormal();
    overlayOnPlayer();
    chrono1L->hide();
    compphase = 0;
    compP->hide();
    compSV->hide();
    helpV->hide();
    drawerV->hide();
    cleanB->hide();
    coloroptions->hide();
}

// --- frames ----------------------------------------------------------------------------------

Frame folderplayerVC::frameOf(const QWidget* w) const {
    // The conversion needs this widget's current height, so a Frame kept from before a resize no
    // longer describes the same place.
    return fromQtGeometry(w->geometry(), height());
}

void folderplayerVC::setFrame(QWidget* w, const Frame& f) {
    w->setGeometry(toQtGeometry(f, height()));
}

// Puts the list in a right-hand column and the player at the top left, as wide as the rest allows
// at about 16:9. At 1280 x 760 the player is 1040 wide and 1040 / 1.777, about 585, high. At 1600
// x 700 the width would give about 765, so the limit of 700 - 84 = 616 applies and the controls
// still fit below.
void folderplayerVC::layoutNormal() {
    const double W = width(), H = height();
    setFrame(filesSV, {W - listWidth, 0, double(listWidth), H});
    setFrame(compSV, {W - listWidth, 0, double(listWidth), double(compListHeight)});
    const double pw = W - listWidth;
    const double ph = std::min(pw / 1.777, H - controlsHeight);
    setFrame(folderP, {0, H - ph, pw, ph});
    placeControls();
}

// Reads the frames of folderP and filesSV back from the widgets, so those two must be placed
// first.
void folderplayerVC::placeControls() {
    // Below the main player, or beside the pair while comparing.
    const Frame player = frameOf(folderP);
    const double right = frameOf(filesSV).x;
    if (compphase == 0 || isvideofullview) {
        // The top of the controls touches the player's bottom edge; the clamp at 0 keeps them
        // inside the window when the player reaches the bottom.
        setFrame(controlsV, {0, std::max(0.0, player.y - controlsHeight), right, double(controlsHeight)});
    } else {
        // Starts at the player's right edge and is centred on its bottom edge, 42 above and 42
        // below. If the player reaches the list, the width becomes 0 and not negative.
        const double x = std::min(player.width, right);
        setFrame(controlsV,
                 {x, player.y - controlsHeight / 2.0, std::max(0.0, right - x), double(controlsHeight)});
    }
    // In full view the controls go behind the video; otherwise they must be on top to stay
    // reachable.
    if (isvideofullview)
        controlsV->lower();
    else
        controlsV->raise();
    const QSize help = helpV->sizeHint().expandedTo(QSize(460, 260));  // grows with its text
    helpV->setGeometry(width() / 2 - help.width() / 2, 40, help.width(), help.height());
    helpV->raise();
}

// Makes the drawing surface cover exactly the main player. It has to run after folderP is moved or
// raised, or the drawing would lie in the old place or under the video. The help is raised last to
// stay above both.
void folderplayerVC::overlayOnPlayer() {
    drawerV->setGeometry(folderP->geometry());
    drawerV->raise();
    helpV->raise();
}

void folderplayerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    // The layout of the new size: the normal frames first, then the comparison's or the full view.
    layoutNormal();
    // Asks for the step out of phase 0, whatever the real phase is, because that step carries the
    // comparison's frames. Only the frames are used; compphase and compURL stay as they are.
    if (compphase != 0)
        applyCompareFrames(
            stepComparison(0, n, int(fileURLs.size()), width(), height(), compareFrames()).frames);
    if (isvideofullview) {
        // Saves the frame just computed for the new size before covering it, so leaving full view
        // returns to a frame that fits the window as it is now.
        oldsize = folderP->size();
        oldorigin = folderP->pos();
        setFrame(folderP, fullViewFrame(width(), height()));
        folderP->raise();
        placeControls();
    }
    if (compphase == 0 || isvideofullview) overlayOnPlayer();
}

void folderplayerVC::hideEvent(QHideEvent* event) {
    timer1.stop();
    ViewControllerBase::hideEvent(event);
}

void folderplayerVC::showEvent(QShowEvent* event) {
    ViewControllerBase::showEvent(event);
    // Before a first folder is opened there is nothing to time, so the timer stays off;
    // openPlayerFolder starts it then.
    if (loadedOnce_) timer1.start();
}

// --- the list --------------------------------------------------------------------------------

void folderplayerVC::loadPlayerFolder() {
    OpenPanelRequest request;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) {
        log("NO");
        return;
    }
    // encodeName turns the chosen name into the file system's bytes; showVideoIn goes the other
    // way with decodeName, so names outside ASCII survive the round trip.
    openPlayerFolder(fs::path(QFile::encodeName(chosen->front()).toStdString()));
}

// Replaces the list without touching the players, so a video already open stays open. Titles are
// added in the order of fileURLs, which is what lets a row number serve as an index into it.
void folderplayerVC::openPlayerFolder(const fs::path& folder) {
    VideoFolder listed = listVideoFolder(folder);
    fileURLs = std::move(listed.files);
    n = -1;  // the old row would index a list that is no longer there
    QStringList titles;
    for (const fs::path& f : fileURLs) titles << rowTitle(f);
    filesTV->pickModel()->setTitles(titles);
    // Needed because setTitles keeps the model's current row: without it the old row number would
    // be tinted in the new list.
    filesTV->pickModel()->setCurrentRow(n);
    emptyHintL->setText(openedFolderHint(folder, listed.error));
    loadedOnce_ = true;
    if (!timer1.isActive()) timer1.start();
}

void folderplayerVC::butfunc(int row) {
    if (row < 0 || row >= int(fileURLs.size())) return;
    n = row;
    filesTV->pickModel()->setCurrentRow(n);
    openFolderVideo(n);
}

void folderplayerVC::showVideoIn(media::Player* player, ControlledPlayerView* view, const fs::path& file) {
    view->openVideo(player, QFile::decodeName(QByteArray::fromStdString(file.string())),
                    QStringLiteral("Cannot play ") + displayText(file.filename()));
}

// Opens video k and leaves n and the tinted row to the callers. In phase 2 the main player already
// holds the first video of the comparison, so choosing another row must not replace it.
void folderplayerVC::openFolderVideo(int k) {
    if (k < 0 || k >= int(fileURLs.size())) return;
    const bool play = prefs_.boolValue(pref::playonclick);
    if (compphase != 2) {
        showVideoIn(mainPlayer_.get(), folderP, fileURLs[std::size_t(k)]);
        // Assigned even when false, so that a request still pending from an earlier choice is
        // dropped if the preference is now off.
        playWhenOpened_ = play;  // it is read off the window's thread
    } else if (play && mainPlayer_->hasItem()) {
        mainPlayer_->setRate(rt);  // the comparison's first video, shown already
    }
    // Armed anew at each open; playNextVideoAtEnd disarms it.
    if (prefs_.boolValue(pref::autoplaynext)) observingEnd_ = true;
}

void folderplayerVC::mainPlayerEnded() {
    // Only the main player's own end counts, and only outside the comparison.
    if (!observingEnd_ || compphase != 0) return;
    playNextVideoAtEnd();
}

// nextAtEnd decides both the new n and whether a video is opened; n is taken over even when none
// is.
void folderplayerVC::playNextVideoAtEnd() {
    const EndOfVideo next = nextAtEnd(n, int(fileURLs.size()));
    n = next.n;
    if (!next.openNext) {
        observingEnd_ = false;
        return;
    }
    // Must come before openFolderVideo, which sets the flag again if autoplay is still on. Cleared
    // afterwards, it would end the chain after one video.
    observingEnd_ = false;
    openFolderVideo(n);
    filesTV->pickModel()->setCurrentRow(n);
}

void folderplayerVC::stepVideo(int delta) {
    // A negative result means there is no video to move to, and n, the tint and the player are
    // left alone.
    const int k = arrowTarget(n, delta, int(fileURLs.size()));
    if (k < 0) return;
    n = k;
    openFolderVideo(n);
    filesTV->pickModel()->setCurrentRow(n);
}

// --- rates and playing -----------------------------------------------------------------------

void folderplayerVC::rateA(int button) {
    const RateButton& r = rateButtons[std::size_t(button)];
    rt = r.rate;
    {
        // Without the blocker setValue would run speedSliderA, which unchecks all four buttons,
        // the pressed one included, and replaces the label.
        const QSignalBlocker block(speedSlider);
        speedSlider->setValue(int(std::lround(r.rate * 1000)));
    }
    speedL->setText(QString::fromLatin1(r.label));
    QPushButton* buttons[] = {rate1B, rate075B, rate05B, rate025B};
    for (int b = 0; b < 4; ++b)
        if (b != button) buttons[b]->setChecked(false);
    // A nonzero rate starts a player, so a paused video is left paused and takes rt at the next
    // play.
    if (mainPlayer_->hasItem() && mainPlayer_->isPlaying()) mainPlayer_->setRate(rt);
}

void folderplayerVC::speedSliderA() {
    const double value = speedSlider->value() / 1000.0;
    speedL->setText(sliderRateText(value));
    rt = value;
    // A slider value belongs to no button, even when it happens to equal one of their rates.
    for (QPushButton* b : {rate1B, rate075B, rate05B, rate025B}) b->setChecked(false);
}

void folderplayerVC::playPause() {
    // The pair starts only if both players are loaded and both stand still; every other case stops
    // both. If one has ended while the other still runs, the first press stops the pair and the
    // second starts it.
    if (compphase == 3) {
        if (mainPlayer_->hasItem() && compPlayer_->hasItem() && !mainPlayer_->isPlaying() &&
            !compPlayer_->isPlaying())
            pair_.setRate(rt);
        else
            pair_.setRate(0);
        return;
    }
    if (!mainPlayer_->hasItem()) return;
    mainPlayer_->setRate(mainPlayer_->isPlaying() ? 0 : rt);
    // i goes from 0 to 1 at the first press after T and stays there until the chronometer is
    // hidden, so later pauses keep the same starting point. The start is a position in the video,
    // so slow motion does not stretch the measured time.
    if (ischronovisible && i == 0) {
        i = 1;
        initialtime = mainPlayer_->currentTime().seconds();
    }
}

// --- chronometer, help, full view ------------------------------------------------------------

void folderplayerVC::toggleChronometer() {
    if (!ischronovisible) {
        chrono1L->show();
        ischronovisible = true;
    } else {
        chrono1L->hide();
        ischronovisible = false;
        // Rearms the chronometer: the next time it is shown, a new press sets a new starting
        // point.
        i = 0;
    }
}

// Runs every 10 ms. With no video loaded, a chronometer that has been started keeps its last text.
void folderplayerVC::timer1f() {
    if (mainPlayer_->hasItem())
        chrono1L->setText(chronometerText(mainPlayer_->currentTime().seconds(), initialtime, i != 0));
    else if (i == 0)
        chrono1L->setText(QStringLiteral("0.00"));
}

void folderplayerVC::helpA() {
    helpV->setVisible(!helpV->isVisible());
    if (helpV->isVisible()) helpV->raise();
}

// oldsize and oldorigin are filled on the way in, before folderP is changed, so they hold a value
// whenever isvideofullview is true and can be dereferenced on the way out.
void folderplayerVC::toggleFullView() {
    if (!isvideofullview) {
        oldsize = folderP->size();
        oldorigin = folderP->pos();
        setFrame(folderP, fullViewFrame(width(), height()));
        folderP->raise();
        isvideofullview = true;
    } else {
        folderP->resize(*oldsize);
        folderP->move(*oldorigin);
        isvideofullview = false;
    }
    // Both calls depend on what was just set: placeControls reads isvideofullview, and the overlay
    // copies the new geometry of folderP.
    placeControls();
    overlayOnPlayer();
    filesTV->clearFocus();
}

// --- keys ------------------------------------------------------------------------------------

bool folderplayerVC::handleKey(QKeyEvent* e) {
    // Returns true for a key it has used. Combinations with Control, Alt or Meta are left to
    // others; Shift and the keypad flag are not tested, so the keypad's Enter also plays.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e->key()) {
        case Qt::Key_I:
            loadPlayerFolder();
            return true;
        case Qt::Key_F:
            toggleFullView();
            return true;
        case Qt::Key_Up:
            stepVideo(-1);
            return true;
        case Qt::Key_Down:
            stepVideo(+1);
            return true;
        case Qt::Key_T:
            toggleChronometer();
            return true;
        case Qt::Key_C:
            stepComparisonMode();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            playPause();
            return true;
        case Qt::Key_Escape:
            // Acts on the top-level window, since this widget may be embedded in another.
            if (QWidget* w = window(); w->isFullScreen())
                w->showNormal();
            else
                w->showFullScreen();
            return true;
        case Qt::Key_H:
            helpA();
            return true;
        default:
            return false;
    }
}

void registerFolderPlayerScreens() {
    // The factory makes a new screen, with its own players and state, at each call.
    registerController(QStringLiteral("folderplayer"), [] { return std::make_unique<folderplayerVC>(); });
    registerDrawingScreens();
}

}  // namespace gt::video_tools
