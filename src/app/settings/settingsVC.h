#pragma once
// The settings screen: the one place where the user edits the preferences. Its view shows the
// stored values; every change stays in the controls and the working lists until Save, which
// writes all preferences at once, refreshes the open analysis screen and closes the window.
// Controls carry their outlet names as object names.
#include <QFuture>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "app/installation/installation_settings.h"
#include "app/view_controller.h"
#include "core/expected.h"
#include "records/lists/team_lists.h"
#include "records/rankings/ranking_records.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gt {

class AppState;
class Preferences;
class SegmentedControl;

class settingsVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit settingsVC(QWidget* parent = nullptr);
    ~settingsVC() override;

    void viewDidLoad() override;
    void loadSettings();

    // The working state, for the screen's own tables and for tests.
    const QStringList& currentTags() const { return curTags; }
    const QStringList& currentTimeLosses() const { return curTimeLosses; }
    const std::vector<rankingCodable>& listedAthletes() const { return athletes; }
    const std::optional<poiStruct>& currentPoI() const { return curPoI; }
    const std::vector<myTeamStruct>& currentTeam() const { return curMyTeam; }
    int permissionOnline() const { return persmissionOnline; }
    // The secure-store read started by loadSettings (tests wait for it).
    QFuture<void> passwordLoad() const { return passwordLoad_; }

public slots:
    void settingsSCA();
    void autoloadPlanningSA();
    void autoloadSessionListSA();
    void autoloadOfflineSA();
    void autoloadPlanningOnlineSA();
    void planningFileBA();
    void sessionListBA();
    void newTagTFA();
    void addA();
    void newTLTFA();
    void addTLreasonBA();
    void penaltySCA();
    void mtPUBsearchA();
    void mtAddMyTeamBA();
    void mtAddPoIBA();
    void myPoIcatPUBA();
    void actioninsettings();
    void saveA();
    void checkBA();

signals:
    // The Check button's labels are in place (or its read failed).
    void checkFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildGeneralSection();
    void buildSplittakerSection();
    void buildAnalyzerSection();
    void buildMyTeamSection();
    void fillMyTeamSection();
    void loadOnlineGroup(const Preferences& prefs);
    void saveOnlineGroup(Preferences& prefs);
    void applyPasswordLoad();
    void showRequireTlsNote();
    void caFileOnlineBA();
    // The installation settings as the screen shows them now (for Check and Save).
    InstallationSettings installationAsShown() const;
    void saveTeamLists(Preferences& prefs);
    void reloadPenaltyExample();
    void reloadTags();
    void reloadTimeLosses();
    void reloadRankingAthletes();
    void reloadMyTeam();
    void reloadPoI();
    void tableSelectionChanged();
    void addOrRemoveListItem(QStringList& list, QLineEdit* field, QPushButton* button, QTableWidget* table);
    void enableSave();
    // Backspace and Delete from outside the fields: the selected rows of the lists go.
    bool deleteKey(QKeyEvent* event);
    SegmentedControl* segment(const char* outlet) const;
    void teamChanged();

    // Stored values of the screen.
    const QStringList athleteExample{"Jane Doe", "Eva Novak"};
    const std::vector<double> splitsExample{21.03, 20.97};
    const std::vector<int> penaltyExample{0, 2};
    QStringList curTags;
    QStringList curTimeLosses;
    std::vector<rankingCodable> athletes;
    std::optional<poiStruct> curPoI;
    std::vector<myTeamStruct> curMyTeam;
    const QStringList cats{"MK1", "WK1", "MC1", "WC1"};
    int persmissionOnline = -1;
    bool poiEdited_ = false;
    bool teamEdited_ = false;
    bool passwordEdited_ = false;
    bool passwordKnown_ = false;
    QFuture<void> passwordLoad_;
    std::shared_ptr<Expected<QString, QString>> passwordResult_;

    // Screen.
    SegmentedControl* settingsSC;
    QPushButton* saveB;
    QLabel* backgroundIV;
    // Sections.
    QWidget* mainanalyzerV;
    QWidget* splittakerV;
    QWidget* splittableV;
    QWidget* generalV;
    QWidget* myTeamV;
    // Run analysis.
    QTableWidget* penaltyExampleTV;
    SegmentedControl* colormodeSC;
    // Split taker.
    QComboBox* splitsbydefaultPUB;
    QLineEdit* newTagTF;
    QPushButton* addTagB;
    QTableWidget* tagsTV;
    QLineEdit* newTLTF;
    QPushButton* addTLB;
    QTableWidget* timeLossTV;
    QCheckBox* autosavesCSVB;
    QCheckBox* autosavesPDFB;
    // The body-pose model of the run analysis's line detection and its input size.
    QLineEdit* poseModelTF;
    QPushButton* poseModelB;
    QLineEdit* poseModelSizeTF;
    void poseModelBA();
    // General.
    QCheckBox* autoloadPlanningS;
    QPushButton* planningFileB;
    QLabel* planningFileTF;
    QCheckBox* autoloadSessionListS;
    QPushButton* sessionListB;
    QLabel* sessionListTF;
    QPushButton* checkB;
    QCheckBox* autoloadPlanningOfflineS;
    QCheckBox* autoloadPlanningOnlineS;
    QLineEdit* groupnameOnlineTF;
    QLineEdit* userNameOnlineTF;
    QLineEdit* passwordOnlineTF;
    QLineEdit* serverPasswordOnlineTF;  // the planning server account's, stored only when typed
    QLabel* checkResultL;               // "✓" after a login and listing, else the reason
    bool serverPasswordEdited_ = false;
    // The planning server's TLS rule and trusted certificate, kept in the installation settings.
    QCheckBox* requireTlsOnlineS;
    QLabel* requireTlsOnlineL;  // what the choice means for the password
    QPushButton* caFileOnlineB;
    QLabel* caFileOnlineTF;
    QString caFileOnline_;
    bool serverTlsEdited_ = false;
    // My team.
    QComboBox* mtAthleteCB;
    QComboBox* mtCatPUB;
    QComboBox* mtCountryPUB;
    QComboBox* myPoIcatPUB;
    QTableWidget* mtRankingAthletesTV;
    QTableWidget* mtMyAthletesTV;
    QTableWidget* mtpoiTV;
};

void registerSettingsScreens();

}  // namespace gt
