#pragma once
// What a load needs to know of a video: when its recording started and how long it lasts.
// Each video is opened once per load, however many runs, recordings and fixed-camera files
// ask for it; the cache lives as long as the load.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace gt::analyzer {

struct VideoFacts {
    bool opened = false;
    std::optional<double> start1970;  // recording start (seconds since 1970); none: no window, match or clip
    double durationSeconds = 0;
    std::int32_t timescale = 600;  // of the video stream
};

class VideoFactsCache {
public:
    using Reader = std::function<VideoFacts(const std::filesystem::path&)>;
    // By default the video's own metadata (media::recordingStart) and its duration.
    explicit VideoFactsCache(Reader reader = {});

    const VideoFacts& facts(const std::filesystem::path& video);
    // Opens the videos not known yet side by side (the load's own threads, not the pool's).
    void prefetch(const std::vector<std::filesystem::path>& videos);
    std::size_t opens() const { return opens_; }

    static VideoFacts readFromFile(const std::filesystem::path& video);

private:
    Reader reader_;
    std::map<std::filesystem::path, VideoFacts> known_;
    std::size_t opens_ = 0;
};

}  // namespace gt::analyzer
