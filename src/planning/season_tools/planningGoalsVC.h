#pragma once
// The season goals window: goal groups of one athlete's season, the chosen group's goals as rows
// (status, title, description), groups added and deleted, goals added and edited in place in
// the planning in use.
#include <memory>
#include <vector>

#include "app/view_controller.h"
#include "records/planning/planning_records.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace gt {

class planningGoalsVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
public:
    explicit planningGoalsVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void selectGoalGroup();  // goalGroupPUBA:
    void toggleNewGoalGroupPanel();
    void addNewGoalGroup();
    void loadGoalRows();
    void deleteGoalGroup();
    int goalRowHeight(int row) const;
    void saveGoalRows();
    void addNewGoal();
    // The group pop-up's context menu ("Delete <name>"); none while it shows "-".
    std::unique_ptr<QMenu> goalGroupMenu();

    // The panel's 0.5 s slide; tests switch it off and get the end state at once.
    static inline bool animatePanel = true;

    int selectedAthlete = 0;
    int selectedYear = 0;
    int selectedGoal = -1;
    std::vector<QPushButton*> goalsStatusButtons;
    std::vector<QTextEdit*> goalsTextViewDescriptions;
    std::vector<QTextEdit*> goalsTextViewTitles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The goal pop-up's one item while the season has no goal group.
    static inline const QString placeholder = QStringLiteral("-");
    static constexpr int statusColumn = 0, titleColumn = 1, descriptionColumn = 2;
    yearsplannings_v6* season();
    void reloadTable();
    void showPanel(bool shown);
    QPoint panelPosition(bool shown) const;
    QTextEdit* goalText(const std::string& text, bool centred);
    QComboBox* athletePUB = nullptr;
    QComboBox* yearPUB = nullptr;
    QComboBox* goalsPUB = nullptr;
    QTableWidget* goalsTableView = nullptr;
    QPushButton* showNewGoalGroupB = nullptr;
    QWidget* newGoalGroupV = nullptr;
    QLineEdit* newGoalGroupTF = nullptr;
    QPushButton* addNewGoalGroupB = nullptr;
};

}  // namespace gt
