#pragma once
// The table analyzer's drop target: a folder or an analysis file ("gkx" in any case) dropped
// anywhere on the screen. A file loads alone; a folder loads every analysis file below it, in
// byte order of their paths (autosave copies are no analysis files), one after another.
#include <QWidget>

namespace gt {
class AnalysisDropTarget;
}

namespace gt::video_tools {

class tableanalyzerVC;

AnalysisDropTarget* makeTableAnalyzerDropTarget(tableanalyzerVC* screen);

}  // namespace gt::video_tools
