// The OpenGL driver (Mesa, loaded and unloaded by SDL for every test window)
// keeps allocations past its unload, which the leak checker would report as
// leaks of unknown modules. Address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
