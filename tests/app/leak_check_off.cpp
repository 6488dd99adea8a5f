/*
 * Edits this process's own environment, which child programs inherit, and puts it back on
 * destruction.
 */
#include "tests/app/leak_check_off.h"

#include <cstdlib>

namespace PexoraTest
{
CLeakCheckOff::CLeakCheckOff()
{
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        m_saved = options;
    // Goes last because a later option overrides an earlier one.
    setenv("ASAN_OPTIONS", (m_saved.value_or("") + ":detect_leaks=0").c_str(), 1);
}

CLeakCheckOff::~CLeakCheckOff()
{
    if (m_saved)
        setenv("ASAN_OPTIONS", m_saved->c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
}
}  // namespace PexoraTest
