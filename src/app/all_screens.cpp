/*
 * Puts the chart painter in place, then calls the tools' register functions one after another on
 * the caller's thread. It keeps no state and returns no result, so a caller can't learn from it
 * what was registered.
 */
#include "app/all_screens.h"

#include "analyzer/mainAnalyzerVC.h"
#include "boatmotion/boatmotion_screens.h"
#include "course/designer/courserdesignerVC.h"
#include "crosstaker/crosstakerVC.h"
#include "downloader/ui/downloaderproVC.h"
#include "performance/performanceanalysisVC.h"
#include "physical_tests/physical_tests_screens.h"
#include "planning/ui/planningVC.h"
#include "platform/charts/chart_picture.h"
#include "report_editor/ui/reportmodifier.h"
#include "reports/report_screens.h"
#include "season/ui/detailsVC.h"
#include "selection/screens/selectionracesVC.h"
#include "sessions/sessionVC.h"
#include "splittaker/splittakerVC.h"
#include "team/ui/myTeamVC.h"
#include "video_tools/athleterenamer/athleterenamerVC.h"
#include "video_tools/folderplayer/folderplayerVC.h"
#include "video_tools/renamer/renamerVC.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"
#include "video_tools/video_tools_screens.h"

namespace gt {

void registerAllScreens() {
    // The report builders draw their charts through the painter of the charts layer.
    charts::installChartPainter();
    // The tools are named here one by one: a new tool's register function has to be added to this
    // run, or this function leaves its screens out.
    registerAnalyzerScreens();
    registerReportScreens();
    registerSplittakerScreens();
    registerCourseScreens();
    registerPhysicalTestsScreens();
    registerVideoToolsScreens();
    // These four have register functions of their own in the video_tools namespace, called in
    // addition to registerVideoToolsScreens.
    video_tools::registerAthleteRenamerScreens();
    video_tools::registerFolderPlayerScreens();
    video_tools::registerRenamerScreens();
    video_tools::registerTableAnalyzerScreens();
    registerSelectionScreens();
    registerTeamScreens();
    registerSessionScreens();
    registerPerformanceScreens();
    season::registerSeasonScreens();
    registerPlanningScreens();
    downloader::registerDownloaderScreens();
    registerReportEditorScreens();
    registerCrosstakerScreens();
    registerBoatMotionScreens();
}

}  // namespace gt
