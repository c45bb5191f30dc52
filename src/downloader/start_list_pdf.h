#pragma once
// Start lists of a race read out of the results service's PDF documents: the document's
// address, and the athletes read line by line from a narrow band (x 72, 200 wide) swept down
// each page in 5-point steps.
#include <QString>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "downloader/download_rows.h"

namespace gt::downloader {

inline constexpr double startListSweepLeft = 72;
inline constexpr double startListSweepWidth = 200;
inline constexpr double startListSweepHeight = 22;
inline constexpr int startListSweepFirstBottom = 687;
inline constexpr int startListSweepStep = 5;
inline constexpr int startListSweepPositions = 401;

// "HEAT000100", "HEAT000200", "SFNL000100", "FNL-000100" by the phase title.
QString startListUnit(const QString& phaseTitle);

// <base>/canoe/CS_<year>/siwidata/<code>/CSL<cat>----------------<unit>--@Startlist.pdf; the
// code is one percent-encoded segment. An invalid address when the base has no host.
QUrl startListAddress(const QUrl& base, int year, const QString& raceCode, const QString& categoryTitle,
                      const QString& phaseTitle);

// One swept line: "12 SURNAME Firstname" or "SURNAME Firstname 12"; anything else is none.
std::optional<bibsData> parseStartListLine(const std::string& lineText);

// The lines of one category in sweep order; a line whose bib repeats the last one kept is the
// same printed line met again by an overlapping band.
class StartListCollector {
public:
    void addLine(const std::string& lineText);
    const std::vector<bibsData>& athletes() const { return athletes_; }

private:
    std::vector<bibsData> athletes_;
};

// The athletes of a start-list document: every page with text swept from y 687 down in
// 5-point steps (401 bands of 22 points at x 72, 200 wide). Fails with the reason when it is
// no PDF, or when it has more starters than a CSV start list may (startersRefusal).
Expected<std::vector<bibsData>, std::string> readStartListPdf(const QByteArray& pdf);

// "Got 2 athletes in  MK1"
std::string startListSummary(std::size_t athletes, const std::string& category);

}  // namespace gt::downloader
