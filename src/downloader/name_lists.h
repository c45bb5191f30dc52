#pragma once
// The downloader's lists: categories by mode, events, and the ranked names of a category.
#include <QStringList>
#include <string>
#include <vector>

#include "records/rankings/ranking_records.h"

namespace gt::downloader {

QStringList fullCategoryList();   // MK1 WK1 MC1 WC1 FR DEMO MX1 WX1
QStringList youthCategoryList();  // MK1 U23, MK1 j, WK1 U23, ...
QStringList phaseTitles();        // H1 H2 SF FL TEAMS EXTREME "EXTREME FL"
QStringList downloaderEvents();   // "Olympic Games", "WCH", ...
QStringList seasonModes();        // "2024", "Junior & U23", "Paris 2024", "Dodur AZO"

// The ranked athletes of a category title by their position in it: a kayak-cross title takes
// everyone whose first category starts with its letter, FR and DEMO take everyone.
std::vector<std::string> rankedNames(const std::vector<rankingCodable>& ranking,
                                     const std::string& categoryTitle);

}  // namespace gt::downloader
