#pragma once
// The product names fonts of its own platform ("HelveticaNeue-Light", "Copperplate", the
// system font); Linux has none of them. Every screen and every report page asks this one
// table for the nearest installed family, so the whole program looks alike and one edit
// changes them all.
#include <QFont>
#include <QString>
#include <span>

namespace gt::fonts {

struct FontMapping {
    const char* productName;  // as the product writes it
    const char* family;       // an installed family (fonts-liberation, fonts-dejavu)
    QFont::Weight weight;
    bool italic;
    QFont::Capitalization capitalization;
};

// Every mapped name, the system fonts first.
std::span<const FontMapping> fontMappings();

// The named product font at the given size. A name the table does not know gives the
// system font, so a typo never ends in a platform-chosen fallback.
QFont productFont(const QString& productName, qreal pointSize);
bool isMappedFont(const QString& productName);

// The product's system font and its bold variant.
QFont systemFont(qreal pointSize);
QFont boldSystemFont(qreal pointSize);

}  // namespace gt::fonts
