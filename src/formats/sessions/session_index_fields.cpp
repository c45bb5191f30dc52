/*
 * Decodes an analysis file into small structs that name just the members a session row needs, then
 * moves those into an otherwise default splittakerdata031, so that sessionRowOf serves both ways
 * of reading. If the small decode fails, the bytes already read go to the full reader.
 */
#include "formats/sessions/session_index_fields.h"

namespace gt {
namespace session_index_fields {

// The decoder ignores the members a layout does not name, so these read the current layout.
struct mark {
    std::vector<std::string> tags;
};
GT_RECORD(mark, tags)

struct sections {
    double realtime;
    std::int64_t realpen;
};
GT_RECORD(sections, realtime, realpen)

struct run {
    std::vector<std::string> names;
    std::string phase;
    std::int64_t pos;
    sections sectioninfo;
    std::vector<mark> customData;
    // sessionRowOf asks only whether this list is empty.
    std::vector<std::string> fixcameras;
};
GT_RECORD(run, names, phase, pos, sectioninfo, customData, fixcameras)

struct session {
    infodata031 info;
    std::vector<run> athletes;
};
GT_RECORD(session, info, athletes)

splittakerdata031 recordOf(session&& s) {
    // Value-initialised, so the members not filled below hold their defaults. Such a record is fit
    // for making a row, not for saving back to the file.
    splittakerdata031 record{};
    record.info = std::move(s.info);
    record.athletes.reserve(s.athletes.size());
    for (run& r : s.athletes) {
        athletedata031& a = record.athletes.emplace_back();
        a.names = std::move(r.names);
        a.phase = std::move(r.phase);
        a.pos = r.pos;
        a.sectioninfo.realtime = r.sectioninfo.realtime;
        a.sectioninfo.realpen = r.sectioninfo.realpen;
        a.customData.reserve(r.customData.size());
        for (mark& m : r.customData) a.customData.emplace_back().tags = std::move(m.tags);
        a.fixcameras = std::move(r.fixcameras);
    }
    return record;
}

}  // namespace session_index_fields

Expected<splittakerdata031, AnalysisReadError> readSessionIndexFields(const std::filesystem::path& file) {
    auto bytes = analysis_detail::readBytes(file);
    // A file that cannot be read at all returns its error here, without trying the full reader.
    if (!bytes) return Unexpected(bytes.error());
    if (auto fields = analysis_detail::decodeAs<session_index_fields::session>(bytes))
        return session_index_fields::recordOf(std::move(*fields));
    return readAnalysisFileAs<splittakerdata031>(file, std::move(bytes));
}

}  // namespace gt
