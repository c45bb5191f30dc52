// The member names and their written order of every older record: the names are the file's keys
// letter for letter, and 0.29 and 0.13 files are written in this order.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <string>

#include "older_layouts_fixture.h"

namespace {

// The keys of the record's encoded object, space-separated, in written order.
template <class T>
std::string keysOf() {
    // Only the keys of the outermost object are read, so a nested record needs a row of its own.
    // If encoding fails, the text is no JSON and comes back in the "not an object" message
    // together with its reason.
    const std::string json = gt::test::encoded(gt::test::full<T>());
    // object points into memory the parser owns, so the parser has to live as long as the loop;
    // the keys are copied into a string before both go.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    // get returns an error code, and any code but success is non-zero and takes this branch.
    if (parser.parse(json).get(object)) return "not an object: " + json;
    std::string keys;
    // simdjson's DOM walks the members in document order, which makes this a test of the written
    // order and not just of the names.
    for (auto member : object) keys += (keys.empty() ? "" : " ") + std::string(member.key);
    return keys;
}

// Adjacent literals are joined without a separator, so a literal that goes on in the next line has
// to end in a space; without it "totalsplits" and "watertype" would become one word and the row
// would fail.
const std::string info018Keys =
    "date place session event techniquetype category gates upGates definedsections splitTitles totalsplits "
    "watertype comments tags coursedesign officialresults resultsofinterest perfectRun";
// Compared with info018Keys this has title after place, officialresultsAnalysis after
// officialresults and siwicode at the end. Two of the three sit in the middle, so the list cannot
// be made by appending to the older one.
const std::string info027Keys =
    "date place title session event techniquetype category gates upGates definedsections splitTitles "
    "totalsplits "
    "watertype comments tags coursedesign officialresults officialresultsAnalysis resultsofinterest "
    "perfectRun "
    "siwicode";
// Also the base of the 0.25 run, whose row appends microsplits, strokes and giveups.
const std::string run024Keys =
    "name hand phase cat pos videoname totaltouches totalfifties sectioninfo customData fixcameras "
    "athletesscore "
    "coachsscore strategies bm hr gps watchmotion fixMarkDates timeslosses upstreams";
// The first key is names here and name in run024Keys; the rest equals the 0.25 run. That one key
// is enough to keep 0.27 and older layouts from decoding a 0.28 run.
const std::string run028Keys =
    "names hand phase cat pos videoname totaltouches totalfifties sectioninfo customData fixcameras "
    "athletesscore "
    "coachsscore strategies bm hr gps watchmotion fixMarkDates timeslosses upstreams microsplits strokes "
    "giveups";
// xTime and xPer stand between sprinttime and splitnum. section015Keys is the same list without
// them, so a section of that form does not decode as this one.
const std::string section023Keys =
    "times pens pendetails cmtimes comments teamradio totaltime totalpen realtime realpen sprinttime xTime "
    "xPer "
    "splitnum isfullrun";
const std::string section015Keys =
    "times pens pendetails cmtimes comments teamradio totaltime totalpen realtime realpen sprinttime "
    "splitnum "
    "isfullrun";
// The base of the 0.16 session description, which appends resultsofinterest; info018Keys goes on
// from there with perfectRun.
const std::string info013Keys =
    "date place session event techniquetype category gates upGates definedsections splitTitles totalsplits "
    "watertype comments tags coursedesign officialresults";
// Has no cat key. athletedata017 puts cat between phase and pos, so its row is written out in full
// instead of being built from this one.
const std::string run015Keys =
    "name hand phase pos videoname totaltouches totalfifties sectioninfo customData fixcameras athletesscore "
    "coachsscore";
// The rows for 0.19 to 0.23 append bm, hr, gps and watchmotion to this and, from 0.21 on,
// fixMarkDates.
const std::string run018Keys =
    "name hand phase cat pos videoname totaltouches totalfifties sectioninfo customData fixcameras "
    "athletesscore "
    "coachsscore strategies";
const std::string pen015Keys = "gate gatekind penkind polekind penway";
// info011Keys is this with definedsections after gates. The 0.12 row appends officialresults, and
// 0.13 puts upGates between gates and definedsections.
const std::string info05Keys =
    "date place session event techniquetype category gates splitTitles totalsplits watertype comments tags "
    "coursedesign";
const std::string info011Keys =
    "date place session event techniquetype category gates definedsections splitTitles totalsplits watertype "
    "comments tags coursedesign";
const std::string runOLDKeys =
    "name hand phase pos videoname totaltouches totalfifties sectioninfo peninfo fixcameras";

TEST(OlderLayoutKeys, NamesAndOrderOfEveryRecord) {
    using namespace gt;
    struct Row {
        const char* record;
        std::string keys;
        std::string expected;
    };
    // Equal lists in several rows are no slip: athletedata028 and athletedata029 share their keys
    // and differ in the form of a bm entry, which this table cannot see and the decoding tests
    // tell apart. A key added, renamed or moved changes the text and fails its row.
    const Row rows[] = {
        // 0.28 to 0.30
        {"splittakerdata030", keysOf<splittakerdata030>(), "info athletes crossracedata"},
        {"splittakerdata029", keysOf<splittakerdata029>(), "info athletes crossracedata"},
        {"splittakerdata028", keysOf<splittakerdata028>(), "info athletes crossracedata"},
        {"infodata030", keysOf<infodata030>(), info027Keys + " resultsCSVdata"},
        {"athletedata030", keysOf<athletedata030>(), run028Keys},
        {"athletedata029", keysOf<athletedata029>(), run028Keys},
        {"athletedata028", keysOf<athletedata028>(), run028Keys},
        // 0.24 to 0.27
        {"splittakerdata027", keysOf<splittakerdata027>(), "info athletes"},
        {"splittakerdata026", keysOf<splittakerdata026>(), "info athletes"},
        {"splittakerdata025", keysOf<splittakerdata025>(), "info athletes"},
        {"splittakerdata024", keysOf<splittakerdata024>(), "info athletes"},
        {"infodata027", keysOf<infodata027>(), info027Keys},
        {"infodata026", keysOf<infodata026>(),
         "date place title session event techniquetype category gates upGates definedsections splitTitles "
         "totalsplits watertype comments tags coursedesign officialresults resultsofinterest perfectRun "
         "siwicode"},
        {"infodata025", keysOf<infodata025>(),
         "date place title session event techniquetype category gates upGates definedsections splitTitles "
         "totalsplits watertype comments tags coursedesign officialresults resultsofinterest perfectRun"},
        {"athletedata025", keysOf<athletedata025>(), run024Keys + " microsplits strokes giveups"},
        {"athletedata024", keysOf<athletedata024>(), run024Keys},
        {"timeloss024", keysOf<timeloss024>(),
         "versus gateCombination gateDetails style waterFeature reasons videos cmtimes timeloss timelossper"},
        {"upstreamdata024", keysOf<upstreamdata024>(), "direction style cmtimes time"},
        // 0.18 to 0.23
        {"splittakerdata023", keysOf<splittakerdata023>(), "info athletes"},
        {"splittakerdata018", keysOf<splittakerdata018>(), "info athletes"},
        {"infodata018", keysOf<infodata018>(), info018Keys},
        {"athletedata023", keysOf<athletedata023>(), run018Keys + " bm hr gps watchmotion fixMarkDates"},
        {"athletedata022", keysOf<athletedata022>(), run018Keys + " bm hr gps watchmotion fixMarkDates"},
        {"athletedata021", keysOf<athletedata021>(), run018Keys + " bm hr gps watchmotion fixMarkDates"},
        {"athletedata020", keysOf<athletedata020>(), run018Keys + " bm hr gps watchmotion"},
        {"athletedata019", keysOf<athletedata019>(), run018Keys + " bm hr gps watchmotion"},
        {"athletedata018", keysOf<athletedata018>(), run018Keys},
        {"sectiondata023", keysOf<sectiondata023>(), section023Keys},
        {"sectiondata018", keysOf<sectiondata018>(), section023Keys},
        {"pendata023", keysOf<pendata023>(), pen015Keys + " moment direction style"},
        // 0.13 to 0.17
        {"splittakerdata017", keysOf<splittakerdata017>(), "info athletes"},
        {"splittakerdata013", keysOf<splittakerdata013>(), "info athletes"},
        {"infodata016", keysOf<infodata016>(), info013Keys + " resultsofinterest"},
        {"infodata015", keysOf<infodata015>(), info013Keys},
        {"infodata014", keysOf<infodata014>(), info013Keys},
        {"infodata013", keysOf<infodata013>(), info013Keys},
        {"athletedata017", keysOf<athletedata017>(),
         "name hand phase cat pos videoname totaltouches totalfifties sectioninfo customData fixcameras "
         "athletesscore coachsscore"},
        {"athletedata015", keysOf<athletedata015>(), run015Keys},
        {"athletedata014", keysOf<athletedata014>(), run015Keys},
        {"athletedata013", keysOf<athletedata013>(), run015Keys},
        {"sectiondata015", keysOf<sectiondata015>(), section015Keys},
        {"sectiondata014", keysOf<sectiondata014>(), section015Keys},
        {"sectiondata013", keysOf<sectiondata013>(), section015Keys},
        {"pendata015", keysOf<pendata015>(), pen015Keys},
        {"pendata014", keysOf<pendata014>(), pen015Keys},
        {"pendata013", keysOf<pendata013>(), pen015Keys},
        {"customData015", keysOf<customData015>(), "videoInt tags cmTimes comments"},
        {"customData014", keysOf<customData014>(), "tags cmTimes comments"},
        {"customData013", keysOf<customData013>(), "identifier labels cmTimes comments"},
        // 0.2 to 0.12
        {"splittakerdata012", keysOf<splittakerdata012>(), "info athletes"},
        {"splittakerdata011", keysOf<splittakerdata011>(), "info athletes"},
        {"splittakerdata05", keysOf<splittakerdata05>(), "info athletes"},
        {"splittakerdataOLD2", keysOf<splittakerdataOLD2>(), "info athletes"},
        {"splittakerdataOLD", keysOf<splittakerdataOLD>(), "info athletes"},
        {"infodata012", keysOf<infodata012>(), info011Keys + " officialresults"},
        {"infodata011", keysOf<infodata011>(), info011Keys},
        {"infodata05", keysOf<infodata05>(), info05Keys},
        {"infodataOLD2", keysOf<infodataOLD2>(),
         "date place session event techniquetype category gates splitTitles totalsplits watertype comments "
         "tags"},
        {"infodataOLD", keysOf<infodataOLD>(),
         "date place session event category gates splitTitles totalsplits"},
        {"athletedata012", keysOf<athletedata012>(), runOLDKeys + " athletesscore coachsscore"},
        {"athletedataOLD2", keysOf<athletedataOLD2>(), runOLDKeys},
        {"athletedataOLD", keysOf<athletedataOLD>(), runOLDKeys},
        {"sectiondata012", keysOf<sectiondata012>(),
         "times pens cmtimes comments teamradio totaltime totalpen realtime realpen sprinttime splitnum "
         "isfullrun"},
        {"sectiondataOLD", keysOf<sectiondataOLD>(),
         "times pens cmtimes comments totaltime totalpen realtime realpen sprinttime splitnum isfullrun"},
        {"pendata012", keysOf<pendata012>(), pen015Keys},
    };
    // EXPECT, not ASSERT, lets the loop go on, so a single test run reports every record whose
    // keys differ.
    for (const auto& row : rows) EXPECT_EQ(row.keys, row.expected) << row.record;
}

}  // namespace
