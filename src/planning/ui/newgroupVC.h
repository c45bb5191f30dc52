#pragma once
// The planning-group editor "newgroupID": the coach's name, the athletes with their categories
// and seasons of 52 weeks, worked on in a copy of the planning that Save writes back; and the
// online panel that publishes the group's member file on the planning server.
//
// One class in two files: the form (newgroupVC_form.cpp) and the online panel
// (newgroupVC_online.cpp). Server work runs on a worker; lists, marks and alerts change on the
// main thread only.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/view_controller.h"
#include "planning/group_members.h"
#include "records/planning/planning_records.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace gt {

class newgroupVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit newgroupVC(QWidget* parent = nullptr);
    ~newgroupVC() override;
    void viewDidLoad() override;

    // ---- The form (newgroupVC_form.cpp) -------------------------------------------------------
    void athletesPUBA();           // the athlete pop-up: the form filled from the chosen athlete
    void addA();                   // Edit / Add / Add Season
    void saveA();                  // the working copy written back, then the online step
    void cancelA();                // closes; the working copy is dropped without a question
    void butaction(int row);       // a name button: selects or deselects that athlete
    void seasonyearstepperA();     // the year field and the start day follow the stepper
    void nameCBA();                // light red while the athlete's name is empty
    void cat1PUBA();               // the first category's flag cleared unless "-"
    void startdayDPA();            // red unless the start day is a Monday
    void deleteSelectedAthlete();  // Delete, after "Careful!"
    void printStartDay();          // I: the start day on the console
    bool handleEditorKey(QKeyEvent* event);
    void reloadTables();

    // ---- The online panel (newgroupVC_online.cpp) -------------------------------------------
    void prepareMembers();    // the set-up's member lists
    void readGroupMembers();  // the group of "planningOnline", read on a worker
    void onlineSwitchA(bool on);
    void checkOnline();         // the check button: is the typed name free?
    void addOnlineA();          // the panel's publish button
    void writeGroupFile();      // publishes the member lists under the typed name, after a fresh check
    void writeTestGroupFile();  // S: the test group file
    void showMemberEntry(std::size_t entry);

    // Whether the machine is online. The editor keeps one from its creation and makes a second
    // one when the first says no; tests put their own in.
    class NetworkWatcher {
    public:
        virtual ~NetworkWatcher() = default;
        virtual bool connected() const = 0;
    };
    static std::function<std::unique_ptr<NetworkWatcher>()> makeNetworkWatcher;

    // The working copy differs from the planning it was taken from (or last written into);
    // Save writes it into the planning in use (the online step is Save's own).
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override { return QStringLiteral("the planning group"); }

    // State.
    planningdatac_v6 thedata;        // the working copy
    int selectedAthelte = -1;        // the athlete whose name button was pressed last
    planning::GroupMembers members;  // onlineUsers, onlinePasswords, onlinePermissions

signals:
    void groupMembersRead(bool read);
    // The name check ended: a planning::GroupNameCheck, or -1 when the listing failed.
    void groupNameChecked(int result);
    // A publish (group file or test file) ended.
    void groupFilePublished(bool stored);

private:
    void buildViews();
    void fillCategoryPopUps();
    void rebuildAthletePopUp();
    // A refused field turns the Part's colour and the line under it says why; the line keeps its
    // room when empty, so neither a flag nor its reason moves the form.
    void flag(QWidget* field, int red, int green, int blue, const QString& reason);
    void unflag(QWidget* field);
    QLabel* addReasonLine(QWidget* field, const char* name);
    std::vector<std::pair<QWidget*, QLabel*>> reasonLines_;
    // The start day of the season the stepper names, when the group already holds that season.
    void showStoredSeasonStart();
    void closeEditor();
    // The working copy into the planning in use; the season screen follows.
    void storeIntoPlanning();
    std::optional<planningdatac_v6> storedCopy_;  // what the planning holds of the working copy
    // The online step of Save: asks, publishes when wanted, then closes the window.
    void onlineSaveStep();
    // Lists, then checks the name; `then` gets the check's result on the main thread.
    void runNameCheck(const QString& name, std::function<void(int)> then);
    void setCheckMark(bool green);
    void publish(bool closeAfter);
    void uploadGroupBytes(const QByteArray& bytes, const QString& fileName, bool closeAfter);
    void finishPublish(bool closeAfter);

    // Outlets.
    QLineEdit* coachnameTF = nullptr;
    QTableWidget* athletesTV = nullptr;
    QTableWidget* yearsTV = nullptr;
    QComboBox* athletesPUB = nullptr;
    QComboBox* athletenameCB = nullptr;
    QLineEdit* emailTF = nullptr;
    QComboBox* cat1PUB = nullptr;
    QComboBox* cat2PUB = nullptr;
    QLineEdit* seasonyearTF = nullptr;
    QSpinBox* seasonyearStepper = nullptr;
    QDateEdit* startdayDP = nullptr;
    QPushButton* editB = nullptr;
    QPushButton* saveB = nullptr;
    QPushButton* cancelB = nullptr;
    QFrame* onlineV = nullptr;
    QCheckBox* onlineS = nullptr;
    QPushButton* onlineCheckB = nullptr;
    QPushButton* addOnlineB = nullptr;
    QLineEdit* onlineGroupTF = nullptr;
    QLineEdit* onlineUserTF = nullptr;
    QLineEdit* onlinePasswordTF = nullptr;
    QProgressBar* checkPI = nullptr;
    QLabel* checkIV = nullptr;
    QLabel* checkReasonL = nullptr;  // why the last check could not list the group folder

    std::unique_ptr<NetworkWatcher> reach;
    // The group whose member file the set-up read: publishing under its own name replaces it.
    QString ownGroup_;
    int memberEdits_ = 0;   // adds and deletes since the set-up, so a late read cannot misplace entries
    QString checkProblem_;  // the last listing failure in words
    bool busy_ = false;     // a publish is running
};

}  // namespace gt
