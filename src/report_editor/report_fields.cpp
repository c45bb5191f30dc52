/*
 * Translates record values into what the editor's widgets show, and a pop-up item back into a
 * section number. The functions read the records they are given, change nothing in them and share
 * no state. Sections count from 1 while the pop-up and the comment list count from 0, so
 * sectionOfItem and sectionComment do the conversion between them.
 */
#include "report_editor/report_fields.h"

#include <algorithm>

#include "core/file_names.h"
#include "core/values.h"

namespace gt::report {

namespace {
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

HeaderValues headerOf(const infodata031& info) {
    HeaderValues h;
    h.date = info.date;
    h.place = text(info.place);
    h.session = text(info.session);
    h.event = text(info.event);
    h.category = text(info.category);
    h.comments = text(info.comments);
    for (const std::string& tag : info.tags) h.tags << text(tag);
    return h;
}

QStringList sectionItems(std::int64_t totalsplits) {
    QStringList items;
    // A count of 12 is cut to 10 and gives S1 to S10 and Run; zero or a negative count skips the
    // loop and leaves Run alone.
    const std::int64_t n = std::min(totalsplits, maxCommentSections);
    for (std::int64_t i = 1; i <= n; ++i) items << QStringLiteral("S%1").arg(i);
    items << QStringLiteral("Run");
    return items;
}

std::int64_t sectionOfItem(int index, const QString& title) {
    // The title decides because the index of Run moves with the split count: with 6 splits it is
    // item 6, which the line below would turn into section 7.
    if (title == QLatin1String("Run")) return runSection;
    return std::int64_t(index) + 1;
}

std::vector<SplitFieldFrame> splitFieldFrames(QPoint origin, std::int64_t totalsplits) {
    std::vector<SplitFieldFrame> frames;
    const std::int64_t n = std::clamp<std::int64_t>(totalsplits, 0, maxSplitFields);
    const int y = origin.y() + 45;
    for (std::int64_t i = 0; i < n; ++i) {
        // With the origin at (20, 530), split 2 gets x = 20 + 160 = 180 and y = 575, so its
        // caption starts at 180 and its field at 210.
        const int x = origin.x() + int(80 * i);
        frames.push_back({QRect(x, y, 30, 25), QRect(x + 30, y, 40, 25)});
    }
    return frames;
}

std::string runName(const athletedata031& run) {
    return run.names.empty() ? std::string() : run.names[0];
}

std::optional<std::string> sectionComment(const athletedata031& run, std::int64_t section) {
    const auto& comments = run.sectioninfo.comments;
    // Zero has to be refused by the first test: it would pass the size test and then index before
    // the first entry.
    if (section < 1 || std::size_t(section) > comments.size()) return std::nullopt;
    return comments[std::size_t(section - 1)];
}

RunFieldTexts runFieldTexts(const athletedata031& run, std::int64_t splitFields, std::int64_t curcommentSec) {
    RunFieldTexts t;
    t.name = text(runName(run));
    t.phase = text(run.phase);
    t.realtime = shortestDecimalString(run.sectioninfo.realtime);
    t.realpen = QString::number(run.sectioninfo.realpen);
    t.pos = QString::number(run.pos);
    const auto& pens = run.sectioninfo.pens;
    // One entry is added per field even when the run holds fewer, so a caller can index pens by
    // field number: 3 stored penalties and 5 fields give three texts and two absent ones.
    for (std::int64_t i = 0; i < splitFields; ++i) {
        if (std::size_t(i) < pens.size())
            t.pens.emplace_back(QString::number(pens[std::size_t(i)]));
        else
            t.pens.emplace_back(std::nullopt);
    }
    if (auto c = sectionComment(run, curcommentSec)) t.comment = text(*c);
    return t;
}

std::string runVideoName(const infodata031& info, const athletedata031& run) {
    if (info.session == "Training") return sanitizeFileName(runName(run) + "_R" + run.phase + "_S1.MOV");
    // An empty result means that no video is known; openRunVideo tests for it before it builds a
    // path.
    if (run.videoname.empty() || run.videoname[0].empty()) return {};
    return sanitizeFileName(run.videoname[0]);
}

std::filesystem::path runVideoPath(const infodata031& info, const athletedata031& run,
                                   const std::filesystem::path& folderpath) {
    return folderpath / runVideoName(info, run);
}

}  // namespace gt::report
