// The interval template's texts and volume, the zones, the favourites' filters, removal and file.
#include <gtest/gtest.h>

#include "planning/intervals/favourites.h"
#include "planning/intervals/interval_session.h"
#include "planning/intervals/rhythm_zones.h"
#include "support/temp_dir.h"

namespace gt::planning {
namespace {

// The rows below fill this by position, so the order of the members is part of the test data:
// sets, repetitions, then a minute and second pair each for set rest, warm-up, work and rest.
struct Durations {
    double sets, reps;
    float setMin, setSec, wupMin, wupSec, workMin, workSec, restMin, restSec;
};

IntervalInputs inputs(const Durations& d, std::string lactate = "4-7 mmol/l", std::string vo2 = "70-80%") {
    IntervalInputs in;
    in.sets = d.sets;
    in.reps = d.reps;
    in.setrest = timePair(d.setMin, d.setSec);
    in.warmup = timePair(d.wupMin, d.wupSec);
    in.work = timePair(d.workMin, d.workSec);
    in.rest = timePair(d.restMin, d.restSec);
    in.lactate = std::move(lactate);
    in.vo2 = std::move(vo2);
    return in;
}

struct TemplateCase {
    Durations d;
    std::string firstLine;
    // Kept as text so that the float's own rounding error is pinned as well: the first case must
    // give 0.70000005 and not 0.7.
    std::string estimate;  // the float as computed
    std::string shown;     // the placeholder: the hours an empty field stores
    double stored;
};

TEST(IntervalTemplate, DescriptionVolumeAndStoredVolume) {
    // The volume is warm-up, plus one set rest, plus sets x reps x (work + rest), in hours. In the
    // first case that is 900 s + 180 s + 3 x 8 x 60 s = 2520 s, or 0.7 h. The set rest enters once
    // however many sets there are: the second case is 900 + 150 + 4 x 5 x 360 = 8250 s, or 2.2917
    // h.
    const std::vector<TemplateCase> cases = {
        {{3, 8, 3, 0, 15, 0, 0, 40, 0, 20}, "3 x (8 x (40'' / 20'')) / 3'", "0.70000005", "0.70", 0.7},
        // Work above three minutes is written in minutes, halves away from zero.
        {{4, 5, 2, 30, 15, 0, 4, 30, 1, 30}, "4 x (5 x (5' / 2')) / 3'", "2.2916667", "2.29", 2.29},
        {{1, 1, 0, 0, 7, 30, 0, 0, 0, 0}, "1 x (1 x (0'' / 0'')) / 0'", "0.125", "0.13", 0.13},
        {{2, 6, 4, 0, 20, 0, 1, 30, 1, 30}, "2 x (6 x (90'' / 90'')) / 4'", "1.0", "1.00", 1.0},
        // Exactly three minutes of work stays in seconds; a second more goes to minutes.
        {{1, 1, 0, 0, 0, 0, 3, 0, 0, 30}, "1 x (1 x (180'' / 30'')) / 0'", "0.058333334", "0.06", 0.06},
        {{1, 1, 0, 0, 0, 0, 3, 1, 0, 30}, "1 x (1 x (3' / 1')) / 0'", "0.05861111", "0.06", 0.06},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const IntervalInputs in = inputs(c.d);
        // The description is three paragraphs: the composed line, the lactate and the VO2 text.
        // The warm-up does not appear in it, though it counts in the volume.
        EXPECT_EQ(intervalDescription(in), c.firstLine + "\n\n4-7 mmol/l\n\n70-80%");
        EXPECT_EQ(floatText(intervalVolume(in)), c.estimate);
        const std::string placeholder = volumeEstimateText(intervalVolume(in));
        EXPECT_EQ(placeholder, c.shown);
        // An empty field stores what the placeholder shows, so 0.70000005 is recorded as 0.7 and
        // 0.125 as 0.13.
        EXPECT_EQ(storedVolume("", placeholder), std::optional<double>(c.stored));
    }
}

TEST(IntervalTemplate, TimePairsAndTexts) {
    // A pair holds the same time twice, as total seconds and as minutes: 1 min 30 s is 90 and 1.5.
    EXPECT_EQ(timePair(1, 30), (TimePair{90, 1.5f}));
    EXPECT_EQ(timePair(3, 0), (TimePair{180, 3}));
    struct Lead {
        const char* text;
        float value;
    };
    // Reading starts after leading blanks and stops at the first character that cannot belong to
    // the number, so the minute and second marks do no harm. A text that does not begin with a
    // finite number counts as 0.
    for (const Lead& l : std::vector<Lead>{{"15'", 15},
                                           {"30''", 30},
                                           {"", 0},
                                           {"  7", 7},
                                           {"x5", 0},
                                           {"2.5'", 2.5f},
                                           {"-3", -3},
                                           {"inf", 0}})
        EXPECT_EQ(leadingNumber(l.text), l.value) << l.text;
    EXPECT_EQ(floatText(1.0f), "1.0");
    EXPECT_EQ(floatText(1.5f), "1.5");
    // Halves go away from zero on both sides. Rounding halves to even would turn 4.5 into 4 and
    // change the minutes written in a description.
    EXPECT_EQ(roundHalfAway(4.5), 5);
    EXPECT_EQ(roundHalfAway(-4.5), -5);
    EXPECT_EQ(roundHalfAway(2.49), 2);
}

TEST(IntervalTemplate, StoredVolumeRules) {
    EXPECT_EQ(storedVolume("2", "0.70000005"), std::optional<double>(2.0));  // typed: not rounded
    EXPECT_EQ(storedVolume("1.234", ""), std::optional<double>(1.234));
    EXPECT_EQ(storedVolume("", ""), std::optional<double>(1.0));  // no estimate yet
    // The typed text has to be a number as a whole. It is not cut at the first bad character as
    // leadingNumber does, so 1h is refused too and does not fall back to the placeholder or to 1.
    EXPECT_EQ(storedVolume("two", "0.5"), std::nullopt);          // refused, nothing added
    EXPECT_EQ(storedVolume("1h", ""), std::nullopt);
}

TEST(IntervalTemplate, RecordTakesMinutesAndTruncatedCounts) {
    const IntervalInputs in = inputs({3, 8, 3, 0, 15, 0, 0, 40, 0, 20});
    // The choices hold 3.9 sets, which must be recorded as 3, where rounding would give 4.
    IntervalChoices c{"", "Aerobic glucolytic", "R2", "No", 3.9, 8, "d", 0.7, 8};
    c.title = "Aerobic glucolytic";
    const favInvervalSessions_v2 r = intervalRecord(c, in);
    EXPECT_EQ(r.sets, 3);
    EXPECT_EQ(r.reps, 8);
    EXPECT_EQ(r.setrest, 3.0);
    // The record keeps work and rest in minutes, so 40 s becomes 40/60. The comparison is made in
    // float because the minutes were computed as float and widened afterwards.
    EXPECT_FLOAT_EQ(static_cast<float>(r.worktime), 40.0f / 60.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(r.workrest), 20.0f / 60.0f);
    EXPECT_EQ(r.intensity, 8.0);
    EXPECT_EQ(r.rhythm, "R2");
    EXPECT_EQ(r.title, "Aerobic glucolytic");
}

TEST(RhythmZones, TableAndEditorFolding) {
    ASSERT_EQ(intervalRhythmZones.size(), 10u);
    struct Z {
        std::size_t i;
        const char* code;
        const char* name;
        const char* hr;
        const char* lac;
        const char* vo2;
    };
    for (const Z& z : std::vector<Z>{{4, "R3+", "Aerobic power", "max", "6-9 mmol/l", "85-90%"},
                                     {0, "R0", "Regenerational", "< 120 bpm", "< 1 mmol/l", "--"},
                                     {7, "R6", "Alactic capacity", "max", "--", "100%"},
                                     {9, "R7", "Race pace", "max", "--", "--"}}) {
        const RhythmZone& r = intervalRhythmZones[z.i];
        EXPECT_EQ(r.code, z.code);
        EXPECT_EQ(r.name, z.name);
        EXPECT_EQ(r.heartRate, z.hr);
        EXPECT_EQ(r.lactate, z.lac);
        EXPECT_EQ(r.vo2, z.vo2);
    }
    // The plus zones fold onto their plain neighbours for the session editor, and a code without a
    // plus passes through unchanged.
    EXPECT_EQ(editorRhythmOf("R6+"), "R6");
    EXPECT_EQ(editorRhythmOf("R3+"), "R3");
    EXPECT_EQ(editorRhythmOf("R4"), "R4");
}

// Title, rhythm, repetitions and brake vary, and the other fields are the same in each entry. Two
// entries with equal arguments are therefore equal throughout.
favInvervalSessions_v2 fav(std::string title, std::string rhythm, std::int64_t reps = 8,
                           std::string brake = "No") {
    return {std::move(title),
            "Lactic capacity",
            std::move(rhythm),
            std::move(brake),
            3,
            3.0,
            reps,
            0.5,
            0.5,
            "desc",
            1.5,
            7};
}

TEST(Favourites, FiltersAreCaseSensitiveSubstringsInOrder) {
    const std::vector<favInvervalSessions_v2> all = {fav("Lactate ladder", "R4"), fav("Long aerobic", "R2"),
                                                     fav("Lactate short", "R4", 6, "Yes"),
                                                     fav("Lactate R3", "R3+")};
    using V = std::vector<std::size_t>;
    // The filter texts are title, target, rhythm and brake, all of which must match, and an empty
    // one matches everything. The result holds positions in the full list, not copies, so a
    // filtered row can be traced back to its entry.
    EXPECT_EQ(filterFavourites(all, {}), (V{0, 1, 2, 3}));
    EXPECT_EQ(filterFavourites(all, {"Lactate", "", "R4", ""}), (V{0, 2}));
    EXPECT_EQ(filterFavourites(all, {"lactate", "", "", ""}), V{});
    // Matching is by substring, so R3 finds R3+ as well.
    EXPECT_EQ(filterFavourites(all, {"", "", "R3", ""}), (V{3}));
    EXPECT_EQ(filterFavourites(all, {"", "capacity", "", "Yes"}), (V{2}));
}

TEST(Favourites, RemovesTheChosenEntryAmongEqualOnes) {
    // Equal in title, target, brake and description; only the repetitions differ.
    std::vector<favInvervalSessions_v2> all = {fav("Ladder", "R4", 5), fav("Other", "R1"),
                                               fav("Ladder", "R4", 9)};
    // Removal goes by position. Searching by title and target could take the third entry for the
    // first.
    ASSERT_TRUE(removeFavourite(all, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].title, "Other");
    EXPECT_EQ(all[1].reps, 9);
    // Two entries are left, so 2 is the first index out of range. It is refused and the list stays
    // as it is.
    EXPECT_FALSE(removeFavourite(all, 2));
    EXPECT_EQ(all.size(), 2u);
}

class FavouritesFile : public test::TempDirTest {};

TEST_F(FavouritesFile, RoundTripEmptyListAndStrictKeys) {
    const std::vector<favInvervalSessions_v2> list = {fav("A", "R6+"), fav("B", "R0", 3)};
    ASSERT_TRUE(writeFavouritesFile(chosenFile(file("f.ptr")), list));
    const auto back = readFavouritesFile(file("f.ptr"));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].rhythm, "R6+");
    EXPECT_EQ((*back)[1].reps, 3);

    ASSERT_TRUE(writeFavouritesFile(chosenFile(file("empty.ptr")), {}));
    // An empty list still writes its key, so the file can be read back as a list without entries.
    EXPECT_EQ(test::readFile(file("empty.ptr")), R"({"favintses":[]})");

    // The object is left open on purpose: each case below adds its own ending, the first closing
    // it without the intensity, the second adding the intensity and a key that is not part of the
    // record.
    const std::string one =
        R"({"title":"T","target":"t","rhythm":"R1","brake":"No","sets":1,"setrest":0,"reps":1,"worktime":0,)"
        R"("workrest":0,"description":"","volume":1)";
    test::writeFile(file("nointensity.ptr"), R"({"favintses":[)" + one + "}]}");
    EXPECT_FALSE(readFavouritesFile(file("nointensity.ptr")));
    test::writeFile(file("extra.ptr"), R"({"favintses":[)" + one + R"(,"intensity":7,"colour":"red"}]})");
    const auto extra = readFavouritesFile(file("extra.ptr"));
    ASSERT_TRUE(extra);
    ASSERT_TRUE(writeFavouritesFile(chosenFile(file("again.ptr")), *extra));
    // An unknown key does not stop the reading, but it is not carried along either, so writing the
    // list again drops it.
    EXPECT_EQ(test::readFile(file("again.ptr")).find("colour"), std::string::npos);
    EXPECT_FALSE(readFavouritesFile(file("missing.ptr")));
}

TEST_F(FavouritesFile, FailedWriteLeavesNothingAndSaysWhy) {
    test::writeFile(file("plain"), "x");
    // The parent of the target is a regular file, so the path cannot be created whatever rights
    // the test runs with.
    const auto written = writeFavouritesFile(chosenFile(file("plain") / "f.ptr"), {fav("A", "R1")});
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().empty());
}

}  // namespace
}  // namespace gt::planning
