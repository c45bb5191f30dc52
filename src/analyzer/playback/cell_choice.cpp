/*
 * Turns a splits table column identifier into the kind of thing a click chooses and its number.
 * Fixed names are compared whole first; the numbered families then go through numberAfter, which
 * accepts a prefix followed by plain digits and nothing else. An identifier that fits neither
 * gives the default choice, kind none.
 */
#include "analyzer/playback/cell_choice.h"

namespace gt::analyzer {

namespace {
// The whole number after `prefix`, none unless the rest is all digits.
int numberAfter(const QString& id, QLatin1String prefix) {
    // At least one and at most six digits may follow the prefix, so the largest result, 999999,
    // fits an int and the sum below cannot overflow. The result -1 means no number, which keeps 0
    // free as a real value for "idUp0".
    if (!id.startsWith(prefix) || id.size() == prefix.size() || id.size() - prefix.size() > 6) return -1;
    int n = 0;
    for (qsizetype i = prefix.size(); i < id.size(); ++i) {
        // QChar::isDigit also accepts digits of other scripts; the upper bound leaves just '0' to
        // '9', for which the subtraction below is right.
        if (!id[i].isDigit() || id[i].unicode() > '9') return -1;
        // For "idS12" n goes 0, 1, 12.
        n = n * 10 + (id[i].unicode() - '0');
    }
    return n;
}
}  // namespace

CellChoice cellChoiceOf(const QString& columnId) {
    using K = CellChoice::Kind;
    if (columnId == QLatin1String("idMain")) return {K::mainVideo, 1};
    // Cells of the whole run (its name, phase, results, ...) choose it at its first section. The
    // total, sprint and real-time cells too: read by their column numbers' last digit (11, 12, 13)
    // the last two would name sections 2 and 3, which a shorter course has no video for.
    static const QLatin1String firstSection[] = {QLatin1String("idName"),
                                                 QLatin1String("idHand"),
                                                 QLatin1String("idPhase"),
                                                 QLatin1String("idEvent"),
                                                 QLatin1String("idLocation"),
                                                 QLatin1String("idPos"),
                                                 QLatin1String("idTime"),
                                                 QLatin1String("idPen"),
                                                 QLatin1String("idTotal Time"),
                                                 QLatin1String("idTotal"),
                                                 QLatin1String("idSprint"),
                                                 QLatin1String("idRealTime"),
                                                 QLatin1String("idMultiMixedName"),
                                                 QLatin1String("idMultiMixedEvent"),
                                                 QLatin1String("idMultiMixedLocation"),
                                                 QLatin1String("idMultiMixedPhase"),
                                                 QLatin1String("idMultiMixedTime"),
                                                 QLatin1String("idMultiPhase"),
                                                 QLatin1String("idMultiTags"),
                                                 QLatin1String("idMultiPos"),
                                                 QLatin1String("idMultiTime"),
                                                 QLatin1String("idFolderName"),
                                                 QLatin1String("idFolderEvent"),
                                                 QLatin1String("idFolderLocation"),
                                                 QLatin1String("idFolderPhase"),
                                                 QLatin1String("idFolderPos"),
                                                 QLatin1String("idFolderTime")};
    // Names must match whole, so "idTotal" does not catch "idTotal Time", and a name such as
    // "idSprint" is settled here before the "idS" prefix is tried.
    for (const QLatin1String id : firstSection)
        if (columnId == id) return {K::section, 1};
    // Gates count from 0, so 0 is accepted here, while "idS0" and "idC0" fall through to none.
    if (const int n = numberAfter(columnId, QLatin1String("idUp")); n >= 0) return {K::upstream, n};
    if (const int n = numberAfter(columnId, QLatin1String("idS")); n >= 1) return {K::section, n};
    // Cameras are numbered from 1 in the identifier and from 0 in the choice: "idC2" gives index
    // 1.
    if (const int n = numberAfter(columnId, QLatin1String("idC")); n >= 1) return {K::fixCamera, n - 1};
    return {};
}

}  // namespace gt::analyzer
