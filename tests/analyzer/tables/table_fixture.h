#pragma once
// Runs for the table tests: a name, section times and what a test needs besides.
#include <gtest/gtest.h>
#include <QColor>
#include <string>
#include <vector>

#include "analyzer/analyzer_state.h"

namespace gt::analyzer::test {

inline analyzerdata run(const std::string& name, std::vector<double> times,
                        std::vector<std::int64_t> pens = {}) {
    analyzerdata a{};
    a.name = name;
    a.names = {name};
    a.athleteInt = 0;
    auto& s = a.sectioninfo;
    s.totaltime = 0;
    for (double t : times) s.totaltime += t;
    if (pens.empty()) pens.assign(times.size(), 0);
    s.times = std::move(times);
    s.pens = std::move(pens);
    s.pertimes.assign(s.times.size(), 0);
    s.pertimesandpen = s.pertimes;
    s.accutimes = s.pertimes;
    s.peraccutimes = s.pertimes;
    s.comments.assign(11, std::string());
    s.teamradio.assign(10, Bytes{});
    return a;
}

// A colour as its three 0-255 components (fractions kept) and its alpha.
struct Rgb {
    double r, g, b, a = 1;
};
inline void expectColour(const QColor& c, Rgb want, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(c.isValid());
    EXPECT_NEAR(c.redF() * 255, want.r, 0.6);
    EXPECT_NEAR(c.greenF() * 255, want.g, 0.6);
    EXPECT_NEAR(c.blueF() * 255, want.b, 0.6);
    EXPECT_NEAR(c.alphaF(), want.a, 0.01);
}

}  // namespace gt::analyzer::test
