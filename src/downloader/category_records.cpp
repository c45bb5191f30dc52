// The records a download session starts a category's analysis file with: the empty base, an
// athlete's entry with its empty slots, and the category on the base's course or the default one.
#include "downloader/session_folders.h"

namespace gt::downloader {
namespace {

// Fills fresh records in memory and leaves writing them to the caller. newCategoryRecord takes the
// course from the base or from built-in values, then has newAthleteEntry make one entry per row.
// The lists inside an entry run in parallel, so they are sized from this one constant and an index
// means the same slot in each; comments has one element more.
constexpr int entrySlots = 10;

}  // namespace

splittakerdata029 emptyBase(double now) {
    splittakerdata029 base{};
    base.info.date = now;
    // These gates do not reach a new category: totalsplits is 0 here, so newCategoryRecord skips
    // the base's course and sets its own 23 gates.
    base.info.gates = 25;
    base.info.totalsplits = 0;
    base.info.perfectRun = 0;
    return base;
}

athletedata029 newAthleteEntry(const downloaderStruct& row, const RowFolder& folder) {
    athletedata029 a{};
    a.names = {row.name};
    a.hand = "ND";
    a.phase = folder.phaseFolder;
    a.cat = folder.categoryFolder;
    a.pos = 0;
    a.videoname.assign(entrySlots, videoFileName(row));
    a.athletesscore = -1;
    a.coachsscore = -1;
    sectiondata023& s = a.sectioninfo;
    s.times.assign(entrySlots, 0.0);
    s.pens.assign(entrySlots, 0);
    s.pendetails.assign(entrySlots, pendata023{});
    // Each slot starts with two zero times, so both elements can be indexed before anything is
    // marked.
    s.cmtimes.assign(entrySlots, std::vector<CMTime>{CMTime::zero(), CMTime::zero()});
    s.comments.assign(entrySlots + 1, std::string());
    s.teamradio.assign(entrySlots, Bytes{});
    s.splitnum = 7;
    s.isfullrun = true;
    return a;
}

splittakerdata029 newCategoryRecord(const infodata027& base, const SessionPlace& place,
                                    const RowFolder& folder, const std::string& siwicode,
                                    const std::vector<const downloaderStruct*>& rows, double now) {
    splittakerdata029 rec{};
    infodata027& i = rec.info;
    i.date = now;
    i.place = place.location;
    i.title = "Race";
    i.session = "Race";
    i.event = place.event;
    i.category = folder.categoryFolder;
    // A split count of 0 means that the base has no course defined, and then none of its course
    // fields are copied.
    if (base.totalsplits != 0) {
        i.gates = base.gates;
        i.upGates = base.upGates;
        i.definedsections = base.definedsections;
        i.splitTitles = base.splitTitles;
    } else {
        i.gates = 23;
        // Each section starts at the gate where the one before ends, and the last ends at 23, the
        // gate count. There are seven, as totalsplits says below.
        i.definedsections = {{0, 3}, {3, 7}, {7, 11}, {11, 14}, {14, 17}, {17, 20}, {20, 23}};
        for (int n = 1; n <= 10; ++n) i.splitTitles.push_back("Split " + std::to_string(n));
    }
    i.totalsplits = 7;
    i.watertype = "WW";
    i.perfectRun = 0;
    i.siwicode = siwicode;
    for (const downloaderStruct* row : rows) rec.athletes.push_back(newAthleteEntry(*row, folder));
    return rec;
}

}  // namespace gt::downloader
