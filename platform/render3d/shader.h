#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
enum class EBlendMode : uint8_t
{
    None = 0,   // written as it is
    Alpha = 1,  // mixed over what is there by its alpha
};

enum class ECullMode : uint8_t
{
    None = 0,  // both sides drawn
    Back = 1,  // faces turned away are skipped
};

// One way of drawing with a shader: GLSL 3.30 sources without their #version line, and the fixed
// state around them. The device puts the version, a #define per enabled keyword and, in the vertex
// stage, the standard inputs in front: attributes aPosition (vec3), aNormal (vec3), aUv (vec2) and
// aColor (vec4), and the matrices uModel and uViewProjection. Uniforms named after shader
// properties ("_MainTex", "_HitParameter") take the material's values; a texture "X" also fills
// "X_TexelSize" with (1 / width, 1 / height, width, height) when the source declares it.
struct SShaderPass
{
    std::string Vertex;
    std::string Fragment;
    EBlendMode Blend = EBlendMode::None;
    bool DepthTest = true;
    bool DepthWrite = true;
    ECullMode Cull = ECullMode::Back;
};

struct SShaderSource
{
    std::string Name;  // "Hidden/VelmoEngine/BlurKawase"
    std::vector<SShaderPass> Passes;
    // The keywords the sources test with #ifdef; others enabled on a material are ignored.
    std::vector<std::string> Keywords;
};

// A named shader, looked up by name like an asset.
class CShader
{
public:
    static constexpr size_t kMaxKeywords = 32;

    // Null (logged once per name) when no shader of that name is registered.
    static const CShader* Find(std::string_view name);
    // Adds a shader, or replaces the sources of one with the same name (its address stays).
    static const CShader& Register(SShaderSource source);

    const std::string& Name() const { return m_source.Name; }
    const std::vector<SShaderPass>& Passes() const { return m_source.Passes; }
    const std::vector<std::string>& Keywords() const { return m_source.Keywords; }
    // Unique per shader and per registration, for caches of compiled programs.
    uint32_t Id() const { return m_id; }

private:
    friend class CShaderRegistry;
    CShader(SShaderSource source, uint32_t id) : m_source(std::move(source)), m_id(id) {}

    SShaderSource m_source;
    uint32_t m_id;
};
}  // namespace Platform
