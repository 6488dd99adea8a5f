#include "tests/common/gl_window.h"

#include "platform/window/sdl_window.h"

// OpenGL drivers keep allocations in their globals until the process ends. Once SDL unloads a driver,
// LeakSanitizer sees those allocations orphaned in an unknown module and reports them as our leaks,
// so test processes never unload a library they loaded.
extern "C" int dlclose(void* /*handle*/)
{
    return 0;
}

namespace PexoraTest
{
bool CanOpenGlWindow()
{
    static const bool available = Platform::CSdlWindow::Create() != nullptr;
    return available;
}
}  // namespace PexoraTest
