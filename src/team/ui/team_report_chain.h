#pragma once
// The team reports run from the team screen: a folder is chosen, the reports are laid out on the
// main thread, then rendered and written one after the other off it.
#include <QString>
#include <QStringList>
#include <functional>

namespace gt {

class myTeamVC;

struct TeamReportRunResult {
    QStringList written;  // file paths, in chain order
    QStringList failed;   // "name: reason"
};

// Asks for the folder (nothing with an empty roster or a cancelled panel), then one question
// when a report of this run already exists there ("No" writes nothing). `done` gets the result
// on the main thread after the last file; failures were already said in one alert.
void chooseReportFolder(myTeamVC& screen, std::function<void(const TeamReportRunResult&)> done = {});

}  // namespace gt
