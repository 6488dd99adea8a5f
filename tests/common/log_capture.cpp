/*
 * Registers a log sink that stores each entry's text and level, and searches the stored lines on
 * request.
 */
#include "tests/common/log_capture.h"

namespace PexoraTest
{
CLogCapture::CLogCapture()
{
    m_sink = Platform::CLog::AddSink([this](const Platform::SLogEntry& entry) {
        m_lines.emplace_back(entry.Text);
        m_levels.push_back(entry.Level);
    });
}

CLogCapture::~CLogCapture()
{
    // The sink holds this object's address, so it has to be gone before the vectors are.
    Platform::CLog::RemoveSink(m_sink);
}

std::vector<std::string> CLogCapture::Lines(Platform::ELogLevel level) const
{
    std::vector<std::string> out;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_levels[i] == level)
            out.push_back(m_lines[i]);
    return out;
}

bool CLogCapture::Contains(const std::string& fragment) const
{
    return Count(fragment) > 0;
}

// Counts matching lines, not matches: a line holding the fragment twice adds one.
size_t CLogCapture::Count(const std::string& fragment) const
{
    size_t n = 0;
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos)
            ++n;
    return n;
}
}  // namespace PexoraTest
