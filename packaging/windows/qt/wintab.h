// The Wintab interface for Qt's tablet support on Windows, from Wine's LGPL headers
// (libwine-dev). They name a few Wine-only macros, defined here as Windows would.
#pragma once

#include <windows.h>

#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(func) func##W
#  else
#    define WINELIB_NAME_AW(func) func##A
#  endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#  define API WINAPI
#endif

#include "wine-wintab.h"
