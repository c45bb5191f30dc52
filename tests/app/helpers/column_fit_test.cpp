#include "app/helpers/column_fit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

// The name column takes the room the other columns leave, whether the view, another column or
// the column's least width changes; asked again, as a screen that builds its columns anew asks,
// it keeps one rule that takes the new least width.
TEST(ColumnTakingTheRoom, FollowsTheViewAndTheOtherColumnsAndTakesANewLeastWidth) {
    QStandardItemModel model(3, 3);
    QTableView table;
    table.setModel(&model);
    table.horizontalHeader()->setStretchLastSection(false);
    table.resize(400, 200);
    for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 50);
    table.show();
    const auto room = [&] { return table.viewport()->width() - table.columnWidth(0) - table.columnWidth(2); };
    gt::keepColumnTakingTheRoom(&table, 1, 60);
    EXPECT_EQ(table.columnWidth(1), room());

    table.resize(500, 200);
    QApplication::sendPostedEvents();
    EXPECT_EQ(table.columnWidth(1), room());
    table.setColumnWidth(2, 120);
    EXPECT_EQ(table.columnWidth(1), room());

    gt::keepColumnTakingTheRoom(&table, 1, 600);  // more than the room: the least stands
    EXPECT_EQ(table.columnWidth(1), 600);
    gt::keepColumnTakingTheRoom(&table, 1, 60);
    EXPECT_EQ(table.columnWidth(1), room()) << "one rule, with the last least width";
}
