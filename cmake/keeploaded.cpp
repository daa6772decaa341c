// keeploaded.cpp: linked into the programs of the sanitizer build only. No library is ever
// unloaded there: a library that a program loads at run time (the graphics drivers that Qt's
// Wayland plug-in loads through EGL, say) stays mapped until the end, so that LeakSanitizer,
// which runs at exit, scans its globals for the memory they hold and names it in any report,
// instead of finding that memory unreferenced and its allocating code in an "unknown module".
// The program exports this dlclose, and the dynamic linker binds every library's call to it.
extern "C" int dlclose(void *)
{
    return 0;
}
