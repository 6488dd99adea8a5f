#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render3d/material_property_block.h"

namespace Platform
{
class CShader;

// How to draw: a shader, the shader keywords switched on and the property values it reads. Renderers
// keep their own copies, so a keyword switched on one unit leaves the others as they are.
class CMaterial
{
public:
    // A material without a shader draws nothing.
    explicit CMaterial(std::string name = "Default");
    // Named after its shader.
    explicit CMaterial(const CShader* shader);
    // A copy keeps room for the typical keywords, so a renderer's copy switches them allocation-free too.
    CMaterial(const CMaterial& other);
    CMaterial& operator=(const CMaterial& other);
    CMaterial(CMaterial&&) noexcept = default;
    CMaterial& operator=(CMaterial&&) noexcept = default;
    ~CMaterial() = default;

    const std::string& Name() const { return m_name; }
    const CShader* Shader() const { return m_shader; }
    void SetShader(const CShader* shader) { m_shader = shader; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetFloat(int id, float value) { m_properties.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(ShaderPropertyToId(name), value); }
    // 0 for a property never set.
    float GetFloat(int id) const { return m_properties.GetFloat(id); }
    std::optional<float> FindFloat(int id) const { return m_properties.FindFloat(id); }
    void SetVector(int id, const glm::vec4& value) { m_properties.SetVector(id, value); }
    void SetVector(std::string_view name, const glm::vec4& value)
    {
        SetVector(ShaderPropertyToId(name), value);
    }
    std::optional<glm::vec4> FindVector(int id) const { return m_properties.FindVector(id); }
    void SetMatrix(int id, const glm::mat4& value) { m_properties.SetMatrix(id, value); }
    void SetMatrix(std::string_view name, const glm::mat4& value)
    {
        SetMatrix(ShaderPropertyToId(name), value);
    }
    std::optional<glm::mat4> FindMatrix(int id) const { return m_properties.FindMatrix(id); }
    void SetTexture(int id, const CTexture* texture) { m_properties.SetTexture(id, texture); }
    void SetTexture(std::string_view name, const CTexture* texture)
    {
        SetTexture(ShaderPropertyToId(name), texture);
    }
    const CTexture* FindTexture(int id) const { return m_properties.FindTexture(id); }

    const CMaterialPropertyBlock& Properties() const { return m_properties; }

    // Same shader, keywords and values: such materials may be drawn together.
    bool DrawsLike(const CMaterial& other) const;

private:
    static constexpr size_t kTypicalKeywords = 4;

    std::string m_name;
    const CShader* m_shader = nullptr;
    // A keyword once enabled keeps its entry, so switching it again allocates nothing.
    std::vector<std::pair<std::string, bool>> m_keywords;
    CMaterialPropertyBlock m_properties;
};
}  // namespace Platform
