#pragma once
// Clips shared by the media tests: made once per build with the ffmpeg command line, in the
// build's clip folder (see support/clip_encoder.h), and used by every test process that asks.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "video_fixture.h"

namespace gt::test::media {

// 320x240, 20 fps, 3 s (60 frames), a keyframe every 25 frames, frame numbers drawn.
QString standardClip();
inline constexpr int standardFrames = 60;
inline constexpr int standardFps = 20;

// Made once per build for each spec.
QString sharedClip(const VideoSpec& spec);

// 60 frames of uneven durations (30, 70 and 50 ms in turn) on a millisecond timescale.
struct VariableRateClip {
    QString path;
    std::vector<int> startsMs;  // presentation time of each frame
};
const VariableRateClip& variableRateClip();

// A clip made by the ffmpeg command line in one or more runs, once per build: each run's
// arguments may name "{in}" (what the run before wrote) and "{out}" (what this run writes);
// the last run writes the clip. Empty when ffmpeg failed.
QString ffmpegClip(const QString& name, const std::vector<QStringList>& runs);
// The filters that draw each frame's number as makeVideo does (for readFrameNumber).
QString frameNumberFilters(int fontSize);

// A clip whose only stream is audio.
QString audioOnlyFile();

// Runs ffprobe and gives its value for one entry of the first video stream (e.g. "nb_read_frames").
QString probeVideo(const QString& path, const QString& entry, bool countFrames = false);

}  // namespace gt::test::media
