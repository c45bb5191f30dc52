// The group planning's check without records (what an athlete's online save runs on the
// downloaded planning) against the strict decode of the same bytes: the whole planning, one
// athlete, one season, good and broken at every depth.
#include <gtest/gtest.h>

#include <string>

#include "formats/planning/planning_server_files.h"
#include "records/planning/planning_documents.h"

namespace {

using gt::test::planningDoc;
using gt::test::PlanningShape;
using gt::test::seasonDoc;

// Swaps the first occurrence only, in a copy of the document. If the text is not there, the EXPECT
// records which one, and replace() then throws std::out_of_range on npos, so no case goes on with
// an unchanged document.
std::string replaced(std::string doc, const std::string& what, const std::string& with) {
    const auto at = doc.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return doc.replace(at, what.size(), with);
}

// Compares only the outcome, so the decoded record and the check's result may be of different
// types.
template <class Decoded, class Checked>
void expectSameVerdict(const Decoded& decoded, const Checked& checked, const std::string& why) {
    // ASSERT leaves this helper but not the calling test. It keeps the lines below from asking for
    // an error that only one of the two results has.
    ASSERT_EQ(checked.has_value(), decoded.has_value()) << why;
    if (decoded) return;
    // Refusing alike is not enough: the path and the reason must match too.
    EXPECT_EQ(checked.error().path, decoded.error().path) << why;
    EXPECT_EQ(checked.error().reason, decoded.error().reason) << why;
}

TEST(PlanningCheck, AcceptsAndRefusesWhatTheReadersDo) {
    const std::string planning = planningDoc(PlanningShape{6});
    const std::string season = seasonDoc(PlanningShape{6});
    struct Case {
        const char* why;
        std::string what, with;  // replaced in both documents where they hold it
    };
    // A case does not say whether its change is refused, only that both readers must agree on it.
    // An empty `what` means the document as built.
    const Case cases[] = {
        {"as written", "", ""},
        {"an older layout's variability", R"("AVNN":950,)", R"("hrvmax":80,)"},
        {"a season without its year", R"("year":2024,)", ""},
        {"a week's load as text", R"("percentaje":62.5)", R"("percentaje":"62.5")"},
        {"a session's data item as text", R"("data":[0,0,0,)", R"("data":[0,"0",0,)"},
        {"a session time that is not whole", R"("trainingtime":731224800)", R"("trainingtime":731224800.5)"},
        {"blood test bytes that are not Base64", R"("blood":["JVBERg=="])", R"("blood":["JVBERg="])"},
        {"a race's percentages not lists", R"("percentajes":[[101.5,99]])", R"("percentajes":[101.5])"},
        {"a penalty detail without its gates", R"({"gate":[3,7],)", "{"},
        {"a gym set as null", R"("sets":[3,4])", R"("sets":[3,null])"},
        {"an athlete's photo that is not Base64", R"("photo":"aGk=")", R"("photo":"aGk")"},
        {"an athlete without categories", R"("categories":["WK1","-"],)", ""},
        {"a favourite without its volume", R"("volume":12,)", ""},
        {"no coach", R"("coach":"Coach",)", ""},
        {"athletes that are no list", R"("athletes":[{"name")", R"("athletes":{"name")"},
        {"cut short", R"("favintses":[)", R"("favintses":)"},
    };
    for (const Case& c : cases) {
        const bool inPlanning = c.what.empty() || planning.find(c.what) != std::string::npos;
        const bool inSeason = c.what.empty() || season.find(c.what) != std::string::npos;
        // Guards against a case whose text occurs in neither document, which would otherwise pass
        // without testing anything.
        ASSERT_TRUE(inPlanning || inSeason) << c.why;
        if (inPlanning) {
            const std::string bytes = c.what.empty() ? planning : replaced(planning, c.what, c.with);
            expectSameVerdict(gt::readGroupPlanning(bytes), gt::checkGroupPlanning(bytes), c.why);
            // The athlete alone, as the save's check cuts it out.
            const auto begin = bytes.find("[{\"name\":");
            // The marks include the list's own brackets, which the cut leaves out. In
            // [{"name":"x","s":[]}] begin is 0 and end is 18, so 19 characters from 1 on are
            // taken, from the opening brace to its closing one.
            const auto end = bytes.find("]}]");
            // A case may damage the marks themselves, as the one that drops the bracket after
            // "athletes" does; with a mark gone there is no athlete to cut out.
            if (begin != std::string::npos && end != std::string::npos) {
                const std::string athlete = bytes.substr(begin + 1, end + 2 - begin - 1);
                expectSameVerdict(gt::readGroupPlanningAthlete(athlete),
                                  gt::checkGroupPlanningAthlete(athlete),
                                  std::string(c.why) + " (the athlete)");
            }
        }
        // Not an else: a text found in both documents is tried in each.
        if (inSeason) {
            const std::string bytes = c.what.empty() ? season : replaced(season, c.what, c.with);
            expectSameVerdict(gt::readGroupPlanningSeason(bytes), gt::checkGroupPlanningSeason(bytes),
                              std::string(c.why) + " (the season)");
        }
    }
    // The good documents are accepted by both, not only alike.
    EXPECT_TRUE(gt::checkGroupPlanning(planning));
    EXPECT_TRUE(gt::checkGroupPlanningSeason(season));
}

}  // namespace
