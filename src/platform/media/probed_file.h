#pragma once
// A file opened and its streams probed once, for the asset's facts and the decoder alike: at 4K
// the probe reads some 200 ms of packets, which a reader would otherwise pay twice. Only the
// media layer's own .cpp files include this.
#include <QString>

#include "platform/media/ffmpeg_handles.h"
#include "platform/media/media_asset.h"

namespace gt::media {

struct ProbedFile {
    ff::InputContext format;  // streams probed, read position where the probe left it
    MediaAssetInfo info;
};

// The errors are MediaAsset::open's.
MediaResult<ProbedFile> probeFile(const QString& path);

// Reads the streams' facts from their first packets (avformat_find_stream_info): every probe of
// the media layer goes through here, counted for streamProbesMade().
int probeStreams(AVFormatContext* format);

}  // namespace gt::media
