/*
 * Makes the media tests' clips by handing ffmpeg argument lists to ffmpegClip, which the other
 * clip functions reach directly or through sharedClip. It turns the runs into one recipe and
 * passes that to madeOncePerBuild with the clip's name and a callback that does the encoding. The
 * callback takes the runs in order, the output of one being the input of the next. Reading a
 * clip's properties back goes through ffprobe, outside that path.
 */
#include "media_clips.h"
#include "support/clip_encoder.h"
#include "support/waits.h"

#include <QFile>
#include <QProcess>

namespace gt::test::media {

namespace {

// Everything that decides a clip made by these runs of ffmpeg.
QByteArray recipe(const std::vector<QStringList>& runs) {
    QByteArray r;
    // The null character between arguments and the newline after a run keep the boundaries: one
    // argument "a b" and the two "a", "b" give different recipes.
    for (const QStringList& run : runs) r += run.join(QChar(0)).toUtf8() + '\n';
    return r;
}

bool runTool(const QString& tool, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(tool, args);
    // waitForFinished is also false when the tool could not start, and exitCode means something
    // only after a normal exit, hence this order.
    if (!p.waitForFinished(gt::test::hangMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out) *out = p.readAllStandardOutput();
    return true;
}
}  // namespace

QString sharedClip(const VideoSpec& spec) {
    return ffmpegClip(QString::fromStdString(spec.name), {videoArguments(spec, QStringLiteral("{out}"))});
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
        // Must agree with the setpts expression below: frame 4 starts at 150 * 1 + 30 = 180 ms in
        // both.
        for (int n = 0; n < 60; ++n) c.startsMs.push_back(150 * (n / 3) + pattern[n % 3]);
        // Besides the drawn number, the top 16 luma rows carry it in binary, in ten columns with
        // the lowest bit at the left: frame 5 lights columns 0 and 2. settb precedes setpts so
        // that its results count as milliseconds.
        const QString filters = QStringLiteral(
            "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/"
            "DejaVuSans.ttf:text='%{frame_num}':fontsize=80:"
            "x=10:y=h/3:fontcolor=white:box=1:boxcolor=black,"
            "geq=lum='if(lt(Y,16),255*mod(floor(N/pow(2,floor(X*10/W))),2),lum(X,Y))':"
            "cb='if(lt(Y,16),128,cb(X,Y))':cr='if(lt(Y,16),128,cr(X,Y))',"
            "settb=1/1000,setpts='150*floor(N/3)+30*eq(mod(N,3),1)+100*eq(mod(N,3),2)'");
        // passthrough stops ffmpeg from evening out the frame times, and the 1/1000 time bases
        // hold whole milliseconds without rounding.
        c.path =
            ffmpegClip(QStringLiteral("vfr.mov"),
                       {{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc2=size=320x240:rate=20:duration=3"), QStringLiteral("-vf"),
                         filters, QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                         QStringLiteral("-enc_time_base:v"), QStringLiteral("1/1000"), QStringLiteral("-c:v"),
                         QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                         QStringLiteral("-g"), QStringLiteral("20"), QStringLiteral("-video_track_timescale"),
                         QStringLiteral("1000"), QStringLiteral("{out}")}});
        return c;
    }();
    return clip;
}

QString ffmpegClip(const QString& name, const std::vector<QStringList>& runs) {
    if (runs.empty()) return {};
    return madeOncePerBuild(name, recipe(runs), [&](const EncoderTurn& turn, const QString& out) {
        QString in;
        bool ok = true;
        for (std::size_t i = 0; ok && i < runs.size(); ++i) {
            const QString target = i + 1 == runs.size() ? out : out + QStringLiteral(".run%1.mp4").arg(i);
            QStringList args;
            // The loop variable is a copy, so replace leaves the caller's runs alone; in the first
            // run "{in}" becomes empty text.
            for (QString a : runs[i])
                args << a.replace(QStringLiteral("{in}"), in).replace(QStringLiteral("{out}"), target);
            ok = runEncoderInTurn(turn, args);
            // The previous run's file is no longer needed, whether or not this run worked; the
            // first run has none.
            if (!in.isEmpty()) QFile::remove(in);
            in = target;
        }
        return ok;
    });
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
    return ffmpegClip(QStringLiteral("tone.m4a"),
                      {{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=duration=0.5"), QStringLiteral("{out}")}});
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
    // ffprobe fills nb_read_frames only when told to read through the stream and count.
    if (countFrames) args << QStringLiteral("-count_frames");
    args << path;
    QByteArray out;
    if (!runTool(QStringLiteral("ffprobe"), args, &out)) return {};
    return QString::fromUtf8(out).trimmed();
}

}  // namespace gt::test::media
