#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/format.h"
#include "platform/json/json.h"

namespace Pexora
{
// Board cells and inventory slots are whole-number grid coordinates.
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

inline std::string ToText(Vector2Int value)
{
    return Platform::Format("({0}, {1})", value.x, value.y);
}
}  // namespace Pexora

// Stored as {"x": .., "y": ..}; reading fills only the members present, like every stored record.
template <>
struct nlohmann::adl_serializer<glm::ivec2>
{
    static void to_json(Platform::CJson::Value& json, const glm::ivec2& value)
    {
        json = Platform::CJson::Value{{"x", value.x}, {"y", value.y}};
    }
    static void from_json(const Platform::CJson::Value& json, glm::ivec2& value)
    {
        Platform::CJson::RequireObject(json);
        Platform::CJson::FillField(json, "x", value.x);
        Platform::CJson::FillField(json, "y", value.y);
    }
};
