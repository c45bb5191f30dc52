#pragma once
// One athlete's figure-eight run as the figure-eight test screen holds it: the run's identity,
// its five split times, total and spread, its video with the video times of the split marks,
// the boat-motion series recorded during it and the peak rotation rate of every right and left
// turn. Records live in memory only. The screen and its results window share the same objects
// (Datafor8Ref); the chart window gets numbers copied from one.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt::eight {

struct datafor8 {
    std::string athlete;
    std::string cat;  // the test's category, the same for every run of one archive
    std::string phase;
    double sp1 = 0;  // split times, seconds
    double sp2 = 0;
    double sp3 = 0;
    double sp4 = 0;
    double sp5 = 0;
    double totalsplit = 0;
    double sdv = 0;                  // sample standard deviation of sp1 to sp5
    std::filesystem::path videourl;  // the archive's folder with videoname appended
    std::string videoname;
    CMTime videotimes1{};  // video times of the marks of splits 1 to 5
    CMTime videotimes2{};
    CMTime videotimes3{};
    CMTime videotimes4{};
    CMTime videotimes5{};
    std::vector<double> date;  // seconds since 2001, one per boat-motion sample
    std::vector<double> xacceleration;
    std::vector<double> yacceleration;
    std::vector<double> zacceleration;
    std::vector<double> xrotation;
    std::vector<double> yrotation;
    std::vector<double> zrotation;  // about the boat's vertical axis: the source of the turn peaks
    std::vector<double> pitch;
    std::vector<double> roll;
    std::vector<double> yaw;
    std::vector<double> xgravity;
    std::vector<double> ygravity;
    std::vector<double> zgravity;
    std::vector<double> zrotsubmaxR;  // peak of each right turn, in time order, each above 1.25
    std::vector<double> zrotsubmaxL;  // peak of each left turn, each below -1.25

    double split(int i) const;             // sp1 ... sp5 for 1 to 5, else 0
    const CMTime& videoTime(int i) const;  // videotimes1 ... 5 for 1 to 5, else time zero
};

using Datafor8Ref = std::shared_ptr<datafor8>;

}  // namespace gt::eight
