#pragma once
// Finding a run's video on disk. Runs store one name per section, but cameras and copies
// change the extension ("clip.MTS" stored, "clip.MP4" on disk), and Linux tells "clip.MOV"
// from "clip.mov": the stored name first, then each known extension in its order, each in
// any case.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace gt::analyzer {

// The extensions tried in their order.
const std::vector<QString>& videoExtensions();

// What an open panel for a run or race video offers (without dots, both cases).
QStringList videoPanelExtensions();

// The file to play for a stored path: the path itself when it exists, else the first existing
// file of the same folder and base name whose extension is one of videoExtensions (in that
// order; the letters' case does not matter). None when no such file exists.
std::optional<QString> findVideoFile(const QString& storedPath);
// The same with another list of extensions, tried in its order.
std::optional<QString> findVideoFile(const QString& storedPath, const std::vector<QString>& extensions);

// The local path of a stored video URL ("file:///..." or a bare path).
QString videoPathOf(const std::string& urlText);

}  // namespace gt::analyzer
