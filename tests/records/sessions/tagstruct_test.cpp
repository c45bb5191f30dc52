/*
 * Tests which tagged moments a search selects, as a table of searches, tags and expected answers.
 * Each case goes through both overloads of tagsSelected, one for standard strings and one for Qt's
 * list, so the two cannot drift apart. The three small builders name the flag combinations; a tag
 * with both flags is written out in its row.
 */
#include "records/sessions/tagstruct.h"

#include <gtest/gtest.h>

namespace {

// Reading the literal as UTF-8 keeps a tag such as "Überschlag" whole.
gt::tagStruct plain(const char* t) {
    return {QString::fromUtf8(t), false, false};
}
gt::tagStruct required(const char* t) {
    return {QString::fromUtf8(t), true, false};
}
gt::tagStruct excluded(const char* t) {
    return {QString::fromUtf8(t), false, true};
}

struct Case {
    const char* what;
    std::vector<gt::tagStruct> search;
    std::vector<std::string> tags;
    bool selected;
};

TEST(TagRule, OneRuleForEverySearch) {
    // Plain and must-contain tags are alternatives: A alone selects, B with C selects, but B alone
    // does not.
    const std::vector<gt::tagStruct> aBC{plain("A"), required("B"), required("C")};
    // With nothing but exclusions, a moment is selected unless it holds one of them, even when it
    // has no tags.
    const std::vector<gt::tagStruct> xY{excluded("X"), excluded("Y")};
    // An exclusion is decisive wherever it stands, so a match found earlier must not end the
    // search. The must-contain flag takes precedence when both flags are set. An empty search
    // differs from an exclude-only one: it selects nothing.
    const std::vector<Case> cases{
        {"a plain tag is enough", aBC, {"A"}, true},
        {"every must-contain tag is enough", aBC, {"B", "C"}, true},
        {"some must-contain tags are not", aBC, {"B"}, false},
        {"nothing of the search", aBC, {"Z"}, false},
        {"exclude only: holding one of them rejects", xY, {"X"}, false},
        {"exclude only: holding both rejects", xY, {"Y", "X"}, false},
        {"exclude only: anything else is chosen", xY, {"Z"}, true},
        {"exclude only: no tags at all is chosen", xY, {}, true},
        {"an excluded tag outweighs a plain one, wherever it stands",
         {plain("A"), excluded("X")},
         {"X", "A"},
         false},
        {"an excluded tag outweighs every must-contain tag",
         {required("B"), excluded("X")},
         {"B", "X"},
         false},
        {"plain and exclude: the plain tag is still needed", {plain("A"), excluded("X")}, {"Z"}, false},
        {"both flags set count as must contain", {{QStringLiteral("B"), true, true}}, {"B"}, true},
        {"both flags set never exclude", {{QStringLiteral("B"), true, true}, plain("A")}, {"A"}, true},
        {"letter case matters", {plain("Entry")}, {"entry"}, false},
        {"a prefix is no match", {plain("Ent")}, {"Entry"}, false},
        {"an empty search chooses nothing", {}, {"A"}, false},
        {"an empty search chooses no untagged moment", {}, {}, false},
        {"non-ASCII tags compare whole", {plain("Überschlag")}, {"Überschlag"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gt::tagsSelected(c.tags, c.search), c.selected) << c.what;
        QStringList q;
        // The tags are kept as UTF-8 strings and converted here, so both overloads see the same
        // text.
        for (const auto& t : c.tags) q << QString::fromStdString(t);
        EXPECT_EQ(gt::tagsSelected(q, c.search), c.selected) << c.what << " (browser's list)";
    }
}

}  // namespace
