/*
 * Builds planning JSON by nesting: planningDoc puts in a season from seasonDoc, which puts in a
 * week from weekDoc, which from version 5 puts in a session from sessionDoc. The version number
 * travels down and decides which keys each level writes. The flags in PlanningShape empty a list
 * instead of removing its key, which lets tests reach documents that several layouts accept.
 */
#pragma once
// Small hand-made planning documents of every layout, written in the writer's exact form
// (compact, field order, whole reals as integers) so that a current one round-trips byte for
// byte.
#include <string>

namespace gt::test {

// Tests fill this by position, as in {4, true, false}, so the member order matters. The flags
// nest: without a season, the week and variability flags have no effect.
struct PlanningShape {
    int version;                  // 1..6
    bool withSeason = true;       // athletes hold a season
    bool withWeek = true;         // seasons hold a week
    bool withVariability = true;  // heart data holds a variability value
};

// Shared by the race data, from version 3, and by the penalty data of every version.
inline const std::string kPenDetail =
    R"({"gate":[3,7],"gatekind":[1,2],"penkind":[1,2],"polekind":[2,0],"penway":[3,4]})";

inline std::string sessionDoc() {
    // Three values here and 39 from the loop make 42. Flags 16 and 26 are set, which matches the
    // text "Explosive Strength" in a weights session, and index 28 holds 90.
    std::string data = "[0,0,0";
    for (int i = 3; i < 42; ++i) data += (i == 26 || i == 16) ? ",1" : (i == 28 ? ",90" : ",0");
    data += "]";
    return R"({"dateinInts":[2024,3,4],"trainingtimeInt":[7,0],"trainingtimezones":"Europe\/Ljubljana",)"
           R"("trainingtime":731224800,"trainingplace":"Gym","titleanddes":["Power","Heavy day","Explosive Strength"],)"
           R"("data":)" +
           data + R"(,"dayPosition":0})";
}

// The week has two layouts, divided at version 5. The newer one holds session objects and lists of
// test files; the older one holds parallel columns, where index 0 of each belongs to the same
// session, and one Base64 text per test. Each lacks keys the other requires, so neither reads as
// the other.
inline std::string weekDoc(int version) {
    const std::string head = R"({"number":1,"monday":731203200,)";
    const std::string middle =
        R"("percentaje":62.5,"mesocycle":"General","macrocycle":"Base","event":"Training Camp","place":"Tacen",)"
        R"("watertest":"","endurancetest":"3000 m","bloodtest":"",)";
    if (version >= 5)
        return head + middle + R"("health":2,"injurypart":"Wrist","healthdes":"sore","sessions":[)" +
               sessionDoc() +
               R"(],"total":[1,0,0,0],"totalq":[90,0,0,0,0,0.5],"goals":["edges","","calm"],)"
               R"("testdata":{"blood":["JVBERg=="],"endurance":[],"water":[]}})";
    // Older weeks keep the sessions as per-slot columns.
    return head + R"("dateinInts":[[2024,3,4]],)" + middle +
           R"("trainingtimeInt":[[7,0]],"trainingtimezones":["Europe\/Ljubljana"],"trainingtime":[731224800],)"
           R"("trainingplace":["Gym"],"titleanddes":[["Power","Heavy day","Explosive Strength"]],"data":[[0,1,2]],)"
           R"("total":[1,0,0,0],"totalq":[90,0,0,0,0,0.5],"health":2,"injurypart":"Wrist","healthdes":"sore",)"
           R"("goals":["edges","","calm"],"testdata":{"blood":"JVBERg==","endurance":"","water":""}})";
}

// Versions 3 and 4 just add keys to the season, so older layouts can still read it. The changes in
// versions 5 and 6 replace keys and break that.
inline std::string seasonDoc(const PlanningShape& s) {
    const int v = s.version;
    std::string out = R"({"year":2024,"micros":[)" + (s.withWeek ? weekDoc(v) : "") + "],";
    out += R"("healthdata":[{"date":731203200,"weight":71.5,"fatper":11}],)";
    out += R"("heartdata":{"resting":[{"date":731203200,"rhr":48}],"variability":[)";
    // Version 6 swaps the two hrv values for six named ones; with the value left out, the list is
    // empty and this difference disappears.
    if (s.withVariability)
        out += v >= 6 ? R"({"date":731203200,"AVNN":950,"SDNN":60,"rMSSD":55,"pNN50":30,"LF":1200,"HF":900})"
                      : R"({"date":731203200,"hrvmax":80,"hrvmin":40})";
    out += "]},";
    out += R"("statisticsdata":{"racedata":{"date":[731203200],"event":["World Cup"],"phase":["SF"],)"
           R"("location":["Tacen"],"percentajes":[[101.5,99]],"penalties":[[0,2,50]],)";
    // The added race keys go on both sides of "gates", because the text must follow the field
    // order to round-trip.
    if (v >= 3) out += R"("pendetails":[[)" + kPenDetail + "]],";
    out += R"("gates":[22])";
    if (v >= 3) out += R"(,"pos":[4],"time":[92.31],"timePen":[2],"bestTime":[90.02],"bestTimePen":[0])";
    out += R"(},"pendata":{"date":[731203200],"session":["Training"],"event":["Home"],"phase":["H1"],)"
           R"("water":["White Water"],"location":["Tacen"],"gates":[18],"touches":[2],"fifties":[1],)"
           R"("pendetails":[[)" +
           kPenDetail + "]]}},";
    out += R"("icfdata":{"release":[202401],"points":[310.5],"pos":[12]},)";
    out += R"("gymdata":[{"date":731203200,"exercise":["Bench","Squats"],"sets":[3,4],"rep":[10,6],)"
           R"("weight":[60,100],"maxweight":[80,130]}])";
    // The commas lead each optional part, so leaving it out never leaves a dangling comma.
    if (v >= 4)
        out += R"(,"seasongoalgroups":["Technique"],"seasonsubgoalsstatus":[["Pending"]],)"
               R"("seasongoals":[["Upstreams"]],"seasonsubgoals":[["Faster exits"]])";
    return out + "}";
}

inline const std::string kFavourite =
    R"({"title":"6x1 min","target":"Lactate","rhythm":"R5","brake":"3 min","sets":2,"setrest":180,"reps":6,)"
    R"("worktime":60,"workrest":60,"description":"on flat water","volume":12,"intensity":0.75})";

inline std::string planningDoc(const PlanningShape& s) {
    std::string out =
        R"({"coach":"Coach","athletes":[{"name":"Ana","email":"ana@example.org","phone":"+386 1",)"
        R"("photo":"aGk=","categories":["WK1","-"],"year":[)";
    if (s.withSeason) out += seasonDoc(s);
    out += "]}]";
    // The favourites come from version 2 on and do not depend on the season flag, so a version 1
    // document lacks this key whatever its shape.
    if (s.version >= 2) out += R"(,"favintses":[)" + kFavourite + "]";
    return out + "}";
}

}  // namespace gt::test
