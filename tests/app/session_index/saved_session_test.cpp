// A session a screen has just saved is indexed again from the fields of its row alone, read on a
// thread of its own: the run analysis saves at every mark, and a session with long sensor
// recordings would otherwise be decoded whole on the window's thread each time.
#include <gtest/gtest.h>
#include <QTest>

#include "app/app_state.h"
#include "app/session_index/session_index.h"
#include "formats/analysis/analysis.h"
#include "formats/sessions/session_index_fields.h"
#include "records/coding/coding.h"
#include "support/scripted_app_state.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

gt::athletedata031 run(const std::string& name, double realtime, std::vector<std::string> tags = {}) {
    gt::athletedata031 a{};
    a.names = {name};
    a.phase = "H2";
    a.pos = 3;
    a.sectioninfo.realtime = realtime;
    a.sectioninfo.realpen = 2;
    a.sectioninfo.totaltime = 90;
    if (!tags.empty()) {
        gt::customData020 c{};
        c.tags = std::move(tags);
        c.comments = "left late";
        a.customData.push_back(c);
    }
    return a;
}

gt::splittakerdata031 session(std::vector<gt::athletedata031> runs) {
    gt::splittakerdata031 s{};
    s.info.date = 760000000;
    s.info.session = "Race";
    s.info.event = "World Cup";
    s.info.place = "Tacen";
    s.info.category = "K1W";
    s.info.gates = 18;
    s.info.totalsplits = 2;
    s.info.watertype = "WW";
    s.info.tags = {"windy"};
    s.athletes = std::move(runs);
    return s;
}

// Every field of the rows.
void expectSameRow(const gt::eventdata& a, const gt::eventdata& b) {
    EXPECT_EQ(a.fileurl, b.fileurl);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.water, b.water);
    EXPECT_EQ(a.locationplace, b.locationplace);
    EXPECT_EQ(a.comments, b.comments);
    EXPECT_EQ(a.sessiontags, b.sessiontags);
    EXPECT_EQ(a.hasboatmotion, b.hasboatmotion);
    EXPECT_EQ(a.hasfixcams, b.hasfixcams);
    EXPECT_EQ(a.event, b.event);
    EXPECT_EQ(a.techniquetype, b.techniquetype);
    EXPECT_EQ(a.athletes, b.athletes);
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.realtimes, b.realtimes);
    EXPECT_EQ(a.realpen, b.realpen);
    EXPECT_EQ(a.realpos, b.realpos);
    EXPECT_EQ(a.gates, b.gates);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.session, b.session);
    EXPECT_EQ(a.cat, b.cat);
    EXPECT_EQ(a.course, b.course);
    EXPECT_EQ(a.results, b.results);
}

class SavedSession : public gt::test::TempDirTest {
protected:
    fs::path write(const std::string& name, const gt::splittakerdata031& record, bool breakSensors = false) {
        std::string text = *gt::encodeDocument(record);
        // A recording the row does not need, in a shape no layout decodes: only a reader that
        // decodes the recordings meets it.
        if (breakSensors) {
            const auto at = text.find("\"bm\":[]");
            EXPECT_NE(at, std::string::npos);
            text.replace(at, 7, "\"bm\":\"not a recording\"");
        }
        gt::test::writeFile(file(name), text);
        return file(name);
    }
};

TEST_F(SavedSession, TheRowIsMadeFromTheFieldsOfTheRowAlone) {
    gt::splittakerdata031 withMore = session({run("Ana", 95.2, {"gate 5", "fast"}), run("Ben", 0)});
    withMore.athletes[1].fixcameras = {"fix1.mov"};
    withMore.athletes[0].videoname = {"ana.mov"};
    withMore.info.coursedesign = gt::Bytes::fromString("course");
    withMore.info.officialresults = gt::Bytes::fromString("%PDF");
    withMore.info.comments = "first run wet";
    struct Case {
        const char* what;
        gt::splittakerdata031 record;
        bool brokenSensors;
    };
    const Case cases[] = {
        {"one run", session({run("Cara", 101.5)}), false},
        {"tags, a fixed camera, a course and results", withMore, false},
        {"recordings the row does not read", session({run("Dan", 99, {"turn"})}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path saved = write("s.gkx", c.record, c.brokenSensors);
        const gt::SessionImport import = gt::readSavedSession(saved);
        ASSERT_EQ(import.rows.size(), 1u);
        expectSameRow(*import.rows.front(), gt::sessionRowOf(saved, c.record, false));
        EXPECT_EQ(import.athleteNames, gt::sessionRowOf(saved, c.record, false).athletes);
        if (c.brokenSensors) {
            EXPECT_FALSE(gt::readAnalysisFile(saved)) << "a whole decode fails on it";
        }
    }
}

// A file in an older layout is read whole and upgraded, as every reader does.
TEST_F(SavedSession, AFileTheFieldsDoNotDecodeIsReadWhole) {
    const fs::path saved = write("old.gkx", session({run("Eva", 88)}));
    EXPECT_TRUE(gt::readSessionIndexFields(saved));
    gt::test::writeFile(saved, "{\"not\": \"a session\"}");
    EXPECT_FALSE(gt::readSessionIndexFields(saved));
    EXPECT_TRUE(gt::readSavedSession(saved).rows.empty());
}

// The screens' own note returns before the file is read; the rows follow on the window's
// thread, the saves of a file in the order they were noted.
TEST_F(SavedSession, ASaveNotedIsReadOffTheWindowsThreadAndAppliedInTurn) {
    std::unique_ptr<gt::AppState> state;
    gt::test::installScriptedState(state);
    const fs::path saved = write("day.gkx", session({run("Ana", 95.2)}));
    gt::noteSessionSaved(saved);
    EXPECT_TRUE(state->sessionIndex.empty()) << "read on the window's thread";
    QTRY_VERIFY_WITH_TIMEOUT(state->sessionIndex.size() == 1, gt::test::hangMs);
    EXPECT_EQ(state->sessionIndex[0]->athletes, QStringList{"Ana"});

    write("day.gkx", session({run("Ana", 95.2, {"late"})}));
    gt::noteSessionSaved(saved);
    write("day.gkx", session({run("Ana", 95.2, {"late"}), run("Ben", 97)}));
    gt::noteSessionSaved(saved);
    QTRY_VERIFY_WITH_TIMEOUT(state->sessionIndex[0]->athletes.size() == 2, gt::test::hangMs);
    EXPECT_EQ(state->sessionIndex.size(), 1u) << "the file's row replaced, not added";
    EXPECT_EQ(state->sessionTagNames, QStringList{"late"});
    gt::installAppState(nullptr);
}

}  // namespace
