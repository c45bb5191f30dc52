#pragma once
// The report screens and how any screen opens the PDF preview.
#include <QByteArray>

namespace gt {

// Registers "pdfplanningID"; called once from the application start.
void registerReportScreens();

// Opens a new preview window showing the bytes, in front and key.
void showPDFPreview(const QByteArray& pdfBytes);

}  // namespace gt
