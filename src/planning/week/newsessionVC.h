#pragma once
// The session editor: one planned session of a week, white water, flat water or dry (with its
// gym workout), opened by the week canvas on a slot. Its save writes the form into the week of
// the planning in use (appState().curPlanning), brings the week's totals and order up to date
// and redraws the canvas and the season screen; nothing is written to a file here.
//
// One class over six files: the controls made and laid out (newsessionVC_setup.cpp), the form
// filled and read (newsessionVC_form.cpp), its date and time zone (newsessionVC_when.cpp), the
// ratings and quantities (newsessionVC.cpp), the gym panel (newsessionVC_gym.cpp) and the buttons
// (newsessionVC_actions.cpp). The favourites window fills the form through the public controls
// and `quantitiesA` (it reaches the editor through screens.curNewsessionVC).
#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "app/view_controller.h"
#include "planning/week/session_form.h"
#include "records/planning/planning_records.h"

class QComboBox;
class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace gt {

class newsessionVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit newsessionVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    // ---- The form (newsessionVC_form.cpp, newsessionVC.cpp) -------------------------------------
    void fillFormFromSession();
    void applyEnvironment();  // environmentA:
    void steperA(QSpinBox* sender);
    void timeplusA();
    // Checks the sender's, the volume's and the intensity's texts and shows TS; a refused text
    // turns its field red.
    void quantitiesA(QLineEdit* sender);
    // The form as values, and the form's type text.
    planning::SessionForm formValues() const;
    bool isDry() const;

    // ---- Gym panel (newsessionVC_gym.cpp) -----------------------------------------------------
    void refreshExerciseSuggestions();
    void lookUpGymRecord();
    void addexA();
    void besureisint(QLineEdit* sender);
    void reloadExercises();

    // ---- Buttons (newsessionVC_actions.cpp) ---------------------------------------------------
    // True when the session was stored (the window then closes).
    bool saveSessionIntoWeek();
    void removeSessionFromWeek();
    void openFavouritesWindow();
    void favsA() { openFavouritesWindow(); }
    microsplanning_v5* editedWeek() const;
    // The edited session's place in its week now, found by its start and slot as this editor
    // last saw it stored (a save elsewhere re-sorts the week); -1 for a new session or one that
    // is gone.
    int storedSessionIndex() const;
    // The session was stored when the editor opened (or saved) and is no longer in the week.
    bool storedSessionIsGone() const;

    // The form holds changes not yet saved into the week; Save is the Save button's.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return saveSessionIntoWeek(); }
    QString unsavedChangesSubject() const override { return QStringLiteral("the session"); }

    // The one switch of the editor's delays and window animation; tests turn it off.
    static inline bool animate = true;

    int selectedMicro = 0;
    int selectedAthlete = 0;
    int selectedYear = 0;
    int selectedT = -1;
    bool exists = false;
    std::optional<sessioninmicro_v5> currentSession;
    std::optional<gymdataplanning_v1> xgymdata;

    // Controls (their outlet names are their object names).
    QComboBox* environmentPUB = nullptr;
    QComboBox* typeCB = nullptr;
    QDateTimeEdit* timeDP = nullptr;
    QPushButton* timeplusB = nullptr;
    QComboBox* gmtPUB = nullptr;
    QLineEdit* titleTF = nullptr;
    QPlainTextEdit* descriptionTextV = nullptr;
    QLineEdit* locationTF = nullptr;
    QWidget* focusV = nullptr;
    QLineEdit* btTF = nullptr;
    QSpinBox* btS = nullptr;
    QLineEdit* ttfTF = nullptr;
    QSpinBox* ttfS = nullptr;
    QLineEdit* rpTF = nullptr;
    QSpinBox* rpS = nullptr;
    QWidget* rhytmV = nullptr;
    QComboBox* rhythmPUB = nullptr;
    QComboBox* weigthPUB = nullptr;
    QComboBox* drytypesPUB = nullptr;
    QLineEdit* volumeTF = nullptr;
    QLineEdit* intensityTF = nullptr;
    QLineEdit* tsTF = nullptr;
    QWidget* dryexercisesV = nullptr;
    QTableWidget* exTV = nullptr;
    QComboBox* exnameCB = nullptr;
    QLineEdit* setsTF = nullptr;
    QLineEdit* repsTF = nullptr;
    QLineEdit* weightTF = nullptr;
    QPushButton* addexB = nullptr;
    QPushButton* saveB = nullptr;
    QPushButton* emptyB = nullptr;
    QPushButton* cancelB = nullptr;
    QPushButton* favsB = nullptr;

    std::vector<std::string> environments;
    std::vector<std::string> wwtypes;
    std::vector<std::string> fwtypes;
    std::vector<std::string> drytypes;
    std::vector<std::string> rhythms;
    std::vector<std::string> sugexercises;

private:
    // The steps of viewDidLoad, in its order.
    void buildFormFields();
    void buildButtons();
    void layOutForm();
    void fillChoices();
    void showOpenedSlot();
    void connectControls();
    bool handleKey(QKeyEvent* event);
    void resizeWindowBy(int height);
    void selectTimeZone(const QString& zone);
    void buildGymPanel();
    // The picker shows the time or the date, and a picker left with one kind of section alone
    // locks or drops the other: the day and the time shown are kept here, each taken from the
    // picker while it shows it.
    QDate pickerDate_;
    QTime pickerTime_;
    void showPickerDateTime(const QDateTime& value);
    QDateTime pickerDateTime() const;
    // The trainingtime the edited session had when the editor opened (its gym record's date).
    std::optional<double> storedTime_;
    // TS is shown to two decimals; the value behind the shown text is stored as it was computed
    // or read, unless the coach types another.
    void showTs(double ts);
    std::optional<double> tsBehindText_;
    // Who the edited session is in its week: its start and slot as last stored.
    struct StoredIdentity {
        double trainingtime = 0;
        std::int64_t dayPosition = 0;
    };
    std::optional<StoredIdentity> identity_;
    void rememberIdentity(const sessioninmicro_v5& stored);
    void sayStoredSessionIsGone();
    // The form as it was filled (or last saved): what "unsaved" is measured against.
    std::optional<planning::SessionForm> shownForm_;
    std::optional<gymdataplanning_v1> shownGym_;
    void rememberShownForm();
};

// A number field's check colour: white when accepted, red when refused.
void markSessionField(QLineEdit* field, bool accepted);
// Appends the texts as the box's choices.
void addChoiceTexts(QComboBox* box, const std::vector<std::string>& items);

}  // namespace gt
