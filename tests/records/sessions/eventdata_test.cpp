/*
 * Checks that a browser row keeps each constructor argument in its matching field, and that rows
 * behave as shared objects. One sample row serves the three tests. Lists hold references to a row,
 * so a change made through one list shows in the others, while two rows built from equal data stay
 * independent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "records/sessions/eventdata.h"

namespace {

using gt::eventdata;

// Every argument distinct, so that a constructor storing one argument in its neighbour's field
// (session and phase sit elsewhere in the argument list than among the fields) shows.
eventdata sampleRow() {
    // The order here is the constructor's, not that of the fields: the session follows the two
    // flags and the phase comes after the technique. Adding or moving a parameter means changing
    // this call and the checks below together.
    return eventdata(QUrl::fromLocalFile(QStringLiteral("/data/Tacen/heats.gkx")), 731203200.5,
                     QStringLiteral("White Water"), QStringLiteral("Tacen"), QStringLiteral("windy"),
                     {QStringLiteral("selection")}, true, false, QStringLiteral("Race"),
                     QStringLiteral("World Cup"), QStringLiteral("C1"), QStringLiteral("Heats"),
                     {QStringLiteral("Ana"), QStringLiteral("Eva")}, {{QStringLiteral("gate 5")}, {}},
                     {92.5, 95.25}, {2, 50}, {4, 17}, 22, QStringLiteral("WK1"), QByteArray("PNG"),
                     QByteArray("%PDF"), QStringLiteral("No"));
}

TEST(EventdataTest, ConstructorStoresEveryArgumentInItsOwnField) {
    const eventdata row = sampleRow();
    EXPECT_EQ(row.fileurl.toLocalFile(), QStringLiteral("/data/Tacen/heats.gkx"));
    // The half second is exact in binary, so plain equality is enough.
    EXPECT_EQ(row.date, 731203200.5);
    EXPECT_EQ(row.water, QStringLiteral("White Water"));
    EXPECT_EQ(row.locationplace, QStringLiteral("Tacen"));
    EXPECT_EQ(row.comments, QStringLiteral("windy"));
    EXPECT_EQ(row.sessiontags, QStringList{QStringLiteral("selection")});
    // The two flags are neighbours of the same type, so they get opposite values: an exchange
    // would fail both checks.
    EXPECT_TRUE(row.hasboatmotion);
    EXPECT_FALSE(row.hasfixcams);
    EXPECT_EQ(row.session, QStringLiteral("Race"));
    EXPECT_EQ(row.event, QStringLiteral("World Cup"));
    EXPECT_EQ(row.techniquetype, QStringLiteral("C1"));
    EXPECT_EQ(row.phase, QStringLiteral("Heats"));
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(row.athletes, (QStringList{QStringLiteral("Ana"), QStringLiteral("Eva")}));
    // An ASSERT, because the next lines index the list and must not run on a shorter one.
    ASSERT_EQ(row.tags.size(), 2u);
    EXPECT_EQ(row.tags[0], QStringList{QStringLiteral("gate 5")});
    // The second athlete has no tags but still takes a place, which keeps the lists aligned by
    // index.
    EXPECT_TRUE(row.tags[1].isEmpty());
    EXPECT_EQ(row.realtimes, (std::vector<double>{92.5, 95.25}));
    // Penalties and positions are lists of the same type side by side, so their numbers differ.
    EXPECT_EQ(row.realpen, (std::vector<std::int64_t>{2, 50}));
    EXPECT_EQ(row.realpos, (std::vector<std::int64_t>{4, 17}));
    EXPECT_EQ(row.gates, 22);
    EXPECT_EQ(row.cat, QStringLiteral("WK1"));
    EXPECT_EQ(row.course, QByteArray("PNG"));
    EXPECT_EQ(row.results, QByteArray("%PDF"));
    EXPECT_EQ(row.watched, QStringLiteral("No"));
}

TEST(EventdataTest, ListsHoldingOneRowSeeItsWatchedMark) {
    const auto row = std::make_shared<eventdata>(sampleRow());
    const std::vector<gt::eventdataRef> sessionIndex{row};
    const std::vector<gt::eventdataRef> shown{row};
    // The list is const but the row it refers to is not, so the mark can be changed in place. A
    // list that copied its rows would leave the other one at "No".
    shown.front()->watched = QStringLiteral("Yes");
    EXPECT_EQ(sessionIndex.front()->watched, QStringLiteral("Yes"));
}

TEST(EventdataTest, RowsOfTwoCopiesOfOneFileAreDistinct) {
    const auto first = std::make_shared<eventdata>(sampleRow());
    const auto second = std::make_shared<eventdata>(sampleRow());
    second->watched = QStringLiteral("Yes");
    EXPECT_EQ(first->watched, QStringLiteral("No"));
    // The equal address shows that the file's location does not make two rows one: the mark above
    // belongs to the object.
    EXPECT_EQ(first->fileurl, second->fileurl);
}

}  // namespace
