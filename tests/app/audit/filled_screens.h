#pragma once
// The screens of the audit filled as a coach has them: each entry opens its screen through the
// screen's own entry points with the largest sample data the screen shows, under names as long
// as real start lists hold, and gives back the window to audit.
#include <QApplication>
#include <QString>
#include <QStringList>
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
// Twenty names of some forty characters: the long names with a third family name.
const std::vector<std::string>& fortyCharacterNames();

// The proof a fill gives that its data arrived, checked before the audit looks (a failed check
// fails the case with what is missing): the rows of the item view named `view` (-1: no such
// view), each of `texts` shown somewhere on the window (a label, button, pop-up, field or cell).
int rowsOf(QWidget* window, const char* view);
bool expectRows(QWidget* window, const char* view, int rows);
bool expectShown(QWidget* window, const std::vector<std::string>& texts);
// The rows of the item view named `view` that show whole at the window's size, unscrolled; a
// list the screen opens to show whole shows at least `rows`.
int rowsInView(QWidget* window, const char* view);
bool expectRowsInView(QWidget* window, const char* view, int rows);
// What the window's visible charts draw: the points of their lines, the slices of their pies
// with the slices' labels, the bars of value other than 0.
struct ChartContents {
    int points = 0;
    int slices = 0;
    int bars = 0;
    QStringList labels;
};
ChartContents shownCharts(QWidget* window);
// The data sets the window's visible boat-motion charts draw in their x window, a cursor's
// two-point line aside; a fill whose recording or session did not arrive draws none. The check
// asks for at least `series` of them.
int motionSeriesShown(QWidget* window);
bool expectMotionSeries(QWidget* window, int series);

std::vector<FilledScreen> trainingScreens();
std::vector<FilledScreen> seasonScreens();
std::vector<FilledScreen> toolScreens();
std::vector<FilledScreen> boatMotionScreens();
std::vector<FilledScreen> downloaderScreens();
std::vector<FilledScreen> analyzerScreens();

}  // namespace gt::test
