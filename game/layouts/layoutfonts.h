// layoutfonts.h: the layouts' fonts on a desktop that may lack the named faces.
#pragma once

class QWidget;

namespace quorvane {

// Applies the fractional point sizes a layout stores and makes sure missing faces fall back
// to metric-compatible ones. Called by every window after setupUi.
void applyLayoutFonts(QWidget *root);

} // namespace quorvane
