#pragma once
// The kayak-cross block of the current analysis file: time trials with their marks, upstreams
// and roll, and elimination heats. A slalom file carries the empty block.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct crossinfodata030 {
    std::string phase;
    std::string cat;  // "MX1" or "WX1"; "" when none
    std::vector<std::int64_t> gates;
    std::int64_t rollaftergate;  // the roll marker comes directly after this gate
};
GT_RECORD(crossinfodata030, phase, cat, gates, rollaftergate)

struct ttupstream030 {
    std::int64_t gateNum;
    std::vector<CMTime> cmtimes;  // entry first
    std::int64_t direction;
    std::int64_t style;
};
GT_RECORD(ttupstream030, gateNum, cmtimes, direction, style)

struct ttroll030 {
    std::vector<CMTime> cmtimes;  // entry, then exit
    std::int64_t direction;
    std::int64_t style;
};
GT_RECORD(ttroll030, cmtimes, direction, style)

struct ttdata030 {
    std::string athlete;
    std::string videoname;
    double time;
    std::int64_t pos;
    std::vector<std::vector<CMTime>> splittimes;  // one entry per course marker
    std::vector<ttupstream030> upstreams;         // in marking order
    ttroll030 roll;
};
GT_RECORD(ttdata030, athlete, videoname, time, pos, splittimes, upstreams, roll)

struct generaldata030 {
    CMTime time;
    std::int64_t gate;
    std::int64_t gatenum;
    std::vector<std::string> order;
    std::string comments;
};
GT_RECORD(generaldata030, time, gate, gatenum, order, comments)

struct actiondata030 {
    std::vector<CMTime> time;
    std::string attacker;
    std::vector<std::string> defenders;
    bool success;
    std::string side;
    std::string place;
    std::string comments;
};
GT_RECORD(actiondata030, time, attacker, defenders, success, side, place, comments)

struct rounddata030 {
    std::string videoname;
    std::vector<std::string> athletes;
    std::vector<generaldata030> generals;
    std::vector<actiondata030> actions;
};
GT_RECORD(rounddata030, videoname, athletes, generals, actions)

struct crossdata030 {
    crossinfodata030 crossinfo;
    std::vector<ttdata030> timetrials;  // in the order they were added
    std::vector<rounddata030> eliphase;
};
GT_RECORD(crossdata030, crossinfo, timetrials, eliphase)

// The roll position of the empty block: the split taker and the run analysis write 3, the
// kayak-cross timing screen starts from 6.
inline constexpr std::int64_t slalomRollAfterGate = 3;
inline constexpr std::int64_t crossTimingRollAfterGate = 6;

// No phase, no category, no gates, no time trials, no heats.
inline crossdata030 emptyCrossdata030(std::int64_t rollaftergate = slalomRollAfterGate) {
    return {{"", "", {}, rollaftergate}, {}, {}};
}

}  // namespace gt
