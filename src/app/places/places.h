#pragma once
// The venue list shipped with the program, one place a line, read by the split taker, the
// kayak-cross timing and the team screen.
#include <QString>
#include <QStringList>
#include <optional>

namespace gt {

// The shipped list's text; none (after printing "not good") when the resource is missing.
std::optional<QString> shippedPlacesText();

// Split at line feeds, empty pieces kept (a final line feed gives an empty last place), one
// trailing carriage return stripped from each piece.
QStringList splitPlaceLines(const QString& text);

// The split taker's rule (the kayak-cross timing's venues too): lines split at "\n"; a line
// holding "\r" loses its last character; an empty last line goes.
QStringList parsePlaces(const QString& text);

// The shipped list split by the split taker's rule; empty when it is missing (after "not good").
QStringList shippedPlaces();

// The team screen's location list: the shipped list split as above; empty when it is missing.
QStringList teamPlaces();

}  // namespace gt
