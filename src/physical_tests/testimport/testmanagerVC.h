#pragma once
// The test manager: the tests record of a group (`curTestsData`), opened from and saved to a
// tests file by keys: Ctrl+I opens, Ctrl+S saves to the file last opened or saved (the save
// panel when there is none), Ctrl+Shift+S saves through the panel.
#include <filesystem>
#include <optional>
#include <string>

#include "app/view_controller.h"
#include "records/lists/physical_tests.h"

class QKeyEvent;
class QLabel;

namespace gt {

class testmanagerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit testmanagerVC(QWidget* parent = nullptr);

    bool handleKey(QKeyEvent* event);
    void openTestsFile();
    void saveTestsFile(bool withoutPanel);

private:
    void showRecord();
    // Logged and told to the coach: nothing was written.
    void tellSaveFailed(const std::string& reason);

    std::optional<std::filesystem::path> testsFile_;  // the file last opened or saved
    std::optional<testsData_v1> testsBase_;           // what it held then
    QLabel* summaryL_ = nullptr;
};

}  // namespace gt
