#pragma once
// Addresses of the results storage service and of the live-results page. The services'
// base addresses come from the installation settings (the app reads them and hands them in);
// every part of a document address taken from typed or loaded text is percent-encoded, so a
// race code can never leave the race's folder or change the address's meaning.
#include <QString>
#include <QUrl>
#include <optional>
#include <string>

#include "core/expected.h"

namespace gt::official {

// The base address of a service from its setting text: an absolute http or https address
// with a host; an empty or malformed setting gives a message instead.
Expected<QUrl, QString> serviceBaseFromSetting(const QString& setting);

// The unit code of a phase ("H1" HEAT0001, "H2" HEAT0002, "SF" SFNL0001, "FL" FNL-0001, any
// other HEAT0001); the comparison is exact.
QString unitCode(const std::string& phase);

enum class ServiceDocument { officialResults, raceAnalysis, startList };

struct DocumentAddressParts {
    int year = 0;
    QString raceCode;
    QString category;
    std::string phase;
};

// <base>/canoe/CS_<year>/siwidata/<race code>/CSL<category>----------------<unit>00--@<name>,
// the name "Results.pdf", "Race Analysis.pdf" or "Startlist.pdf". A path already in the base
// address is kept in front.
QUrl documentAddress(const QUrl& base, ServiceDocument document, const DocumentAddressParts& parts);

// <base>/CanoeLive/#/live/icf/<race code>: the code ends up in the fragment. None for an empty
// code.
std::optional<QUrl> liveResultsPageAddress(const QUrl& base, const QString& raceCode);

}  // namespace gt::official
