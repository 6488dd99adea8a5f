#pragma once

#include <string_view>

#include "platform/gl/gl_functions.h"

namespace Platform
{
// Compiles both stages and links them into a program; 0 when either fails to compile or the program
// fails to link, with the driver's log (naming what is built) logged and nothing left behind.
unsigned BuildGlProgram(const SGlFunctions& gl, const char* vertexSource, const char* fragmentSource,
                        std::string_view what);
}  // namespace Platform
