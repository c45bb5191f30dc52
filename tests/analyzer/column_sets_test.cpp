// The fixed column sets of the run tables and the fixed-camera table's columns.
#include <gtest/gtest.h>

#include "analyzer/screen/column_sets.h"

using namespace gt::analyzer;

namespace {

// Sets just the name and the number of cameras, which is what these tests look at; the camera
// entries themselves stay empty strings.
gt::analyzerdata run(const std::string& name, std::size_t cameras) {
    gt::analyzerdata r{};
    r.name = name;
    r.fixcameras.resize(cameras);
    return r;
}

std::vector<QString> titles(const std::vector<ColumnSpec>& columns) {
    std::vector<QString> t;
    for (const auto& c : columns) t.push_back(c.title);
    return t;
}

}  // namespace

// The ids are compared as whole lists, so a renamed, missing or reordered column fails the test.
TEST(ColumnSets, TheThreeSets) {
    struct Case {
        ColumnSet set;
        double width;
        std::vector<QString> ids;
    } cases[] = {
        {ColumnSet::folder,
         475,
         {"idFolderName", "idFolderEvent", "idFolderLocation", "idFolderPhase", "idFolderPos",
          "idFolderTime"}},
        {ColumnSet::mixedSession,
         435,
         {"idMultiMixedName", "idMultiMixedEvent", "idMultiMixedLocation", "idMultiMixedPhase",
          "idMultiMixedTime"}},
        {ColumnSet::tagMode,
         600,
         {"idMultiName", "idMultiEvent", "idMultiLocation", "idMultiPhase", "idMultiTags"}},
    };
    for (const auto& c : cases) {
        const auto columns = columnSet(c.set);
        std::vector<QString> ids;
        for (const auto& col : columns) ids.push_back(col.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(columnSetWidth(c.set), c.width);
    }
}

TEST(ColumnSets, AddingTheFolderSet) {
    AnalyzerState s;
    s.splitsColumns = {{"idLogo", "", 30}};
    addColumnSet(s, ColumnSet::folder);
    // The six widths add up to the set's width: 180 + 50 + 120 + 40 + 40 + 45 = 475. Changing one
    // column means changing the total as well.
    EXPECT_EQ(s.tableWidths, (std::vector<double>{180, 50, 120, 40, 40, 45}));
    EXPECT_EQ(s.splitsTableWidth, 475);
    ASSERT_EQ(s.splitsColumns.size(), 7u);
    EXPECT_EQ(s.splitsColumns[0].id, "idLogo");  // columns already there stay in front
    EXPECT_EQ(s.splitsColumns[2].id, "idFolderEvent");
    // The comparison table started without columns, so it holds just the six of the set, while the
    // splits table has 1 + 6 = 7.
    EXPECT_EQ(s.comparisonColumns.size(), 6u);
}

TEST(ColumnSets, RandomOrderOnlyWhenWanted) {
    AnalyzerState s;
    for (int k = 0; k < 20; ++k) s.alldata.push_back(run("r" + std::to_string(k), 0));
    const auto original = s.alldata;
    // A seed is given, but wantsRandom is still off, so the order must stay as it was.
    addColumnSet(s, ColumnSet::folder, 7);
    for (std::size_t k = 0; k < original.size(); ++k) EXPECT_EQ(s.alldata[k].name, original[k].name);

    s.wantsRandom = true;
    // Copied before any shuffle, so both states start from the same order; otherwise one seed
    // could not be expected to give one result.
    AnalyzerState t = s;
    addColumnSet(s, ColumnSet::folder, 7);
    addColumnSet(t, ColumnSet::folder, 7);
    bool moved = false;
    for (std::size_t k = 0; k < original.size(); ++k) {
        EXPECT_EQ(s.alldata[k].name, t.alldata[k].name);  // one seed, one order
        moved = moved || s.alldata[k].name != original[k].name;
    }
    EXPECT_TRUE(moved);
    // Shuffles t a second time, from its already shuffled order, while s stays as it was after the
    // first; that is why the two may now be compared for a difference.
    addColumnSet(t, ColumnSet::folder, 8);  // every set added shuffles again
    bool differs = false;
    for (std::size_t k = 0; k < original.size(); ++k)
        differs = differs || s.alldata[k].name != t.alldata[k].name;
    EXPECT_TRUE(differs);
}

TEST(FixCameraColumns, ByCameraCountAndComparison) {
    // Without cameras there is still one column, wider than a camera's 60, to carry the notice.
    // Comparing puts a Name column in front, so four cameras give five columns.
    EXPECT_EQ(fixCameraColumns(false, 0), (std::vector<ColumnSpec>{{"idC1", "No fix camera", 100}}));
    EXPECT_EQ(titles(fixCameraColumns(true, 0)), (std::vector<QString>{"Name", "No fix camera"}));
    EXPECT_EQ(titles(fixCameraColumns(true, 4)),
              (std::vector<QString>{"Name", "Cam 1", "Cam 2", "Cam 3", "Cam 4"}));
    const auto two = fixCameraColumns(false, 2);
    EXPECT_EQ(two[1], (ColumnSpec{"idC2", "Cam 2", 60}));
    EXPECT_EQ(fixCameraColumns(true, 1)[0], (ColumnSpec{"idName", "Name", 120}));

    AnalyzerState s;
    s.alldata = {run("a", 2), run("b", 4), run("c", 0)};
    s.selectedAthlete = 0;
    // Outside a comparison the selected run's cameras count: run a has 2.
    EXPECT_EQ(fixCameraCount(s), 2u);
    s.iscomparing = true;
    s.compIndex1 = 0;
    s.compIndex2 = 1;
    // In a comparison the larger count decides, max(2, 4) = 4, so that both runs' cameras find a
    // column.
    EXPECT_EQ(fixCameraCount(s), 4u);
    // With three runs, index 9 is out of range; it adds no cameras, and the 2 of run a remain.
    s.compIndex2 = 9;  // names no run
    EXPECT_EQ(fixCameraCount(s), 2u);
}
