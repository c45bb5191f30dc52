/*
 * Builds the launcher's widgets and shows the start-up's progress on them. The constructor starts
 * two drawings on worker threads; viewDidLoad collects the logo, and showBackground collects the
 * background when it is first asked for it. A timer then starts the StartupSequence, which gets
 * this object as its view and reports through the StartupView methods. finishStartupLoading ends
 * that phase: it slides the logo, swaps the loading panel for the ready panel, enables the menus
 * and lets the intro lines play. The fades act on opacity effects made once in the constructor.
 */
#include "app/launcher/launcher_view_controller.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "app/menu/main_menu_bar.h"
#include "app/tools_module.h"
#include "core/colors.h"
#include "core/log.h"
#include "core/version.h"
#include "kit/product_image.h"

namespace gt {
namespace {

QLabel* makeLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The widget owns the effect, so the returned pointer is good only as long as the widget lives and
// keeps this effect.
QGraphicsOpacityEffect* opacityOf(QWidget* w, double opacity) {
    auto* fx = new QGraphicsOpacityEffect(w);
    fx->setOpacity(opacity);
    w->setGraphicsEffect(fx);
    return fx;
}

// The background shows at three quarters' opacity, drawn so once: an opacity effect on the
// label drew it into a picture of its own and again at every paint. Safe off the main thread.
QImage backgroundPicture(const QString& name) {
    const QImage picture = productImage(name);
    QImage faded(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill they would show through the faded
    // picture.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.75);
    painter.drawImage(0, 0, picture);
    // The painter has to let go of the image before the image is returned.
    painter.end();
    return faded;
}

// The logo of the build's major version.
QString logoName() {
    // Version "2026.1.0" gives "logo2026", so a new major version needs a drawing of that name.
    return QStringLiteral("logo") +
           QString::number(parseShortVersion(QString::fromLatin1(buildinfo::versionString)).major);
}

QString backgroundName() {
    return isDarkDesktopAppearance() ? QStringLiteral("background_dark") : QStringLiteral("background_light");
}

}  // namespace

ParsedVersion parseShortVersion(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    // A missing part and one that toInt() cannot read both give 0: "2026.1b" becomes {2026, 0, 0}.
    auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return {part(0), part(1), part(2)};
}

ViewController::ViewController(StartupEnvironment environment, QWidget* parent)
    : ViewControllerBase(parent), environment_(std::move(environment)) {
    setObjectName(QStringLiteral("ViewController"));
    backgroundV = makeLabel("backgroundV", this);
    // resizeEvent stretches the label over the whole widget, and the picture follows the label's
    // size.
    backgroundV->setScaledContents(true);
    // Drawn while the window is built and laid out: the palette set while the view loads asks
    // for it before the first paint.
    backgroundDrawn_ = backgroundName();
    // The name is copied into the lambda, so the worker touches no member of this object.
    backgroundDrawing_ = QtConcurrent::run([name = backgroundDrawn_] { return backgroundPicture(name); });
    logoDrawing_ = QtConcurrent::run([name = logoName()] { return productImage(name, {160, 160}); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addStretch(3);
    logoImageView = makeLabel("logoImageView", this);  // placed by hand: the completion step moves it

    gktopL = makeLabel("gktopL", this);
    loadingV = new QWidget(this);
    loadingV->setObjectName(QStringLiteral("loadingV"));
    auto* loadingLayout = new QVBoxLayout(loadingV);
    loadingPI = new QProgressBar(loadingV);
    loadingPI->setObjectName(QStringLiteral("loadingPI"));
    loadingPI->setTextVisible(false);
    loadingPI->setMaximumHeight(6);
    startLoadPI = new QProgressBar(loadingV);
    startLoadPI->setObjectName(QStringLiteral("startLoadPI"));
    startLoadPI->setTextVisible(false);
    loadingL = makeLabel("loadingL", loadingV);
    loadingLayout->addWidget(startLoadPI);
    loadingLayout->addWidget(loadingPI);
    loadingLayout->addWidget(loadingL);
    loadingFx = opacityOf(loadingV, 1.0);

    loggingV = new QWidget(this);
    loggingV->setObjectName(QStringLiteral("loggingV"));
    auto* loggingLayout = new QVBoxLayout(loggingV);
    auto* ready = makeLabel("loggingReadyL", loggingV);
    ready->setText(QStringLiteral("Choose a tool in the menu bar."));
    loggingLayout->addWidget(ready);
    loggingFx = opacityOf(loggingV, 1.0);

    newIntroV = new QWidget(this);
    newIntroV->setObjectName(QStringLiteral("newIntroV"));
    auto* introLayout = new QVBoxLayout(newIntroV);
    introHelloTF = makeLabel("introHelloTF", newIntroV);
    introHelloTF->setText(QStringLiteral("Hello coach."));
    introTomorrowTF = makeLabel("introTomorrowTF", newIntroV);
    introTomorrowTF->setText(QStringLiteral("Today's runs are tomorrow's lines."));
    QFont introFont = introHelloTF->font();
    introFont.setPointSize(18);
    introHelloTF->setFont(introFont);
    introTomorrowTF->setFont(introFont);
    introLayout->addWidget(introHelloTF);
    introLayout->addWidget(introTomorrowTF);
    // Each line has an effect of its own, so the second can fade in after the first. Their parent
    // has none, since effects do not nest.
    helloFx = opacityOf(introHelloTF, 1.0);
    tomorrowFx = opacityOf(introTomorrowTF, 1.0);

    layout->addWidget(newIntroV);
    layout->addWidget(loggingV);
    layout->addStretch(1);
    layout->addWidget(loadingV);
    layout->addWidget(gktopL);
    // The logo was created before the panels, which would otherwise be stacked above it where they
    // overlap.
    logoImageView->raise();
}

ViewController::~ViewController() = default;

void ViewController::viewDidLoad() {
    AppState& state = appState();
    const ParsedVersion v = parseShortVersion(QString::fromLatin1(buildinfo::versionString));
    state.versionMajor = v.major;
    state.versionMinor = v.minor;
    state.versionPatch = v.patch;
    log(QStringLiteral("%1 %2 %3").arg(v.major).arg(v.minor).arg(v.patch));

    // The background picture is partly transparent, so the window colour set below shows through
    // it and must be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkDesktopAppearance() ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
    state.screens.curViewController = this;

    // result() waits if the worker has not finished. The worker makes a QImage and the pixmap is
    // made here, because pixmaps belong to the GUI thread.
    logoImageView->setPixmap(QPixmap::fromImage(logoDrawing_.result()));
    // Lets go of the future and the image it holds; the label has its own pixmap now.
    logoDrawing_ = {};
    logoImageView->adjustSize();
    gktopL->setText(QStringLiteral("Gate Tracer %1 v%2.%3").arg(v.major).arg(v.minor).arg(v.patch));
    QFont small = gktopL->font();
    small.setPointSize(10);
    gktopL->setFont(small);
    // Keeps the ready panel invisible, though laid out, until finishStartupLoading fades it in.
    loggingFx->setOpacity(0);
    placeLogo();
    // With this object as the timer's context, the call is dropped if the launcher is destroyed
    // within the second.
    QTimer::singleShot(1000, this, &ViewController::startStartupSequence);
}

void ViewController::viewWillAppear() {
    showBackground(backgroundName());
    startLoadPI->setRange(0, 8000);
    startLoadPI->setValue(0);
    progress_ = 0;
    // The bar sits inside the fading loading panel, and Qt draws no effect inside another: the
    // olive tint goes through the palette instead of applyColorClamp.
    QPalette bar = startLoadPI->palette();
    bar.setColor(QPalette::Highlight, oliveColor());
    startLoadPI->setPalette(bar);
    // Eight steps of 1000 fill the range of 8000, unless setStartLoadPIIncrement changes the step
    // on the way.
    startLoadPIIncrement = 1000;
    loadingPI->hide();
    loadingL->setText(QString());
    disableMainMenu(mainMenu_);
    helloFx->setOpacity(0);
    tomorrowFx->setOpacity(0);
}

void ViewController::startStartupSequence() {
    // The timer and a direct call can both arrive here; the second one finds the sequence and does
    // nothing.
    if (sequence_) return;
    // The tools come first: the planning's step of the sequence and the settings' online group
    // are registered with their screens.
    loadToolScreens();
    // Stored before it starts, so startupSequence() already returns it to code that runs during
    // start().
    sequence_ = std::make_unique<StartupSequence>(appState(), *this, environment_);
    sequence_->start();
}

void ViewController::startSpinner() {
    loadingPI->setRange(0, 0);  // busy
    loadingPI->show();
}

void ViewController::setLoadingLabel(const QString& text) {
    loadingL->setText(text);
}

void ViewController::advanceStartupProgress() {
    // The sum is kept as a double so that fractions are not lost: three steps of 333.4 show 333,
    // 666 and 1000, where whole-number steps would reach only 999.
    progress_ += startLoadPIIncrement;
    // QProgressBar ignores a value outside its range, so a sum past the maximum is cut to it and
    // the bar still fills.
    startLoadPI->setValue(static_cast<int>(std::min(progress_, double(startLoadPI->maximum()))));
}

void ViewController::finishStartupLoading() {
    // A range other than 0 to 0 ends the busy state that startSpinner set.
    loadingPI->setRange(0, 1);
    loadingPI->hide();
    loadingL->setText(QStringLiteral("Complete!"));
    auto* slide = new QVariantAnimation(this);
    slide->setDuration(1000);
    slide->setStartValue(logoOffset_);
    // Moves the logo 150 pixels to the left over one second. The offset is kept in logoOffset_, so
    // a resize during or after the slide keeps the logo's place.
    slide->setEndValue(logoOffset_ - 150);
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        logoOffset_ = v.toInt();
        placeLogo();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    fade(loggingFx, 1.0, 1000);
    // The intro waits for the loading panel to be gone, while the menus below are enabled at once.
    fade(loadingFx, 0.0, 1000, [this] { playIntroAnimation(); });
    enableMainMenuAfterStartup(mainMenu_);
}

void ViewController::tellOnlinePlanningNotUsed(const QString& text) {
    // After the panel's fade has started: the message does not hold the start-up up.
    QTimer::singleShot(0, this, [text] {
        // Checked when the queued call runs, since the application state may have gone since it
        // was queued.
        if (hasAppState())
            appState().dialogs().message(QStringLiteral("The online planning could not be loaded."), text);
    });
}

// Fades in the first line, then the second, then both out together. introFinished comes about 5
// seconds after the start: 1.5 + 1.5 + 2.
void ViewController::playIntroAnimation() {
    helloFx->setOpacity(0);
    tomorrowFx->setOpacity(0);
    fade(helloFx, 1.0, 1500, [this] {
        fade(tomorrowFx, 1.0, 1500, [this] {
            fade(helloFx, 0.0, 2000);
            // Both lines fade out in the same time, so one of the two animations is enough to
            // announce the end.
            fade(tomorrowFx, 0.0, 2000, [this] { emit introFinished(); });
        });
    });
}

// No start value is set, so the animation begins at the opacity the effect has when it starts. The
// animation deletes itself when it stops, and `then` runs only if one was given.
void ViewController::fade(QGraphicsOpacityEffect* effect, double to, int ms, std::function<void()> then) {
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(ms);
    animation->setEndValue(to);
    if (then) connect(animation, &QAbstractAnimation::finished, this, std::move(then));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ViewController::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    backgroundV->setGeometry(rect());
    // Keeps the background under the other children, which it would cover at this size.
    backgroundV->lower();
    placeLogo();
}

// Centres the logo, shifted by logoOffset_, with its lower edge a third of the way down but its
// top at least 8 pixels from the edge. In a widget of 800 by 500, a logo of 160 by 160 shifted by
// -150 has its left at 320 - 150 = 170; its top would be 166 - 160 = 6 and becomes 8.
void ViewController::placeLogo() {
    const QSize s = logoImageView->sizeHint();
    logoImageView->setGeometry((width() - s.width()) / 2 + logoOffset_,
                               std::max(8, height() / 3 - s.height()), s.width(), s.height());
}

void ViewController::changeEvent(QEvent* event) {
    ViewControllerBase::changeEvent(event);
    // Setting this widget's own palette also lands here, so the theme is applied again after each
    // such change.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyLauncherTheme();
}

void ViewController::applyLauncherTheme() {
    if (isDarkDesktopAppearance()) {
        QPalette p = palette();
        // setPalette sends another palette change back to changeEvent; setting the colour only
        // when it differs ends that loop.
        if (p.color(QPalette::Window) != darkGrayColor()) {
            p.setColor(QPalette::Window, darkGrayColor());
            setPalette(p);
        }
    }
    showBackground(backgroundName());
}

// Drawn once per picture: the palette set while the view loads and the first show both ask for
// it. The one the desktop's appearance called for at the start has been drawn on a worker.
void ViewController::showBackground(const QString& name) {
    if (name == backgroundShown_) return;
    // The worker's picture fits only if the appearance is still the one found in the constructor.
    // Otherwise the other picture is drawn here, on the calling thread.
    const bool drawn = backgroundDrawing_.isValid() && name == backgroundDrawn_;
    backgroundV->setPixmap(QPixmap::fromImage(drawn ? backgroundDrawing_.result() : backgroundPicture(name)));
    // Dropped whether it was used or not, so a later change of appearance draws its picture
    // afresh.
    backgroundDrawing_ = {};
    backgroundShown_ = name;
}

}  // namespace gt
