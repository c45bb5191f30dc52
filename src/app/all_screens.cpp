#include "app/all_screens.h"

#include "course/designer/courserdesignerVC.h"
#include "reports/report_screens.h"
#include "splittaker/splittakerVC.h"

namespace gt {

void registerAllScreens() {
    registerReportScreens();
    registerSplittakerScreens();
    registerCourseScreens();
}

}  // namespace gt
