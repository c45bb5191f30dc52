/*
 * Checks how rows of the download list are sorted, edited, matched with start lists, and written
 * to or read from files. A row's two download strings are built from its category, phase and bib,
 * so an operation that changes one of these must rebuild them, and the tests compare the strings
 * exactly. CSV text first goes through splitStartList, whose lines then either become new rows in
 * startListRows or give bibs to existing rows in assignStartListBibs. File tests work in a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include "downloader/athletes_of_interest.h"
#include "downloader/download_list_files.h"
#include "downloader/download_rows.h"
#include "downloader/run_codes.h"
#include "downloader/start_list_csv.h"
#include "records/coding/coding.h"
#include "support/temp_dir.h"

namespace gt::downloader {
namespace {

// Both derived strings start as "old", which no rebuild produces, so a test can tell a rebuilt row
// from one left alone.
downloaderStruct row(const char* name, const char* cat, const char* phase, std::int64_t bib) {
    downloaderStruct r;
    r.name = name;
    r.cat = cat;
    r.phase = phase;
    r.bib = bib;
    r.downloadString = "old";
    r.nametodownload = "old";
    return r;
}

std::vector<std::string> names(const std::vector<downloaderStruct>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}

TEST(DownloadRows, listOrderGroupsCategoriesDescendingWithAscendingBibs) {
    std::vector<downloaderStruct> rows = {row("a", "mk1", "nht1", 3), row("b", "wk1", "nht1", 1),
                                          row("c", "mk1", "nht1", 1), row("d", "mk1", "nht2", 1)};
    sortIntoListOrder(rows);
    // wk1 comes before mk1, then bib 1 before bib 3. Rows c and d share category and bib, and c
    // with the earlier heat stays ahead.
    EXPECT_EQ(names(rows), (std::vector<std::string>{"b", "c", "d", "a"}));
}

TEST(DownloadRows, removingSelectedRowsKeepsTheOthersInOrder) {
    std::vector<downloaderStruct> rows = {row("a", "mk1", "", 1), row("b", "mk1", "", 2),
                                          row("c", "mk1", "", 3), row("d", "mk1", "", 4)};
    // Indices refer to the list as it was before the call: 0 and 2 mean a and c, even though c
    // moves once a is gone. The repeated 2 must not remove a further row, and 9 is past the end
    // and ignored.
    removeRows(rows, {0, 2, 2, 9});
    EXPECT_EQ(names(rows), (std::vector<std::string>{"b", "d"}));
}

TEST(DownloadRows, aPhaseChangeRebuildsOnlyTheSelectedRows) {
    std::vector<downloaderStruct> rows = {row("Ann", "mk1", "nht1", 12), row("Bea", "mk1u23", "nht1", 7)};
    // The phase is passed as its label and stored as a code: "SF" becomes sf, and "H2" below
    // becomes nht2.
    changePhaseOfRows(rows, {0}, "SF");
    EXPECT_EQ(rows[0].phase, "sf");
    EXPECT_EQ(rows[0].nametodownload, "sf_mk1_12_Ann");
    EXPECT_EQ(rows[0].downloadString, "cslmk1----------------sfnl000100--_12");
    EXPECT_EQ(rows[1].downloadString, "old");
    changePhaseOfRows(rows, {1}, "H2");
    EXPECT_EQ(rows[1].downloadString, "cslmk1u23----------------heat000200--_7");
    // An empty selection changes nothing; it does not stand for the whole list.
    changePhaseOfRows(rows, {}, "FL");
    EXPECT_EQ(rows[1].phase, "nht2");
}

TEST(DownloadRows, fetchedStartListsApplyToTheirPhaseAndNeverEmptyAList) {
    std::vector<downloaderStruct> rows = {row("Ann", "mk1", "nht1", 0), row("Bea", "mk1", "nht1", 3),
                                          row("Cid", "mk1u23", "nht1", 0), row("Dan", "wk1", "nht1", 2),
                                          row("Eve", "mk1", "nht2", 0)};
    std::vector<allBibsData> lists = {{"MK1", {{31, "Ann"}, {4, "Zed"}}}, {"WK1", {}}};
    // Only Bea goes, because the MK1 list for this phase lacks her, and her existing bib 3 does
    // not protect her. Cid's category has no list, Dan's list came back empty, and Eve is in
    // another heat, so all three stay. Zed is on the list but gets no row.
    auto removed = reconcileRowsWithStartLists(rows, lists, "H1");
    EXPECT_EQ(removed, (std::vector<std::string>{"Bea"}));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Ann", "Cid", "Dan", "Eve"}));
    EXPECT_EQ(rows[0].bib, 31);
    EXPECT_EQ(rows[0].downloadString, "cslmk1----------------heat000100--_31");
    EXPECT_EQ(rows[0].nametodownload, "nht1_mk1_31_Ann");
    EXPECT_EQ(rows[3].bib, 0);  // another phase: not this fetch's
}

TEST(StartListCsv, linesLoseOneCarriageReturnAndTheHeader) {
    auto lines = splitStartList("Pos;Bib;Name\r\n1;12;SMITH John\r\n2;+7;DOE Jane\r\n");
    // The header is dropped, and the text after the last line break counts as a line, so two
    // starters give three entries. That last one has a single empty field and yields no row.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].fields[2], "SMITH John");
    EXPECT_EQ(lines[2].fields.size(), 1u);
    auto rows = startListRows(lines, "MK1", "H1");
    ASSERT_EQ(rows.size(), 2u);
    // The bib is read as a number, so "+7" becomes 7 and the strings built from it carry no sign.
    EXPECT_EQ(rows[1].bib, 7);
    EXPECT_EQ(rows[1].downloadString, "cslmk1----------------heat000100--_7");
    EXPECT_EQ(rows[1].nametodownload, "nht1_mk1_7_DOE Jane");
}

TEST(StartListCsv, structureAndUsableLines) {
    // What counts is a numeric bib in the second field of a line after the header. The first field
    // may be anything, as "x;12;NAME" shows.
    const std::pair<const char*, bool> structure[] = {
        {"h\n1;12;NAME", true}, {"h\nx;12;NAME", true}, {"h\nx;y;NAME", false}, {"h", false}, {"", false},
        {"h\nabc", false}};
    for (auto [text, ok] : structure) EXPECT_EQ(hasStartListStructure(splitStartList(text)), ok) << text;
    // Three lines drop out: one has no name, one has a blank before its bib and one has a letter
    // after it. In the last, 007 is read as 7. This phase label has no code, so the name starts
    // with a bare underscore.
    auto rows = startListRows(splitStartList("h\n1;12\n2; 12;A\n3;12a;B\n4;007;C\n"), "MK1", "EXTREME FL");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bib, 7);
    EXPECT_EQ(rows[0].nametodownload, "_mk1_7_C");
}

TEST(StartListCsv, bibsGoOnlyToRowsOfTheListsCategoryAndPhase) {
    std::vector<downloaderStruct> rows = {row("A", "mk1", "nht1", 0), row("B", "mk1", "nht1", 9),
                                          row("C", "mk1", "nht1", 0), row("C", "mc1", "nht1", 0),
                                          row("C", "mk1", "nht2", 0)};
    auto lines = splitStartList("h\r\n1;4;C\r\n2;5;D\r\n");
    auto removed = assignStartListBibs(rows, lines, "MK1", "H1");
    // B is missing from the list too but stays, because it already has bib 9; A has none and is
    // removed. This differs from reconcileRowsWithStartLists, which drops a row despite its bib.
    EXPECT_EQ(removed, (std::vector<std::string>{"A"}));
    ASSERT_EQ(rows.size(), 4u);
    // Three rows are named C, so the lookup needs category and phase as well, and it does not
    // depend on the order of the result.
    auto c = std::find_if(rows.begin(), rows.end(),
                          [](auto& r) { return r.name == "C" && r.cat == "mk1" && r.phase == "nht1"; });
    ASSERT_NE(c, rows.end());
    EXPECT_EQ(c->bib, 4);
    EXPECT_EQ(c->downloadString, "cslmk1----------------heat000100--_4");
    int untouched = 0;
    for (const auto& r : rows)
        if (r.name == "C" && r.bib == 0) ++untouched;
    EXPECT_EQ(untouched, 2);  // the C1 and the H2 row keep theirs
}

// A name on two lines takes the later bib, as a list corrected at its end reads; names are
// matched whole (a row "An" never takes "Ann"'s bib).
TEST(StartListCsv, theLastLineOfANameGivesItsBib) {
    std::vector<downloaderStruct> rows = {row("Ann", "mk1", "nht1", 0), row("An", "mk1", "nht1", 0),
                                          row("Bea", "mk1", "nht1", 0)};
    // Ann gets 4 and then 11. Bea keeps 5, since the later line with "x" has no usable bib and
    // must not clear the earlier one.
    auto lines = splitStartList("h\n1;4;Ann\n2;5;Bea\n3;x;Bea\n4;11;Ann\n");
    const auto removed = assignStartListBibs(rows, lines, "MK1", "H1");
    EXPECT_EQ(removed, (std::vector<std::string>{"An"}));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) EXPECT_EQ(r.bib, r.name == "Ann" ? 11 : 5) << r.name;
}

// A list of more starters than one race can have is refused with the count, before it becomes
// rows, videos and a session file; lines that bring no starter do not count.
TEST(StartListCsv, aListOfMoreStartersThanARaceIsRefusedWithTheCount) {
    auto list = [](std::size_t starters, std::size_t otherLines) {
        std::string text = "Pos;Bib;Name\n";
        for (std::size_t i = 1; i <= starters; ++i)
            text += std::to_string(i) + ";" + std::to_string(i) + ";ATHLETE " + std::to_string(i) + "\n";
        // These lines have three fields like a starter's but neither bib nor name, so they add to
        // the line count only.
        for (std::size_t i = 0; i < otherLines; ++i) text += "note;;\n";
        return splitStartList(text);
    };
    // A returned value is the refusal text, so none means accepted. Exactly the maximum passes
    // even with 500 extra lines, which shows that starters are counted and not lines.
    EXPECT_FALSE(startListSizeRefusal(list(maxStartListStarters, 500)));
    const auto refused = startListSizeRefusal(list(maxStartListStarters + 1, 0));
    ASSERT_TRUE(refused);
    // The numbers are written out, so changing maxStartListStarters means changing this text as
    // well.
    EXPECT_EQ(*refused,
              "The start list has 2001 starters, more than one race can have (at most 2000).\n\nBe sure that "
              "the file is the start list of one race.");
}

class DownloadListFiles : public test::TempDirTest {};

TEST_F(DownloadListFiles, exportRefusesMixedCategories) {
    EXPECT_TRUE(
        exportDownloadList({row("a", "mk1", "", 1), row("b", "mk1", "", 2), row("c", "wk1", "", 3)}).mixed);
    auto empty = exportDownloadList({});
    EXPECT_FALSE(empty.mixed);
    EXPECT_EQ(empty.proposedName, "s");
    // The category is part of the row's data and may contain a path, so the proposed file name
    // must not carry its slash.
    EXPECT_EQ(exportDownloadList({row("a", "../x", "", 1)}).proposedName.find('/'), std::string::npos);
    auto one = exportDownloadList({row("a", "mk1", "nht1", 1)});
    EXPECT_EQ(one.record.cat, "mk1");
    EXPECT_EQ(one.record.athletes[0].phase, "nht1");
}

TEST_F(DownloadListFiles, aFirstLayoutFileIsRewrittenAndAddsNothing) {
    const auto path = file("list.gkd");
    test::writeFile(path, R"({"cat":"MK1","athletes":[{"name":"Ann","phase":"nht1","bib":3}]})");
    // Importing a file in the first layout only converts it on disk. The caller gets no rows and
    // has to import the same file again to receive them.
    auto first = importDownloadListFile(path.string(), "MK1", "SF");
    EXPECT_EQ(first.kind, DownloadListImport::Kind::Upgraded);
    EXPECT_TRUE(first.rows.empty());
    auto onDisk = decodeDocument<gkdData_v2>(test::readFile(path));
    ASSERT_TRUE(onDisk);
    EXPECT_FALSE(onDisk->athletes[0].fix);
    auto second = importDownloadListFile(path.string(), "MK1", "SF");
    ASSERT_EQ(second.kind, DownloadListImport::Kind::Rows);
    ASSERT_EQ(second.rows.size(), 1u);
    EXPECT_EQ(second.rows[0].cat, "mk1");
    // The phase given to the import wins over the one in the file: nht1 was stored, sf comes back,
    // and the download string follows it.
    EXPECT_EQ(second.rows[0].phase, "sf");
    EXPECT_EQ(second.rows[0].downloadString, "cslmk1----------------sfnl000100--_3");
}

TEST_F(DownloadListFiles, anotherShapeFails) {
    const auto path = file("x.gkd");
    test::writeFile(path, R"({"other":1})");
    auto result = importDownloadListFile(path.string(), "MK1", "H1");
    EXPECT_EQ(result.kind, DownloadListImport::Kind::Failed);
    // A file that can't be understood is left exactly as it was, so a failed import loses no data.
    EXPECT_EQ(test::readFile(path), R"({"other":1})");
}

TEST(AthletesOfInterest, kayakCrossTakesEveryEntryOfItsGender) {
    poiStruct list{
        {{"MK1", {{"A", 1}, {"B", 2}}}, {"WK1", {{"C", 1}}}, {"MC1", {{"D", 1}, {"E", 2}, {"F", 3}}}}};
    // MX1 collects MK1 and MC1, 2 + 3 = 5 rows in the order of the list, and skips WK1. The rows
    // start with bib 0; the numbers next to the names are not used as bibs.
    auto rows = interestRows(list, "MX1", "H1", 3, "");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].downloadString, "cslmx1----------------heat000100--_0");
    EXPECT_EQ(rows[0].nametodownload, "nht1_mx1_0_A");
    EXPECT_EQ(rows[4].name, "F");
    auto k1 = interestRows(list, "MK1", "TEAMS", 3, "");
    ASSERT_EQ(k1.size(), 2u);
    EXPECT_EQ(k1[0].downloadString, "mk1x3_tfi_3_");
    // "MK1 U23" has no entry here and does not fall back to MK1.
    EXPECT_TRUE(interestRows(list, "MK1 U23", "H1", 3, "").empty());
    EXPECT_EQ(interestRows(list, "WX1", "H1", 3, "").size(), 1u);
}

}  // namespace
}  // namespace gt::downloader
