#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_functions.h"

namespace Platform
{
class CShader;

// One uniform of a linked program that takes a shader property.
struct SGlUniform
{
    int PropertyId = 0;
    int Location = -1;
    unsigned Type = 0;           // GL_FLOAT, GL_FLOAT_VEC4, GL_FLOAT_MAT4 or GL_SAMPLER_2D
    int TextureUnit = -1;        // samplers only
    int TexelSizeLocation = -1;  // samplers with a "<name>_TexelSize" beside them
};

struct SGlProgram
{
    unsigned Program = 0;  // 0: did not build
    int Model = -1;
    int ViewProjection = -1;
    std::vector<SGlUniform> Uniforms;
};

// Linked programs per shader, pass and set of enabled keywords, built on first use. A program that
// does not build is logged once and remembered as such.
class CGlProgramCache
{
public:
    explicit CGlProgramCache(const SGlFunctions& gl) : m_gl(gl) {}
    CGlProgramCache(const CGlProgramCache&) = delete;
    CGlProgramCache& operator=(const CGlProgramCache&) = delete;
    ~CGlProgramCache();

    // keywordMask: bit i is the shader's keyword i.
    const SGlProgram& Get(const CShader& shader, int pass, uint32_t keywordMask);

private:
    SGlProgram Build(const CShader& shader, int pass, uint32_t keywordMask) const;
    void ReadUniforms(SGlProgram& program) const;

    const SGlFunctions& m_gl;
    std::unordered_map<uint64_t, SGlProgram> m_programs;
};
}  // namespace Platform
