#include "analyzer/playback/cell_choice.h"

namespace gt::analyzer {

namespace {
// The whole number after `prefix`, none unless the rest is all digits.
int numberAfter(const QString& id, QLatin1String prefix) {
    if (!id.startsWith(prefix) || id.size() == prefix.size() || id.size() - prefix.size() > 6) return -1;
    int n = 0;
    for (qsizetype i = prefix.size(); i < id.size(); ++i) {
        if (!id[i].isDigit() || id[i].unicode() > '9') return -1;
        n = n * 10 + (id[i].unicode() - '0');
    }
    return n;
}
}  // namespace

CellChoice cellChoiceOf(const QString& columnId) {
    using K = CellChoice::Kind;
    if (columnId == QLatin1String("idMain")) return {K::mainVideo, 1};
    if (const int n = numberAfter(columnId, QLatin1String("idUp")); n >= 0) return {K::upstream, n};
    if (const int n = numberAfter(columnId, QLatin1String("idS")); n >= 1) return {K::section, n};
    if (const int n = numberAfter(columnId, QLatin1String("idC")); n >= 1) return {K::fixCamera, n - 1};
    return {};
}

}  // namespace gt::analyzer
