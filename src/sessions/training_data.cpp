/*
 * Boils analysis records down to the fields the training screen uses and gathers them by row and
 * by athlete. readTrainingFiles turns each readable record into a TrainingFile through
 * trainingFileOf, and mergeTrainingFile folds one such file at a time into a TrainingData, with
 * trainingRowTitle as the key that joins files into a row. Athletes' records point at their row by
 * index, so rows may only be appended: removing or reordering them would attach touches to the
 * wrong session.
 */
#include "sessions/training_data.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "formats/analysis/analysis_files.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace fs = std::filesystem;

pendata023 trainingDetails(const pendata030& d) {
    // The eight lists run in parallel, entry k of each describing the same penalty. Cutting them
    // to the shortest keeps every k valid in all of them: seven lists of 3 and one of 2 leave 2
    // entries each.
    const std::size_t n = std::min({d.gate.size(), d.gatekind.size(), d.penkind.size(), d.polekind.size(),
                                    d.penway.size(), d.moment.size(), d.direction.size(), d.style.size()});
    const auto cut = [n](const std::vector<std::int64_t>& v) {
        return std::vector<std::int64_t>(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    };
    return {cut(d.gate),   cut(d.gatekind), cut(d.penkind),   cut(d.polekind),
            cut(d.penway), cut(d.moment),   cut(d.direction), cut(d.style)};
}

TrainingFile trainingFileOf(const fs::path& file, const splittakerdata031& record) {
    TrainingFile out;
    std::error_code ec;
    out.file = fs::weakly_canonical(file, ec);
    // The path is the key that keeps a file from being counted twice, so a failed lookup still has
    // to leave a normalised path here.
    if (ec) out.file = file.lexically_normal();
    out.session = record.info.session;
    out.place = record.info.place;
    out.event = record.info.event;
    out.date = record.info.date;
    out.gates = record.info.gates;
    for (const athletedata031& run : record.athletes) {
        if (run.names.empty() || run.names.front().empty()) continue;
        TrainingFile::Run r;
        r.name = run.names.front();
        for (const pendata030& d : run.sectioninfo.pendetails) r.pendetails.push_back(trainingDetails(d));
        out.runs.push_back(std::move(r));
    }
    return out;
}

std::string trainingRowTitle(const TrainingFile& file) {
    if (!file.event.empty()) return file.event;
    // The date counts from the start of 2001 in UTC, 978307200 seconds after the Unix epoch.
    // Flooring puts a fraction before that moment in the earlier second: -0.5 becomes -1, where a
    // plain cast would give 0.
    const QDate day =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(file.date)) + 978307200).date();
    const std::string when =
        day.isValid() ? QLocale::c().toString(day, "d MMM yyyy").toStdString() : std::string();
    if (!file.place.empty() && !when.empty()) return file.place + ", " + when;
    // At most one of the two is filled here, so joining them yields whichever there is.
    if (!file.place.empty() || !when.empty()) return file.place + when;
    return file.file.stem().string();
}

namespace {

void append(pendata023& to, const pendata023& from) {
    const auto add = [](std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
    };
    add(to.gate, from.gate);
    add(to.gatekind, from.gatekind);
    add(to.penkind, from.penkind);
    add(to.polekind, from.polekind);
    add(to.penway, from.penway);
    add(to.moment, from.moment);
    add(to.direction, from.direction);
    add(to.style, from.style);
}

}  // namespace

MergeOutcome mergeTrainingFile(TrainingData& data, const TrainingFile& file) {
    MergeOutcome out;
    if (file.session != "Training") return out;
    // The insert both tests and records the path. It comes after the session check, so a file of
    // another kind is not remembered as counted.
    if (!data.filesCounted.insert(file.file).second) {
        log("Already counted: " + fileUrlText(file.file));
        return out;
    }
    out.counted = true;
    const std::string title = trainingRowTitle(file);
    auto row = std::find_if(data.trainings.begin(), data.trainings.end(),
                            [&](const trainingStruct& t) { return t.title == title; });
    // The position is kept as an index because push_back can invalidate the iterator.
    std::size_t rowIndex = static_cast<std::size_t>(row - data.trainings.begin());
    if (row == data.trainings.end()) {
        log("New one");
        data.trainings.push_back({file.place, file.event, true, title});
        rowIndex = data.trainings.size() - 1;
        out.newRow = true;
    }
    for (const TrainingFile::Run& run : file.runs) {
        auto athlete =
            std::find_if(data.savathletes.begin(), data.savathletes.end(),
                         [&](const trainingperformanceStruct& a) { return a.athlete == run.name; });
        // A new athlete keeps one record per penalty list, each tagged with this row.
        if (athlete == data.savathletes.end()) {
            trainingperformanceStruct a;
            a.athlete = run.name;
            a.pendetail = run.pendetails;
            a.pendetailRow.assign(run.pendetails.size(), rowIndex);
            a.gates = file.gates;
            data.savathletes.push_back(std::move(a));
            out.newAthletes.push_back(run.name);
            continue;
        }
        // A known athlete's lists are poured together instead. If their last record is of row 0
        // and this file is row 1 with two lists, the first list opens a record and the second is
        // appended to it. pendetail and pendetailRow must grow together, since the last row tag is
        // read as that of the last record.
        for (const pendata023& d : run.pendetails) {
            // An athlete met without details, or last met in another session, starts a record.
            if (athlete->pendetail.empty() || athlete->pendetailRow.back() != rowIndex) {
                athlete->pendetail.emplace_back();
                athlete->pendetailRow.push_back(rowIndex);
            }
            append(athlete->pendetail.back(), d);
            athlete->gates += file.gates;
        }
    }
    return out;
}

TrainingRead readTrainingFiles(const std::vector<fs::path>& files) {
    TrainingRead out;
    readAnalysisFiles(files, {}, [&](AnalysisFileResult& r) {
        // Noted before the record is tested, so an upgrade is reported even when the file is then
        // skipped.
        if (r.note.upgraded) out.upgraded.emplace_back(*r.file, r.note);
        if (!r.record) {
            log("Skipping " + fileUrlText(*r.file) + ": " + r.record.error().message);
            out.skipped.push_back(*r.file);
            return;
        }
        out.files.push_back(trainingFileOf(*r.file, *r.record));
    });
    return out;
}

}  // namespace gt
