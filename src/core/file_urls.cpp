/*
 * Turns paths into file URLs and display text, and file URLs back into paths. isValidUtf8 picks
 * the route in fileUrlOf: a UTF-8 path goes through QString, any other has its raw bytes
 * percent-encoded, and localPathOf decodes both forms back to bytes. The display functions go
 * through QString::fromUtf8, which replaces invalid bytes, so their results are for reading only.
 */
#include "core/file_urls.h"

#include <QByteArray>
#include <QDir>
#include <cstdint>
#include <system_error>

namespace gt {

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        std::uint32_t cp;
        // C0 and C1 could only start overlong forms, so they fall through to the rejection, as a
        // stray continuation byte does. That is why the check after the loop needs no case for len
        // == 2.
        if (c >= 0xC2 && c <= 0xDF)
            len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, cp = c & 0x07;
        else
            return false;
        // A sequence cut off by the end is invalid; this also keeps the loop below inside the
        // view.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts with cp = 3 and ends as 0xE9.
            cp = (cp << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::string validUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

QString displayText(const std::filesystem::path& path) {
    const std::string& raw = path.native();
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString displayPath(const std::filesystem::path& path) {
    const QString shown = displayText(path.lexically_normal());
    QString home = QDir::homePath();
    while (home.size() > 1 && home.endsWith(QLatin1Char('/'))) home.chop(1);
    if (home.size() > 1) {
        if (shown == home || shown == home + QLatin1Char('/')) return QStringLiteral("~");
        // The slash in the comparison keeps "/home/ab2" from matching the home "/home/ab". The cut
        // starts at that slash, so "/home/ab/Races" becomes "~/Races".
        if (shown.startsWith(home + QLatin1Char('/'))) return QStringLiteral("~") + shown.mid(home.size());
    }
    return shown;
}

QString displayPath(const QUrl& url) {
    if (!url.isLocalFile()) return url.toString();
    return displayPath(localPathOf(url));
}

QUrl fileUrlOf(const std::filesystem::path& path) {
    const std::string& raw = path.native();
    if (isValidUtf8(raw)) return QUrl::fromLocalFile(QString::fromStdString(raw));
    // QByteArray's own encoding: QUrl::toPercentEncoding takes a QString, which would have
    // replaced the very bytes that matter.
    const QByteArray encoded =
        QByteArray(raw.data(), static_cast<qsizetype>(raw.size())).toPercentEncoding("/");
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + encoded, QUrl::StrictMode);
}

std::filesystem::path localPathOf(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and "%E9" decodes to the
    // single byte E9 without passing through text.
    const QByteArray raw = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return std::filesystem::path(std::string(raw.constData(), static_cast<std::size_t>(raw.size())));
}

std::filesystem::path samePathKey(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // The fallback works on the spelling alone, so links stay unresolved in it.
    return ec ? std::filesystem::absolute(path, ec).lexically_normal() : canonical;
}

}  // namespace gt
