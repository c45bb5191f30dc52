#pragma once
// What the end of the main video leads to: with "autoplaynext" on and not comparing, the next
// run (the next section in training and test sessions, then the first section of the next
// run); at the end of the list the selection stays on the last run and stepping stops.
namespace gt::analyzer {

struct EndOfPlayInput {
    bool autoplaynext = false;
    bool comparing = false;
    bool isFromApp = false;  // training and test sessions step through sections
    int selectedAthlete = -1;
    int selectedSection = 1;
    int totalsplits = 0;
    int runCount = 0;
};

struct EndOfPlayStep {
    bool show = false;         // show the new selection (and play on)
    int selectedAthlete = -1;  // the selection after the end, shown or not
    int selectedSection = 1;
};

EndOfPlayStep stepAtEndOfPlay(const EndOfPlayInput& in);

}  // namespace gt::analyzer
