#include "reports/report_screens.h"

#include "core/log.h"
#include "reports/pdfplanningVC.h"

namespace gt {

void registerReportScreens() {
    registerController(QStringLiteral("pdfplanningID"), [] { return std::make_unique<pdfplanningVC>(); });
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
