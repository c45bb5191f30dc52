#pragma once
// The country list the split taker ships with (its place list is the program's venue list,
// app/places/places.h).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/places/places.h"

namespace gt::splittaker {

// The "alpha-3" text of every object of a JSON list, in order; objects without one are skipped.
QStringList parseCountries(const QByteArray& json);

// The shipped list (an embedded resource).
QStringList shippedCountries();

}  // namespace gt::splittaker
