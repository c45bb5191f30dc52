/*
 * Supplies the names offered for venue, event and phase, and turns a venue and phase into the name
 * of a background picture. Each list is built on first use and then shared by reference. The phase
 * tests compare exact text, so they have to change together with the phase list.
 */
#include "course/designer/designer_lists.h"

#include "course/course_images.h"

namespace gt::course {

const QStringList& venueNames() {
    static const QStringList names = [] {
        QStringList v{"Augsburg", "Bratislava", "Cardiff", "Deep Creek",   "Ivrea", "Krakow",
                      "La Seu",   "Liptovsky",  "London",  "Markkleeberg", "Pau",   "Penrith",
                      "Prague",   "Rio",        "Solkan",  "Tacen",        "Tokyo", "Wien"};
        v.sort();
        return v;
    }();
    return names;
}

const QStringList& eventNames() {
    static const QStringList names = [] {
        QStringList e{"Olympic Games", "World Championships"};
        for (int i = 1; i <= 5; ++i) e << QStringLiteral("World Cup %1").arg(i);
        return e;
    }();
    return names;
}

const QStringList& phaseNames() {
    static const QStringList names{"Semifinal", "Heats", "Teams", "Extreme Slalom",
                                   "Extreme Slalom - Time trials"};
    return names;
}

bool isExtremeSlalomPhase(const QString& phase) {
    return phase == QLatin1String("Extreme Slalom");
}

bool usesExtremeChannel(const QString& phase) {
    return phase == QLatin1String("Extreme Slalom") || phase == QLatin1String("Extreme Slalom - Time trials");
}

// For "Prague" in "Heats" it tries "Prague_csl", then "Prague". A typed venue without a picture
// gives an empty name, which leaves the course area white.
QString courseBackgroundName(const QString& venue, const QString& phase) {
    const QString wanted =
        venue + (usesExtremeChannel(phase) ? QStringLiteral("_xcsl") : QStringLiteral("_csl"));
    if (hasCourseImage(wanted)) return wanted;
    if (hasCourseImage(venue)) return venue;
    return {};
}

}  // namespace gt::course
