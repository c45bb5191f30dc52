/*
 * Maps a split number from 1 to 5 to the matching named field, so a caller can loop over the
 * splits; another number gives zero, not an error.
 */
#include "physical_tests/eight/datafor8.h"

namespace gt::eight {

double datafor8::split(int i) const {
    switch (i) {
        case 1:
            return sp1;
        case 2:
            return sp2;
        case 3:
            return sp3;
        case 4:
            return sp4;
        case 5:
            return sp5;
        default:
            return 0;
    }
}

const CMTime& datafor8::videoTime(int i) const {
    // Static because a reference to it is returned; an ordinary local would be gone by then.
    static const CMTime zero{0, 9000, CMTime::Valid, 0};
    switch (i) {
        case 1:
            return videotimes1;
        case 2:
            return videotimes2;
        case 3:
            return videotimes3;
        case 4:
            return videotimes4;
        case 5:
            return videotimes5;
        default:
            return zero;
    }
}

}  // namespace gt::eight
