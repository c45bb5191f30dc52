/*
 * Reads the place list from a resource built into the program and splits it into lines by one of
 * two rules, chosen by the caller. A missing or unopenable resource ends as an empty list.
 */
#include "app/places/places.h"

#include <QFile>

#include "core/log.h"

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initPlacesResource() {
    Q_INIT_RESOURCE(app_places);
}

namespace gt {

std::optional<QString> shippedPlacesText() {
    initPlacesResource();
    QFile file(QStringLiteral(":/app/places.csv"));
    if (!file.exists()) {
        log("not good");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QStringList splitPlaceLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

QStringList parsePlaces(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.contains(QLatin1Char('\r'))) line.chop(1);
    // "A\nB\n" gives A and B here, while splitPlaceLines adds an empty third place.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList shippedPlaces() {
    const auto text = shippedPlacesText();
    return text ? parsePlaces(*text) : QStringList{};
}

QStringList teamPlaces() {
    const auto text = shippedPlacesText();
    return text ? splitPlaceLines(*text) : QStringList{};
}

}  // namespace gt
