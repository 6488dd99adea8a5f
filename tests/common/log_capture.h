/*
 * Collects log lines for tests to search, from construction to destruction.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace PexoraTest
{
// Records every engine log line while it lives.
class CLogCapture
{
public:
    CLogCapture();
    ~CLogCapture();
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    std::vector<std::string> Lines(Platform::ELogLevel level) const;
    bool Contains(const std::string& fragment) const;
    size_t Count(const std::string& fragment) const;
    // Both vectors are emptied together because Lines(level) pairs them by index.
    void Clear() { m_lines.clear(); m_levels.clear(); }

private:
    // Handle from AddSink, needed to remove this very sink; a copied capture would remove it
    // twice.
    int m_sink = 0;
    std::vector<std::string> m_lines;
    std::vector<Platform::ELogLevel> m_levels;
};
}  // namespace PexoraTest
