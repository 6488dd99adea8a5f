#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/object/life_token.h"
#include "platform/render3d/shader_property.h"
#include "platform/render3d/texture.h"

namespace Platform
{
// Shader property values by id: floats, vectors, matrices and textures. A material keeps its own; a
// renderer's block overrides them, so many renderers can share a material and still flash or fade one
// by one. Setting a value again reuses its slot, so a warm block allocates nothing.
class CMaterialPropertyBlock
{
public:
    using Value = std::variant<float, glm::vec4, glm::mat4, CHandle<const CTexture>>;

    CMaterialPropertyBlock() { m_values.reserve(kTypicalProperties); }

    void SetFloat(int id, float value) { Set(id, value); }
    void SetVector(int id, const glm::vec4& value) { Set(id, value); }
    void SetMatrix(int id, const glm::mat4& value) { Set(id, value); }
    // Null clears the texture; the block keeps a handle, so a texture gone later reads as none.
    void SetTexture(int id, const CTexture* texture) { Set(id, CHandle<const CTexture>(texture)); }

    std::optional<float> FindFloat(int id) const;
    // 0 for a property the block does not hold.
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
    std::optional<glm::vec4> FindVector(int id) const;
    std::optional<glm::mat4> FindMatrix(int id) const;
    // Null when not held or gone.
    const CTexture* FindTexture(int id) const;
    // The value of any kind, or null.
    const Value* Find(int id) const;

    bool IsEmpty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }

    // Same ids with the same values (textures compared by identity), in any order.
    bool HasSameValues(const CMaterialPropertyBlock& other) const;

private:
    static constexpr size_t kTypicalProperties = 4;

    struct SEntry
    {
        int Id;
        Value Data;
    };

    void Set(int id, Value value);

    std::vector<SEntry> m_values;
};
}  // namespace Platform
