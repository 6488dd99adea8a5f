/*
 * Holds the checks of CConfigReader that need no template; each failure throws with the object's
 * context in front.
 */
#include "game/model/config/config_reader.h"

namespace Pexora
{
CConfigReader::CConfigReader(const nlohmann::json& json, std::string context)
    : m_json(json), m_context(std::move(context))
{
    if (!m_json.is_object())
        Fail("must be an object");
}

void CConfigReader::DivisorField(std::string_view key, int& out) const
{
    Field(key, out);
    // Also tests a default that the file left in place.
    if (out <= 0)
        Fail(Platform::Format("\"{0}\" must be above 0 (the game divides by it), not {1}", key, out));
}

void CConfigReader::Fail(std::string_view what) const
{
    throw CConfigDataError(m_context + ": " + std::string(what));
}

void CConfigReader::CheckNoUnknownFields() const
{
    // Run this after the last Field call, since a key not yet asked for counts as unknown.
    for (const auto& [key, value] : m_json.items())
        if (!m_read.contains(key))
            Fail(Platform::Format("unknown field \"{0}\"", key));
}
}  // namespace Pexora
