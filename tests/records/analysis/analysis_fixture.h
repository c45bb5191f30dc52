/*
 * Assembles the JSON text of one complete analysis document from string pieces. Small helpers
 * spell a time mark, an empty penalty slot and a repeated list item; twoRunFile joins them with
 * raw literals and returns a new string on each call, so a test may edit its copy. The spelling is
 * part of the data: tests compare it byte for byte with encoder output and search it for exact
 * snippets. A change to key order, number form or spacing therefore has to match what the encoder
 * writes.
 */
#pragma once
// A hand-written analysis file in the writer's exact form: two runs with penalties, time losses,
// upstreams, micro-splits, tags, strategies, strokes, sensor samples and fixed-camera marks,
// official results, and a kayak-cross block with a time trial and a heat.
#include <string>

namespace gt::test {

// A mark stands for value / timescale seconds, so mark(18900, 600) is 31.5 s. The four keys stand
// in the order the encoder writes them.
inline std::string mark(long long value, int timescale) {
    return R"({"value":)" + std::to_string(value) + R"(,"timescale":)" + std::to_string(timescale) +
           R"(,"flags":1,"epoch":0})";
}
// The zero mark has timescale 1, so its text differs from that of mark(0, 600) although both mean
// 0 s.
inline const std::string Z = R"({"value":0,"timescale":1,"flags":1,"epoch":0})";
// Nine parallel lists: entry i of each describes the same penalty, so they have to stay equal in
// length, here with no entries.
inline const std::string noPenalties =
    R"({"gate":[],"gatekind":[],"penkind":[],"polekind":[],"penway":[],"moment":[],"direction":[],"style":[],"eye":[]})";
// Built from Z during start-up, so Z has to stay defined above it.
inline const std::string ZZ = "[" + Z + "," + Z + "]";

inline std::string repeat(const std::string& item, int n) {
    std::string out;
    // Commas go between items only: three items give x,x,x, and an n of 0 gives an empty string.
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

inline std::string twoRunFile() {
    // In a raw string \/ stays two characters, the escaped slash that the encoder writes. The
    // three defined sections agree with totalsplits, and each official total is time plus penalty,
    // as in 90.5 + 2 = 92.5.
    const std::string info =
        R"({"date":736214400,"place":"Praha Troja","title":"Race","session":"Race","event":"WC1",)"
        R"("techniquetype":"","category":"MK1","gates":23,"upGates":[5,12],)"
        R"("definedsections":[[0,5],[5,12],[12,24]],"splitTitles":["S - 5","5 - 12","12 - F",)"
        R"("4 - 5","5 - 6","6 - 7","7 - 8","8 - 9","9 - 10","10 - 11"],"totalsplits":3,"watertype":"WW",)"
        R"("comments":"windy \/ high water","tags":[],"coursedesign":"iVBORw==","officialresults":"JVBERi0=",)"
        R"("officialresultsAnalysis":"","resultsofinterest":[92.5,95.25,0,0],"perfectRun":87.25,)"
        R"("siwicode":"CZ2024","resultsCSVdata":[{"pos":1,"bib":12,"name":"Jiří Prskavec","nationality":"CZE",)"
        R"("time":90.5,"pen":2,"total":92.5},{"pos":2,"bib":7,"name":"Joe Clarke","nationality":"GBR",)"
        R"("time":93.25,"pen":2,"total":95.25}],"lastSavedDate":736217999.25})";

    // Lacks its opening brace: the place of use writes the brace and the timestamp first, and the
    // last brace here closes that sample.
    const std::string motion =
        R"("acceleration":{"x":0.1,"y":-0.2,"z":1},"rotationRate":{"x":2,"y":3,"z":4},)"
        R"("attitude":{"pitch":0.5,"roll":0.25,"yaw":-1},"gravity":{"x":0,"y":0,"z":-1}})";

    // Derived numbers agree with their marks. The section marks lie at 1, 31.5, 62.75 and 91.5 s,
    // which gives times of 30.5, 31.25 and 28.75 and a total of 90.5. The time loss compares 3.4 s
    // with 3.1 s, and 0.3 is 0.3438 percent of the perfect 87.25. The repeat calls fill lists up
    // to ten slots, for example one written penalty slot plus nine empty ones. When a mark
    // changes, the value derived from it has to follow.
    const std::string run1 =
        R"({"names":["Jiří Prskavec"],"hand":"R","phase":"H1","cat":"MK1","pos":1,"videoname":["run1.mov"],)"
        R"("totaltouches":1,"totalfifties":0,"sectioninfo":{"times":[30.5,31.25,28.75,0,0,0,0,0,0,0],)"
        R"("pens":[2,0,0,0,0,0,0,0,0,0],"pendetails":[{"gate":[3],"gatekind":[1],"penkind":[1],"polekind":[2],)"
        R"("penway":[3],"moment":[2],"direction":[1],"style":[2],"eye":[1]},)" +
        repeat(noPenalties, 9) + R"(],"cmtimes":[[)" + mark(600, 600) + "," + mark(18900, 600) + "],[" +
        mark(18900, 600) + "," + mark(37650, 600) + "],[" + mark(37650, 600) + "," + mark(54900, 600) + "]," +
        repeat(ZZ, 7) +
        R"(],"comments":["clean start","late at 12","","","","","","","","","good run"],)"
        R"("teamradio":["AAEC",)" +
        repeat(R"("")", 9) +
        R"(],"totaltime":90.5,"totalpen":2,"realtime":90.5,"realpen":2,"sprinttime":0,"xTime":87.25,"xPer":1,)"
        R"("splitnum":3,"isfullrun":true},"customData":[{"videoInt":0,"tags":["entry 5","hit"],"cmTimes":[)" +
        mark(3000, 600) + "," + mark(3300, 600) +
        R"(],"comments":"look at the paddle","fixInt":-1,"fixCMTimes":)" + ZZ +
        R"(}],"fixcameras":["Jiri_Fix_1.MOV"],"athletesscore":-1,"coachsscore":8.5,"strategies":[],)"
        R"("bm":[{"timestamp":1714557600.125,)" +
        motion + R"(,{"timestamp":1714557600.135,)" + motion +
        R"(],"hr":[{"date":736214400.5,"hr":172}],"gps":[{"date":736214401,"speed":4.5,"latitude":50.1166,)"
        R"("longitude":14.4123}],"watchmotion":[{"timestamp":1714557600.5,)" +
        motion +
        R"(],"fixMarkDates":[{"camNum":1,"fixMarkDates":[736214405.5,736214412]}],"timeslosses":[{"versus":"Joe Clarke",)"
        R"("gateCombination":0,"gateDetails":2,"style":1,"waterFeature":3,"reasons":["late line"],)"
        R"("videos":["run1.mov","run2.mov"],"cmtimes":[[)" +
        mark(6000, 600) + "," + mark(8040, 600) + "],[" + mark(6100, 600) + "," + mark(7960, 600) +
        R"(]],"timeloss":0.3,"timelossper":0.3438,"comments":""}],"upstreams":[{"num":5,"direction":1,"style":2,)"
        R"("cmtimes":[)" +
        mark(7200, 600) + "," + mark(8100, 600) + "," + mark(9120, 600) +
        R"(],"time":3.2,"timeEntrace":1.5,"timeExit":1.7},{"num":12,"direction":0,"style":0,"cmtimes":[)" +
        Z + "," + Z + "," + Z + R"(],"time":0,"timeEntrace":0,"timeExit":0}],"microsplits":[{"cmtime":)" +
        mark(600, 600) + R"(,"time":0},{"cmtime":)" + mark(3600, 600) + R"(,"time":5},{"cmtime":)" +
        mark(6300, 600) + R"(,"time":4.5}],"strokes":[],"giveups":0})";

    // Complements the first run: strategies and strokes, empty there, have an item here, so the
    // test that drops members one by one reaches the members of those items too. The second
    // penalty slot holds two entries, a fifty and a touch, hence 52 seconds, and the sprint is
    // 93.25 - 91.75 = 1.5. The section marks stay zero although times are given.
    const std::string run2 =
        R"({"names":["Joe Clarke","J. Clarke"],"hand":"L","phase":"H1","cat":"MK1","pos":2,)"
        R"("videoname":["run2.mov","run2b.mov"],"totaltouches":1,"totalfifties":1,"sectioninfo":{)"
        R"("times":[31,30.25,30.5,0,0,0,0,0,0,0],"pens":[0,52,0,0,0,0,0,0,0,0],"pendetails":[)" +
        noPenalties +
        R"(,{"gate":[9,12],"gatekind":[1,2],"penkind":[2,1],"polekind":[0,1],"penway":[4,6],"moment":[0,3],)"
        R"("direction":[4,2],"style":[0,5],"eye":[0,2]},)" +
        repeat(noPenalties, 8) + R"(],"cmtimes":[)" + repeat(ZZ, 10) + R"(],"comments":[)" +
        repeat(R"("")", 11) + R"(],"teamradio":[)" + repeat(R"("")", 10) +
        R"(],"totaltime":91.75,"totalpen":52,"realtime":93.25,"realpen":52,"sprinttime":1.5,)"
        R"("xTime":89.123456789,"xPer":1.0214,"splitnum":3,"isfullrun":true},"customData":[],"fixcameras":[],)"
        R"("athletesscore":7,"coachsscore":-1,"strategies":[{"title":"Fast line at 12","times":[12.5,13],)"
        R"("options":["inside","outside"],"optionInt":1,"comments":"try outside"}],"bm":[],"hr":[],"gps":[],)"
        R"("watchmotion":[],"fixMarkDates":[],"timeslosses":[{"versus":"self","gateCombination":2,"gateDetails":0,)"
        R"("style":0,"waterFeature":0,"reasons":[],"videos":["run2.mov"],"cmtimes":[[)" +
        mark(1200, 600) + "," + Z +
        R"(]],"timeloss":0,"timelossper":0,"comments":"check"}],"upstreams":[],"microsplits":[],)"
        R"("strokes":[{"cmtimes":[)" +
        mark(100, 600) + R"(],"time":0.75,"hand":1,"style":2}],"giveups":0})";

    // Has to begin with {"crossinfo", which a test searches for. The nested lists in splittimes
    // and the unquoted gate are among the things that set this layout apart from the older one.
    const std::string cross =
        R"({"crossinfo":{"phase":"TT","cat":"MX1","gates":[1,2,3],"rollaftergate":6},"timetrials":[{)"
        R"("athlete":"Vit Prindis","videoname":"","time":61.37,"pos":1,"splittimes":[[)" +
        mark(60, 60) + "],[" + mark(300, 60) + "," + mark(360, 60) +
        R"(]],"upstreams":[{"gateNum":4,"cmtimes":[)" + mark(300, 60) + "," + mark(360, 60) +
        R"(],"direction":0,"style":0}],"roll":{"cmtimes":[)" + mark(400, 60) + "," + mark(460, 60) +
        R"(],"direction":0,"style":0}}],"eliphase":[{"videoname":"heat1.mp4","athletes":["A","B","C","D"],)"
        R"("generals":[{"time":)" +
        mark(120, 60) +
        R"(,"gate":3,"gatenum":3,"order":["B","A","D","C"],"comments":"B leads"}],"actions":[{"time":[)" +
        mark(130, 60) +
        R"(],"attacker":"A","defenders":["B"],"success":false,"side":"left","place":"gate 3",)"
        R"("comments":""}]}]})";

    // The cross block goes last: a test takes the text from the start of that block to the end and
    // cuts off just the one closing brace.
    return R"({"info":)" + info + R"(,"athletes":[)" + run1 + "," + run2 + R"(],"crossracedata":)" + cross +
           "}";
}

}  // namespace gt::test
