/*
 * Checks the reading of old .gkw, .gkp and .gke files from bytes in memory up to whole folders.
 * The first tests build archives with the shared fixtures, pass them to readLegacyBytes and look
 * at either the filled result or the reason for the refusal. The folder tests write such archives
 * to a temporary directory, find them with findLegacyFiles and read them through readLegacyFiles,
 * which hands each outcome to a callback. A broken file is expected to yield an error and no
 * partial data, and to leave the files around it unaffected.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "season/legacy_files.h"
#include "season/legacy_folder_import.h"
#include "season_fixtures.h"
#include "temp_dir.h"

namespace gt::season {
namespace {

using test::GkwSpec;
namespace fs = std::filesystem;

// The name given here supplies the kind by its extension and also appears in the skip message that
// the refusal test compares.
LegacyFile readGkwSpec(const GkwSpec& spec) {
    return readLegacyBytes("race.gkw", test::gkwBytes(spec));
}

// The same values go through the XML and the binary form of the archive. Without positions the
// root has 40 values, 0 to 39; setting them adds a value at index 40, which makes 41.
TEST(LegacyGkw, ReadsFortyAndFortyOneValuesInBothForms) {
    for (bool xml : {false, true}) {
        GkwSpec spec;
        spec.xml = xml;
        spec.times[0] = {48.0, 50.0};
        spec.pens[2] = {2, 50};
        spec.tags = {"wet"};
        LegacyFile forty = readGkwSpec(spec);
        ASSERT_TRUE(forty.ok()) << forty.error;
        EXPECT_EQ(forty.race->rootSize, 40u);
        EXPECT_FALSE(forty.race->positions);
        EXPECT_EQ(forty.race->athletes, (std::vector<std::string>{"Ana", "Ben"}));
        // Section k has its times at root position 3 + 2k and its penalties at 4 + 2k, so pens[2]
        // travels through position 8.
        EXPECT_EQ(forty.race->sectionPenalties[2], (std::vector<std::int64_t>{2, 50}));
        EXPECT_EQ(forty.race->event, "Cup");
        EXPECT_EQ(forty.race->gates, 20);
        EXPECT_EQ(forty.race->tags, std::vector<std::string>{"wet"});

        spec.positions = std::vector<std::int64_t>{3, 1};
        LegacyFile fortyOne = readGkwSpec(spec);
        ASSERT_TRUE(fortyOne.ok()) << fortyOne.error;
        EXPECT_EQ(*fortyOne.race->positions, (std::vector<std::int64_t>{3, 1}));
    }
}

// Each case damages one thing in an otherwise valid archive. The reason is searched as a part of
// the error, so the wording around it may change but the position named may not.
TEST(LegacyGkw, RefusesABrokenLayoutWholeWithTheReason) {
    struct Case {
        const char* name;
        GkwSpec spec;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"short root", {}, "fewer than 40"});
    cases.back().spec.cutTo = 39;
    cases.push_back({"text at 25", {}, "position 25"});
    cases.back().spec.textAt = 25;
    cases.push_back({"short penalties", {}, "position 4"});
    // One penalty for two athletes. The penalties of the first section sit at root position 4,
    // hence the reason above.
    cases.back().spec.pens[0] = {2};
    cases.push_back({"short positions", {}, "position 40"});
    cases.back().spec.positions = std::vector<std::int64_t>{1};
    // An empty reason is found in any string, so this case and the cycle check the refusal but not
    // its wording.
    cases.push_back({"bad reference", {}, ""});
    cases.back().spec.badReference = true;
    cases.push_back({"cycle", {}, ""});
    cases.back().spec.cycle = true;
    for (const Case& c : cases) {
        LegacyFile f = readGkwSpec(c.spec);
        EXPECT_FALSE(f.ok()) << c.name;
        EXPECT_FALSE(f.race) << c.name;
        EXPECT_NE(f.error.find(c.reason), std::string::npos) << c.name << ": " << f.error;
        // rfind with start 0 can match only at the beginning, which makes this a test for the
        // prefix.
        EXPECT_EQ(skipMessage(f).rfind("Skipping race.gkw: ", 0), 0u) << c.name;
    }
    EXPECT_FALSE(readLegacyBytes("x.gkw", "not a property list").ok());
}

TEST(LegacyGkw, TimedSectionsStopsAtTheFirstAthletesFirstZero) {
    GkwSpec spec;
    // Sections 3 to 9 keep the default zeros, so the first athlete's first zero is at index 3 and
    // three sections count as timed.
    for (int k = 0; k < 3; ++k) spec.times[k] = {40.0, 41.0};
    EXPECT_EQ(timedSections(*readGkwSpec(spec).race), 3);
    // The first athlete now has a time in all ten sections, so there is no zero to stop at and the
    // result is empty. The second athlete's zeros do not count.
    for (int k = 0; k < 10; ++k) spec.times[k] = {40.0, 0.0};
    EXPECT_EQ(timedSections(*readGkwSpec(spec).race), std::nullopt);
}

TEST(LegacyTraining, ReadsGkpAndGkeAndRefusesShortLists) {
    test::GkpSpec gkp;
    gkp.names = {"Ana", "Ben"};
    gkp.gates = {20, 18};
    gkp.touches = {1, 0};
    gkp.fifties = {0, 1};
    LegacyFile p = readLegacyBytes("s.gkp", test::gkpBytes(gkp));
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.training->fifties, (std::vector<std::int64_t>{0, 1}));
    // Two names with one touch value: the lists run parallel by athlete, so a short one refuses
    // the file.
    gkp.touches = {1};
    EXPECT_FALSE(readLegacyBytes("s.gkp", test::gkpBytes(gkp)).ok());

    test::GkeSpec gke;
    // A repeated name is allowed: each entry is paired with the penalty at the same index, here 52
    // and 4.
    gke.names = {"Ana", "Ana"};
    gke.pens = {52, 4};
    gke.gates = {37};
    LegacyFile e = readLegacyBytes("s.gke", test::gkeBytes(gke));
    ASSERT_TRUE(e.ok()) << e.error;
    EXPECT_EQ(e.runs->firstGates, 37);
    // The penalties are at root position 24 of a .gke file, and one value for two names is refused
    // with that position.
    gke.pens = {52};
    EXPECT_NE(readLegacyBytes("s.gke", test::gkeBytes(gke)).error.find("position 24"), std::string::npos);
    gke.pens = {52, 4};
    gke.gates = {};
    EXPECT_NE(readLegacyBytes("s.gke", test::gkeBytes(gke)).error.find("no gates"), std::string::npos);
}

class LegacyFolder : public test::TempDirTest {};

// Byte order puts '.' (0x2E) before 'a' and 'b'. C.GKW is left out because the extension is
// matched with its case, and a followed link would add link/z.gkw as a fourth file.
TEST_F(LegacyFolder, FindsEveryLevelHiddenIncludedLinksNotFollowedInByteOrder) {
    const std::string race = test::gkwBytes({});
    test::writeFile(file("b.gkw"), race);
    test::writeFile(file("a/z.gkw"), race);
    test::writeFile(file(".hidden/h.gkw"), race);
    test::writeFile(file("C.GKW"), race);
    test::writeFile(file("note.txt"), "x");
    test::writeFile(file("t.gkp"), test::gkpBytes({}));
    fs::create_directory_symlink(dir() / "a", dir() / "link");
    const auto found = findLegacyFiles(dir(), {"gkw"}).files;
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], dir() / ".hidden/h.gkw");
    EXPECT_EQ(found[1], dir() / "a/z.gkw");
    EXPECT_EQ(found[2], dir() / "b.gkw");
    EXPECT_EQ(findLegacyFiles(dir(), {"gkp", "gke"}).files.size(), 1u);

    // ReadFiles remembers the paths it has handed out, so the second search of the same folder
    // yields nothing new.
    ReadFiles seen;
    EXPECT_EQ(seen.takeNew(found).size(), 3u);
    EXPECT_TRUE(seen.takeNew(findLegacyFiles(dir(), {"gkw"}).files).empty());
}

TEST_F(LegacyFolder, ReadsOnThreadsInFileOrderAndSkipsTheBrokenOnes) {
    std::vector<fs::path> files;
    for (int i = 0; i < 40; ++i) {
        GkwSpec spec;
        spec.event = "Race " + std::to_string(i);
        // File 7 is cut to 30 root values, fewer than the 40 required, and becomes r107.gkw, the
        // first one skipped.
        if (i == 7) spec.cutTo = 30;
        const auto p = file("r" + std::to_string(100 + i) + ".gkw");
        test::writeFile(p, test::gkwBytes(spec));
        files.push_back(p);
    }
    test::writeFile(file("locked.gkw"), test::gkwBytes({}));
    ::chmod(file("locked.gkw").c_str(), 0);
    files.push_back(file("locked.gkw"));
    files.push_back(file("missing.gkw"));

    // The callback fills these vectors without a lock, so the test relies on its calls not
    // overlapping as well as on their order.
    std::vector<std::string> events;
    std::vector<std::string> skipped;
    readLegacyFiles(
        files,
        [&](LegacyFile&& f) {
            if (f.ok()) {
                events.push_back(f.race->event);
            } else {
                skipped.push_back(f.path.filename().string());
            }
        },
        4, 3);
    const bool root = ::geteuid() == 0;  // root reads a file of mode 000
    // Of 42 paths, r107 and missing.gkw always fail. The locked file fails too unless the user is
    // root, which gives 39 or 40 events.
    ASSERT_EQ(events.size(), root ? 40u : 39u);
    EXPECT_EQ(events[6], "Race 6");
    // Race 7 was skipped, so Race 8 moves up to index 7. A result delivered out of order would
    // break this.
    EXPECT_EQ(events[7], "Race 8");
    EXPECT_EQ(skipped.front(), "r107.gkw");
    EXPECT_EQ(skipped.back(), "missing.gkw");
    EXPECT_EQ(skipped.size(), root ? 2u : 3u);
    ::chmod(file("locked.gkw").c_str(), 0644);
}

// An oversized legacy file is refused unread with the size, in the words every reader uses.
TEST_F(LegacyFolder, AnOversizedFileIsSkippedWithItsSizeUnread) {
    test::writeFile(file("big.gkw"), "");
    // 70,000,000 / 1,048,576 = 66.76, shown as 66.8 MB. The error gives the bare file name, while
    // the skip message puts the full path before it.
    fs::resize_file(file("big.gkw"), 70'000'000);  // sparse
    const LegacyFile big = readLegacyFile(file("big.gkw"));
    EXPECT_FALSE(big.ok());
    EXPECT_EQ(big.error, "big.gkw is too large to be a keyed archive file (66.8 MB)");
    EXPECT_EQ(skipMessage(big), "Skipping " + file("big.gkw").string() + ": " + big.error);
}

}  // namespace
}  // namespace gt::season
