// The time-trial table model under Qt's model tester: rows are the runs, columns follow the
// gate row, cells by column identifier; no columns for the elimination event.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "crosstaker/time_trial_marking.h"
#include "crosstaker/time_trial_model.h"

namespace gt::crosstaker {
namespace {

TEST(TimeTrialModel, RowsColumnsAndCellsByIdentifier) {
    TimeTrialTableModel model;
    // The tester is attached before the first change, so it checks the model as its signals arrive
    // and aborts the test on an inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<ttdata030> runs;
    model.setRuns(&runs);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);

    const auto row = gateRow(8, 6, {7});
    model.setColumns(timeTrialColumns(row), row);
    ASSERT_EQ(model.columnCount(), 13);
    EXPECT_EQ(model.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Up 8"));
    EXPECT_EQ(model.headerData(10, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model.columnOf(QStringLiteral("idTotal")), 12);
    EXPECT_EQ(model.columnOf(QStringLiteral("idNothing")), -1);

    ttdata030 run = emptyTimeTrialRun();
    run.athlete = "Ana";
    run.time = 12.5;
    run.splittimes = splitTimeTemplate(row);
    runs.push_back(run);
    runs.push_back(run);
    runs[1].athlete = "Eva";
    // The model gets the runs through the pointer given to setRuns and cannot notice a push_back
    // on the vector, so reload() has to follow such a change before the rows are asked for.
    model.reload();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Eva"));
    EXPECT_EQ(model.data(model.index(0, 12)).toString(), QStringLiteral("12.50"));
    // Column 10 is Up 8, and this run has no upstream record for gate 7, so the cell is empty
    // text.
    EXPECT_EQ(model.data(model.index(0, 10)).toString(), QString());
    EXPECT_EQ(model.data(model.index(0, 12), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // Taking the columns away leaves the runs in place. Without a column index(0, 0) is invalid,
    // and data() answers with an invalid QVariant.
    model.setColumns({}, {});
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

}  // namespace
}  // namespace gt::crosstaker
