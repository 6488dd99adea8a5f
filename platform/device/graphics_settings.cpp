/*
 * Holds the shared renderer settings; Reset assigns a default-constructed object, and enabling a
 * keyword twice or disabling an absent one changes nothing.
 */
#include "platform/device/graphics_settings.h"

namespace Platform
{
CGraphicsSettings& CGraphicsSettings::Get()
{
    static CGraphicsSettings settings;
    return settings;
}

void CGraphicsSettings::Reset()
{
    *this = CGraphicsSettings();
}

bool CGraphicsSettings::IsKeywordEnabled(std::string_view keyword) const
{
    return m_keywords.find(keyword) != m_keywords.end();
}

void CGraphicsSettings::EnableKeyword(std::string_view keyword)
{
    m_keywords.emplace(keyword);
}

void CGraphicsSettings::DisableKeyword(std::string_view keyword)
{
    // The set's transparent comparator lets find take the view without building a std::string.
    const auto found = m_keywords.find(keyword);
    if (found != m_keywords.end())
        m_keywords.erase(found);
}
}  // namespace Platform
