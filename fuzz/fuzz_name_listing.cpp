// Any bytes a server sends as a folder's names either give at most the limit of names, none
// empty or holding a line break or outer blanks, or are refused for passing the limit, with
// the limit named; names joined again by line read back the same.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/net/ftp_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMost = 64;
    const QByteArray listing(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto names = gt::net::parseNameListing(listing, kMost);
    if (!names) {
        if (!names.error().contains(QStringLiteral("64"))) std::abort();
        if (listing.count('\n') + 1 <= static_cast<qsizetype>(kMost))
            std::abort();  // fewer lines than the limit
        return 0;
    }
    if (static_cast<std::size_t>(names->size()) > kMost) std::abort();
    QByteArray again;
    for (const QString& name : *names) {
        if (name.isEmpty() || name.contains(QLatin1Char('\n')) || name.trimmed() != name) std::abort();
        again += name.toUtf8() + "\r\n";
    }
    const auto back = gt::net::parseNameListing(again, kMost);
    if (!back || *back != *names) std::abort();
    return 0;
}
