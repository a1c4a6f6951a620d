#pragma once

// What assistive technology reads of the skin's items. Qt Quick gives an item's position in the
// window but its size in its own units, so on the scaled canvas a button seemed larger than the
// window; here an item reports the rectangle it covers on screen. A text is focusable only when
// the keyboard reaches it, and a button the skin shows as not interactable reads as disabled.
// Install before the first window is made; a second call changes nothing.
namespace ItemAccessibility {
void Install();
} // namespace ItemAccessibility
