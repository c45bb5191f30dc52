#pragma once
// The place list and the country list the split taker ships with.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gt::splittaker {

// Lines split at "\n"; a line holding "\r" loses its last character; an empty last line goes.
QStringList parsePlaces(const QString& text);

// The "alpha-3" text of every object of a JSON list, in order; objects without one are skipped.
QStringList parseCountries(const QByteArray& json);

// The shipped lists (embedded resources). A missing place list prints "not good".
QStringList shippedPlaces();
QStringList shippedCountries();

}  // namespace gt::splittaker
