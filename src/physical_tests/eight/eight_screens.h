#pragma once

namespace gt::eight {

// "eighttest", "eighttestanalyzer", and the windows the test screen opens: "results8", "chart".
void registerEightTestScreens();

}  // namespace gt::eight
