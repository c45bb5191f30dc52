#pragma once
// Upgrading a record of an older analysis layout through a real file in a temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../records/analysis/older_layouts_fixture.h"
#include "formats/analysis/analysis.h"
#include "formats/rewrite_in_place.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace gt::test {

inline double nowSince2001() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() - secondsFrom1970To2001;
}

// The console lines of a chain that succeeds at `label`: every "Trying version" line from 0.30
// down to it, with the error lines of the versions that print them on failure. Error lines are
// given as "<value>" (an error printed as a value) and "<description>" (any text).
inline std::vector<std::string> chainLines(const std::string& label) {
    static const std::vector<std::pair<std::string, int>> versions = {
        {"0.30", 0}, {"0.29", 0}, {"0.28", 0}, {"0.27", 0}, {"0.26", 0}, {"0.25", 0},
        {"0.24", 0}, {"0.23", 0}, {"0.22", 0}, {"0.21", 0}, {"0.20", 0}, {"0.19", 0},
        {"0.18", 0}, {"0.17", 0}, {"0.16", 0}, {"0.15", 0}, {"0.14", 0}, {"0.13", 0},
        {"0.12", 2}, {"0.11", 1}, {"0.5", 1},  {"0.4", 2},  {"0.2", 1}};
    std::vector<std::string> out;
    for (const auto& [v, errorLines] : versions) {
        out.push_back("Trying version " + v);
        if (v == label) return out;
        if (errorLines >= 1) out.push_back("<value>");
        if (errorLines >= 2) out.push_back("<description>");
    }
    return out;
}

inline void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (expected[i] == "<description>") continue;
        if (expected[i] == "<value>") {
            EXPECT_TRUE(actual[i].rfind("DecodeError(", 0) == 0 || actual[i].rfind("FileError(", 0) == 0)
                << "line " << i << ": " << actual[i];
            continue;
        }
        EXPECT_EQ(actual[i], expected[i]) << "line " << i;
    }
}

class AnalysisUpgradeTest : public TempDirTest {
protected:
    // Writes the record as an analysis file, upgrades it and decodes the result; the console
    // lines are kept in lines_.
    template <class Old>
    splittakerdata031 upgraded(const Old& old, const std::string& name = "splits_K1M_H1.gkx") {
        path_ = file(name);
        writeFile(path_, encoded(old));
        before_ = nowSince2001();
        {
            LogCapture log;
            upgradeAnalysisFile(path_);
            lines_ = log.lines();
        }
        after_ = nowSince2001();
        auto r = decodeDocument<splittakerdata031>(readFile(path_));
        EXPECT_TRUE(r) << r.error().message();
        return r ? *r : splittakerdata031{};
    }

    std::string url() const { return fileUrlText(path_); }

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    double before_ = 0, after_ = 0;
};

}  // namespace gt::test
