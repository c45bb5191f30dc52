#pragma once
// Rows for the athletes of interest of the chosen category (bib 0 until a start list gives one).
#include <string>
#include <vector>

#include "downloader/download_rows.h"
#include "records/lists/team_lists.h"

namespace gt::downloader {

// "MX1" and "WX1" take every entry of their gender; any other title only its own entry.
bool interestCategoryMatches(const std::string& entryCat, const std::string& categoryTitle);

std::vector<downloaderStruct> interestRows(const poiStruct& list, const std::string& categoryTitle,
                                           const std::string& phaseTitle, int dayOfMonth,
                                           const std::string& bibText);

}  // namespace gt::downloader
