#pragma once
// The week tests window: the week's water, endurance and blood test documents (PDFs held in
// the planning), each list with its state and two buttons: add a PDF or remove the latest, and
// save the list's documents to a folder.
#include <vector>

#include "app/view_controller.h"
#include "records/planning/planning_records.h"

class QPushButton;
class QTableWidget;

namespace gt {

class addtestVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
    Q_PROPERTY(int selectedMicro MEMBER selectedMicro)
public:
    explicit addtestVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void reloadTests();
    void butaction(QPushButton* sender);
    // The row's document list of the week (0 water, 1 endurance, 2 blood); none when the week
    // is gone.
    std::vector<Bytes>* testList(int row) const;

    int selectedMicro = 0;
    int selectedAthlete = 0;
    int selectedYear = 0;
    QTableWidget* testTV = nullptr;

private:
    void addDocument(int row, const QString& path);
    void removeLatest(int row);
    void saveDocuments(int row);
};

}  // namespace gt
