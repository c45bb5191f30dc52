#pragma once
// The report contents chooser, opened from the season planning for one planned athlete: the
// planning's athletes, the athlete's planned seasons and the four report sections, each season
// and section with a check box. It collects the coach's choice; nothing reads it yet.
#include <QStringList>
#include <vector>

#include "app/view_controller.h"

class QComboBox;
class QTableWidget;

namespace gt {

class detailspdfVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit detailspdfVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // The index of the athlete in the current planning; set by the opener before the view loads.
    int selectedAthlete = 0;

    QComboBox* athletePUB = nullptr;
    QTableWidget* yearsforreportTV = nullptr;
    QTableWidget* itemsforreportTV = nullptr;

    // The seasons shown, in the planning's order, and the sections.
    const std::vector<std::int64_t>& years() const { return years_; }
    const QStringList& sections() const { return sections_; }

private:
    void setUpReportChooser();
    void fillReportChooser();
    void reloadTable(QTableWidget* table);
    QWidget* reportChooserCellView(QTableWidget* table, int column, int row);

    std::vector<std::int64_t> years_;
    QStringList sections_{QStringLiteral("Overview"), QStringLiteral("Race analysis"),
                          QStringLiteral("Traing Analysis"), QStringLiteral("Performance")};
};

}  // namespace gt
