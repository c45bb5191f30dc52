#pragma once
// The A4 page every PDF of the program starts from: the page background, the logo at the
// bottom left and the footer "Created with Gate Tracer" beside it.
#include "platform/pdf/page.h"

namespace gt {

// A new page each call. Without the background drawing the page stays white.
pdf::Page makeA4PageView();

}  // namespace gt
