#pragma once
// The athlete editor "newathlmyteamID": a copy of one athlete (or a new one) edited, then
// written into the roster for the team screen that opened it.
#include <QPointer>
#include <optional>

#include "app/view_controller.h"
#include "records/lists/team_lists.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace gt {

class myTeamVC;

class newAthleteForMyTeamVC final : public ViewControllerBase {
    Q_OBJECT
public:
    // `team`: the team screen that opened the editor; it is refreshed after a save.
    explicit newAthleteForMyTeamVC(myTeamVC* team, QWidget* parent = nullptr);

    // Edit a copy of roster entry `index`.
    void edit(const myTeamStruct& athlete, int index);
    void viewDidLoad() override;

    void addCategoryToAthlete();
    void addSeasonToCategory();
    void removeSelectedCategory();
    void saveEditedAthlete();
    // The form differs from the athlete it was opened with; Save is the editor's Save.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override { return QStringLiteral("the athlete"); }

    const myTeamStruct& editedAthlete() const { return curNewAthl; }

    QComboBox* nameCB = nullptr;
    QDateEdit* yearDP = nullptr;
    QComboBox* catPUB = nullptr;
    QTableWidget* catTV = nullptr;
    QPushButton* addCatB = nullptr;
    QTableWidget* yearTV = nullptr;
    QComboBox* yearPUB = nullptr;
    QPushButton* addYearB = nullptr;
    QCheckBox* retiredB = nullptr;
    QPushButton* addB = nullptr;
    QLabel* seasonHintL = nullptr;  // which category the seasons belong to, or how to choose one

private:
    void selectCategory(const std::string& code);
    void updateSeasonHint();
    void reloadCategories();
    void reloadSeasons();
    int selectedCategoryRow() const;
    bool handleKey(QKeyEvent* event);

    // The form into the roster; false (nothing stored) without a name.
    bool storeEditedAthlete();
    // The athlete as the form showed it when it opened (or was stored).
    myTeamStruct formAthlete() const;

    QPointer<myTeamVC> team_;
    myTeamStruct curNewAthl;
    std::optional<myTeamStruct> shown_;
    std::optional<int> editedIndex_;
};

}  // namespace gt
