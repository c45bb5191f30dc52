#pragma once
// The kayak-cross timing screen "crossTaker": a coach times kayak-cross time trials from one
// race video, one key press per point of the course (start, gates, in and out of upstream gates,
// the roll, the finish), adds each run with its name, place and official time to the time-trial
// list, and saves the list into an analysis file. The elimination panel holds the heat's
// athletes and gate order but records nothing. Built in code, every control named after its
// outlet; the rules live in the logic files beside it.
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "crosstaker/gate_row.h"
#include "records/analysis/crossdata030.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace gt::media {
class Player;
class PlayerControls;
}  // namespace gt::media
namespace gt::analyzer {
class PPPlayerView;
}

namespace gt {

class CrossTakerFolderDragImageView;
class CrossTakerDragImageView;

namespace crosstaker {
class CrossStepper;
class TimeTrialTableModel;
}  // namespace crosstaker

class crosstakerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit crosstakerVC(QWidget* parent = nullptr);
    ~crosstakerVC() override;

    void viewDidLoad() override;

    // --- state ---------------------------------------------------------------------------------
    std::optional<crossdata030> curCrossData;       // its timetrials are the time-trial list
    std::optional<ttdata030> curCrossTTAthlete;     // the run being timed
    std::optional<rounddata030> curCrossRoundData;  // the heat: reset at load, never filled
    std::int64_t curSection = 0;                    // the gate button the next mark records
    std::vector<QPushButton*> gatesBs;
    std::optional<QString> splitsfile;  // the analysis file the list is saved into
    std::optional<QString> videoURL;
    std::vector<std::int64_t> upGates;  // in the order they were marked

    // --- outlets -------------------------------------------------------------------------------
    analyzer::PPPlayerView* crossPlayerV = nullptr;
    media::PlayerControls* crossPlayerControlsV = nullptr;
    QComboBox* catPUB = nullptr;
    QComboBox* eventPUB = nullptr;
    QToolButton* savefilestatusB = nullptr;
    QPushButton* savefileB = nullptr;
    QPushButton* saveB = nullptr;
    QTableView* splitsTV = nullptr;
    QLineEdit* timeTF = nullptr;
    QLineEdit* posTF = nullptr;
    std::vector<QComboBox*> athletesCBs;
    QComboBox* ath1CB = nullptr;
    QComboBox* ath2CB = nullptr;
    QComboBox* ath3CB = nullptr;
    QComboBox* ath4CB = nullptr;
    QWidget* moreinfoV = nullptr;
    QComboBox* locationCB = nullptr;
    crosstaker::CrossStepper* gatesS = nullptr;
    QLabel* gatesL = nullptr;
    QLabel* rollAfterL = nullptr;
    crosstaker::CrossStepper* rollAfterS = nullptr;
    QPushButton* editGatesForUpsB = nullptr;
    QWidget* ttview = nullptr;
    QLabel* ttgateL = nullptr;
    QWidget* ttUpOrRollV = nullptr;
    QWidget* eliPhaseV = nullptr;
    QComboBox* eliDataPUB = nullptr;
    QWidget* eliGeneralV = nullptr;
    QLabel* eliGenOrderL = nullptr;
    std::vector<QComboBox*> eliGenOrderCBs;
    QWidget* eliActionsV = nullptr;
    QLabel* accuTimeL = nullptr;
    CrossTakerDragImageView* crossTakerDragImageView = nullptr;
    CrossTakerFolderDragImageView* crossTakerFolderDragImageView = nullptr;

    // --- operations ----------------------------------------------------------------------------
    // set-up and choices (crosstakerVC_setup.cpp)
    void setUpCrossScreen();
    void fillAthleteBoxes();
    void applyEventSelection();
    void fillGateOrderBoxes();
    void eliDataPUBA();
    // Opens `videoURL` when `given`, else asks for a video first; a new muted player replaces the
    // old one, the marks stay.
    void openCrossVideo(bool given);
    void openDroppedVideo(const QString& path);
    media::Player* player() const { return player_.get(); }
    // True while a video asked for is read (the one shown stays until then).
    bool isOpeningVideo() const { return opening_ != nullptr; }

    // gate row and marking (crosstakerVC_marking.cpp)
    void buildGateButtons();
    void gatesSA();
    void rollAfterSA();
    void editGatesForUpsBA();
    void gatefunc(QPushButton* sender);
    void markNextGate();
    void showAccumulatedTime(const ttdata030& run);
    void showCurrentGate();
    // The screen's key commands; true when the key is one of them. Keys reach it through the
    // shared keyboard rule, never while a field is being typed in.
    bool handleKey(QKeyEvent* event);
    const std::vector<crosstaker::GateButton>& gateRow() const { return row_; }

    // time-trial list and saving (crosstakerVC_list.cpp)
    void rebuildSplitColumns(bool show);
    void sizeListColumns();
    void setSaveStatus(const QString& status);
    void clearSaveStatus();
    void addTimeTrialRun();
    // Saves the list into the chosen analysis file; asks for one first when none is chosen or
    // when `chooseAgain`. True when the file was written.
    bool saveTimeTrials(bool chooseAgain);
    // The list holds runs, or settings, that the last write did not save.
    bool hasUnsavedChanges() const override;
    // The block a save writes: the list with the set-up the steppers and the category show.
    crossdata030 shownBlock() const;
    // The steppers, upstream gates and category set to a stored course (one this screen makes).
    void showCourse(const crossinfodata030& course);
    bool saveChanges() override { return saveTimeTrials(false); }
    QString unsavedChangesSubject() const override;
    crosstaker::TimeTrialTableModel* timeTrialModel() const { return model_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildSidePanel();
    QWidget* buildGatePanel();
    void highlightCurrentButton();
    void openVideoFile(const QString& path);
    void takeLoadedVideo(std::unique_ptr<media::Player> player);
    void showKeysHelp();
    // A and D: the frame nearest 0.05 s back or on from the frame shown.
    void stepVideo(double seconds);

    std::vector<crosstaker::GateButton> row_;
    std::unique_ptr<media::Player> player_;
    std::unique_ptr<media::Player> opening_;  // the video asked for, until it is open
    crosstaker::TimeTrialTableModel* model_ = nullptr;
    QWidget* playerHost_ = nullptr;
    QLabel* videoHintL_ = nullptr;
    QLabel* heatHintL_ = nullptr;              // over the list while the heats are shown
    QLabel* keysHelpL_ = nullptr;              // the key line; its step follows the video's frame rate
    std::optional<crossdata030> lastWritten_;  // the block of the last successful write
};

void registerCrosstakerScreens();

}  // namespace gt
