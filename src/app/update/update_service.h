#pragma once
// What the program asks of the update check. The check itself (UpdateChecker, on Qt Network)
// comes with the tools module, which registers its maker when it is opened: the launcher paints
// without mapping Qt Network.
#include <QString>
#include <functional>
#include <memory>

namespace gt {

class UpdateService {
public:
    virtual ~UpdateService() = default;
    // Returns at once. reportIfCurrent: say so when this version is the newest (a check asked
    // for by the user); the automatic check stays silent then.
    virtual void checkForUpdates(bool reportIfCurrent) = 0;
    // The start-up check: runs when seven or more calendar days have passed since the last one.
    virtual void checkForUpdatesIfDue() = 0;
    // The alert of a file that cannot be read: offers a check.
    void showIncompatibleFileAlert();
    // Opens a new e-mail to the support address.
    void correoA();

protected:
    // The support address of the installation settings.
    virtual QString supportMail() const = 0;
};

// Registered by the tools module; AppState::updateChecker() makes the check of the run with it.
using UpdateCheckerMaker = std::function<std::unique_ptr<UpdateService>()>;
void registerUpdateCheckerMaker(UpdateCheckerMaker maker);
const UpdateCheckerMaker& registeredUpdateCheckerMaker();

// The check of a program whose tools module could not be loaded (that was told), and of binaries
// that link the tools without it: a check is logged and does nothing; the incompatible-file alert
// and the support mail work as ever.
std::unique_ptr<UpdateService> makeUnavailableUpdateService();

}  // namespace gt
