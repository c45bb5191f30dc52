/*
 * Holds the registered step in a function-local static, built on first use, so registering does
 * not depend on the order in which other statics are built; it also words the refusal.
 */
#include "app/startup/online_planning_step.h"

namespace gt {
namespace {
OnlinePlanningStep& registeredStep() {
    static OnlinePlanningStep step;
    return step;
}
}  // namespace

void registerOnlinePlanningStep(OnlinePlanningStep step) {
    registeredStep() = std::move(step);
}

const OnlinePlanningStep& registeredOnlinePlanningStep() {
    return registeredStep();
}

QString onlinePlanningNotUsedText(const QString& refusal) {
    // The reason goes into the middle of a sentence, so its closing full stops are cut: "Timed
    // out." becomes "Timed out; you are working on...".
    QString why = refusal.trimmed();
    while (why.endsWith(QLatin1Char('.'))) why.chop(1);
    return QStringLiteral(
               "The group's planning on the server could not be used: %1; you are working on the "
               "planning on this computer.")
        .arg(why);
}

}  // namespace gt
