#pragma once
// What the session browser hands to a report editor: one session's analysis file. The report
// editor implements the interface (Q_INTERFACES); the browser opens a new "reportModifier" window
// and reaches it through qobject_cast on that window's screen, so neither library links the other.
#include <QObject>
#include <QUrl>

namespace gt {

class ReportFileTarget {
public:
    virtual ~ReportFileTarget() = default;

    // Opens the file without an open panel, lays out the fields of its splits and shows its runs,
    // in that order, as if the coach had imported it in the editor.
    virtual void openReportFromBrowser(const QUrl& file) = 0;
};

}  // namespace gt

#define GT_REPORT_FILE_TARGET_IID "org.gatetracer.ReportFileTarget/1.0"
Q_DECLARE_INTERFACE(gt::ReportFileTarget, GT_REPORT_FILE_TARGET_IID)
