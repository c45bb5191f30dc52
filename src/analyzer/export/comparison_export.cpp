/*
 * Builds the movie description for two kinds of comparison video and hands it to the exporter.
 * Both go the same way: the request is checked and its source files are opened, the clips become
 * tracks of a media::Composition, an OverlayTree of the same render size supplies the drawables,
 * and only a complete composition reaches Exporter::run. Errors travel back as results, so a
 * failed source stops the work before the export begins. Track offsets count downwards from the
 * top of the picture, while overlay frames count upwards from the bottom, and both systems meet in
 * the full comparison.
 */
#include "analyzer/export/comparison_export.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "analyzer/export/overlay_drawables.h"
#include "analyzer/playback/captions.h"
#include "core/log.h"
#include "kit/playback/video_files.h"
#include "platform/media/exporter.h"

namespace gt::analyzer {
namespace {

// The flags and the epoch go along with the value and timescale, because sectionClip afterwards
// asks the converted time whether it is valid.
media::MediaTime toMediaTime(const CMTime& t) {
    return media::fromRecordTime({t.value, t.timescale, t.flags, t.epoch});
}

// Every refusal of the full comparison has this one kind and an empty second field, so the reason
// text alone tells them apart and has to name the section and run.
media::MediaError failure(std::string reason) {
    return {media::MediaError::Kind::OpenFailed, {}, std::move(reason)};
}

const TextBox lineBox{Qt::AlignLeft, Qt::black, Qt::white, 1};
const TextBox pairBox{Qt::AlignHCenter, Qt::black, Qt::transparent, 0};
const Fade always{0, std::numeric_limits<double>::infinity(), 0};

}  // namespace

// ---- range comparison ---------------------------------------------------------------------

namespace {

// The segments of one side, placed one after another from time 0; the size of its first video.
media::MediaResult<std::pair<std::vector<media::CompositionSegment>, media::MediaAsset>> sideOf(
    const std::vector<ClipPiece>& pieces, const char* side) {
    // Past this check the loop runs at least once, so `first` holds an asset when it is
    // dereferenced at the end.
    if (pieces.empty())
        return media::mediaError(media::MediaError::Kind::OpenFailed, {},
                                 std::string("the ") + side + " clip has no video");
    std::vector<media::CompositionSegment> segments;
    std::optional<media::MediaAsset> first;
    media::MediaTime at = media::MediaTime::zero();
    for (const ClipPiece& piece : pieces) {
        auto asset = media::MediaAsset::open(piece.path);
        if (!asset) return gt::Unexpected(asset.error());
        const media::MediaTime from = piece.start.isValid() ? piece.start : media::MediaTime::zero();
        // The limit can only shorten the file, never reach past its duration. With a duration of 8
        // s, a limit of 9 s gives 8 and a limit of 6 s gives 6.
        const media::MediaTime itemEnd =
            piece.limit.isValid() ? std::min(piece.limit, asset->duration()) : asset->duration();
        // An end at or before the start counts as no end. With start 2, end 1 and itemEnd 8 the
        // piece runs from 2 to 8; with end 5 it runs from 2 to 5.
        const media::MediaTime to =
            piece.end.isValid() && from < piece.end ? std::min(piece.end, itemEnd) : itemEnd;
        // A start at or past the usable end leaves nothing to play, and the whole side is refused
        // rather than the piece skipped.
        if (!(from < to))
            return media::mediaError(media::MediaError::Kind::OutOfRange, piece.path.toStdString(),
                                     "the marked stretch lies past the end of the video");
        segments.push_back({piece.path, from, to - from, at});
        // Advances only after the segment has taken its place: pieces of 3 s and 4 s are put at 0
        // and 3, and the next would start at 7.
        at = at + (to - from);
        if (!first) first = std::move(*asset);
    }
    return std::pair{std::move(segments), std::move(*first)};
}

}  // namespace

media::MediaResult<media::Composition> rangeComparisonComposition(const RangeComparisonRequest& r) {
    auto mainSide = sideOf(r.main, "main");
    if (!mainSide) return gt::Unexpected(mainSide.error());
    auto comparedSide = sideOf(r.compared, "compared");
    if (!comparedSide) return gt::Unexpected(comparedSide.error());

    // One size serves for both halves of the picture, so the main clip's own size has no part in
    // the layout.
    const QSize cell = comparedSide->second.info().displaySize();
    media::Composition c;
    media::CompositionTrack mainTrack{mainSide->first, QPointF(0, 0), 1.0};
    media::CompositionTrack comparedTrack{comparedSide->first, QPointF(0, 0), 1.0};
    // A positive y offset moves a track down. With a 1920 x 1080 cell, choice 0 renders 1920 x
    // 2160 with the main clip at y 1080, and choice 1 renders 3840 x 1080 with it at x 1920. Any
    // other value takes the overlay branch.
    switch (r.viewchoice) {
        case 0:  // the compared clip above, the main one below
            c.renderSize = QSize(cell.width(), 2 * cell.height());
            mainTrack.offset = QPointF(0, cell.height());
            break;
        case 1:  // the compared clip on the left, the main one on the right
            c.renderSize = QSize(2 * cell.width(), cell.height());
            mainTrack.offset = QPointF(cell.width(), 0);
            break;
        default:  // the compared clip at half opacity over the main one
            c.renderSize = cell;
            comparedTrack.opacity = 0.5;
            break;
    }
    // The compared track comes second so that, in the overlay layout, the half-transparent picture
    // lies over the main one.
    c.tracks = {std::move(mainTrack), std::move(comparedTrack)};
    OverlayTree tree(c.renderSize);
    tree.addPicture({tree.width() - 60, 20, 50, 50},
                    overlayDrawing(QStringLiteral("logo2025_base"), QSize(50, 50)));
    c.drawables = tree.drawables();
    return c;
}

media::MediaResult<void> exportRangeComparisonVideo(const RangeComparisonRequest& request,
                                                    const std::atomic<bool>* cancel,
                                                    const media::ProgressFn& progress) {
    auto c = rangeComparisonComposition(request);
    if (!c) return gt::Unexpected(c.error());
    // The composition carries no metadata, so the main side's first file is opened again for it.
    // front() has an element here because sideOf has already refused an empty side.
    auto mainAsset = media::MediaAsset::open(request.main.front().path);
    if (!mainAsset) return gt::Unexpected(mainAsset.error());
    media::ExportSettings settings;
    settings.destination = request.destination;
    settings.metadata = media::exportableMetadata(mainAsset->metadata());
    settings.replaceExisting = request.replaceExisting;
    log("Point 4");
    return media::Exporter::run(*c, settings, cancel, progress);
}

// ---- full comparison ------------------------------------------------------------------------

PairPlacement pairPlacement(int viewchoice, int k, int n, double W, double H) {
    PairPlacement p;
    // Keeps the divisions below from dividing by zero when there are no sections.
    n = std::max(n, 1);
    if (viewchoice == 0) {
        // A row along the seam between the two pictures, each pair under its own label.
        const double slot = W / n;
        // A slot of 180 holds a full 170-wide frame with a margin of 5 on each side; narrower
        // slots shrink frame and font together. With W 900 and n 10 the slot is 90, the scale 0.5
        // and the frame 85 x 20, and pair k = 3 starts at 270 + 2.5 = 272.5.
        p.scale = std::min(1.0, slot / 180.0);
        p.width = 170 * p.scale;
        p.height = 40 * p.scale;
        p.x = k * slot + (slot - p.width) / 2;
        p.labelY = H / 2;
        p.differenceY = H / 2 - p.height;
        return p;
    }
    // A column on the seam, between the two athlete lines at the top and the bottom.
    const double band = std::max(0.0, H - 100);
    const double slot = band / n;
    p.scale = std::min(1.0, slot / 90.0);
    p.width = 170 * p.scale;
    p.height = 40 * p.scale;
    p.x = W / 2 - p.width / 2;
    // Counts down from the top of the band, so section 1 is the highest, and centres the two
    // stacked frames in their slot. With H 1000 and n 20 the slot is 45, the scale 0.5 and the
    // height 20: for k = 0 top is 950 - 2.5 = 947.5, the label lies at 927.5 and the difference at
    // 907.5.
    const double top = H - 50 - k * slot - (slot - 2 * p.height) / 2;
    p.labelY = top - p.height;
    p.differenceY = top - 2 * p.height;
    return p;
}

DifferenceText differenceText(double delta) {
    // The sign is tested on the unrounded difference. Only the plus has to be added by hand, as a
    // negative number brings its own minus.
    if (delta > 0) return {QStringLiteral("+") + hundredths(delta), true};
    return {hundredths(delta), false};
}

QString athleteLine(const analyzerdata& run) {
    QString line = QStringLiteral("   Athlete: ") + QString::fromStdString(run.name) +
                   QStringLiteral("   |   Run: ") + QString::fromStdString(run.phase);
    // Without a race time the total and the penalty are left out together, and the line ends after
    // the run's phase.
    if (const auto race = raceTime(run.sectioninfo))
        line += QStringLiteral("   |   Totaltime: ") + hundredths(race->time) + QStringLiteral("  (+") +
                QString::number(race->pen) + QStringLiteral(")");
    return line + QStringLiteral("   ");
}

namespace {

struct SectionClip {
    QString path;
    media::MediaTime start, length;
    QSize size;  // upright
};

// Collects what one run contributes to section i (counted from 0), or the reason it can't. The
// index is tested against each of the run's lists separately, since videos, marks and times are
// separate lists that may differ in length.
media::MediaResult<SectionClip> sectionClip(const analyzerdata& run, int i) {
    const std::string who = "Section " + std::to_string(i + 1) + ": " + run.name;
    const std::size_t k = std::size_t(i);
    if (k >= run.videoname.size() || run.videoname[k].text.empty())
        return gt::Unexpected(failure(who + " has no video"));
    const QString stored = videoPathOf(run.videoname[k].text);
    const auto found = findVideoFile(stored);
    if (!found) return gt::Unexpected(failure(who + "'s video " + stored.toStdString() + " was not found"));
    if (k >= run.sectioninfo.cmtimes.size() || run.sectioninfo.cmtimes[k].size() < 2)
        return gt::Unexpected(failure(who + " has no start and end marks"));
    const media::MediaTime start = toMediaTime(run.sectioninfo.cmtimes[k][0]);
    // Entry 0 is the start mark and entry 1 the end mark, both in the video's own time. Equal or
    // reversed marks are refused below, so the length returned is greater than zero.
    const media::MediaTime end = toMediaTime(run.sectioninfo.cmtimes[k][1]);
    if (!start.isValid() || !end.isValid() || !(start < end))
        return gt::Unexpected(failure(who + " has no start and end marks"));
    // The time isn't used here, but addPair later indexes `times` without a check of its own and
    // depends on this one.
    if (k >= run.sectioninfo.times.size()) return gt::Unexpected(failure(who + " has no section time"));
    auto asset = media::MediaAsset::open(*found);
    if (!asset) return gt::Unexpected(failure(who + ": " + asset.error().message()));
    return SectionClip{*found, start, end - start, asset->info().displaySize()};
}

void addPair(OverlayTree& tree, const FullComparisonRequest& r, int k, double visibleFrom) {
    const PairPlacement p = pairPlacement(r.viewchoice, k, r.totalsplits, tree.width(), tree.height());
    const std::size_t i = std::size_t(k);
    // A missing title is no error, unlike a missing video or time: the label then reads just "S3 |
    // " for the third section.
    const QString title = i < r.splitTitles.size() ? QString::fromStdString(r.splitTitles[i]) : QString();
    tree.addTimedText({p.x, p.labelY, p.width, p.height}, pairBox,
                      {{QStringLiteral("S") + QString::number(k + 1) + QStringLiteral(" | ") + title,
                        {QStringLiteral("Copperplate"), 30, Qt::white, false}}},
                      visibleFrom, pairFade(), p.scale);
    // Main run minus compared run: 12.50 against 12.25 gives "+0.25" in orange, and the reverse
    // gives "-0.25" in green.
    const DifferenceText d = differenceText(r.runA.sectioninfo.times[i] - r.runB.sectioninfo.times[i]);
    const TextStyle style = d.positive
                                ? TextStyle{QStringLiteral("Copperplate"), 40, QColor(255, 149, 0), true}
                                : TextStyle{QStringLiteral("Copperplate"), 40, QColor(52, 199, 89), false};
    tree.addTimedText({p.x, p.differenceY, p.width, p.height}, pairBox, {{d.text, style}}, visibleFrom,
                      pairFade(), p.scale);
}

}  // namespace

media::MediaResult<media::Composition> fullComparisonComposition(const FullComparisonRequest& r) {
    const int n = r.totalsplits;
    // Also guarantees that b.back() further down has an element.
    if (n < 1) return gt::Unexpected(failure("The analysis has no sections to compare"));
    std::vector<SectionClip> a, b;
    // Both runs are checked for all sections before any track is built, so the first unusable
    // section ends the work with its own message.
    for (int i = 0; i < n; ++i) {
        auto ca = sectionClip(r.runA, i);
        if (!ca) return gt::Unexpected(ca.error());
        auto cb = sectionClip(r.runB, i);
        if (!cb) return gt::Unexpected(cb.error());
        a.push_back(*ca);
        b.push_back(*cb);
    }
    media::Composition c;
    // T[i] is the start of section i and the last entry the end of the movie, n + 1 entries in
    // all. Run A with 10 s and 12 s and run B with 11 s and 9 s give 0, 11 and 23.
    std::vector<media::MediaTime> T{media::MediaTime::zero(600)};
    for (int i = 0; i < n; ++i) {
        // The longer clip sets the section's length; the shorter one keeps its own length, so its
        // track has nothing to play until the section is over.
        const media::MediaTime D = std::max(a[std::size_t(i)].length, b[std::size_t(i)].length);
        log(QString::asprintf("Section %d starts at %.2f s", i + 1, T.back().seconds()));
        const QSize cell = b[std::size_t(i)].size;
        const QPointF second = r.viewchoice == 0 ? QPointF(0, cell.height()) : QPointF(cell.width(), 0);
        c.tracks.push_back(
            {{{a[std::size_t(i)].path, a[std::size_t(i)].start, a[std::size_t(i)].length, T.back()}},
             QPointF(0, 0),
             1.0});
        c.tracks.push_back(
            {{{b[std::size_t(i)].path, b[std::size_t(i)].start, b[std::size_t(i)].length, T.back()}},
             second,
             1.0});
        T.push_back(T.back() + D);
    }
    const QSize cell = b.back().size;
    c.renderSize =
        r.viewchoice == 0 ? QSize(cell.width(), 2 * cell.height()) : QSize(2 * cell.width(), cell.height());
    const double W = c.renderSize.width(), H = c.renderSize.height();

    OverlayTree tree(c.renderSize);
    const TextStyle lineStyle{QStringLiteral("Copperplate"), 30, Qt::white, false};
    // H - 45 is near the top edge, because overlay frames are measured from the bottom: run A's
    // line goes with the track at offset (0, 0), and run B's lies 5 above the bottom edge.
    // Starting at -1 puts both before the first frame.
    tree.addTimedText({5, H - 45, r.viewchoice == 1 ? W / 2 : W, 40}, lineBox,
                      {{athleteLine(r.runA), lineStyle}}, -1, always);
    tree.addTimedText(r.viewchoice == 0 ? Frame{5, 5, W, 40} : Frame{W / 2, 5, W / 2, 40}, lineBox,
                      {{athleteLine(r.runB), lineStyle}}, -1, always);
    tree.addPicture({W - 70, 20, 50, 50}, overlayDrawing(QStringLiteral("logo2025_base"), QSize(50, 50)));
    // Each section's pair appears as the next section starts; the last one 0.2 s before the end.
    for (int k = 0; k + 1 < n; ++k) addPair(tree, r, k, T[std::size_t(k) + 1].seconds());
    if (n >= 2) {
        // The movie stops at T.back(), so a pair starting there would never be seen. With T = 0,
        // 11, 23 the first pair appears at 11 s and the last at 22.8 s.
        addPair(tree, r, n - 1, T.back().seconds() - 0.2);
        log(QString::asprintf("AST %.2f", T.back().seconds()));
    }
    c.drawables = tree.drawables();
    return c;
}

media::MediaResult<void> exportComparisonVideo(const FullComparisonRequest& request,
                                               const std::atomic<bool>* cancel,
                                               const media::ProgressFn& progress) {
    // Building the composition opens every source, so a missing video or mark is returned here,
    // before the exporter is given the destination.
    auto c = fullComparisonComposition(request);
    if (!c) return gt::Unexpected(c.error());
    media::ExportSettings settings;
    settings.destination = request.destination;
    settings.replaceExisting = request.replaceExisting;
    return media::Exporter::run(*c, settings, cancel, progress);
}

}  // namespace gt::analyzer
