#pragma once
// The planning export window: one athlete's plan (every athlete of that name, the ticked
// seasons) written to a planning file for a colleague; Ctrl+E starts it.
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "records/planning/planning_records.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QTableWidget;

namespace gt {

class exportPlanningVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
public:
    explicit exportPlanningVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void athletePUBA();  // reloads the season table
    void exportPlanning();
    bool handleExportKey(QKeyEvent* event);

    int selectedAthlete = 0;
    // Per athlete (planning order) one tick per season (season order), all on at first. The
    // table's check boxes show and set them.
    std::vector<std::vector<bool>> toExportBs;
    std::optional<planningdatac_v6> toExportData;

private:
    void reloadTable();
    QComboBox* athletePUB = nullptr;
    QCheckBox* selectedAthleteExportB = nullptr;
    QTableWidget* exportTV = nullptr;
};

}  // namespace gt
