/*
 * Pins the text codes that name a run for download and storage. Category, phase and bib go through
 * addRun, changeSelectedRun, startListCodes, downloadListCodes and interestCodes, and the exact
 * strings that come out are compared. These builders differ on teams and on the elimination, so a
 * change to one of them must not be copied blindly into the others. The tests share no state and
 * use no files.
 */
#include <gtest/gtest.h>

#include "downloader/download_rows.h"
#include "downloader/run_codes.h"

namespace gt::downloader {
namespace {

// The first four members are input, the last four are what addRun must put in the row. Athlete and
// event are the same for the whole table.
struct AddCase {
    const char* category;
    const char* phase;
    const char* bib;
    bool olympic;
    const char* runCode;
    const char* downloadName;
    const char* cat;
    const char* phaseCode;
};

// Without the olympic flag a name is phase code, category code, bib and athlete; with it the phase
// label follows the category and the athlete is left out: nht1_mk1_12_Ann against mk1_h1_12. The
// run code is the same for both. Dashes fill up the category, sixteen after cslmk1 and thirteen
// after cslmk1u23, so heat starts at the same column.
TEST(RunCodes, addRunBuildsTheCodesOfTheEntryFields) {
    const AddCase cases[] = {
        {"MK1", "H1", "12", false, "cslmk1----------------heat000100--_12", "nht1_mk1_12_Ann", "mk1", "nht1"},
        {"MK1", "H1", "12", true, "cslmk1----------------heat000100--_12", "mk1_h1_12", "mk1", "nht1"},
        {"MK1 U23", "H2", "7", false, "cslmk1u23-------------heat000200--_7", "nht2_mk1u23_7_Ann", "mk1u23",
         "nht2"},
        {"MK1 U23", "H2", "7", true, "cslmk1u23-------------heat000200--_7", "mk1u23_h2_7", "mk1u23", "nht2"},
        {"WC1 j", "SF", "21", true, "cslwc1jun-------------sfnl000100--_21", "wc1jun_sf_21", "wc1jun", "sf"},
        {"DEMO", "FL", "3", false, "csl-sl----------------demo000400--_3", "fi_frh_3_Ann", "frh", "fi"},
        {"DEMO", "SF", "3", false, "csl-sl----------------demo000300--_3", "sf_frh_3_Ann", "frh", "sf"},
        {"MK1", "TEAMS", "5", false, "cslmk1team3----------------fnl-000100--_5", "tfi_mk1team3_5_Ann",
         "mk1team3", "tfi"},
        {"MK1 U23", "TEAMS", "5", false, "cslmk1team3u23-----------fnl-000100--_5", "tfi_mk1team3u23_5_Ann",
         "mk1team3u23", "tfi"},
        {"MK1", "H1", "+12", false, "cslmk1----------------heat000100--_+12", "nht1_mk1_+12_Ann", "mk1",
         "nht1"},
        {"MX1", "EXTREME", "4", false, "cslmx1----------------qual000100--_4", "xt_mx1_4_Ann", "mx1", "xt"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.phase + " " + c.bib);
        auto result = addRun({c.category, c.phase, c.bib, "Ann", "WC1", c.olympic});
        ASSERT_FALSE(result.bibRefused);
        ASSERT_EQ(result.rows.size(), 1u);
        const downloaderStruct& row = result.rows[0];
        EXPECT_EQ(row.downloadString, c.runCode);
        EXPECT_EQ(row.nametodownload, c.downloadName);
        EXPECT_EQ(row.cat, c.cat);
        EXPECT_EQ(row.phase, c.phaseCode);
        EXPECT_EQ(row.status, "Waiting");
        EXPECT_FALSE(row.fix);
    }
    // A plus sign is accepted in a whole number: bib becomes 12, while the run code in the table
    // above keeps the text +12.
    EXPECT_EQ(addRun({"MK1", "H1", "+12", "Ann", "", false}).rows[0].bib, 12);
}

TEST(RunCodes, aBibThatIsNoWholeNumberIsRefusedOutsideTheElimination) {
    for (const char* bib : {"12a", "", " 12", "1.5"}) {
        auto result = addRun({"MK1", "SF", bib, "Ann", "", false});
        EXPECT_TRUE(result.bibRefused) << bib;
        EXPECT_TRUE(result.rows.empty());
    }
    // The elimination rows stand for races rather than athletes, so the empty bib that was refused
    // above passes here.
    EXPECT_FALSE(addRun({"MK1", "EXTREME FL", "", "Ann", "ICF", false}).bibRefused);
}

TEST(RunCodes, theEliminationListsEveryKayakCrossRace) {
    auto icf = addRun({"WX1", "EXTREME FL", "", "", "ICF", false}).rows;
    ASSERT_EQ(icf.size(), 15u);
    EXPECT_EQ(icf.front().downloadString, "women's kayak cross heat 1");
    EXPECT_EQ(icf.back().downloadString, "women's kayak cross final");
    EXPECT_EQ(icf.back().name, "final");
    EXPECT_EQ(icf.back().phase, "xt elimination");
    EXPECT_EQ(icf[8].name, "quarterfinal");
    // The olympic flag is false here too, so the event text selects the longer list. Round 1 race
    // 11 sits at index 10, the repechage starts at 11 and its race 2 is at 12.
    auto olympic = addRun({"WX1", "EXTREME FL", "", "", "Olympic Games", false}).rows;
    ASSERT_EQ(olympic.size(), 31u);
    EXPECT_EQ(olympic.front().downloadString, "women's kayak cross round 1 race 1");
    EXPECT_EQ(olympic[10].downloadString, "women's kayak cross round 1 race 11");
    EXPECT_EQ(olympic[12].downloadString, "women's kayak cross repechage race 2");
    auto u23 = kayakCrossRaces("MX1 U23", "ICF");
    EXPECT_EQ(u23[8 + 3].raceName, "men's kayak cross under 23 quarterfinal 4");
    EXPECT_EQ(kayakCrossRaces("MX1 j", "ICF").back().raceName, "men's kayak cross junior final");
}

// The team code here is mk13x, where addRun gives mk1team3 for the same input. A change puts a
// downloaded row back to Waiting but leaves fix as it was.
TEST(RunCodes, changeSelectedRunUsesItsOwnTable) {
    downloaderStruct row = addRun({"MK1", "H1", "5", "Ann", "", false}).rows[0];
    row.fix = true;
    row.status = "Downloaded";
    changeSelectedRun(row, {"MK1", "TEAMS", "5", "Bea", "", false});
    EXPECT_EQ(row.downloadString, "cslmk13x----------------fnl-000100--_5");
    EXPECT_EQ(row.cat, "mk13x");
    EXPECT_EQ(row.name, "Bea");
    EXPECT_EQ(row.status, "Waiting");
    EXPECT_TRUE(row.fix);
    changeSelectedRun(row, {"MK1 U23", "TEAMS", "5", "Bea", "", false});
    EXPECT_EQ(row.downloadString, "cslmk13xu23-------------fnl-000100--_5");
    // Unlike addRun, a change does not refuse the bib: the number stays 5 from before, and the
    // text x goes into the run code.
    changeSelectedRun(row, {"MK1", "H1", "x", "Bea", "", false});
    EXPECT_EQ(row.bib, 5);
    EXPECT_EQ(row.downloadString, "cslmk1----------------heat000100--_x");
    // The phase code becomes empty for the elimination, and the run code falls back to the heat
    // block that H1 uses.
    changeSelectedRun(row, {"MK1", "EXTREME FL", "5", "Bea", "", false});
    EXPECT_EQ(row.phase, "");
    EXPECT_EQ(row.downloadString, "cslmk1----------------heat000100--_5");
}

// The athlete's name does not count: Bea with bib 12 in MK1 H1 duplicates Ann's row. Another phase
// or category is enough to make the run a new one.
TEST(RunCodes, duplicatesAreSameBibCategoryAndPhase) {
    std::vector<downloaderStruct> rows = addRun({"MK1", "H1", "12", "Ann", "", false}).rows;
    EXPECT_TRUE(isDuplicateRun(rows, addRun({"MK1", "H1", "12", "Bea", "", false}).rows[0]));
    EXPECT_FALSE(isDuplicateRun(rows, addRun({"MK1", "H2", "12", "Ann", "", false}).rows[0]));
    EXPECT_FALSE(isDuplicateRun(rows, addRun({"WK1", "H1", "12", "Ann", "", false}).rows[0]));
}

TEST(RunCodes, phaseLabels) {
    // Lookup ignores case, as FI shows. tfi merely comes back in capitals, and an empty code stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"nht1", "H1"}, {"nht2", "H2"}, {"fi", "FL"}, {"FI", "FL"}, {"sf", "SF"}, {"tfi", "TFI"}, {"", ""}};
    for (auto [code, label] : cases) EXPECT_EQ(phaseLabel(code), label) << code;
}

TEST(RunCodes, startListCodes) {
    EXPECT_EQ(startListCodes("MK1", "H1").runCode(12), "cslmk1----------------heat000100--_12");
    EXPECT_EQ(startListCodes("MK1 U23", "H2").runCode(7), "cslmk1u23-------------heat000200--_7");
    EXPECT_EQ(startListCodes("WC1 j", "SF").runCode(21), "cslwc1jun-------------sfnl000100--_21");
    EXPECT_EQ(startListCodes("DEMO", "SF").runCode(3), "csl-sl----------------demo000300--_3");
    auto teams = startListCodes("DEMO", "TEAMS");
    EXPECT_EQ(teams.categoryCode, "frh3x");
    EXPECT_EQ(teams.runCode(8), "csl-sl----------------demo000100--_8");
    // With an empty phase code the name begins with the underscore that would have followed it.
    auto elimination = startListCodes("MK1", "EXTREME FL");
    EXPECT_EQ(elimination.downloadName(5, "Ann"), "_mk1_5_Ann");
    EXPECT_EQ(elimination.runCode(5), "cslmk1----------------heat000100--_5");
    EXPECT_EQ(startListCodes("MK1 U23", "TEAMS").categoryCode, "mk13xu23");
}

TEST(RunCodes, downloadListAndInterestCodes) {
    auto list = downloadListCodes("MK1", "MK1", "SF");
    EXPECT_EQ(list.categoryCode, "mk1");
    EXPECT_EQ(list.runCode(4), "cslmk1----------------sfnl000100--_4");
    // The first argument goes into the file name and the second decides the run code, so mk1 and
    // DEMO give fi_mk1_4_A together with a csl-sl code.
    EXPECT_EQ(downloadListCodes("mk1", "DEMO", "FL").runCode(4), "csl-sl----------------demo000400--_4");
    EXPECT_EQ(downloadListCodes("mk1", "DEMO", "FL").downloadName(4, "A"), "fi_mk1_4_A");
    EXPECT_EQ(downloadListCodes("mk1u23", "MK1 U23", "EXTREME FL").runCode(4),
              "cslmk1u23-------------heat000100--_4");
    // The single runs end in _0 although bibs 9 and 3 are passed; the team form does carry its
    // bib.
    EXPECT_EQ(interestCodes("WK1", "SF", 9, "").runCode, "cslwk1----------------sfnl000100--_0");
    EXPECT_EQ(interestCodes("MK1", "TEAMS", 3, "").runCode, "mk1x3_tfi_3_");
    EXPECT_EQ(interestCodes("DEMO", "FL", 3, "").runCode, "csl-sl----------------demo000400--_0");
    EXPECT_EQ(interestCodes("MK1 U23", "H1", 3, "").categoryCode, "mk1 u23");
    EXPECT_EQ(interestCodes("MK1", "EXTREME FL", 3, "").phaseCode, "nht1");
}

}  // namespace
}  // namespace gt::downloader
