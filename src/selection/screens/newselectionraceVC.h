#pragma once
// The selection-race editor: the races and, per category, the athletes of a series, kept in
// the editor's own copies until saved.
#include <filesystem>
#include <vector>

#include "app/helpers/drop_target.h"
#include "app/view_controller.h"
#include "records/selection/selection_records.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace gt {

class newselectionraceVC;

// Takes an athlete list ("csv"); a folder is refused, as nothing imports one.
class importnewSRathletesDragImageView final : public DropTarget {
    Q_OBJECT
public:
    importnewSRathletesDragImageView(newselectionraceVC* editor, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

class newselectionraceVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit newselectionraceVC(QWidget* parent = nullptr);
    ~newselectionraceVC() override;

    void viewDidLoad() override;

    bool hastolaod = false;

    void addOrRenameRace();
    void addOrUpdateAthlete();
    void saveSeries();
    // Races and athletes edited here and not saved into the series in use yet.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override { return QStringLiteral("the selection race series"); }
    void refreshAgeGroups();
    void importAthleteList(const std::filesystem::path& file);
    bool deleteSelected();

    const std::vector<sRaceStruct>& races() const { return races_; }
    const std::vector<srCategoryStruct_v3>& categories() const { return categories_; }

private:
    void buildViews();
    void reloadRaces();
    void reloadAthletes();
    void selectionChanged();
    void showBonus();
    int selectedRace() const;
    int selectedAthlete() const;
    srAthleteStruct_v3* athleteAt(int row);

    QTableWidget* racesTV = nullptr;
    QLineEdit* addRaceTF = nullptr;
    QComboBox* categoryPUB = nullptr;
    QTableWidget* athletesTV = nullptr;
    QComboBox* addAthletesCB = nullptr;
    QLineEdit* addAthleteClubTF = nullptr;
    QComboBox* addAthletePreselectedPUB = nullptr;
    QComboBox* addAthletePreselectedGroupPUB = nullptr;
    QLineEdit* addAthleteYearTF = nullptr;
    QSpinBox* addAthleteYearS = nullptr;
    QLineEdit* addAthleteBonusTF = nullptr;
    QComboBox* addAthleteAgeGroupPUB = nullptr;
    importnewSRathletesDragImageView* importathletesV = nullptr;

    // The series into the selection-races screen's series in use.
    void storeSeries();

    std::vector<sRaceStruct> races_;
    std::vector<srCategoryStruct_v3> categories_;
    // What the series in use holds of the editor's lists: the measure of "unsaved".
    std::vector<sRaceStruct> storedRaces_;
    std::vector<srCategoryStruct_v3> storedCategories_;
};

}  // namespace gt
