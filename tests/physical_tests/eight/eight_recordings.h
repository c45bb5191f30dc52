#pragma once
// Analysis files and boat-motion recordings of a figure-eight test, made at test time: a 0.28
// or a current analysis file, and recordings in the current layout or as bmdata.
#include <filesystem>
#include <string>
#include <vector>

#include "../../records/analysis/older_layouts_fixture.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/sensor_samples.h"

namespace gt::test::fig8 {

struct TestRun {
    std::string name;
    std::vector<double> times;
};

template <class File>
std::string analysisFile(const std::vector<TestRun>& runs, double date, const std::string& session = "Test") {
    File f = full<File>();
    f.info.date = date;
    f.info.session = session;
    auto prototype = f.athletes.front();
    f.athletes.clear();
    for (const TestRun& r : runs) {
        auto a = prototype;
        a.names = {r.name};
        a.sectioninfo.times = r.times;
        f.athletes.push_back(a);
    }
    return encoded(f);
}

// Samples 0.01 s apart; z as given, the other values small and varied.
inline std::string currentRecording(const std::vector<double>& z, double start1970 = 1.7e9) {
    bmrawdata_v5 r = full<bmrawdata_v5>();
    r.boatmotion.clear();
    r.boatmotion.reserve(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        const double s = 0.001 * double(i % 97);
        r.boatmotion.push_back({start1970 + 0.01 * double(i),
                                {s, 0.1 + s, 0.2},
                                {0.3, 0.4, z[i]},
                                {0.5, 0.6 + s, 0.7 + s},
                                {0, 0, 1}});
    }
    return encoded(r);
}

inline std::string bmdataRecording(const std::vector<double>& z, double start2001 = 7.2e8) {
    bmdata r = full<bmdata>();
    auto prototype = r.boatmotion.front();
    r.boatmotion.clear();
    r.boatmotion.reserve(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        auto s = prototype;
        s.date = start2001 + 0.01 * double(i);
        s.acceleration = {0.01 * double(i % 13), 0.2, 0.3};
        s.attitude = {0.1, 0.2 + 0.001 * double(i % 7), 0.3};
        s.rotationRate = {0.1, 0.2, z[i]};
        r.boatmotion.push_back(s);
    }
    return encoded(r);
}

// A z series with alternating right and left turns every `spacing` samples.
inline std::vector<double> turningSeries(std::size_t count, std::size_t spacing = 300) {
    std::vector<double> z(count, 0.0);
    for (std::size_t i = spacing / 2, k = 0; i + 1 < count; i += spacing, ++k)
        z[i] = (k % 2 ? -1.0 : 1.0) * (2.0 + 0.1 * double(k % 5));
    return z;
}

}  // namespace gt::test::fig8
