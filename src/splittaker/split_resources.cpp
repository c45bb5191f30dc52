/*
 * Reads the country codes from a JSON resource built into the program; a resource that cannot be
 * opened, or JSON that is no array, gives an empty list.
 */
#include "splittaker/split_resources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/log.h"

// Stays outside the namespace because Q_INIT_RESOURCE declares a global function and fails to link
// from within one.
static void initSplittakerResources() {
    Q_INIT_RESOURCE(splittaker_data);
}

namespace gt::splittaker {

QStringList parseCountries(const QByteArray& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    QStringList codes;
    if (!doc.isArray()) return codes;
    for (const QJsonValue& item : doc.array()) {
        const QJsonValue code = item.toObject().value(QStringLiteral("alpha-3"));
        if (code.isString()) codes << code.toString();
    }
    return codes;
}

QStringList shippedCountries() {
    initSplittakerResources();
    QFile file(QStringLiteral(":/splittaker/all_countries.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseCountries(file.readAll());
}

}  // namespace gt::splittaker
