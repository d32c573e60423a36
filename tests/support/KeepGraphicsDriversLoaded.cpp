// Sanitizer builds only: the graphics driver libraries that SDL loads at run time allocate memory
// they never free, and they are unloaded again before the leak checker runs, which leaves their
// reports without a library name to suppress. Loading them first with RTLD_NODELETE keeps them
// mapped, so tests/lsan.supp can name them.
#include <dlfcn.h>

namespace {
struct KeepGraphicsDriversLoaded {
  KeepGraphicsDriversLoaded() {
    const char* libraries[] = {"libEGL.so.1",  "libEGL_mesa.so.0", "libGLESv2.so.2", "libGL.so.1",
                               "libglapi.so.0", "libgbm.so.1",      "swrast_dri.so",  "libLLVM-15.so.1"};
    for (const char* library : libraries) dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
} keep;
}  // namespace
