/*
 * Turns a fixed-camera file into a new analysis record and stores it in the same folder. Control
 * runs one way: read the file, build the record in memory, encode it, then write it if the target
 * is absent. Errors from encoding and from writing meet in one text, which is both logged and
 * returned.
 */
#include "analyzer/sessions/fix_camera_conversion.h"

#include <QDateTime>
#include <QString>

#include "analyzer/sessions/fix_camera_import.h"
#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "formats/sensors/sensor_files.h"
#include "records/analysis/crossdata030.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

splittakerdata031 splitsFileFromFixCameras(const fixcamerafile_v4& fix, double now2001) {
    splittakerdata031 r{};
    infodata031& i = r.info;
    i.date = fix.info.date;
    i.place = fix.info.location;
    i.title = "Trainig";
    i.session = "Trainig";
    i.gates = 1;
    // Each section starts where the one before it ends, together covering 0 to 25.
    i.definedsections = {{0, 3}, {3, 7}, {7, 11}, {11, 14}, {14, 17}, {17, 20}, {20, 25}};
    i.splitTitles.assign(11, "");
    i.totalsplits = 1;
    i.watertype = "WW";
    i.perfectRun = 0;
    i.lastSavedDate = now2001;
    // Each listed video becomes a full run of its own with one split; the third video gets phase
    // "3".
    for (std::size_t k = 0; k < fix.videos.size(); ++k)
        r.athletes.push_back(athleteOfFixVideo(fix.videos[k].athleteName, fix.videos[k].filename,
                                               std::to_string(k + 1), 1, true));
    r.crossracedata = emptyCrossdata030();
    return r;
}

Expected<fs::path, std::string> createSplitsFileFromFixCameraFile(const fs::path& gkf) {
    std::optional<fixcamerafile_v4> fix;
    // The current layout is tried first; the upgrade runs only when that read gave nothing.
    if (auto current = readCurrentFixCameraFile(gkf)) fix = std::move(*current);
    if (!fix) {
        log("trying previous version...");
        fix = upgradeFixCameraFile(gkf);
    }
    if (!fix) {
        log("No chance!!");
        return Unexpected(std::string("The fixed-camera file could not be read."));
    }
    const fs::path target = gkf.parent_path() / "splits.gkx";
    const double now2001 =
        static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    // Encoding comes before the target is touched, so a record that cannot be encoded leaves no
    // file behind.
    auto bytes = encodeDocument(splitsFileFromFixCameras(*fix, now2001));
    std::string failure;
    if (!bytes) {
        failure = bytes.error().message();
    } else {
        // Made only where there is none: an analysis file another window or program wrote
        // there since the folder was looked at is the one opened, never replaced.
        auto done =
            rewriteGuarded(target, {[](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                                        return pass.before ? RewriteDecision::keep : RewriteDecision::write;
                                    },
                                    [&](const GuardedTarget& to) { return to.write(*bytes); }});
        if (!done) failure = done.error();
    }
    if (!failure.empty()) {
        log("Failed to create file");
        log(QStringLiteral("The file: %1").arg(QString::fromStdString(target.string())));
        log(QString::fromStdString(failure));
        return Unexpected(failure);
    }
    // A file that was already there and was kept is answered the same way as a new one: the caller
    // gets its path.
    return target;
}

}  // namespace gt::analyzer
