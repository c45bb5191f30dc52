#pragma once
// The fields of an analysis file that its session-index row is made of, decoded alone: the
// sensor recordings (boat motion, heart rate, GPS, watch), the marks' times and the analyses'
// lists are passed over by the decoder, so a file the run analysis saves at every mark is
// indexed again at a small part of its whole decode.
#include <filesystem>

#include "formats/analysis/analysis.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// A record holding only what sessionRowOf reads (everything else left as default). A file that
// is not in the current layout is read whole by readAnalysisFile, upgraded as any reader does.
Expected<splittakerdata031, AnalysisReadError> readSessionIndexFields(const std::filesystem::path& file);

}  // namespace gt
