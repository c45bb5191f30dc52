// Which layouts decode a document of each version. A file carries no version number: the
// versioned reader takes the newest layout that decodes it, so each case lists every layout,
// newest first, that must decode the document; every other layout must not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "older_layouts_fixture.h"

namespace {

using gt::test::full;
using gt::test::layoutsFrom;

// One document and the exact result expected for it. name becomes the generated test's name, so it
// must be unique and hold only letters, digits and underscores: v031, not 0.31. decodesAs is
// compared as an ordered list, so a label too many, one too few or a wrong order fails the case.
struct DetectionCase {
    std::string name;
    std::string doc;
    std::vector<std::string> decodesAs;
};

std::ostream& operator<<(std::ostream& os, const DetectionCase& c) {
    return os << c.name;
}

template <class T>
std::string doc(const T& r) {
    return gt::test::encoded(r);
}

// A document of T's layout with every list holding one entry, changed first by `change`.
template <class T, class F>
std::string fullDoc(F change) {
    auto r = full<T>();
    change(r);
    return doc(r);
}

// Works on any layout whose runs have both lists. An empty list fits every entry form, so after
// this the samples can no longer tell 0.29 from 0.28; the hr and gps lists stay as they were.
template <class T>
void dropMotionSamples(T& file) {
    for (auto& run : file.athletes) {
        run.bm.clear();
        run.watchmotion.clear();
    }
}

// A kayak-cross block with no time trials and one heat that holds actions but no general
// entries.
template <class T>
void emptyCrossBlock(T& file) {
    file.crossracedata.timetrials.clear();
    for (auto& heat : file.crossracedata.eliphase) heat.generals.clear();
}

// Keys a layout does not know are passed over, while a key it needs and does not find, or an entry
// of another form, fails it. That is why a document can decode as older layouts than its own, and
// why emptying a list can let newer ones in.
std::vector<DetectionCase> cases() {
    using namespace gt;
    std::vector<DetectionCase> c;

    // 0.28 to 0.31: the kayak-cross block and the motion-sample stamps tell them apart.
    c.push_back({"v031", doc(full<splittakerdata031>()), {"0.31", "0.30"}});
    c.push_back({"v031_cross_without_timetrials_or_generals",
                 fullDoc<splittakerdata031>(emptyCrossBlock<splittakerdata031>),
                 {"0.31", "0.30", "0.29"}});
    c.push_back({"v031_cross_empty_and_no_motion_samples",
                 fullDoc<splittakerdata031>([](auto& f) {
                     emptyCrossBlock(f);
                     dropMotionSamples(f);
                 }),
                 {"0.31", "0.30", "0.29", "0.28"}});
    c.push_back({"v031_heat_general_entry_only",
                 fullDoc<splittakerdata031>([](auto& f) {
                     f.crossracedata.timetrials.clear();
                     dropMotionSamples(f);
                 }),
                 {"0.31", "0.30"}});
    // With no run to decode, the run forms never come into play and the list reaches down to 0.2.
    // It includes 0.21, whose fixMarkDates form matters only inside a run.
    c.push_back({"v031_without_runs_or_cross_data", fullDoc<splittakerdata031>([](auto& f) {
                     f.athletes.clear();
                     emptyCrossBlock(f);
                 }),
                 layoutsFrom("0.31", "0.2")});
    c.push_back({"v030", doc(full<splittakerdata030>()), {"0.30"}});
    c.push_back({"v029", doc(full<splittakerdata029>()), {"0.29"}});
    c.push_back({"v029_no_motion_samples",
                 fullDoc<splittakerdata029>(dropMotionSamples<splittakerdata029>),
                 {"0.29", "0.28"}});
    c.push_back({"v028", doc(full<splittakerdata028>()), {"0.28"}});
    // The reader takes the first label, so a 0.28 file without motion samples is read as 0.29.
    c.push_back({"v028_no_motion_samples",
                 fullDoc<splittakerdata028>(dropMotionSamples<splittakerdata028>),
                 {"0.29", "0.28"}});

    // 0.24 to 0.27: runs with one name decode as every run layout down to 0.15 whose keys they
    // hold; only the list-of-lists fixMarkDates of 0.21 is out of reach.
    c.push_back({"v027", doc(full<splittakerdata027>()), layoutsFrom("0.27", "0.15", {"0.21"})});
    // For 0.26 this expands to eleven labels, 0.26 to 0.22 and 0.20 to 0.15. 0.14 stays out
    // because it wants the video name as one text.
    c.push_back({"v026", doc(full<splittakerdata026>()), layoutsFrom("0.26", "0.15", {"0.21"})});
    c.push_back({"v025", doc(full<splittakerdata025>()), layoutsFrom("0.25", "0.15", {"0.21"})});
    c.push_back({"v024", doc(full<splittakerdata024>()), layoutsFrom("0.24", "0.15", {"0.21"})});
    // 0.25 stays out even without runs, since its session description needs a title, which 0.24
    // does not write.
    c.push_back({"v024_without_runs", fullDoc<splittakerdata024>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.24", "0.2")});

    // 0.18 to 0.23.
    c.push_back({"v023", doc(full<splittakerdata023>()), layoutsFrom("0.23", "0.15", {"0.21"})});
    c.push_back({"v022", doc(full<splittakerdata022>()), layoutsFrom("0.22", "0.15", {"0.21"})});
    // 0.22 and 0.23 differ in their penalty-detail entries, so with none of these in any run 0.23
    // decodes the file too and comes first.
    c.push_back({"v022_every_pendetails_empty", fullDoc<splittakerdata022>([](auto& f) {
                     for (auto& run : f.athletes) run.sectioninfo.pendetails.clear();
                 }),
                 layoutsFrom("0.23", "0.15", {"0.21"})});
    c.push_back({"v021", doc(full<splittakerdata021>()), layoutsFrom("0.21", "0.15")});
    // Empty fixMarkDates fit the 0.22 form as well; the penalty details still hold 0.23 off until
    // the next case empties them too.
    c.push_back({"v021_every_fixMarkDates_empty", fullDoc<splittakerdata021>([](auto& f) {
                     for (auto& run : f.athletes) run.fixMarkDates.clear();
                 }),
                 layoutsFrom("0.22", "0.15")});
    c.push_back({"v021_fixMarkDates_and_pendetails_empty", fullDoc<splittakerdata021>([](auto& f) {
                     for (auto& run : f.athletes) {
                         run.fixMarkDates.clear();
                         run.sectioninfo.pendetails.clear();
                     }
                 }),
                 layoutsFrom("0.23", "0.15")});
    // 0.20 runs have no fixMarkDates key at all, so 0.21 fails on the absent key and not on the
    // form of its value.
    c.push_back({"v020", doc(full<splittakerdata020>()), layoutsFrom("0.20", "0.15")});
    c.push_back({"v019", doc(full<splittakerdata019>()), layoutsFrom("0.19", "0.15")});
    c.push_back({"v019_every_customData_empty", fullDoc<splittakerdata019>([](auto& f) {
                     for (auto& run : f.athletes) run.customData.clear();
                 }),
                 layoutsFrom("0.20", "0.15")});
    c.push_back({"v018", doc(full<splittakerdata018>()), layoutsFrom("0.18", "0.15")});
    // The session keys are the same from 0.18 to 0.24, so without runs the file decodes as any of
    // these and is read as 0.24.
    c.push_back({"v018_without_runs", fullDoc<splittakerdata018>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.24", "0.2")});
    c.push_back({"v022_without_runs", fullDoc<splittakerdata022>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.24", "0.2")});

    // 0.13 to 0.17: from 0.15 on a run has a list of video names, before it one text.
    c.push_back({"v017", doc(full<splittakerdata017>()), {"0.17", "0.16", "0.15"}});
    c.push_back({"v017_without_runs", fullDoc<splittakerdata017>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.17", "0.2")});
    c.push_back({"v016", doc(full<splittakerdata016>()), {"0.16", "0.15"}});
    c.push_back({"v015", doc(full<splittakerdata015>()), {"0.15"}});
    // 0.13, 0.14 and 0.15 share their session keys, and 0.16 adds resultsofinterest; without runs
    // the newest match is therefore 0.15, also for the 0.13 file below.
    c.push_back({"v015_without_runs", fullDoc<splittakerdata015>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.15", "0.2")});
    c.push_back({"v014", doc(full<splittakerdata014>()), {"0.14"}});
    c.push_back({"v013", doc(full<splittakerdata013>()), {"0.13"}});
    // Emptying customData and the section marks lets 0.14 take the file. The next case keeps
    // customData, to show that one such entry alone is enough to keep 0.14 out.
    c.push_back({"v013_customData_and_cmtimes_empty",
                 fullDoc<splittakerdata013>([](auto& f) {
                     for (auto& run : f.athletes) {
                         run.customData.clear();
                         run.sectioninfo.cmtimes.clear();
                     }
                 }),
                 {"0.14", "0.13"}});
    c.push_back({"v013_with_one_customData_entry",
                 fullDoc<splittakerdata013>([](auto& f) {
                     for (auto& run : f.athletes) run.sectioninfo.cmtimes.clear();
                 }),
                 {"0.13"}});
    c.push_back({"v013_without_runs", fullDoc<splittakerdata013>([](auto& f) { f.athletes.clear(); }),
                 layoutsFrom("0.15", "0.2")});

    // 0.2 to 0.12: the session description grows; runs keep one peninfo for the whole run.
    c.push_back({"v012", doc(full<splittakerdata012>()), layoutsFrom("0.12", "0.2")});
    // gate gets three entries and penway none. The decoder does not ask the lists to have one
    // length, so the result is the same as for v012.
    c.push_back({"v012_peninfo_lists_of_unequal_length", fullDoc<splittakerdata012>([](auto& f) {
                     f.athletes[0].peninfo.gate = {3, 9, 12};
                     f.athletes[0].peninfo.penway.clear();
                 }),
                 layoutsFrom("0.12", "0.2")});
    c.push_back({"v011", doc(full<splittakerdata011>()), layoutsFrom("0.11", "0.2")});
    c.push_back({"v05", doc(full<splittakerdata05>()), layoutsFrom("0.5", "0.2")});
    // Pieced together from separately encoded records, because one layout's record cannot mix run
    // forms. The second run lacks the two scores, which fails 0.5 for the whole file, while 0.4
    // passes over the scores of the first run.
    c.push_back({"v05_one_run_without_scores",
                 R"({"info":)" + doc(full<infodata05>()) + R"(,"athletes":[)" + doc(full<athletedata012>()) +
                     "," + doc(full<athletedataOLD2>()) + "]}",
                 {"0.4", "0.2"}});
    c.push_back({"v04", doc(full<splittakerdataOLD2>()), {"0.4", "0.2"}});
    c.push_back({"v04_without_runs",
                 fullDoc<splittakerdataOLD2>([](auto& f) { f.athletes.clear(); }),
                 {"0.4", "0.2"}});
    c.push_back({"v02", doc(full<splittakerdataOLD>()), {"0.2"}});
    return c;
}

class LayoutDetection : public testing::TestWithParam<DetectionCase> {};

TEST_P(LayoutDetection, DecodesAsExactlyTheListedLayouts) {
    const auto& c = GetParam();
    // rfind with position 0 tests only the start of the text. Without this stop a failed encode
    // would show up as an empty label list, with its reason lost.
    ASSERT_EQ(c.doc.rfind("encode failed", 0), std::string::npos) << c.doc;
    EXPECT_EQ(gt::test::decodingLayouts(c.doc), c.decodesAs);
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, LayoutDetection, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<DetectionCase>& info) { return info.param.name; });

// One entry of another form anywhere fails the whole document, however many runs fit.
TEST(LayoutDetection, OneEntryOfAnotherFormFailsTheWholeDocument) {
    using namespace gt;
    // One 0.28 boat sample among runs that have none is enough to fail 0.29.
    auto v28 = full<splittakerdata028>();
    // Clear first, copy next, refill last: this order leaves the second run as the only one with a
    // sample, and in bm alone, so nothing else can be what fails 0.29.
    dropMotionSamples(v28);
    v28.athletes.push_back(v28.athletes[0]);
    v28.athletes[1].bm = full<splittakerdata028>().athletes[0].bm;
    EXPECT_FALSE(decodeDocument<splittakerdata029>(doc(v28)));
    EXPECT_TRUE(decodeDocument<splittakerdata028>(doc(v28)));

    // One penalty-detail entry without moment, in the second run, fails 0.23.
    auto v22 = full<splittakerdata022>();
    // The copy is made before the first run is cleared, so the failing entry sits in the run with
    // index 1 and the error path has to name that run.
    v22.athletes.push_back(v22.athletes[0]);
    v22.athletes[0].sectioninfo.pendetails.clear();
    const auto as23 = decodeDocument<splittakerdata023>(doc(v22));
    ASSERT_FALSE(as23);
    EXPECT_EQ(as23.error().path.rfind("athletes[1].sectioninfo.pendetails[0]", 0), 0u)
        << as23.error().message();
    EXPECT_TRUE(decodeDocument<splittakerdata022>(doc(v22)));
}

// What a 0.25 to 0.27 file gives the start-up session import, which reads it as 0.24.
TEST(LayoutDetection, NewerRunsReadAsTheOlderLayoutKeepTheSharedValues) {
    using namespace gt;
    const auto v27 = full<splittakerdata027>();
    // 0.27 keys that 0.24 does not know, such as title and siwicode, fall away without an error,
    // and the values under shared keys must arrive unchanged.
    const auto as24 = decodeDocument<splittakerdata024>(doc(v27));
    ASSERT_TRUE(as24) << as24.error().message();
    ASSERT_EQ(as24->athletes.size(), 1u);
    const auto& from = v27.athletes[0].upstreams[0];
    const auto& to = as24->athletes[0].upstreams[0];
    EXPECT_EQ(to.direction, from.direction);
    EXPECT_EQ(to.style, from.style);
    EXPECT_EQ(to.cmtimes, from.cmtimes);
    EXPECT_EQ(to.time, from.time);
    EXPECT_EQ(as24->info.perfectRun, v27.info.perfectRun);
    EXPECT_EQ(as24->athletes[0].name, v27.athletes[0].name);
}

}  // namespace
