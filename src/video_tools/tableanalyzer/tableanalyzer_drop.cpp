#include "video_tools/tableanalyzer/tableanalyzer_drop.h"

#include <QPointer>

#include "app/helpers/drop_target.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"

namespace gt::video_tools {

AnalysisDropTarget* makeTableAnalyzerDropTarget(tableanalyzerVC* screen) {
    QPointer<tableanalyzerVC> target(screen);
    auto handler = [target](const AnalysisDrop& drop) {
        if (!target) return;
        if (drop.folder) {
            log(QStringLiteral("imagePath ") + displayText(*drop.folder));
        } else {
            if (!drop.files.empty()) log(QStringLiteral("imagePath ") + displayText(drop.files.front()));
            log("Not a folder");
        }
        target->loadAnalysisFiles(drop.files);
    };
    auto* dropTarget = new AnalysisDropTarget(screen, handler, screen);
    dropTarget->takeEveryDroppedFile();
    return dropTarget;
}

}  // namespace gt::video_tools
