/*
 * Turns a clip's bytes into something playable: makeTeamRadioPlayer writes them to a temporary
 * file, audioDuration reads that file's length through FFmpeg, and only then is a player built
 * that owns the file. A failure on the way returns its reason and no player.
 */
#include "analyzer/tables/team_radio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

extern "C" {
#include <libavformat/avformat.h>
}

namespace gt::analyzer {

namespace {

class MediaTeamRadioPlayer final : public TeamRadioPlayer {
public:
    MediaTeamRadioPlayer(std::unique_ptr<QTemporaryFile> file, double seconds)
        : file_(std::move(file)), duration_(seconds) {
        player_.setAudioOutput(&output_);
        player_.setSource(QUrl::fromLocalFile(file_->fileName()));
    }
    ~MediaTeamRadioPlayer() override { player_.stop(); }
    double duration() const override { return duration_; }
    double position() const override { return double(player_.position()) / 1000.0; }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }

private:
    // Declared before player_ and so destroyed after it: the temporary file stays on disk as long
    // as the media player may read it.
    std::unique_ptr<QTemporaryFile> file_;
    double duration_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace

Expected<double, QString> audioDuration(const QString& path) {
    AVFormatContext* ctx = nullptr;
    const QByteArray local = path.toLocal8Bit();
    // A failed open leaves no context allocated, so this return needs no close.
    if (avformat_open_input(&ctx, local.constData(), nullptr, nullptr) < 0)
        return Unexpected(QStringLiteral("The clip is not a sound file."));
    // Stays negative unless there is an audio stream and the container gives a length above zero;
    // a duration of 2500000 over an AV_TIME_BASE of 1000000 gives 2.5 seconds.
    double seconds = -1;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        for (unsigned k = 0; k < ctx->nb_streams; ++k)
            if (ctx->streams[k]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && ctx->duration > 0)
                seconds = double(ctx->duration) / AV_TIME_BASE;
    }
    avformat_close_input(&ctx);
    if (seconds < 0) return Unexpected(QStringLiteral("The clip holds no sound."));
    return seconds;
}

Expected<std::unique_ptr<TeamRadioPlayer>, QString> makeTeamRadioPlayer(const QByteArray& data) {
    if (data.isEmpty()) return Unexpected(QStringLiteral("The clip is empty."));
    auto file = std::make_unique<QTemporaryFile>();
    // Flushed because FFmpeg opens the file by name and would miss bytes still held in Qt's
    // buffer.
    if (!file->open() || file->write(data) != data.size() || !file->flush())
        return Unexpected(QStringLiteral("The clip could not be prepared: %1").arg(file->errorString()));
    auto seconds = audioDuration(file->fileName());
    if (!seconds) return Unexpected(seconds.error());
    std::unique_ptr<TeamRadioPlayer> player =
        std::make_unique<MediaTeamRadioPlayer>(std::move(file), *seconds);
    return player;
}

}  // namespace gt::analyzer
