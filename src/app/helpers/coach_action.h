#pragma once
// Actions a coach starts that read files (a drop, a choice in an open panel, a worker's job)
// run inside this guard: an allocation the machine cannot give, or any other exception thrown
// by the action, ends the action with a message to the coach instead of ending the program,
// and with it the coach's open work. An action changes its screen only once its reading has
// succeeded, so the screen keeps what it held.
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace gt {

// Why the action stopped, in words; nothing when it ran to its end.
std::optional<QString> failureOf(const std::function<void()>& action);

// The words for an exception caught elsewhere (a worker that hands its failure over).
QString failureText(const std::exception_ptr& failure);

// Tells the coach "<what> could not be finished: <why>" in the program's message (and the
// console), for a failure caught by the caller. Call it on the main thread.
void tellActionFailed(const QString& what, const std::exception_ptr& failure);

// Runs `action`; when it throws, tells the coach "<what> could not be finished: <why>" in the
// program's message and returns false. `what` names the action ("Reading results.csv").
// Call it on the main thread; a worker hands failureOf's text to the main thread instead.
bool runCoachAction(const QString& what, const std::function<void()>& action);

}  // namespace gt
