// gamestart.cpp
#include "startup/gamestart.h"
