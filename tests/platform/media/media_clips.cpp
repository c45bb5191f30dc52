#include "media_clips.h"
#include "support/waits.h"

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <mutex>

namespace gt::test::media {

namespace {
std::mutex mutex;

bool runTool(const QString& tool, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(gt::test::hangMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out) *out = p.readAllStandardOutput();
    return true;
}
}  // namespace

std::filesystem::path sharedFolder() {
    static QTemporaryDir dir;
    return std::filesystem::path(dir.path().toStdString());
}

QString sharedClip(const VideoSpec& spec) {
    std::lock_guard lock(mutex);
    static std::map<std::string, QString> made;
    if (auto it = made.find(spec.name); it != made.end()) return it->second;
    const auto path = makeVideo(sharedFolder(), spec);
    const QString result = path.empty() ? QString() : QString::fromStdString(path.string());
    made[spec.name] = result;
    return result;
}

QString standardClip() {
    VideoSpec spec;
    spec.name = "standard.mov";
    spec.seconds = 3.0;
    spec.fps = standardFps;
    spec.gop = 25;
    return sharedClip(spec);
}

const VariableRateClip& variableRateClip() {
    static const VariableRateClip clip = [] {
        VariableRateClip c;
        const int pattern[3] = {0, 30, 100};
        for (int n = 0; n < 60; ++n) c.startsMs.push_back(150 * (n / 3) + pattern[n % 3]);
        const QString out = QString::fromStdString((sharedFolder() / "vfr.mov").string());
        const QString filters = QStringLiteral(
            "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/"
            "DejaVuSans.ttf:text='%{frame_num}':fontsize=80:"
            "x=10:y=h/3:fontcolor=white:box=1:boxcolor=black,"
            "geq=lum='if(lt(Y,16),255*mod(floor(N/pow(2,floor(X*10/W))),2),lum(X,Y))':"
            "cb='if(lt(Y,16),128,cb(X,Y))':cr='if(lt(Y,16),128,cr(X,Y))',"
            "settb=1/1000,setpts='150*floor(N/3)+30*eq(mod(N,3),1)+100*eq(mod(N,3),2)'");
        const QStringList args{QStringLiteral("-hide_banner"),
                               QStringLiteral("-loglevel"),
                               QStringLiteral("error"),
                               QStringLiteral("-y"),
                               QStringLiteral("-f"),
                               QStringLiteral("lavfi"),
                               QStringLiteral("-i"),
                               QStringLiteral("testsrc2=size=320x240:rate=20:duration=3"),
                               QStringLiteral("-vf"),
                               filters,
                               QStringLiteral("-fps_mode"),
                               QStringLiteral("passthrough"),
                               QStringLiteral("-enc_time_base:v"),
                               QStringLiteral("1/1000"),
                               QStringLiteral("-c:v"),
                               QStringLiteral("libx264"),
                               QStringLiteral("-pix_fmt"),
                               QStringLiteral("yuv420p"),
                               QStringLiteral("-g"),
                               QStringLiteral("20"),
                               QStringLiteral("-video_track_timescale"),
                               QStringLiteral("1000"),
                               out};
        if (runTool(QStringLiteral("ffmpeg"), args)) c.path = out;
        return c;
    }();
    return clip;
}

QString ffmpegClip(const QString& name, const std::vector<QStringList>& runs) {
    std::lock_guard lock(mutex);
    static std::map<QString, QString> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const QString out = QString::fromStdString((sharedFolder() / name.toStdString()).string());
    QString in;
    bool ok = !runs.empty();
    for (std::size_t i = 0; ok && i < runs.size(); ++i) {
        const QString target = i + 1 == runs.size() ? out : out + QStringLiteral(".run%1.mp4").arg(i);
        QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                         QStringLiteral("-y")};
        for (QString a : runs[i])
            args << a.replace(QStringLiteral("{in}"), in).replace(QStringLiteral("{out}"), target);
        ok = runTool(QStringLiteral("ffmpeg"), args);
        in = target;
    }
    return made[name] = ok ? out : QString();
}

QString frameNumberFilters(int fontSize) {
    return QStringLiteral(
               "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/"
               "DejaVuSans.ttf:text='%{frame_num}':fontsize=%1:"
               "x=10:y=h/3:fontcolor=white:box=1:boxcolor=black,"
               "geq=lum='if(lt(Y,16),255*mod(floor(N/pow(2,floor(X*10/W))),2),lum(X,Y))':"
               "cb='if(lt(Y,16),128,cb(X,Y))':cr='if(lt(Y,16),128,cr(X,Y))'")
        .arg(fontSize);
}

QString audioOnlyFile() {
    static const QString path = [] {
        const QString out = QString::fromStdString((sharedFolder() / "tone.m4a").string());
        const bool ok =
            runTool(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"), QStringLiteral("sine=duration=0.5"), out});
        return ok ? out : QString();
    }();
    return path;
}

QString probeVideo(const QString& path, const QString& entry, bool countFrames) {
    QStringList args{QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-select_streams"),
                     QStringLiteral("v:0"),
                     QStringLiteral("-show_entries"),
                     QStringLiteral("stream=") + entry,
                     QStringLiteral("-of"),
                     QStringLiteral("default=noprint_wrappers=1:nokey=1")};
    if (countFrames) args << QStringLiteral("-count_frames");
    args << path;
    QByteArray out;
    if (!runTool(QStringLiteral("ffprobe"), args, &out)) return {};
    return QString::fromUtf8(out).trimmed();
}

}  // namespace gt::test::media
