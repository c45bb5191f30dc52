/*
 * Turns the media setting into a base address or a folder, builds the places of run videos and
 * gate clips from it, and decides which files, clip names and host replies count. The functions
 * work on their arguments alone, without network or disk access. A parsed service holds either a
 * base or a folder, and a builder asked for the other kind returns an empty value.
 */
#include "downloader/media_service.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <cctype>

namespace gt::downloader {

std::optional<MediaService> parseMediaService(const QString& setting) {
    const QString text = setting.trimmed();
    if (text.isEmpty()) return std::nullopt;
    MediaService s;
    // An absolute path is taken before any URL parsing, so a "#" or "%" in a folder name stays
    // part of the name.
    if (text.startsWith('/')) {
        s.folder = QDir::cleanPath(text);
        return s;
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == "file" && url.isLocalFile()) {
        s.folder = QDir::cleanPath(url.toLocalFile());
        return s;
    }
    if ((scheme == "http" || scheme == "https") && !url.host().isEmpty()) {
        QString path = url.path();
        while (path.endsWith('/')) path.chop(1);
        url.setPath(path);
        // Paths are later appended to the base as text; a query or fragment left here would
        // swallow them.
        url.setQuery(QString());
        url.setFragment(QString());
        s.base = url;
        return s;
    }
    return std::nullopt;
}

QUrl runVideoUrl(const MediaService& service, const QString& cameraFolder, const std::string& runCode) {
    if (!service.isHttp()) return {};
    // Encoding the whole name keeps it one segment: "a/b" becomes "a%2Fb.mp4".
    const QByteArray segment = QUrl::toPercentEncoding(QString::fromStdString(runCode + ".mp4"));
    QString text =
        service.base.toString(QUrl::FullyEncoded) + "/" + cameraFolder + "/" + QString::fromLatin1(segment);
    return QUrl(text, QUrl::StrictMode);
}

QString runVideoPath(const MediaService& service, const QString& cameraFolder, const std::string& runCode) {
    if (!service.isFolder()) return {};
    QString name = QString::fromStdString(runCode + ".mp4");
    if (name.contains('/') || name.startsWith('.')) return {};  // one name inside the camera folder
    return service.folder + "/" + cameraFolder + "/" + name;
}

QUrl gateIndexUrl(const MediaService& service) {
    if (!service.isHttp()) return {};
    return QUrl(service.base.toString(QUrl::FullyEncoded) + "/GateRecordingService/");
}

QString gateFolder(const MediaService& service) {
    return service.isFolder() ? service.folder + "/GateRecordingService" : QString();
}

bool opensWithMediaBox(const QByteArray& firstBytes) {
    if (firstBytes.size() < 8) return false;
    static const char* boxes[] = {"ftyp", "moov", "mdat", "free", "wide", "skip"};
    // A box starts with four bytes of length, then its four-letter type, hence offset 4.
    const QByteArray type = firstBytes.mid(4, 4);
    for (const char* b : boxes)
        if (type == b) return true;
    return false;
}

bool isKeepableFile(std::int64_t size, const QByteArray& firstBytes) {
    return size >= minimumVideoBytes && opensWithMediaBox(firstBytes);
}

bool isKeepableReply(int httpStatus, bool complete, std::int64_t size, const QByteArray& firstBytes) {
    return complete && httpStatus >= 200 && httpStatus < 300 && isKeepableFile(size, firstBytes);
}

std::string gateUnitPattern(const downloaderStruct& row) {
    std::string word;
    if (row.phase == "nht1" || row.phase == "nht2")
        word = "HEATS";
    else if (row.phase == "sf")
        word = "SFNL";
    else if (row.phase == "fi" || row.phase == "FI")
        word = "FNL-";
    // This comes after the phase words because it overrides them. The run number still follows the
    // phase: an frh row in "nht2" ends in "DEMO000200", another category in "HEATS000200".
    if (row.cat.rfind("frh", 0) == 0) word = "DEMO";
    const int run = row.phase == "nht2" ? 2 : 1;
    return "Canoe_CSL-SL" + std::string(16, '-') + word + "000" + std::to_string(run) + "00";
}

std::string gateDatePattern(int year, int month, int day) {
    return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}

bool clipMatches(const std::string& name, const std::string& unit, const std::string& date) {
    // An empty pattern would be found in any name, so it matches nothing instead.
    if (unit.empty() || date.empty() || name.find(unit) == std::string::npos) return false;
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // An occurrence that touches a digit does not end the search. For "2024_6_1" in
    // "2024_6_12_2024_6_1.mp4" the first hit is followed by "2" and passed over, the second stands
    // between "_" and "." and matches.
    for (std::size_t at = name.find(date); at != std::string::npos; at = name.find(date, at + 1)) {
        const bool before = at > 0 && isDigit(name[at - 1]);
        const bool after = at + date.size() < name.size() && isDigit(name[at + date.size()]);
        if (!before && !after) return true;
    }
    return false;
}

std::vector<QUrl> indexLinks(const QByteArray& html, const QUrl& page, std::size_t limit) {
    static const QRegularExpression href(R"(href\s*=\s*["']([^"'<>]*)["'])",
                                         QRegularExpression::CaseInsensitiveOption);
    std::vector<QUrl> out;
    QSet<QString> seen;
    QString below = page.path();
    // The closing slash keeps out siblings that merely share the prefix, such as
    // "/GateRecordingServiceOld/a.mp4".
    if (!below.endsWith('/')) below += '/';
    auto it = href.globalMatch(QString::fromUtf8(html));
    while (it.hasNext() && out.size() < limit) {
        const QString target = it.next().captured(1).trimmed();
        if (target.isEmpty() || target.startsWith('#') || target.startsWith('?')) continue;
        QUrl url = page.resolved(QUrl(target));
        url.setFragment(QString());
        url.setQuery(QString());
        if (url.scheme() != page.scheme() || url.host() != page.host() || url.port() != page.port()) continue;
        // Cleaned before the prefix test, so ".." segments are already resolved when the path is
        // compared.
        const QString path = QDir::cleanPath(url.path());
        if (!path.startsWith(below) || path.size() <= below.size()) continue;
        // Cleaning drops a trailing slash, so the uncleaned path has to be asked as well.
        if (path.endsWith('/') || url.path().endsWith('/')) continue;  // a sub-index, not a clip
        url.setPath(path);
        // Query and fragment are gone by now, so "a.mp4?x" and "a.mp4#t" count as one entry.
        if (seen.contains(url.toString())) continue;
        seen.insert(url.toString());
        out.push_back(url);
    }
    return out;
}

HostJudgement judgeHostReply(std::optional<int> status, const std::string& error) {
    HostJudgement j;
    if (!status) {
        j.console.push_back("Error: " + error);
        return j;
    }
    j.console.push_back("The host status is " + std::to_string(*status));
    // A 200 falls through both branches: it is neither connected nor reported as down, and only
    // its status line is written.
    if (*status == 404) {
        j.console.push_back("The host is ok for siwidata");
        j.connected = true;
    } else if (*status != 200) {
        j.console.push_back("The host is down");
    }
    return j;
}

}  // namespace gt::downloader
