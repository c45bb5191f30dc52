#pragma once
// The three PDF reports of an analysis: the training report (every run's section times grouped
// by athlete, with each athlete's potential and standard deviation), the training results (the
// runs ranked by time plus penalty seconds) and the race report (the field with one potential
// row). Each is laid out on A4 pages of the page model and written as one page picture per page.
//
// They lay out fonts through Qt Widgets helpers: call them on the main thread.
#include <filesystem>
#include <vector>

#include "core/expected.h"
#include "platform/pdf/page.h"
#include "platform/pdf/page_renderer.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// The laid-out pages.
std::vector<pdf::Page> trainingReportPages(const splittakerdata031& analysis);
std::vector<pdf::Page> trainingResultsPages(const splittakerdata031& analysis);
std::vector<pdf::Page> raceReportPages(const splittakerdata031& analysis);

// The pages written as a PDF to `destination` (atomically). A failure is logged and returned;
// the product's callers go on either way.
Expected<void, pdf::PdfError> makeTrainingReportPDF(const splittakerdata031& analysis,
                                                    const std::filesystem::path& destination);
Expected<void, pdf::PdfError> makeTrainingResultsPDF(const splittakerdata031& analysis,
                                                     const std::filesystem::path& destination);
Expected<void, pdf::PdfError> makeRaceReportPDF(const splittakerdata031& analysis,
                                                const std::filesystem::path& destination);

}  // namespace gt
