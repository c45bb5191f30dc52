// The checked view of the legacy split archives: every accessor names the place of a fault,
// each layout's table of kinds checks a whole file, and the archives' records.
#include "formats/legacy/legacy_split_archive.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/legacy/legacy_archives.h"
#include "keyed_archive_builder.h"

namespace gt::legacy {
namespace {

using test::KeyedArchiveBuilder;
using Uid = KeyedArchiveBuilder::Uid;

// A root list of `count` positions, each an empty list unless `fill` gives it a value.
LegacySplitArchive archiveOf(std::size_t count,
                             const std::function<Uid(KeyedArchiveBuilder&, std::size_t)>& fill) {
    // Builds a whole keyed archive in memory and reads it back through the real reader, so the
    // tests see positions as they would come out of a file. The callback answers 0 for "no value
    // here", which the loop turns into an empty list; the position therefore still exists and is
    // only empty.
    KeyedArchiveBuilder b;
    std::vector<Uid> root;
    for (std::size_t p = 0; p < count; ++p) {
        const Uid v = fill(b, p);
        root.push_back(v ? v : b.list({}));
    }
    b.setRoot(b.list(root));
    auto archive = LegacySplitArchive::read(b.binary());
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // The message is built only on failure, so error() is not called on a good result.
    EXPECT_TRUE(archive) << archive.error().message();
    return std::move(*archive);
}

// Gives the message of a failed result and "(no error)" for a good one, so a comparison with the
// expected text also fails readably when a read succeeds where it should not.
template <class T>
std::string errorOf(const Expected<T, ArchiveError>& r) {
    return r ? std::string("(no error)") : r.error().message();
}

// Each case puts one value into an otherwise empty archive and checks the exact wording of the
// fault: the position, the entry if one is to blame, and what was expected.
TEST(LegacySplitArchive, PositionChecksNameTheFault) {
    // Integers 1, 2 at 25 read as reals.
    const auto ints = archiveOf(40, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        return p == 25 ? b.integers({1, 2}) : 0;
    });
    const auto reals = ints.reals(25);
    // ASSERT ends the test here on failure, before the next line dereferences a result that holds
    // no value.
    ASSERT_TRUE(reals) << reals.error().message();
    EXPECT_EQ(*reals, (std::vector<double>{1.0, 2.0}));

    const auto text = archiveOf(
        40, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid { return p == 25 ? b.text("93.1") : 0; });
    // The value is a single text and not a list, so the fault belongs to the position as a whole
    // and the message names no entry.
    EXPECT_EQ(errorOf(text.reals(25)), "position 25: expected a list of reals");

    const auto two = archiveOf(40, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        return p == 3 ? b.reals({31.2, 28.4}) : 0;
    });
    // Too few entries is a fault of the position: 2 times cannot serve 3 runs. Too many is
    // allowed, as the next test shows.
    EXPECT_EQ(errorOf(two.perRun(3, 3)), "position 3: 2 entries for 3 runs");

    const auto info = archiveOf(40, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        return p == 39 ? b.texts({"a", "b", "c", "d", "e", "f", "g", "h"}) : 0;
    });
    // Eight texts fill entries 0 to 7, so entry 8 is the first one past the end.
    EXPECT_EQ(errorOf(info.entry(39, 8)), "position 39 entry 8: missing");

    // With 39 positions the last is 38, so position 40 lies outside the root and is reported as
    // missing, not as an empty list.
    const auto short39 = archiveOf(39, [](KeyedArchiveBuilder&, std::size_t) -> Uid { return 0; });
    EXPECT_EQ(errorOf(short39.texts(40)), "position 40: missing");
}

TEST(LegacySplitArchive, EntriesAndListsCheckTheirKinds) {
    // 750 units at 600 a second, that is 1.25 s.
    const CMTime mark{750, 600, CMTime::Valid, 0};
    const auto a = archiveOf(40, [&](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        switch (p) {
            case 1:
                return b.texts({"Boat7", "Boat9", "Boat3"});
            case 3:
                return b.reals({31.2, 28.4, 0.0, 99.0});  // one more than the runs
            case 4:
                // An integer followed by a real: entry 0 passes when read as integers and entry 1
                // is the first to fail, so the message has to name entry 1.
                return b.list({b.integer(2), b.real(0.5)});
            case 29:
                // The same time in the builder's two encodings, then a text. Both encodings must
                // read as equal times, and the text gives the whole list a fault that a cut to two
                // entries avoids.
                return b.list({b.mediaTime(mark), b.mediaTimeDictionary(mark), b.text("0:01")});
            case 39:
                return b.list({b.date(7200), b.null(), b.text("Augsburg"), b.null(), b.text(""),
                               b.texts({"final"}), b.text("World Cup"), b.integer(25), b.real(3.0)});
            default:
                return 0;
        }
    });
    const auto runs = a.texts(1);
    ASSERT_TRUE(runs);
    // perRun gives back a view of the list with as many entries as there are runs, here 3 of the 4
    // reals, and the typed reads below work on that view.
    const auto times = a.perRun(3, runs->size());
    ASSERT_TRUE(times);
    EXPECT_EQ(*times->reals(), (std::vector<double>{31.2, 28.4, 0.0}));  // cut to the runs
    EXPECT_EQ(*times->size(), 3u);
    // The 99.0 is in the file at entry 3, but the cut view ends at entry 2, so asking for it gives
    // the same fault as an entry that was never there.
    EXPECT_EQ(errorOf(times->entry(3)), "position 3 entry 3: missing");

    EXPECT_EQ(errorOf(a.integers(4)), "position 4 entry 1: expected an integer");
    EXPECT_EQ(errorOf(a.texts(3)), "position 3 entry 0: expected text");
    EXPECT_EQ(errorOf(a.mediaTimes(29)), "position 29 entry 2: expected a media time");
    // Cut to 2 entries, the list no longer includes the text at entry 2 that made the uncut read
    // above fail.
    const auto two = a.perRun(29, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(*two->mediaTimes(), (std::vector<CMTime>{mark, mark}));

    EXPECT_EQ(*a.entry(39, 0)->date(), 7200.0);
    EXPECT_EQ(*a.entry(39, 2)->text(), "Augsburg");
    EXPECT_EQ(*a.entry(39, 7)->integer(), 25);
    // Entry 8 holds the real 3.0, which is not turned into text; compare the integers that are
    // accepted as reals.
    EXPECT_EQ(errorOf(a.entry(39, 8)->text()), "position 39 entry 8: expected text");
    EXPECT_EQ(errorOf(a.entry(39, 1)->location()), "position 39 entry 1: expected a location");
    EXPECT_EQ(*a.entry(39, 5)->texts(), std::vector<std::string>{"final"});
    // "Boat7" is a text, so it has no entries to step into. The fault names the text's own place
    // and not the entry asked for beneath it.
    EXPECT_EQ(errorOf(a.entry(1, 0)->entry(0)), "position 1 entry 0: expected a list");
    // Position 2 was left to the default, and an empty list is still a list.
    EXPECT_EQ(errorOf(a.list(2)), "(no error)");
    // Going through list() and then entry() gives the same place in the message as entry(1, 0)
    // would.
    EXPECT_EQ(errorOf(a.list(1)->entry(0)->integer()), "position 1 entry 0: expected an integer");
}

// Two faults that come before any position: bytes that parse but whose root is a text, and bytes
// that are no property list at all. Neither message names a place.
TEST(LegacySplitArchive, TheRootMustBeAList) {
    KeyedArchiveBuilder b;
    b.setRoot(b.text("not a list"));
    EXPECT_EQ(errorOf(LegacySplitArchive::read(b.binary())), "the root is not a list");
    EXPECT_EQ(errorOf(LegacySplitArchive::read("nothing")), "no property list");
}

// A "gkw" root whose every position has its kind: 2 runs, 42 positions.
Uid gkwPosition(KeyedArchiveBuilder& b, std::size_t p) {
    // Looks the position up in the layout's own table, so the sample value follows the kind
    // declared there. A position the table does not list counts as Any and gets its value from the
    // position number further down.
    const auto kind = [&]() -> PositionKind {
        for (const LayoutPosition& lp : gkwLayout().root)
            if (lp.position == p) return lp.kind;
        return PositionKind::Any;
    }();
    // The lists by kind have two entries each, one for each of the 2 runs.
    switch (kind) {
        case PositionKind::Texts:
            return b.texts({"a", "b"});
        case PositionKind::Reals:
            return b.reals({31.2, 0.0});
        case PositionKind::Integers:
            return b.integers({0, 2});
        case PositionKind::MediaTimes:
            return b.mediaTimes({{600, 600, 1, 0}, {0, 1, 1, 0}});
        default:
            break;
    }
    // Nine entries, 0 to 8, as many as the tests ask checkLayout for. Entry 3 is null and must not
    // count as a fault.
    if (p == 39)
        return b.list({b.date(0), b.location({{"kCLLocationCodingKeyCoordinateLatitude", 48.4}}),
                       b.text("Augsburg"), b.null(), b.text("windy"), b.texts({"tag"}), b.text("Cup"),
                       b.integer(25), b.text("K1M")});
    // One list of 11 texts for each of the 2 runs; empty texts are still texts.
    if (p == 41)
        return b.list({b.texts(std::vector<std::string>(11, "")), b.texts(std::vector<std::string>(11, ""))});
    return b.list({});
}

TEST(LegacyLayouts, AWholeGkwFilePassesAndOneWrongKindRefusesIt) {
    // The unchanged sample has to pass first, otherwise the refusals below could come from the
    // sample and not from the fault put into it.
    const auto good = archiveOf(42, gkwPosition);
    const auto ok = checkLayout(good, gkwLayout(), 42, 9);
    EXPECT_TRUE(ok) << ok.error().message();

    // Each row swaps the value of one position and leaves the others good, so the reason must
    // point to exactly that place.
    const struct {
        std::size_t position;
        std::function<Uid(KeyedArchiveBuilder&)> value;
        const char* reason;
    } faults[] = {
        {24,
         [](KeyedArchiveBuilder& b) {
             return b.reals({1.5, 2.0});
         },
         "position 24 entry 0: expected an integer"},
        {28, [](KeyedArchiveBuilder& b) { return b.text("Boat7_RH1_S1.MOV"); },
         "position 28: expected a list of texts"},
        {33,
         [](KeyedArchiveBuilder& b) {
             // A dictionary is one way to write a media time, but this one holds only "value" and
             // so is not accepted as one.
             return b.list({b.dictionary({{b.text("value"), b.integer(1)}})});
         },
         "position 33 entry 0: expected a media time"},
        {39,
         [](KeyedArchiveBuilder& b) {
             // The list is also too short for the 9 entries asked for, yet the wrong kind at entry
             // 2 is reported and not the missing entry 3. The null at entry 1, where a location
             // can stand, passes.
             return b.list({b.date(0), b.null(), b.integer(5)});
         },
         "position 39 entry 2: expected text"},
    };
    for (const auto& f : faults) {
        const auto bad = archiveOf(42, [&](KeyedArchiveBuilder& b, std::size_t p) {
            return p == f.position ? f.value(b) : gkwPosition(b, p);
        });
        EXPECT_EQ(errorOf(checkLayout(bad, gkwLayout(), 42, 9)), f.reason);
    }
    // Positions past those asked for are not looked at; positions asked for must be there.
    EXPECT_TRUE(checkLayout(archiveOf(39, gkwPosition), gkwLayout(), 39));
    // 39 positions end at 38; asking for 40 requires position 39 as well, so its absence is now a
    // fault.
    EXPECT_EQ(errorOf(checkLayout(archiveOf(39, gkwPosition), gkwLayout(), 40, 9)), "position 39: missing");
}

TEST(LegacyLayouts, GkeAndGkpSessionInformation) {
    const auto gke = archiveOf(26, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        // Seven entries, 0 to 6. Entry 3 is itself a list of four lists, which lets the test step
        // down two levels.
        if (p == 25)
            return b.list({b.date(0), b.text("Pau"), b.text("Technique"),
                           b.list({b.list({}), b.integers({37}), b.integers({}), b.integers({})}), b.list({}),
                           b.text(""), b.integer(4)});
        for (const LayoutPosition& lp : gkeLayout().root)
            if (lp.position == p && lp.kind == PositionKind::Integers) return b.integers({2});
        // An empty list passes for the other positions, since it has no entry that could be of the
        // wrong kind.
        return b.list({});
    });
    const auto ok = checkLayout(gke, gkeLayout(), 26, 7);
    EXPECT_TRUE(ok) << ok.error().message();
    // The same archive is refused once 8 entries are asked for: the last argument sets how many
    // entries of the session information must be there.
    EXPECT_EQ(errorOf(checkLayout(gke, gkeLayout(), 26, 8)), "position 25 entry 7: missing");
    EXPECT_EQ(*gke.entry(25, 3)->entry(1)->integers(), std::vector<std::int64_t>{37});

    // Here the root has a single position, which holds the session information directly.
    const auto gkp = archiveOf(1, [](KeyedArchiveBuilder& b, std::size_t) -> Uid {
        return b.list({b.date(100), b.text("Pau"), b.integer(3)});
    });
    EXPECT_EQ(errorOf(checkLayout(gkp, gkpLayout(), 1, 3)), "position 0 entry 2: expected text");
}

// ---- The records: every position lands in its field, and each value keeps the fault of its
// place, so a tool refuses a file only for what it takes.

TEST(LegacyArchiveList, TakenWholeOrPerRunWithTheFaultOfItsPlace) {
    const auto a = archiveOf(30, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        if (p == 1) return b.texts({"Ana", "Ben"});
        if (p == 25) return b.list({b.real(95.5), b.integer(97), b.text("x")});  // a fault past the runs
        if (p == 26) return b.integers({2});
        if (p == 27) return b.text("not a list");
        return 0;
    });
    // The read itself returns no error, although this archive is full of faults; each field
    // carries its own until somebody takes its value.
    const GkwArchive r = readGkwArchive(a);
    // The integer 97 reads as 97.0.
    EXPECT_EQ(*r.realTimes.perRun(2), (std::vector<double>{95.5, 97.0}))
        << "entries past the runs are not looked at";
    EXPECT_EQ(errorOf(r.realTimes.all()), "position 25 entry 2: expected a real");
    // With 3 runs the count matches, so the text at entry 2 is now among the entries taken and its
    // fault comes up.
    EXPECT_EQ(errorOf(r.realTimes.perRun(3)), "position 25 entry 2: expected a real");
    EXPECT_EQ(errorOf(r.realPenalties.perRun(2)), "position 26: 1 entry for 2 runs");
    EXPECT_EQ(errorOf(r.sprintTimes.all()), "position 27: expected a list of reals");
    // perRun has to count entries before it looks at kinds, so it says only "a list" where all()
    // says which kind of list.
    EXPECT_EQ(errorOf(r.sprintTimes.perRun(2)), "position 27: expected a list");
    EXPECT_EQ(r.realTimes.place(), "position 25");
    // The positions past the root are missing, each where a tool takes it.
    EXPECT_FALSE(r.hasInfo());
    // Indexes count from the first position of a series: videoTimes[9] is position 38 and, in the
    // next test, videoTimes[1] is position 30, both counted from 29.
    EXPECT_EQ(errorOf(r.videoTimes[9].perRun(2)), "position 38: missing");
    EXPECT_EQ(errorOf(r.info), "position 39: missing");
    EXPECT_EQ(errorOf(r.positions.perRun(2)), "position 40: missing");
}

TEST(LegacyArchives, GkwPositionsLandInTheirFields) {
    // Values differ from place to place, so a field wired to the wrong position shows up as a
    // wrong value or a fault. There is one run, hence one entry in each per-run list.
    const auto a = archiveOf(42, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        switch (p) {
            case 0:
                return b.texts({"S1", "S2"});
            case 1:
                return b.texts({"Ana"});
            case 2:
                return b.texts({"H1"});
            case 3:
                return b.reals({40.5});
            case 22:
                return b.integers({50});
            case 25:
                return b.reals({95.5});
            case 28:
                return b.texts({"ana.mov"});
            case 30:
                return b.mediaTimes({CMTime{1200, 600, CMTime::Valid, 0}});
            case 39:
                // Entry 3, the "x", lies between the venue at 2 and the comment at 4; reading
                // "wet" as the comment shows that it is stepped over.
                return b.list({b.date(700000000),
                               b.location({{"kCLLocationCodingKeyRawCoordinateLatitude", 1.5}}),
                               b.text("Pau"), b.text("x"), b.text("wet"), b.texts({"final"}), b.text("Cup"),
                               b.integer(22), b.text("K1M")});
            case 40:
                return b.integers({3});
            case 41:
                return b.list({b.texts({"a", "b"})});
            default:
                return 0;
        }
    });
    const GkwArchive r = readGkwArchive(a);
    EXPECT_EQ(r.rootSize, 42u);
    EXPECT_TRUE(r.hasInfo() && r.hasPositions() && r.hasSectionComments());
    EXPECT_EQ(*r.splitTitles.all(), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(*r.runLabels.all(), std::vector<std::string>{"Ana"});
    EXPECT_EQ(*r.phases.perRun(1), std::vector<std::string>{"H1"});
    EXPECT_EQ(*r.splitTimes[0].perRun(1), std::vector<double>{40.5});
    EXPECT_EQ(*r.splitPenalties[9].perRun(1), std::vector<std::int64_t>{50});
    EXPECT_EQ(*r.realTimes.perRun(1), std::vector<double>{95.5});
    EXPECT_EQ(*r.videoNames.perRun(1), std::vector<std::string>{"ana.mov"});
    EXPECT_EQ(r.videoTimes[1].perRun(1)->front().value, 1200);
    // The lines below go through r.info, so the test must stop here if it holds an error.
    ASSERT_TRUE(r.info) << r.info.error().message();
    EXPECT_EQ(r.info->entries, 9u);
    EXPECT_DOUBLE_EQ(*r.info->date, 700000000);
    EXPECT_TRUE(r.info->location);
    EXPECT_EQ(*r.info->venue, "Pau");
    EXPECT_EQ(*r.info->comment, "wet");
    EXPECT_EQ(*r.info->tags, std::vector<std::string>{"final"});
    EXPECT_EQ(*r.info->event, "Cup");
    EXPECT_EQ(*r.info->gates, 22);
    EXPECT_EQ(*r.info->category, "K1M");
    EXPECT_EQ(*r.positions.perRun(1), std::vector<std::int64_t>{3});
    EXPECT_EQ(*r.sectionComments.perRun(1), (std::vector<std::vector<std::string>>{{"a", "b"}}));
}

TEST(LegacyArchives, GkeGkpAndGkbRecords) {
    // The archive is a temporary that is gone after this statement, while the record is used
    // further down; its fields must not depend on that object staying alive.
    const auto gke = readGkeArchive(archiveOf(26, [](KeyedArchiveBuilder& b, std::size_t p) -> Uid {
        if (p == 1) return b.texts({"Ana", "Ana"});
        if (p == 24) return b.integers({52, 4});
        if (p == 25)
            return b.list({b.date(0), b.text("Pau"), b.text("Technique"),
                           b.list({b.list({}), b.integers({37}), b.integers({1})}), b.list({}), b.text(""),
                           b.integer(4)});
        return 0;
    }));
    // A name that occurs twice stays twice: entries stand for runs, not for distinct athletes.
    EXPECT_EQ(*gke.runNames.all(), (std::vector<std::string>{"Ana", "Ana"}));
    EXPECT_EQ(*gke.totalPenalties.all(), (std::vector<std::int64_t>{52, 4}));
    ASSERT_TRUE(gke.info);
    EXPECT_EQ(gke.info->entries, 7u);
    EXPECT_EQ(*gke.info->event, "Technique");
    EXPECT_EQ(*gke.info->splitCount, 4);
    EXPECT_EQ(errorOf(gke.info->water), "position 25 entry 7: missing");
    ASSERT_TRUE(gke.info->gateLists);
    EXPECT_EQ(gke.info->gateLists->entries, 3u);
    EXPECT_EQ(*gke.info->gateLists->gates.all(), std::vector<std::int64_t>{37});
    // The place grows by one "entry" for each level stepped down, so a fault deep inside can still
    // be found in the file.
    EXPECT_EQ(gke.info->gateLists->gates.place(), "position 25 entry 3 entry 1");
    EXPECT_EQ(errorOf(gke.info->gateLists->fifties.all()), "position 25 entry 3 entry 3: missing");

    const auto gkp = readGkpArchive(archiveOf(1, [](KeyedArchiveBuilder& b, std::size_t) -> Uid {
        return b.list(
            {b.date(100), b.text("Pau"), b.text("Slalom"),
             b.list({b.texts({"Ana", "Ben"}), b.integers({20, 18}), b.integers({1}), b.integers({0, 1})})});
    }));
    EXPECT_DOUBLE_EQ(*gkp.date, 100);
    EXPECT_EQ(*gkp.sessionType, "Slalom");
    EXPECT_EQ(*gkp.gates.perRun(2), (std::vector<std::int64_t>{20, 18}));
    // Names and gates have 2 entries, touches only 1. The mismatch is a fault of touches alone,
    // and gates was read just above.
    EXPECT_EQ(errorOf(gkp.touches.perRun(2)), "position 0 entry 3 entry 2: 1 entry for 2 runs");
    // A root whose session information is no list: every value says so.
    const auto bare =
        readGkpArchive(archiveOf(1, [](KeyedArchiveBuilder& b, std::size_t) { return b.text("x"); }));
    EXPECT_EQ(errorOf(bare.date), "position 0: expected a list");
    EXPECT_EQ(errorOf(bare.names.all()), "position 0: expected a list");

    KeyedArchiveBuilder b;
    // Thirteen lists in all: the dates at entry 0, then the series at entries 1 to 12. Series k is
    // filled with the number k, so series[11] must hold 12s.
    std::vector<Uid> lists{b.list({b.date(1), b.date(2)})};
    for (int k = 1; k <= 12; ++k) lists.push_back(b.reals({double(k), double(k)}));
    b.setRoot(b.list({b.list(lists)}));
    // Unlike the other records, this one is read as a whole: the result is either a complete
    // recording or one error.
    const auto recording = readGkbArchive(*LegacySplitArchive::read(b.binary()));
    ASSERT_TRUE(recording) << recording.error().message();
    EXPECT_EQ(recording->dates, (std::vector<double>{1, 2}));
    EXPECT_EQ(recording->series[11], (std::vector<double>{12, 12}));
    // Without the last series the entries end at 11, and the whole read fails with entry 12
    // missing.
    lists.pop_back();
    b.setRoot(b.list({b.list(lists)}));
    EXPECT_EQ(errorOf(readGkbArchive(*LegacySplitArchive::read(b.binary()))), "position 0 entry 12: missing");
}

}  // namespace
}  // namespace gt::legacy
