#pragma once
// The kayak-cross block of analysis files 0.28 and 0.29: flat split marks, no upstreams or
// roll per time trial, and heat observations whose gate is text.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/crossdata030.h"
#include "records/coding/coding.h"

namespace gt {

struct crossinfodata028 {
    std::string phase;
    std::string cat;
    std::vector<std::int64_t> gates;
};
GT_RECORD(crossinfodata028, phase, cat, gates)

struct ttdata028 {
    std::string athlete;
    std::string videoname;
    double time;
    std::int64_t pos;
    std::vector<CMTime> splittimes;
};
GT_RECORD(ttdata028, athlete, videoname, time, pos, splittimes)

struct generaldata028 {
    CMTime time;
    std::string gate;
    std::int64_t gatenum;
    std::vector<std::string> order;
};
GT_RECORD(generaldata028, time, gate, gatenum, order)

// Same keys and types as the current action.
struct actiondata028 {
    std::vector<CMTime> time;
    std::string attacker;
    std::vector<std::string> defenders;
    bool success;
    std::string side;
    std::string place;
    std::string comments;
};
GT_RECORD(actiondata028, time, attacker, defenders, success, side, place, comments)

struct rounddata028 {
    std::string videoname;
    std::vector<std::string> athletes;
    std::vector<generaldata028> generals;
    std::vector<actiondata028> actions;
};
GT_RECORD(rounddata028, videoname, athletes, generals, actions)

struct crossdata028 {
    crossinfodata028 crossinfo;
    std::vector<ttdata028> timetrials;
    std::vector<rounddata028> eliphase;
};
GT_RECORD(crossdata028, crossinfo, timetrials, eliphase)

}  // namespace gt
