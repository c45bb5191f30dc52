#include "analyzer/sessions/video_facts.h"

#include "platform/media/media_asset.h"
#include "platform/media/recording_start.h"

namespace gt::analyzer {

VideoFactsCache::VideoFactsCache(Reader reader) : reader_(reader ? std::move(reader) : Reader(&readFromFile)) {}

const VideoFacts& VideoFactsCache::facts(const std::filesystem::path& video) {
    auto it = known_.find(video);
    if (it != known_.end()) return it->second;
    ++opens_;
    return known_.emplace(video, reader_(video)).first->second;
}

VideoFacts VideoFactsCache::readFromFile(const std::filesystem::path& video) {
    VideoFacts f;
    auto asset = media::MediaAsset::open(QString::fromStdString(video.string()));
    if (!asset) return f;
    f.opened = true;
    f.durationSeconds = asset->duration().seconds();
    if (asset->timescale() > 0) f.timescale = asset->timescale();
    if (auto start = media::recordingStart(*asset)) f.start1970 = start->secondsSince1970;
    return f;
}

}  // namespace gt::analyzer
