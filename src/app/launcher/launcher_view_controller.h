#pragma once
// The launcher's content: background, logo, the version line, the loading panel that follows the
// start-up sequence, the panel shown once it has completed, and the intro lines. It runs the
// start-up sequence one second after it has loaded.
#include <QFuture>
#include <QImage>
#include <QPointer>
#include <memory>

#include "app/startup/startup_sequence.h"
#include "app/startup/startup_view.h"
#include "app/view_controller.h"

class QLabel;
class QProgressBar;
class QGraphicsOpacityEffect;
#include <QMenuBar>

namespace gt {

class ViewController : public ViewControllerBase, public StartupView {
    Q_OBJECT
public:
    explicit ViewController(StartupEnvironment environment, QWidget* parent = nullptr);
    ~ViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;

    // The menu bar whose tool menus the start-up disables and the completion step enables.
    void setMainMenu(QMenuBar* bar) { mainMenu_ = bar; }

    void startSpinner() override;
    void setLoadingLabel(const QString& text) override;
    void advanceStartupProgress() override;
    void setStartLoadPIIncrement(double increment) override { startLoadPIIncrement = increment; }
    void finishStartupLoading() override;
    void tellOnlinePlanningNotUsed(const QString& text) override;
    void playIntroAnimation();

    // Starts the sequence now rather than one second after loading (tests).
    void startStartupSequence();
    StartupSequence* startupSequence() const { return sequence_.get(); }

    double startLoadPIIncrement = 1.0;

signals:
    void introFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLauncherTheme();
    void showBackground(const QString& name);
    void placeLogo();
    void fade(QGraphicsOpacityEffect* effect, double to, int ms, std::function<void()> then = {});

    StartupEnvironment environment_;
    std::unique_ptr<StartupSequence> sequence_;
    QPointer<QMenuBar> mainMenu_;
    double progress_ = 0;
    int logoOffset_ = 0;

    QLabel* backgroundV;
    QString backgroundShown_;  // the picture backgroundV holds
    QString backgroundDrawn_;  // the one drawn on a worker from the start, until it is taken
    QFuture<QImage> backgroundDrawing_;
    QFuture<QImage> logoDrawing_;  // drawn on a worker from the start, taken when the view loads
    QLabel* logoImageView;
    QLabel* gktopL;
    QWidget* loggingV;
    QWidget* loadingV;
    QProgressBar* startLoadPI;
    QProgressBar* loadingPI;
    QLabel* loadingL;
    QWidget* newIntroV;
    QLabel* introHelloTF;
    QLabel* introTomorrowTF;
    QGraphicsOpacityEffect* loggingFx;
    QGraphicsOpacityEffect* loadingFx;
    QGraphicsOpacityEffect* helloFx;
    QGraphicsOpacityEffect* tomorrowFx;
};

// "2026.1.0" -> {2026, 1, 0}; parts that are missing or not integers read as 0.
struct ParsedVersion {
    int major = 0, minor = 0, patch = 0;
};
ParsedVersion parseShortVersion(const QString& text);

}  // namespace gt
