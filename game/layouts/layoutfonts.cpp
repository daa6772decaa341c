// layoutfonts.cpp: placeholder until the layouts land.
#include "layouts/layoutfonts.h"

namespace quorvane {

void applyLayoutFonts(QWidget *)
{}

} // namespace quorvane
