#pragma once
#include "app/dialogs.h"

namespace gt {

// The dialogs service of the running program: QMessageBox and QFileDialog.
class QtDialogs final : public Dialogs {
public:
    int alert(const AlertRequest& request) override;
    std::optional<QStringList> openPanel(const OpenPanelRequest& request) override;
    std::optional<QString> savePanel(const SavePanelRequest& request) override;
    std::optional<PasswordAnswer> askPassword(const PasswordRequest& request) override;
};

}  // namespace gt
