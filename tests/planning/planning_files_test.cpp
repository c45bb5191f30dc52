/*
 * Checks how planning files are opened, written, copied and encoded, using encodeDocument and
 * sameRecord as the yardstick. The file tests work in a temporary folder: they put a document
 * there, open it with openPlanningFile and look at both the result and what is left on disk. The
 * encoding test stays in memory and holds encodePlanning and encodePlanningInOrder to the serial
 * encoder's bytes and error messages. Failures come back as values with a reason, so each result
 * is tested before it is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "planning/planning_files.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/planning/planning_documents.h"
#include "temp_dir.h"

namespace {

using gt::test::readFile;
using gt::test::writeFile;

class PlanningFilesTest : public gt::test::TempDirTest {};

TEST_F(PlanningFilesTest, OpensCurrentAndOlderLayouts) {
    // Each version gets a file of its own, so one that was already upgraded cannot stand in for
    // the next. Version 6 is the current layout and has to remain readable as such after opening.
    for (int version : {6, 5, 3, 1}) {
        SCOPED_TRACE(version);
        const auto path = file("v" + std::to_string(version) + ".planning");
        writeFile(path, gt::test::planningDoc({version}));
        const auto opened = gt::planning::openPlanningFile(path);
        ASSERT_TRUE(opened) << opened.error().reason;
        EXPECT_EQ(opened->coach, "Coach");
        ASSERT_EQ(opened->athletes.size(), 1u);
        // An older layout is upgraded in place.
        EXPECT_TRUE(gt::decodeDocument<gt::planningdatac_v6>(readFile(path)));
    }
}

TEST_F(PlanningFilesTest, FailuresSayWhyAndTouchNothing) {
    writeFile(file("junk.planning"), "{not a planning");
    const auto junk = gt::planning::openPlanningFile(file("junk.planning"));
    ASSERT_FALSE(junk);
    EXPECT_FALSE(junk.error().reason.empty());
    // Opening may rewrite a file in an older layout, so a failed decode has to end before anything
    // is written: the user's bytes must still be there.
    EXPECT_EQ(readFile(file("junk.planning")), "{not a planning");
    EXPECT_FALSE(gt::planning::openPlanningFile(file("missing.planning")));

    gt::planningdatac_v6 p{};
    p.coach = "Coach";
    // None of the parent folders exist. The writer does not create them but returns an error with
    // a reason.
    const auto blocked =
        gt::planning::writePlanningFile(gt::chosenFile(file("no/such/folder/x.planning")), p);
    ASSERT_FALSE(blocked);
    EXPECT_FALSE(blocked.error().reason.empty());
}

TEST_F(PlanningFilesTest, SnapshotsCopyEveryAthleteAndSeason) {
    gt::planningdatac_v6 p{};
    p.coach = "Coach";
    p.favintses.push_back({});
    p.favintses[0].title = "6 x 1'";
    // Athlete a gets a seasons, from none to four, and each place is unique: athlete 3, season 2
    // holds "P32". A season that is lost, doubled or copied to the wrong athlete makes the records
    // differ.
    for (int a = 0; a < 5; ++a) {
        p.athletes.push_back({});
        p.athletes.back().name = "A" + std::to_string(a);
        p.athletes.back().categories = {"C1"};
        for (int s = 0; s < a; ++s) {
            p.athletes.back().year.push_back({});
            p.athletes.back().year.back().year = 2020 + s;
            p.athletes.back().year.back().micros.push_back({});
            p.athletes.back().year.back().micros.back().place = "P" + std::to_string(a * 10 + s);
        }
    }
    EXPECT_TRUE(gt::sameRecord(gt::planning::snapshotPlanning(p), p));
    EXPECT_TRUE(
        gt::sameRecord(gt::planning::snapshotPlanning(gt::planningdatac_v6{}), gt::planningdatac_v6{}));
}

// The planning's athletes are encoded side by side: the bytes must be encodeDocument's, whatever
// the coach's name holds, and a value that cannot be written is named as encodeDocument names it.
TEST(PlanningEncoding, BytesAreTheDocumentEncodersAndFailuresNameTheValue) {
    // The values are picked to strain the encoder: photo byte 34 is the code of the quote
    // character, and 0.1 * 3 is 0.30000000000000004 as a double, which needs all its digits to
    // match.
    auto planning = [](const std::string& coach, int athletes) {
        gt::planningdatac_v6 p{};
        p.coach = coach;
        for (int a = 0; a < athletes; ++a) {
            p.athletes.push_back({});
            p.athletes.back().name = "A" + std::to_string(a);
            p.athletes.back().photo.assign({0, 255, 34});
            p.athletes.back().year.push_back({});
            p.athletes.back().year.back().micros.push_back({});
            p.athletes.back().year.back().micros.back().percentaje = 0.1 * a;
        }
        p.favintses.push_back({});
        p.favintses[0].title = "\"athletes\":[]";  // the list's own text, inside a later string
        return p;
    };
    auto marked = planning("Coach", 3);
    marked.athletes[1].name = "\"year\":[],";  // the season list's own text, in a name
    marked.athletes[0].year.clear();           // an athlete without seasons
    // push_back has to cope with a reference into its own vector even when it reallocates, so
    // copying the first season this way is allowed. The three athletes now have no, one and two
    // seasons.
    marked.athletes[2].year.push_back(marked.athletes[2].year[0]);
    for (const auto& p : {planning("Coach", 0), planning("Coach", 1), planning("Coach", 12),
                          planning("\"athletes\":[],\"x\":", 3), planning("", 2), marked}) {
        SCOPED_TRACE(p.coach + " / " + std::to_string(p.athletes.size()));
        const auto parallel = gt::planning::encodePlanning(p);
        ASSERT_TRUE(parallel);
        const std::string serial = *gt::encodeDocument(p);
        // Given both ends, mismatch stops at the shorter text, so output that is merely cut short
        // reports its own length as the first difference.
        const auto differ = std::mismatch(parallel->begin(), parallel->end(), serial.begin(), serial.end());
        EXPECT_TRUE(*parallel == serial) << "first difference at byte " << (differ.first - parallel->begin());
        // Handed over in pieces while it is encoded: the same bytes, in order.
        std::string inOrder;
        std::size_t pieces = 0;
        // The callback returns true to go on and false to stop. The piece is appended at once, so
        // nothing depends on how long the view stays valid.
        ASSERT_TRUE(gt::planning::encodePlanningInOrder(p, [&](std::string_view b) {
            inOrder.append(b);
            ++pieces;
            return true;
        }));
        EXPECT_TRUE(inOrder == serial);
        // Without athletes the document comes as a single piece; otherwise there are more pieces
        // than athletes, so 12 athletes give at least 13.
        if (p.athletes.empty())
            EXPECT_EQ(pieces, 1u);
        else
            EXPECT_GT(pieces, p.athletes.size());
    }

    auto broken = planning("Coach", 4);
    // JSON has no way to write NaN. Placing it in the third of four athletes leaves good ones on
    // both sides, so the failure has to be pinned to the right one.
    broken.athletes[2].year[0].micros[0].percentaje = std::nan("");
    const auto failed = gt::planning::encodePlanning(broken);
    ASSERT_FALSE(failed);
    // The parallel encoder must report the same value and wording as the serial one, whichever
    // athlete was finished first.
    EXPECT_EQ(failed.error().message(), gt::encodeDocument(broken).error().message());
    EXPECT_NE(failed.error().path.find("athletes"), std::string::npos) << failed.error().path;
    std::string written;
    const auto stopped = gt::planning::encodePlanningInOrder(broken, [&](std::string_view b) {
        written.append(b);
        return true;
    });
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().message(), failed.error().message());
    EXPECT_EQ(written.find("\"A2\""), std::string::npos) << "nothing from the failing athlete on";

    // A writer that fails stops the writing at once.
    std::size_t calls = 0;
    // The writer accepts the first piece (1 < 2) and refuses the second (2 < 2 is false), so calls
    // ends at 2 although 12 athletes would give more. The result is still a success, because the
    // encoding itself did not fail: a caller has to remember its own write error.
    EXPECT_TRUE(gt::planning::encodePlanningInOrder(planning("Coach", 12),
                                                    [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2u);
}

TEST_F(PlanningFilesTest, WrittenPlanningsReadBack) {
    gt::planningdatac_v6 p{};
    p.coach = "Coach";
    p.athletes.push_back({});
    p.athletes[0].name = "Ana";
    // The file already exists with other content, so the write has to replace it whole; leftovers
    // of the old text would break the reading back.
    writeFile(file("team.planning"), "old");
    ASSERT_TRUE(gt::planning::writePlanningFile(gt::chosenFile(file("team.planning")), p));
    const auto back = gt::planning::openPlanningFile(file("team.planning"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(gt::sameRecord(*back, p));
}

}  // namespace
