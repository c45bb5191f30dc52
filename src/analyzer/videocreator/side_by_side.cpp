/*
 * Builds the comparison movie from a request: sideBySideComposition joins the two stretches and
 * adds the title band, and exportSideBySide composes again and hands the result to the exporter.
 * Composing alone writes no movie, so a caller can use it to test the files first. The name and
 * title helpers stand apart from both.
 */
#include "analyzer/videocreator/side_by_side.h"

#include "core/file_names.h"
#include "platform/media/credit_band.h"
#include "platform/media/exporter.h"
#include "platform/media/media_asset.h"

namespace gt::analyzer {

QString timingTestTitle() {
    // 100000 / 100 gives 1000, so the title reads "1000)".
    constexpr int lastStep = 100000;
    return QString::number(lastStep / 100) + QLatin1Char(')');
}

QString sideBySideFileName(const QString& typed, const QString& videoname1, const QString& videoname2) {
    // With nothing typed, "a" and "b" become "a_vs_b.mov". The name is sanitized before the
    // extension is added.
    const QString base = typed.isEmpty() ? videoname1 + QStringLiteral("_vs_") + videoname2 : typed;
    return sanitizeFileName(base) + QStringLiteral(".mov");
}

media::MediaResult<media::Composition> sideBySideComposition(const SideBySideRequest& request) {
    // The first end mark decides for both clips; an invalid time as a range's end means the
    // video's own end.
    const bool endsMarked = request.end1.isValid();
    const media::ClipRange first{request.first, request.start1,
                                 endsMarked ? request.end1 : media::MediaTime{}};
    const media::ClipRange second{request.second, request.start2,
                                  endsMarked ? request.end2 : media::MediaTime{}};
    auto composition = media::Composition::twoClips(
        request.sideBySide ? media::Composition::Layout::SideBySide : media::Composition::Layout::Stacked,
        first, second);
    if (!composition) return composition;
    // The band belongs to a cell of the first video's size standing at the picture's
    // bottom-left corner: under the first video side by side, under the second stacked.
    const QSize cell = request.sideBySide
                           ? QSize(composition->renderSize.width() / 2, composition->renderSize.height())
                           : QSize(composition->renderSize.width(), composition->renderSize.height() / 2);
    composition->drawables.push_back(media::creditBand(request.title, cell));
    // One thirtieth of a second for each frame, whatever rates the two videos have.
    composition->frameDuration = media::MediaTime{1, 30};
    return composition;
}

media::MediaResult<void> exportSideBySide(const SideBySideRequest& request, const std::atomic<bool>* cancel,
                                          const media::ProgressFn& progress) {
    auto composition = sideBySideComposition(request);
    if (!composition) return gt::Unexpected(composition.error());
    media::ExportSettings settings;
    settings.destination = request.destination;
    settings.replaceExisting = false;
    return media::Exporter::run(*composition, settings, cancel, progress);
}

}  // namespace gt::analyzer
