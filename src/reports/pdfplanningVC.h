#pragma once
// The small window any screen opens to show PDF bytes (official results, a course design, a
// report just written).
#include <QByteArray>

#include "app/view_controller.h"

class QBuffer;
class QPdfDocument;
class QPdfView;

namespace gt {

class pdfplanningVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit pdfplanningVC(QWidget* parent = nullptr);

    // Shows the bytes in a PDF view that fills the window, scaled to fit; bytes that are not a
    // PDF give an empty view.
    void showPDFData(const QByteArray& data);

    QPdfView* pdfView() const { return view_; }
    QPdfDocument* document() const { return document_; }

private:
    QWidget* container_ = nullptr;
    QPdfView* view_ = nullptr;
    QPdfDocument* document_ = nullptr;
    QBuffer* buffer_ = nullptr;
};

}  // namespace gt
