/*
 * Turns exceptions into sentences the coach can read. Both ways of reporting a failure end in
 * tell, which writes to the log before it looks for the application state, so a failure that comes
 * before that state exists is still recorded, only without a message box.
 */
#include "app/helpers/coach_action.h"

#include <new>

#include "app/app_state.h"
#include "core/log.h"

namespace gt {

QString failureText(const std::exception_ptr& failure) {
    // Throwing the exception again is how its type is found. The pointer must hold one: rethrowing
    // a null pointer is undefined.
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("the computer does not have enough memory for it.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("an unexpected error stopped it.");
}

std::optional<QString> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        return failureText(std::current_exception());
    }
    return std::nullopt;
}

namespace {
void tell(const QString& what, const QString& why) {
    const QString text = QStringLiteral("%1 could not be finished: %2").arg(what, why);
    log(text);
    if (hasAppState()) appState().dialogs().alert({QStringLiteral("Sorry!"), text, {}});
}
}  // namespace

void tellActionFailed(const QString& what, const std::exception_ptr& failure) {
    tell(what, failureText(failure));
}

bool runCoachAction(const QString& what, const std::function<void()>& action) {
    const auto failure = failureOf(action);
    if (failure) tell(what, *failure);
    return !failure;
}

}  // namespace gt
