/*
 * Writes each kind of analysis report to a PDF file. The three entry points differ only in the
 * function that builds their pages; all go through write, which logs a failure's reason and
 * returns the result unchanged.
 */
#include "core/log.h"
#include "platform/pdf/pdf_document.h"
#include "reports/analysis_reports.h"

namespace gt {
namespace {

Expected<void, pdf::PdfError> write(const std::vector<pdf::Page>& pages,
                                    const std::filesystem::path& destination) {
    auto written = pdf::writePdfFile(pages, destination);
    // Logging is all that happens here: no dialog is shown, so telling the user is left to the
    // caller, who gets the same error.
    if (!written) log(QStringLiteral("Could not write the report: ") + written.error().reason);
    return written;
}

}  // namespace

Expected<void, pdf::PdfError> makeTrainingReportPDF(const splittakerdata031& analysis,
                                                    const std::filesystem::path& destination) {
    return write(trainingReportPages(analysis), destination);
}

Expected<void, pdf::PdfError> makeTrainingResultsPDF(const splittakerdata031& analysis,
                                                     const std::filesystem::path& destination) {
    return write(trainingResultsPages(analysis), destination);
}

Expected<void, pdf::PdfError> makeRaceReportPDF(const splittakerdata031& analysis,
                                                const std::filesystem::path& destination) {
    return write(raceReportPages(analysis), destination);
}

}  // namespace gt
