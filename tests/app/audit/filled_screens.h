#pragma once
// The screens of the audit filled as a coach has them: each entry opens its screen through the
// screen's own entry points with the largest sample data the screen shows, under names as long
// as real start lists hold, and gives back the window to audit.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/view_controller.h"

namespace gt {
class AppState;
}

namespace gt::test {

struct FillContext {
    std::filesystem::path dir;  // a folder of the case's own for the files it writes
    AppState& state;
};

struct FilledScreen {
    const char* name;
    std::function<QWidget*(FillContext&)> open;
};

// The screen made by its identifier and shown in a window of its own, as the menu opens it.
template <typename T>
T* present(const char* identifier) {
    auto made = instantiateController(QString::fromLatin1(identifier));
    auto* screen = qobject_cast<T*>(made.get());
    made.release()->presentInNewWindow();
    QApplication::processEvents();
    return screen;
}

// Thirty-character names with the accents of the start lists.
const std::vector<std::string>& longNames();

std::vector<FilledScreen> trainingScreens();
std::vector<FilledScreen> seasonScreens();
std::vector<FilledScreen> toolScreens();
std::vector<FilledScreen> boatMotionScreens();
std::vector<FilledScreen> downloaderScreens();

}  // namespace gt::test
