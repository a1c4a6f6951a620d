#pragma once

#include "platform/Routine.h"
#include "platform/View.h"

// The dimming backdrop behind a sliding popup: a dark grey whose alpha steps by 20 of 255 every
// 0.01 s. Start the fades on the popup's own routines.
namespace Backdrop {
// Darkens from clear to `alpha`.
Routine FadeIn(View backdrop, int alpha);
// Clears from `alpha`. Alpha 0 is never set: the popup is hidden as a whole when it closes.
Routine FadeOut(View backdrop, int alpha);
} // namespace Backdrop
