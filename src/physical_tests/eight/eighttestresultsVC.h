#pragma once
// The figure-eight results window "results8": every run of the test screen (the same records;
// the order is this window's own) with the spread of its splits and turns, their sums and the
// time against the reference, each number banded from strong green (smallest) to strong red.
// A header click sorts by that column, one direction flag for every column.
#include <vector>

#include "app/view_controller.h"
#include "physical_tests/eight/datafor8.h"

class QKeyEvent;
class QTableView;

namespace gt::eight {

class ResultsTableModel;

class eighttestresultsVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit eighttestresultsVC(QWidget* parent = nullptr);

    void viewDidLoad() override;
    void reload();
    void singleClickOnTable(int column);
    bool handleKey(QKeyEvent* event);

    std::vector<Datafor8Ref> alldata;
    QTableView* resultsTV = nullptr;
    ResultsTableModel* resultsModel = nullptr;
    bool minfirst = false;
};

}  // namespace gt::eight
