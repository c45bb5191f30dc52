// The smallest bodies of the operations one concern of the screen calls in another that has not
// landed yet. Each concern deletes its own bodies here when it brings the real ones; none of
// them is the screen's final behaviour.
#include "analyzer/mainAnalyzerVC.h"

namespace gt {

// ---- runs chart, video file actions --------------------------------------------------------
void mainAnalyzerVC::updateRunsChart() {}

}  // namespace gt
