#pragma once

namespace PexoraTest
{
// Whether an OpenGL 3.3 window can be opened here; tests that need one skip when it cannot.
bool CanOpenGlWindow();
}  // namespace PexoraTest
