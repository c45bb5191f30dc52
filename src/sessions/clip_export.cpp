/*
 * Cuts one stretch out of a video and writes it as a new movie. clipComposition opens the source,
 * checks the two times against it and describes the result; exportVideoClip passes that
 * description to the exporter and turns the answer into a ClipOutcome. A refused stretch, a
 * cancelled run and other failures stay apart, so the caller can count and word them differently.
 */
#include "sessions/clip_export.h"

#include <QFile>

#include "platform/media/credit_band.h"
#include "platform/media/exporter.h"
#include "platform/media/media_asset.h"

namespace gt {

namespace {

QString pathText(const std::filesystem::path& p) {
    return QFile::decodeName(QByteArray(p.c_str()));
}

media::MediaTime mediaTimeOf(CMTime t) {
    return media::fromRecordTime(media::RecordMediaTime{t.value, t.timescale, t.flags, t.epoch});
}

}  // namespace

media::MediaResult<media::Composition> clipComposition(const std::filesystem::path& source, CMTime start,
                                                       CMTime end) {
    using media::MediaError;
    const std::string where = source.string();
    auto asset = media::MediaAsset::open(pathText(source));
    if (!asset) return gt::Unexpected(asset.error());
    const media::MediaTime from = mediaTimeOf(start), to = mediaTimeOf(end);
    // Validity is tested first because comparing an invalid time tells nothing. Equal times are
    // refused too, since the clip would have no length.
    if (!from.isValid() || !to.isValid() || from.value < 0 || to <= from)
        return media::mediaError(MediaError::Kind::OutOfRange, where,
                                 "the stretch has no valid start and end");
    // An end exactly on the video's end is accepted.
    if (to > asset->duration())
        return media::mediaError(
            MediaError::Kind::OutOfRange, where,
            QString::asprintf("the stretch ends at %.3f s, after the video's end at %.3f s", to.seconds(),
                              asset->duration().seconds())
                .toStdString());
    media::Composition c;
    c.renderSize = asset->info().displaySize();
    c.frameDuration = {1, 30};
    media::CompositionTrack track;
    // The segment takes to - from of the source and lands at time zero: a stretch from 12 s to 15
    // s plays from 0 to 3 s.
    track.segments.push_back({pathText(source), from, to - from, media::MediaTime::zero(from.timescale)});
    c.tracks.push_back(std::move(track));
    c.drawables.push_back(media::creditBand());
    return c;
}

ClipOutcome exportVideoClip(const std::filesystem::path& source, CMTime start, CMTime end,
                            const std::filesystem::path& target, bool replace,
                            const std::atomic<bool>* cancel) {
    auto composition = clipComposition(source, start, end);
    if (!composition) {
        // Only an error from composing can become badStretch; one from the exporter below ends as
        // cancelled or failed.
        const auto kind = composition.error().kind == media::MediaError::Kind::OutOfRange
                              ? ClipOutcome::Kind::badStretch
                              : ClipOutcome::Kind::failed;
        return {kind, QString::fromStdString(composition.error().message())};
    }
    media::ExportSettings settings;
    settings.destination = pathText(target);
    settings.replaceExisting = replace;
    auto done = media::Exporter::run(*composition, settings, cancel);
    if (done) return {ClipOutcome::Kind::written, {}};
    if (done.error().kind == media::MediaError::Kind::Cancelled) return {ClipOutcome::Kind::cancelled, {}};
    return {ClipOutcome::Kind::failed, QString::fromStdString(done.error().message())};
}

}  // namespace gt
