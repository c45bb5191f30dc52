#pragma once
// The designer's selector lists, in the order shown.
#include <QStringList>

namespace gt::course {

// The venues, in ascending text order; the venue box takes any typed name as well.
const QStringList& venueNames();
// "Olympic Games", "World Championships", "World Cup 1" to "World Cup 5".
const QStringList& eventNames();
const QStringList& phaseNames();

// The phase whose tools are the extreme-slalom ones, and the phases drawn on the extreme channel.
bool isExtremeSlalomPhase(const QString& phase);
bool usesExtremeChannel(const QString& phase);
// The picture that shows a venue in a phase: "<venue>_xcsl" or "<venue>_csl" when there is one,
// else the one named as the venue, else none (empty).
QString courseBackgroundName(const QString& venue, const QString& phase);

}  // namespace gt::course
