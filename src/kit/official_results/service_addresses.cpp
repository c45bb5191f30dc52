/*
 * Checks the configured base address and builds document and live-page addresses on it. Typed
 * values are percent-encoded one by one before being joined, and the finished path is set as
 * already encoded text. The base contributes its scheme, host, port and path; its query and
 * fragment are replaced or dropped.
 */
#include "kit/official_results/service_addresses.h"

namespace gt::official {

namespace {

QString encoded(const QString& typed) {
    // Encodes separators as well: "a/b" becomes "a%2Fb", so a typed value stays within its path
    // segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(typed));
}

// The base's path without a trailing slash, so that appending "/..." gives one separator.
QString basePath(const QUrl& base) {
    // Taken in encoded form because it is joined to encoded text. A path of just "/" becomes
    // empty, and the appended part supplies the slash.
    QString path = base.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

}  // namespace

Expected<QUrl, QString> serviceBaseFromSetting(const QString& setting) {
    const QString text = setting.trimmed();
    if (text.isEmpty()) return Unexpected(QStringLiteral("The results service address is not set."));
    // A host typed without a scheme is parsed as a path, which leaves the host empty and is
    // refused below.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return Unexpected(
            QStringLiteral("The results service address \"%1\" is not a web address.").arg(text));
    return url;
}

QString unitCode(const std::string& phase) {
    if (phase == "H2") return QStringLiteral("HEAT0002");
    if (phase == "SF") return QStringLiteral("SFNL0001");
    if (phase == "FL") return QStringLiteral("FNL-0001");
    // "H1" ends here, as does any other phase, including the empty one used when a request has no
    // first run.
    return QStringLiteral("HEAT0001");
}

QUrl documentAddress(const QUrl& base, ServiceDocument document, const DocumentAddressParts& parts) {
    QString name;
    switch (document) {
        case ServiceDocument::officialResults:
            name = QStringLiteral("--@Results.pdf");
            break;
        case ServiceDocument::raceAnalysis:
            name = QStringLiteral("--@Race%20Analysis.pdf");
            break;
        case ServiceDocument::startList:
            name = QStringLiteral("--@Startlist.pdf");
            break;
    }
    // For category "K1M" and phase "SF" the last segment starts with "CSLK1M", then come the
    // dashes, "SFNL0001", "00" and the document name.
    const QString path = basePath(base) + QStringLiteral("/canoe/CS_") + QString::number(parts.year) +
                         QStringLiteral("/siwidata/") + encoded(parts.raceCode) + QStringLiteral("/CSL") +
                         encoded(parts.category) + QStringLiteral("----------------") +
                         unitCode(parts.phase) + QStringLiteral("00") + name;
    QUrl url = base;
    url.setQuery(QString());
    url.setFragment(QString());
    // Strict mode takes the path as already encoded, so the "%20" in a name stays one blank
    // instead of having its percent sign encoded again.
    url.setPath(path, QUrl::StrictMode);
    return url;
}

std::optional<QUrl> liveResultsPageAddress(const QUrl& base, const QString& raceCode) {
    if (raceCode.isEmpty()) return std::nullopt;
    QUrl url = base;
    url.setQuery(QString());
    url.setPath(basePath(base) + QStringLiteral("/CanoeLive/"), QUrl::StrictMode);
    // The race code goes into the fragment, which a browser keeps for the page's own scripts and
    // does not send to the server.
    url.setFragment(QStringLiteral("/live/icf/") + encoded(raceCode), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace gt::official
