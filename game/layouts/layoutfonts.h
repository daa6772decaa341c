// layoutfonts.h: the layouts' fonts on a desktop that may lack the named faces.
#pragma once

#include <QFont>

class QString;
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

// Gives the language the letters the layouts' faces lack, from a face as tall as those at the
// layouts' sizes, as the faces of Windows in that language are, so that every window keeps its
// geometry: for Japanese IPAGothic (its Japanese forms of the characters), for Chinese and
// Korean WenQuanYi Micro Hei (Noto CJK's lines are half as tall again, and would push the
// controls apart). The face follows the layouts' own (applyLayoutFonts), the desktop's for
// menus and boxes, and those given withLanguageFace. Nothing for the other languages, nor
// where the desktop lacks the face (Windows, which has its own). Call once the language is
// chosen, before a window is built.
void useFacesOfLanguage(const QString &language);

// The face the language takes its letters from (useFacesOfLanguage), else empty.
QString faceOfLanguage();

// The font with the language's face after its own, where the language takes one, at the
// largest size whose lines of the language's letters take no more room than its own.
QFont withLanguageFace(QFont font);

} // namespace quorvane
