/*
 * Builds and keeps one linked program for each combination of shader, pass and keyword mask. The
 * first request puts the source together, links it and lists its active uniforms by property id;
 * later requests find the entry by key. The renderer walks that list at each draw, so it needs no
 * name lookups then. Building and destroying both need the context to be current.
 */
#include "platform/render3d/gl_program_cache.h"

#include <string>
#include <string_view>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/render3d/shader.h"
#include "platform/render3d/shader_property.h"
#include "platform/ui_render/gl_program.h"

namespace Platform
{
namespace
{
// Has to open the source: GLSL allows only blanks and comments before the version line, so the
// defines follow it.
constexpr const char* kVersion = "#version 330 core\n";
constexpr const char* kVertexInputs = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
)";
constexpr std::string_view kTexelSizeSuffix = "_TexelSize";

uint64_t Key(const CShader& shader, int pass, uint32_t keywordMask)
{
    // The mask fills the low 32 bits, the pass starts at bit 32 and the shader id at bit 40. Id 3,
    // pass 1, mask 5 gives 0x030100000005. The fields stay apart while the pass is below 256.
    return (static_cast<uint64_t>(shader.Id()) << 40) ^ (static_cast<uint64_t>(pass) << 32) ^ keywordMask;
}

std::string Defines(const CShader& shader, uint32_t keywordMask)
{
    std::string defines;
    for (size_t i = 0; i < shader.Keywords().size(); ++i)
        if ((keywordMask & (1u << i)) != 0)
            defines += "#define " + shader.Keywords()[i] + "\n";
    return defines;
}
}  // namespace

CGlProgramCache::~CGlProgramCache()
{
    for (const auto& [key, program] : m_programs)
        if (program.Program != 0)
            m_gl.DeleteProgram(program.Program);
}

const SGlProgram& CGlProgramCache::Get(const CShader& shader, int pass, uint32_t keywordMask)
{
    const uint64_t key = Key(shader, pass, keywordMask);
    if (const auto found = m_programs.find(key); found != m_programs.end())
        return found->second;
    // Failed builds are stored as well, so a broken shader is not compiled again at every draw;
    // DrawMesh skips entries whose program is 0.
    return m_programs.emplace(key, Build(shader, pass, keywordMask)).first->second;
}

SGlProgram CGlProgramCache::Build(const CShader& shader, int pass, uint32_t keywordMask) const
{
    SGlProgram program;
    const SShaderPass& source = shader.Passes()[static_cast<size_t>(pass)];
    const std::string defines = Defines(shader, keywordMask);
    const std::string vertex = kVersion + defines + kVertexInputs + source.Vertex;
    const std::string fragment = kVersion + defines + source.Fragment;
    const unsigned linked = BuildGlProgram(m_gl, vertex.c_str(), fragment.c_str(),
                                           Format("shader {0} pass {1}", shader.Name(), pass));
    if (linked == 0)
        return program;
    program.Program = linked;
    ReadUniforms(program);
    return program;
}

void CGlProgramCache::ReadUniforms(SGlProgram& program) const
{
    // A uniform the shader does not use has location -1, and OpenGL ignores writes to that.
    program.Model = m_gl.GetUniformLocation(program.Program, "uModel");
    program.ViewProjection = m_gl.GetUniformLocation(program.Program, "uViewProjection");
    GLint count = 0;
    m_gl.GetProgramiv(program.Program, GL_ACTIVE_UNIFORMS, &count);
    // Texel sizes are found by the id of the texture's name, so they can join their sampler below.
    std::vector<std::pair<int, int>> texelSizes;
    // Uniform1i below writes to the program in use, so it must be this one.
    m_gl.UseProgram(program.Program);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index)
    {
        char name[128] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        m_gl.GetActiveUniform(program.Program, static_cast<GLuint>(index), sizeof(name), &length, &size,
                              &type, name);
        const std::string_view uniformName(name, static_cast<size_t>(length));
        // These two are set by DrawMesh itself and must not be overwritten from material
        // properties.
        if (uniformName == "uModel" || uniformName == "uViewProjection")
            continue;
        const int location = m_gl.GetUniformLocation(program.Program, name);
        if (uniformName.ends_with(kTexelSizeSuffix))
        {
            const std::string_view texture =
                uniformName.substr(0, uniformName.size() - kTexelSizeSuffix.size());
            // "_MainTex_TexelSize" is filed under the id of "_MainTex". It is joined later because
            // the driver may list it before its sampler.
            texelSizes.emplace_back(ShaderPropertyToId(texture), location);
            continue;
        }
        SGlUniform uniform{ShaderPropertyToId(uniformName), location, type};
        if (type == GL_SAMPLER_2D)
        {
            // Units are handed out in listing order and fixed here once, so a draw only has to
            // bind textures to them.
            uniform.TextureUnit = nextUnit++;
            m_gl.Uniform1i(location, uniform.TextureUnit);
        }
        program.Uniforms.push_back(uniform);
    }
    m_gl.UseProgram(0);
    // A texel size whose sampler is not active finds no partner and is dropped.
    for (const auto& [textureId, location] : texelSizes)
        for (SGlUniform& uniform : program.Uniforms)
            if (uniform.PropertyId == textureId && uniform.TextureUnit >= 0)
                uniform.TexelSizeLocation = location;
}
}  // namespace Platform
