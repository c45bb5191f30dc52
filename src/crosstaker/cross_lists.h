#pragma once
// The lists of the kayak-cross screen's boxes: athletes of the ranking list by category, the
// gate-order boxes of a heat, and the venues.
#include <QString>
#include <QStringList>
#include <vector>

#include "records/rankings/ranking_records.h"

namespace gt::crosstaker {

// The names of the ranking rows whose first category goes with the chosen category title
// (both contain "M", or both "W"), in list order. Rows without categories are left out.
QStringList athleteNamesFor(const std::vector<rankingCodable>& ranking, const QString& categoryTitle);

// The athlete boxes' texts that are not empty, in box order.
QStringList gateOrderNames(const QStringList& athleteBoxTexts);

// The venues of a list's text by the split taker's rule: lines split at "\n", a line holding
// "\r" loses its last character, an empty last line goes.
QStringList crossVenuesFrom(const QString& text);
// The venue list shipped with the program, read that way; empty when it is missing.
QStringList crossVenues();

}  // namespace gt::crosstaker
