#pragma once
// The venue's gate-recording media service: its address (an http(s) host or a mounted folder),
// the run videos "/even/<code>.mp4" and "/odd/<code>.mp4", the gate clips under
// "/GateRecordingService/", the host check, and the rules a reply must meet before it may
// take the place of a run's video.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "downloader/download_rows.h"

namespace gt::downloader {

// The media service's base: http(s) with a host, or a local folder (a file URL or an absolute
// path). Anything else is no address.
struct MediaService {
    QUrl base;       // http(s) base, without trailing slash
    QString folder;  // local folder
    bool isHttp() const { return base.isValid() && !base.isEmpty(); }
    bool isFolder() const { return !folder.isEmpty(); }
};
std::optional<MediaService> parseMediaService(const QString& setting);

// The run video in one camera folder ("even" or "odd"). The run code is one path segment,
// percent-encoded: blanks, apostrophes, "/" and "?" never change the path.
QUrl runVideoUrl(const MediaService& service, const QString& cameraFolder, const std::string& runCode);
QString runVideoPath(const MediaService& service, const QString& cameraFolder, const std::string& runCode);

QUrl gateIndexUrl(const MediaService& service);   // <base>/GateRecordingService/
QString gateFolder(const MediaService& service);  // <folder>/GateRecordingService

// Only a real video may be kept: the whole reply, a 2xx status, more than 2000 bytes, and an
// ISO media box (ftyp, moov, mdat, free, wide, skip) at bytes 4 to 8. An error page is none.
inline constexpr std::int64_t minimumVideoBytes = 2001;
bool opensWithMediaBox(const QByteArray& firstBytes);
bool isKeepableReply(int httpStatus, bool complete, std::int64_t size, const QByteArray& firstBytes);
bool isKeepableFile(std::int64_t size, const QByteArray& firstBytes);

// The gate clips of a row: from its own phase and category codes, never from the pop-ups.
// "Canoe_CSL-SL" + 16 "-" + phase word ("HEATS", "SFNL", "FNL-", "DEMO" for frh, else empty) +
// "000" + run number + "00".
std::string gateUnitPattern(const downloaderStruct& row);
// "2024_6_1"
std::string gateDatePattern(int year, int month, int day);
// Both patterns in the clip's last path component, the date touching no other digit (so the
// 1st of June never takes the clips of the 10th to 19th).
bool clipMatches(const std::string& lastComponent, const std::string& unit, const std::string& date);

// The entries an HTML index page links to below `below` (its path), absolute, each once, at
// most `limit`.
std::vector<QUrl> indexLinks(const QByteArray& html, const QUrl& page, std::size_t limit);

// The judgement of the host check: 404 is the sign the service is up, anything else is not.
struct HostJudgement {
    bool connected = false;
    std::vector<std::string> console;
};
HostJudgement judgeHostReply(std::optional<int> httpStatus, const std::string& error);

}  // namespace gt::downloader
