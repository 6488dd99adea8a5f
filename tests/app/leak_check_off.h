#pragma once

#include <optional>
#include <string>

namespace PexoraTest
{
// Leak checking off for the programs started while it lives. The OpenGL driver keeps allocations until
// the process ends; the game unloads it when its window closes, and a leak checker then blames them on
// the game (see tests/common/gl_window.cpp).
class CLeakCheckOff
{
public:
    CLeakCheckOff();
    CLeakCheckOff(const CLeakCheckOff&) = delete;
    CLeakCheckOff& operator=(const CLeakCheckOff&) = delete;
    ~CLeakCheckOff();

private:
    std::optional<std::string> m_saved;  // the options as they were, none when unset
};
}  // namespace PexoraTest
