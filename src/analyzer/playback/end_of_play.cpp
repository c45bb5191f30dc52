/*
 * Works out the selection after a video ends from the input alone, changing no state.
 */
#include "analyzer/playback/end_of_play.h"

namespace gt::analyzer {

EndOfPlayStep stepAtEndOfPlay(const EndOfPlayInput& in) {
    EndOfPlayStep out{false, in.selectedAthlete, in.selectedSection};
    if (!in.autoplaynext || in.comparing || in.runCount <= 0) return out;
    if (!in.isFromApp) {
        out.selectedAthlete = in.selectedAthlete + 1;
    } else {
        out.selectedSection = in.selectedSection + 1;
        // With 5 sections, section 5 of run 0 leads to section 1 of run 1.
        if (out.selectedSection > in.totalsplits) {
            out.selectedSection = 1;
            out.selectedAthlete = in.selectedAthlete + 1;
        }
    }
    // With 3 runs, index 2 steps to 3 and is set back to 2, not shown.
    if (out.selectedAthlete > in.runCount - 1) {
        out.selectedAthlete = in.runCount - 1;
        return out;
    }
    out.show = true;
    return out;
}

}  // namespace gt::analyzer
