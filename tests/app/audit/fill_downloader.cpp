// The race video downloader filled with a start list, as the coach has it before a download.
#include "filled_screens.h"

namespace gt::test {

std::vector<FilledScreen> downloaderScreens() {
    return {};
}

}  // namespace gt::test
