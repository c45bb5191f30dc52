/*
 * Carries out what the test headers declare: file round trips, redirected settings, captured log
 * lines, scripted dialogs and generated clips whose frames carry their own number. A test queues
 * dialog answers beforehand; each request is recorded first and then takes one answer from the
 * front of its queue. A clip goes from videoArguments through runClipEncoder to a file, and
 * readFrameNumber decodes the strip that the filters painted into its pictures. The layout of that
 * strip is therefore shared by two functions and has to change in both together.
 */
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "clip_encoder.h"
#include "log_capture.h"
#include "scripted_dialogs.h"
#include "settings_fixture.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace gt::test {

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given, and trunc drops earlier content, so a shorter second
    // write leaves no old tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    // A file that cannot be opened yields no characters, just like an empty one, so both come back
    // as an empty string.
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

// The old value is read in the initializer list, before the body overwrites the variable.
ScopedSettings::ScopedSettings() : oldConfigHome_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    // setPath does not reach QSettings objects that already exist, so this object has to be built
    // before the first of them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    QStandardPaths::setTestModeEnabled(true);
}

ScopedSettings::~ScopedSettings() {
    // qgetenv gives an empty array for an unset variable and for an empty one, so either is
    // restored as unset.
    if (oldConfigHome_.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
}

// The sink's callback holds this object's address, so the object must stay in place while the sink
// lives. The lock lets a line arrive on one thread while another reads.
LogCapture::LogCapture()
    : sink_([this](std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
      }) {}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Compares whole lines: a fragment of a logged line is not found.
bool LogCapture::contains(const std::string& line) const {
    std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

// The request is recorded before the script is consulted, so an alert answered by default is still
// counted.
int ScriptedDialogs::alert(const AlertRequest& request) {
    alerts.push_back(request);
    if (alertAnswers.empty()) return 0;
    const int answer = alertAnswers.front();
    alertAnswers.pop_front();
    return answer;
}

std::optional<QStringList> ScriptedDialogs::openPanel(const OpenPanelRequest& request) {
    openPanels.push_back(request);
    openPanels.back().options = nullptr;  // the asker's list does not outlive the request
    // Copied before an answer ticks any box; a null list is stored as an empty one, which keeps
    // this vector in step with openPanels.
    openPanelOptions.push_back(request.options ? *request.options : std::vector<PanelOption>{});
    if (openAnswers.empty()) return std::nullopt;
    // A copy, not a reference: pop_front destroys the queued element.
    const OpenAnswer answer = openAnswers.front();
    openAnswers.pop_front();
    if (!answer.chosen) return std::nullopt;
    // Writes into the asker's own list, stopping at the shorter side: a script of {true} on three
    // boxes sets the first and leaves the other two.
    if (request.options)
        for (std::size_t i = 0; i < answer.options.size() && i < request.options->size(); ++i)
            (*request.options)[i].checked = answer.options[i];
    return answer.paths;
}

std::optional<PasswordAnswer> ScriptedDialogs::askPassword(const PasswordRequest& request) {
    passwordRequests.push_back(request);
    if (passwordAnswers.empty()) return std::nullopt;
    PasswordAnswer answer = passwordAnswers.front();
    passwordAnswers.pop_front();
    return answer;
}

// The window and this object share ownership of the two recorded values, so the test can read the
// last progress after the window is gone, and the window can still write if it outlives this
// object.
std::unique_ptr<ProgressWindow> ScriptedDialogs::showProgress(const ProgressRequest& request) {
    // Shows nothing; keeps what a window would show for the test to read.
    class Recorded final : public ProgressWindow {
    public:
        Recorded(std::shared_ptr<bool> open, std::shared_ptr<std::pair<qint64, qint64>> progress)
            : open_(std::move(open)), progress_(std::move(progress)) {
            *open_ = true;
        }
        ~Recorded() override { *open_ = false; }
        void setProgress(qint64 done, qint64 total) override { *progress_ = {done, total}; }

    private:
        std::shared_ptr<bool> open_;
        std::shared_ptr<std::pair<qint64, qint64>> progress_;
    };
    // pressCancel calls the callback kept in this copy.
    progressRequests.push_back(request);
    *progress_ = {0, 0};
    return std::make_unique<Recorded>(progressOpen_, progress_);
}

std::optional<QString> ScriptedDialogs::savePanel(const SavePanelRequest& request) {
    savePanels.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    const auto [chosen, path] = saveAnswers.front();
    saveAnswers.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

bool ffmpegAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

QStringList videoArguments(const VideoSpec& spec, const QString& out) {
    QStringList filters;
    if (spec.drawFrameNumbers) {
        // The font size is a third of the height: 240 gives 80. Qt's arg replaces numbered places
        // only, so %{frame_num} reaches ffmpeg untouched.
        filters << QStringLiteral(
                       "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:"
                       "text='%{frame_num}':fontsize=%1:x=10:y=h/3:fontcolor=white:box=1:boxcolor=black")
                       .arg(spec.height / 3);
        // Paints the top 16 rows as ten blocks, block b showing bit b of frame number N: frame 37
        // is 32 + 4 + 1, so blocks 0, 2 and 5 are white. Ten bits end at 1023, and frame 1024
        // reads as 0 again. Chroma 128 keeps the blocks colourless.
        filters << QStringLiteral(
            "geq=lum='if(lt(Y,16),255*mod(floor(N/pow(2,floor(X*10/W))),2),lum(X,Y))':"
            "cb='if(lt(Y,16),128,cb(X,Y))':cr='if(lt(Y,16),128,cr(X,Y))'");
    }
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                         .arg(spec.width)
                         .arg(spec.height)
                         .arg(spec.fps)
                         .arg(spec.seconds)};
    if (!filters.isEmpty()) args << QStringLiteral("-vf") << filters.join(QLatin1Char(','));
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt")
         << QStringLiteral("yuv420p");
    if (spec.gop > 0) args << QStringLiteral("-g") << QString::number(spec.gop);
    if (spec.creationTime)
        args << QStringLiteral("-metadata") << QStringLiteral("creation_time=") + *spec.creationTime;
    if (spec.description)
        args << QStringLiteral("-metadata") << QStringLiteral("description=") + *spec.description;
    if (spec.copyright) args << QStringLiteral("-metadata") << QStringLiteral("copyright=") + *spec.copyright;
    args << QStringLiteral("-movflags")
         << (spec.indexFirst ? QStringLiteral("use_metadata_tags+faststart")
                             : QStringLiteral("use_metadata_tags"));
    args << out;
    return args;
}

std::filesystem::path makeVideo(const std::filesystem::path& folder, const VideoSpec& spec) {
    const auto out = folder / spec.name;
    // An encoder failure becomes an empty path, which the caller tests with empty().
    if (!runClipEncoder(videoArguments(spec, QString::fromStdString(out.string())))) return {};
    return out;
}

int readFrameNumber(const QImage& frame) {
    if (frame.isNull() || frame.height() < 16) return -1;
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        // The middle of each block, away from blurred edges: at width 320 a block is 32 wide, so
        // bit 0 is read at x = 16 and bit 9 at x = 304. Row 8 is the middle of the 16 rows.
        const int x = (2 * bit + 1) * frame.width() / 20;
        const int level = qGray(frame.pixel(x, 8));
        if (level > 96 && level < 160) return -1;  // neither black nor white: not our strip
        if (level >= 160) number |= 1 << bit;
    }
    return number;
}

}  // namespace gt::test
