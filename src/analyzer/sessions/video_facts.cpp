/*
 * Facts come from a map keyed by path, the reader being called on a miss; prefetch() fills the map
 * ahead of facts(). Neither takes a lock, so calls on one cache must not overlap.
 */
#include "analyzer/sessions/video_facts.h"

#include <algorithm>

#include "core/side_by_side.h"
#include "platform/media/media_asset.h"
#include "platform/media/recording_start.h"

namespace gt::analyzer {

VideoFactsCache::VideoFactsCache(Reader reader)
    : reader_(reader ? std::move(reader) : Reader(&readFromFile)) {}

const VideoFacts& VideoFactsCache::facts(const std::filesystem::path& video) {
    auto it = known_.find(video);
    if (it != known_.end()) return it->second;
    ++opens_;
    // A failed open is kept too, not retried. The reference stays valid as entries are added.
    return known_.emplace(video, reader_(video)).first->second;
}

void VideoFactsCache::prefetch(const std::vector<std::filesystem::path>& videos) {
    std::vector<std::filesystem::path> wanted;
    // Asked for a, b, a with b known, only a is read and opens_ grows by one.
    for (const auto& v : videos)
        if (!known_.count(v) && std::find(wanted.begin(), wanted.end(), v) == wanted.end())
            wanted.push_back(v);
    std::vector<VideoFacts> found(wanted.size());
    // The reader may run on several threads at once; each call fills its own slot, and known_
    // changes only afterwards.
    forEachSideBySide(wanted.size(), [&](std::size_t i) { found[i] = reader_(wanted[i]); });
    for (std::size_t i = 0; i < wanted.size(); ++i) known_.emplace(wanted[i], std::move(found[i]));
    opens_ += wanted.size();
}

VideoFacts VideoFactsCache::readFromFile(const std::filesystem::path& video) {
    VideoFacts f;
    auto asset = media::MediaAsset::open(QString::fromStdString(video.string()));
    if (!asset) return f;
    f.opened = true;
    f.durationSeconds = asset->duration().seconds();
    // A zero or negative timescale leaves the default 600.
    if (asset->timescale() > 0) f.timescale = asset->timescale();
    if (auto start = media::recordingStart(*asset)) f.start1970 = start->secondsSince1970;
    return f;
}

}  // namespace gt::analyzer
