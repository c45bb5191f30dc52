/*
 * Registers the report screens by identifier and opens two of them in new windows. Both openers
 * create the controller by its identifier, check its type, fill it in and only then present it.
 */
#include "reports/report_screens.h"

#include "core/log.h"
#include "reports/chooser/detailspdfVC.h"
#include "reports/pdfplanningVC.h"
#include "reports/ranking/racereportVC.h"

namespace gt {

void registerReportScreens() {
    registerController(QStringLiteral("pdfplanningID"), [] { return std::make_unique<pdfplanningVC>(); });
    registerController(QStringLiteral("racereport"), [] { return std::make_unique<racereportVC>(); });
    registerController(QStringLiteral("detailspdfID"), [] { return std::make_unique<detailspdfVC>(); });
}

void showReportChooser(int selectedAthlete) {
    auto controller = instantiateController(QStringLiteral("detailspdfID"));
    auto* chooser = qobject_cast<detailspdfVC*>(controller.get());
    if (!chooser) return;
    log("going to detailspdfID");
    // Ownership is given up only after the cast has succeeded; on the early return above, the
    // unique_ptr still destroys the controller. From here on chooser is the only pointer to it in
    // this function.
    controller.release();
    chooser->selectedAthlete = selectedAthlete;
    chooser->presentInNewWindow();
}

void showPDFPreview(const QByteArray& pdfBytes) {
    auto controller = instantiateController(QStringLiteral("pdfplanningID"));
    auto* preview = qobject_cast<pdfplanningVC*>(controller.get());
    if (!preview) return;  // instantiateController has said why
    controller.release();
    preview->showPDFData(pdfBytes);
    preview->presentInNewWindow();
}

}  // namespace gt
