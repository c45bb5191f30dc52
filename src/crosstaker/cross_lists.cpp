/*
 * Fills the boxes of the kayak-cross screen: ranking names picked by the letter in the category,
 * the athlete box texts that hold something, and the venues, which come from the places functions.
 */
#include "crosstaker/cross_lists.h"

#include "app/places/places.h"

namespace gt::crosstaker {

QStringList athleteNamesFor(const std::vector<rankingCodable>& ranking, const QString& categoryTitle) {
    // The test is for a capital letter: "MX1" sets men alone, so a row whose first category is
    // "WX1" is passed over.
    const bool men = categoryTitle.contains(QLatin1Char('M'));
    const bool women = categoryTitle.contains(QLatin1Char('W'));
    QStringList names;
    for (const rankingCodable& row : ranking) {
        // front() on an empty vector is undefined, so this test comes first.
        if (row.category.empty()) continue;
        const std::string& first = row.category.front();
        const bool rowMen = first.find('M') != std::string::npos;
        const bool rowWomen = first.find('W') != std::string::npos;
        if ((men && rowMen) || (women && rowWomen)) names << QString::fromStdString(row.name);
    }
    return names;
}

QStringList gateOrderNames(const QStringList& athleteBoxTexts) {
    QStringList names;
    for (const QString& text : athleteBoxTexts)
        if (!text.isEmpty()) names << text;
    return names;
}

QStringList crossVenuesFrom(const QString& text) {
    return parsePlaces(text);
}

QStringList crossVenues() {
    return shippedPlaces();
}

}  // namespace gt::crosstaker
