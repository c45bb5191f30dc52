/*
 * Makes the clips for the export tests with the command line encoder, in one temporary folder
 * shared by the whole process, and reads facts about a video back through ffprobe. A clip is
 * encoded when it is first asked for, and its path is kept for later calls. A failed encoding is
 * kept as an empty path and not tried again. The clips made through clip() are guarded by a mutex,
 * the others by the one-time initialisation of a local static.
 */
#include "export_clips.h"
#include "support/clip_encoder.h"
#include "support/waits.h"

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <mutex>

namespace gt::test::exportclips {
namespace {

// Held by clip() during the encoding as well as the lookup, so two threads cannot write the same
// file. It is not recursive, so code that holds it must not call clip().
std::mutex mutex;

// The static keeps the folder until the process ends, when its destructor removes it with the
// clips. All clips lie side by side here, so each needs its own file name.
std::filesystem::path folder() {
    static QTemporaryDir dir;
    return std::filesystem::path(dir.path().toStdString());
}

// True only if the tool ended by itself with exit code 0 within the time limit; a tool that cannot
// be started gives false too. The output is stored only on success.
bool run(const QString& tool, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(gt::test::hangMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out) *out = p.readAllStandardOutput();
    return true;
}

}  // namespace

// The name alone is the key: a second spec with the same name gets the first clip, whatever its
// other fields say.
QString clip(const VideoSpec& spec) {
    std::lock_guard lock(mutex);
    static std::map<std::string, QString> made;
    if (auto it = made.find(spec.name); it != made.end()) return it->second;
    const auto path = makeVideo(folder(), spec);
    return made[spec.name] = path.empty() ? QString() : QString::fromStdString(path.string());
}

QString taggedClip() {
    VideoSpec spec;
    spec.name = "tagged.mov";
    spec.seconds = 3;
    spec.gop = 20;
    spec.creationTime = QStringLiteral("2024-05-01T10:00:00.000000Z");
    spec.description = QStringLiteral("Race day, gate 7");
    return clip(spec);
}

QString solidClip() {
    static const QString path = [] {
        const QString out = QString::fromStdString((folder() / "solid.mov").string());
        // The colour 0x204060 is 32, 64, 96 in decimal and must stay equal to solidRed, solidGreen
        // and solidBlue in the header.
        const bool ok = runClipEncoder(
            {"-f", "lavfi", "-i", "color=c=0x204060:size=320x240:rate=20:duration=3", "-c:v", "libx264",
             "-pix_fmt", "yuv420p", "-metadata", "creation_time=2024-05-01T10:00:00.000000Z", "-metadata",
             "description=Race day, gate 7", "-movflags", "use_metadata_tags", out});
        return ok ? out : QString();
    }();
    return path;
}

QString rotatedClip() {
    static const QString path = [] {
        VideoSpec spec;
        spec.name = "upright.mov";
        spec.width = 240;
        spec.height = 320;
        spec.seconds = 1;
        const QString upright = clip(spec);
        const QString turned = QString::fromStdString((folder() / "turned.mov").string());
        const QString out = QString::fromStdString((folder() / "rotated.mov").string());
        // Stored turned clockwise; the rotation tag (set on a copy: a re-encode drops it) turns
        // it back for display.
        const bool ok = runClipEncoder({"-i", upright, "-vf", "transpose=1", "-c:v", "libx264", "-pix_fmt",
                                        "yuv420p", turned}) &&
                        runClipEncoder({"-i", turned, "-c", "copy", "-metadata:s:v:0", "rotate=90", out});
        return ok ? out : QString();
    }();
    return path;
}

// If ffprobe fails, the text stays empty and the result keeps its defaults, so a caller sees 0
// frames and an empty format.
Probe probe(const QString& path) {
    Probe p;
    QByteArray text;
    run(QStringLiteral("ffprobe"),
        {"-v", "error", "-count_frames", "-show_entries",
         "format=format_name:format_tags:stream=codec_type,width,height,r_frame_rate,nb_read_frames", "-of",
         "flat", path},
        &text);
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        // Each line reads key=value, and the split is at the first equals sign, so a tag's value
        // may contain others. The empty piece after the last line break has none and is skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq);
        QString value = line.mid(eq + 1);
        // Text values come in quotes, numbers without; one character is cut from each end.
        if (value.startsWith(QLatin1Char('"'))) value = value.mid(1, value.size() - 2);
        if (key == QLatin1String("format.format_name"))
            p.format = value;
        else if (key.startsWith(QLatin1String("format.tags.")))
            p.tags << key.mid(12) + QLatin1Char('=') + value;
        else if (key.endsWith(QLatin1String(".codec_type")) && value == QLatin1String("audio"))
            ++p.audioStreams;
        else if (key.endsWith(QLatin1String(".width")))
            p.width = value.toInt();
        else if (key.endsWith(QLatin1String(".height")))
            p.height = value.toInt();
        else if (key.endsWith(QLatin1String(".r_frame_rate")))
            p.frameRate = value;
        else if (key.endsWith(QLatin1String(".nb_read_frames")))
            p.frames = value.toInt();
    }
    return p;
}

}  // namespace gt::test::exportclips
