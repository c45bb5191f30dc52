#pragma once
// The first step of every start: every missing preference is created with its default (one
// "Creating <key>" console line each), the stored locations and the team lists are loaded into
// the program-wide state, and the two files of the old settings store are deleted.
#include <QString>

namespace gt {

class AppState;
class Preferences;

// `libraryFolder` holds the old settings store's "GateTracer" folder (the user's data folder
// when empty).
void createMissingPreferences(Preferences& prefs, AppState& state, const QString& libraryFolder = {});

}  // namespace gt
