#include "platform/fonts/font_table.h"

#include <array>

namespace gt::fonts {
namespace {

// Liberation Sans has Helvetica's metrics, so texts laid out for the product's sans-serif
// fonts keep their widths. Rockwell is a slab serif: DejaVu Serif is the closest installed.
// Copperplate is an engraved all-capitals face: a serif in small capitals gives its look.
constexpr std::array<FontMapping, 12> table{{
    {"system", "Liberation Sans", QFont::Normal, false, QFont::MixedCase},
    {"system-bold", "Liberation Sans", QFont::Bold, false, QFont::MixedCase},
    {"Helvetica", "Liberation Sans", QFont::Normal, false, QFont::MixedCase},
    {"HelveticaNeue", "Liberation Sans", QFont::Normal, false, QFont::MixedCase},
    {"HelveticaNeue-Bold", "Liberation Sans", QFont::Bold, false, QFont::MixedCase},
    {"HelveticaNeue-Light", "Liberation Sans", QFont::Light, false, QFont::MixedCase},
    {"HelveticaNeue-LightItalic", "Liberation Sans", QFont::Light, true, QFont::MixedCase},
    {"ArialRoundedMTBold", "DejaVu Sans", QFont::Bold, false, QFont::MixedCase},
    {"Rockwell", "DejaVu Serif", QFont::Normal, false, QFont::MixedCase},
    {"Copperplate", "Liberation Serif", QFont::Normal, false, QFont::SmallCaps},
    {"Copperplate Bold", "Liberation Serif", QFont::Bold, false, QFont::SmallCaps},
    {"Times", "Liberation Serif", QFont::Normal, false, QFont::MixedCase},
}};

const FontMapping* find(const QString& name) {
    for (const auto& m : table)
        if (name == QLatin1String(m.productName)) return &m;
    return nullptr;
}

QFont make(const FontMapping& m, qreal pointSize) {
    QFont font(QString::fromLatin1(m.family));
    font.setPointSizeF(pointSize);
    font.setWeight(m.weight);
    font.setItalic(m.italic);
    font.setCapitalization(m.capitalization);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return font;
}

}  // namespace

std::span<const FontMapping> fontMappings() {
    return table;
}

bool isMappedFont(const QString& productName) {
    return find(productName) != nullptr;
}

QFont productFont(const QString& productName, qreal pointSize) {
    const FontMapping* m = find(productName);
    return make(m ? *m : table[0], pointSize);
}

QFont systemFont(qreal pointSize) {
    return make(table[0], pointSize);
}
QFont boldSystemFont(qreal pointSize) {
    return make(table[1], pointSize);
}

}  // namespace gt::fonts
