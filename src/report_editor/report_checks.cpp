/*
 * Checks the text fields of one run, gives each outcome a colour, and stores accepted values in
 * the record. checkRun parses in a fixed order and fills `values` only at its very end, so its
 * presence tells the caller that storeRun may follow. storeRun copies those values and then
 * refreshes what depends on them. Section comments take a separate path, without checkRun.
 */
#include "report_editor/report_checks.h"

#include <cstdint>

#include "core/log.h"
#include "core/numbers.h"
#include "records/analysis/derived_values.h"

namespace gt::report {

QColor markColour(FieldMark mark) {
    switch (mark) {
        case FieldMark::Accepted:
            return QColor(255, 255, 255);
        case FieldMark::NotWhole:
            return QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.7f);
        case FieldMark::Odd:
            return QColor::fromRgbF(1.0f, 137.0f / 255.0f, 0.0f, 0.7f);
        case FieldMark::Wrong:
            return QColor(255, 59, 48);  // the desktop's usual alarm red
    }
    // Reached only by a value outside the enumerators.
    return QColor(255, 255, 255);
}

namespace {

std::string utf8(const QString& s) {
    return s.toStdString();
}

bool isPhaseCode(const QString& s) {
    return s == QLatin1String("H1") || s == QLatin1String("H2") || s == QLatin1String("SF") ||
           s == QLatin1String("FL");
}

}  // namespace

RunCheck checkRun(const RunInput& in) {
    RunCheck c;
    CheckedRun v;
    bool penaltyWrong = false;
    for (const QString& text : in.pens) {
        if (text.isEmpty()) {
            c.pens.push_back(FieldMark::Accepted);
            v.pens.push_back(0);
            continue;
        }
        const auto whole = parseWholeNumber(utf8(text));
        if (!whole) {
            log("error");
            c.pens.push_back(FieldMark::NotWhole);
            penaltyWrong = true;
        } else if (*whole % 2 != 0) {
            c.pens.push_back(FieldMark::Odd);
            penaltyWrong = true;
        } else {
            c.pens.push_back(FieldMark::Accepted);
        }
        v.pens.push_back(whole.value_or(0));
    }
    // Waits for the loop to end so that each field gets its mark: "4", "x", "3" give Accepted,
    // NotWhole, Odd.
    if (penaltyWrong) {
        c.problem = QStringLiteral("Introduce a proper penalty value");
        return c;
    }

    // The match is exact, so "h1" or "H1" with a trailing space is refused.
    if (!isPhaseCode(in.phase)) {
        c.phase = FieldMark::Wrong;
        c.problem = QStringLiteral("Phase must be written as H1, H2, SF or FL");
        return c;
    }
    c.phase = FieldMark::Accepted;
    v.phase = utf8(in.phase);

    const auto realtime = parseDecimalNumber(utf8(in.realtime));
    if (!realtime) {
        c.realtime = FieldMark::Wrong;
        c.problem = QStringLiteral("Real time must be a number");
        return c;
    }
    c.realtime = FieldMark::Accepted;
    v.realtime = *realtime;

    const auto realpen = parseWholeNumber(utf8(in.realpen));
    if (!realpen) {
        c.realpen = FieldMark::Wrong;
        c.problem = QStringLiteral("Real penalty must be a number");
        return c;
    }
    if (*realpen % 2 != 0) {
        c.realpen = FieldMark::Odd;
        c.problem = QStringLiteral("Real penalty must be an even number");
        return c;
    }
    c.realpen = FieldMark::Accepted;
    v.realpen = *realpen;

    const auto pos = parseWholeNumber(utf8(in.pos));
    if (!pos) {
        c.pos = FieldMark::Wrong;
        c.problem = QStringLiteral("Position must be a number");
        return c;
    }
    c.pos = FieldMark::Accepted;
    v.pos = *pos;

    c.values = std::move(v);
    return c;
}

void storeRun(athletedata031& run, const CheckedRun& v, std::int64_t totalsplits) {
    sectiondata030& s = run.sectioninfo;
    // The shortest of the three limits wins: with totalsplits 5 and 3 checked penalties, only the
    // first 3 entries change.
    for (std::size_t k = 0; std::int64_t(k) < totalsplits && k < v.pens.size() && k < s.pens.size(); ++k)
        s.pens[k] = v.pens[k];
    run.phase = v.phase;
    s.realtime = v.realtime;
    s.realpen = v.realpen;
    run.pos = v.pos;
    std::int64_t total = 0;
    // Sums all entries of the run, including those past totalsplits. An overflow can only go in
    // the direction of the sign of `pen`, so that sign picks the limit to clamp to.
    for (std::int64_t pen : s.pens)
        if (__builtin_add_overflow(total, pen, &total)) total = pen > 0 ? INT64_MAX : INT64_MIN;
    s.totalpen = total;
    updatePenaltyCounts(run);
    // Needs the new real time stored above; the total time is the one the run already had.
    s.sprinttime = sprinttimeOnSave(s.realtime, s.totaltime);
}

bool storeSectionComment(athletedata031& run, std::int64_t section, const std::string& text) {
    if (section < 1) return false;
    auto& comments = run.sectioninfo.comments;
    const std::size_t i = std::size_t(section - 1);
    // Sections count from 1: storing text for section 4 in a list of 2 grows it to 4, leaving
    // section 3 blank. Empty text for an absent slot changes nothing, so the list stays as it is.
    if (i >= comments.size()) {
        if (text.empty()) return false;
        comments.resize(i + 1);
    }
    if (comments[i] == text) return false;
    comments[i] = text;
    return true;
}

}  // namespace gt::report
