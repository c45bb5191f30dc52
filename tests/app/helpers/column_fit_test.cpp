#include "app/helpers/column_fit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A shown table of three columns 50 wide, whose middle column is to take the room.
class ColumnTakingTheRoom : public ::testing::Test {
protected:
    void SetUp() override {
        table.setModel(&model);
        table.horizontalHeader()->setStretchLastSection(false);
        table.resize(400, 200);
        for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 50);
        table.show();
    }
    int room() const { return table.viewport()->width() - table.columnWidth(0) - table.columnWidth(2); }
    void resizeTo(int width) {
        table.resize(width, 200);
        QApplication::sendPostedEvents();
    }

    QStandardItemModel model{3, 3};
    QTableView table;
};

}  // namespace

// The name column takes the room the other columns leave, whether the view, another column or
// the column's least width changes.
TEST_F(ColumnTakingTheRoom, FollowsTheViewAndTheOtherColumnsAndTakesANewLeastWidth) {
    gt::keepColumnTakingTheRoom(&table, 1, 60);
    EXPECT_EQ(table.columnWidth(1), room());

    resizeTo(500);
    EXPECT_EQ(table.columnWidth(1), room());
    table.setColumnWidth(2, 120);
    EXPECT_EQ(table.columnWidth(1), room());

    gt::keepColumnTakingTheRoom(&table, 1, 600);  // more than the room: the least stands
    EXPECT_EQ(table.columnWidth(1), 600);
    gt::keepColumnTakingTheRoom(&table, 1, 60);
    EXPECT_EQ(table.columnWidth(1), room()) << "one rule, with the last least width";
}

// Asked again, as a screen that builds its columns anew asks, the column keeps one rule: a
// rule left behind with the first, larger least width would take the column back to it at the
// next resize.
TEST_F(ColumnTakingTheRoom, AskedAgainKeepsOnlyTheLastLeastWidthThroughAResize) {
    gt::keepColumnTakingTheRoom(&table, 1, 600);
    EXPECT_EQ(table.columnWidth(1), 600);
    gt::keepColumnTakingTheRoom(&table, 1, 60);
    EXPECT_EQ(table.columnWidth(1), room());

    resizeTo(450);
    EXPECT_EQ(table.columnWidth(1), room()) << "the view's resize follows the last least width";
    table.setColumnWidth(0, 80);
    EXPECT_EQ(table.columnWidth(1), room()) << "so does another column's";
}
