#pragma once
// The report screens and how any screen opens the PDF preview.
#include <QByteArray>

namespace gt {

// Registers "pdfplanningID", "racereport" and "detailspdfID"; called once from the application start.
void registerReportScreens();

// Opens a new preview window showing the bytes, in front and key.
void showPDFPreview(const QByteArray& pdfBytes);

// Opens the report contents chooser in a new window for the athlete at `selectedAthlete` in the
// current planning (the season planning's create-PDF action).
void showReportChooser(int selectedAthlete);

}  // namespace gt
