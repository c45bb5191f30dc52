#pragma once
// gt_video_tools: the logic of the video utilities. Each tool keeps its own files in its folder
// (include them as "video_tools/<tool>/<file>.h"); their screens are in gt_video_tools_ui and
// registered by registerVideoToolsScreens() (video_tools_screens.h).
