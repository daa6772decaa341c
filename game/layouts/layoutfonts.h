// layoutfonts.h: the layouts' fonts on a desktop that may lack the named faces.
#pragma once

class QWidget;

namespace quorvane {

// A layout file can only store whole point sizes. A widget whose size has a fraction carries
// it in this dynamic property (a double), next to the font with the size rounded down.
inline constexpr char kLayoutPointSizeProperty[] = "pointSizeF";

// A label whose size follows its caption carries this dynamic property (true). The layout's
// size is the one the original face gave; a wider face grows the label so that the caption
// shows whole. It never shrinks, so that the layout's geometry holds wherever the text fits.
inline constexpr char kLayoutAutoSizeProperty[] = "autoSize";

// Applies the fractional point sizes a layout stores, makes sure missing faces fall back to
// metric-compatible ones, and grows the labels sized to their captions. Called by every
// window after setupUi.
void applyLayoutFonts(QWidget *root);

} // namespace quorvane
