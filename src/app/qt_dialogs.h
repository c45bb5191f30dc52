#pragma once
#include "app/dialogs.h"

class QWidget;

namespace gt {

// The title of an alert asked from `asking`: the title of its window, which names its tool;
// "Gate Tracer" when no window asks.
QString alertTitle(const QWidget* asking);

// The dialogs service of the running program: QMessageBox and QFileDialog.
class QtDialogs final : public Dialogs {
public:
    int alert(const AlertRequest& request) override;
    std::optional<QStringList> openPanel(const OpenPanelRequest& request) override;
    std::optional<QString> savePanel(const SavePanelRequest& request) override;
    std::optional<PasswordAnswer> askPassword(const PasswordRequest& request) override;
    std::unique_ptr<ProgressWindow> showProgress(const ProgressRequest& request) override;
};

}  // namespace gt
