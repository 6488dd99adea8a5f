/*
 * Turns a draw list into one stream of textured vertices and submits it as indexed triangles.
 * Create checks for a current context, and SetUp then loads the GL functions, links the program
 * and builds the buffers and textures, stopping at the first of the early steps that fails. Draw
 * first converts the quads on the CPU, which can rasterise new glyphs, and uploads the changed
 * glyph image and the vertices afterwards. The vertex and index vectors are kept as members so
 * their memory is reused between frames.
 */
#include "platform/ui_render/gl_ui_renderer.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui_render/gl_program.h"

namespace Platform
{
namespace
{
constexpr size_t kReservedQuads = 1024;

// The #version directive has to open the source, so no newline may precede it. Positions map from
// 0..uScreenSize to -1..1: on an 800 point wide screen x = 200 gives -0.5. A y of 0 gives -1, the
// bottom edge, so y runs upwards.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aTexture;
uniform vec2 uScreenSize;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
flat out float vTexture;
void main()
{
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vTexture = aTexture;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture number arrives as a float 0, 1 or 2, and the limits 0.5 and 1.5 lie midway between
// them. The glyph image has one channel, so its red value becomes the alpha of a white texel,
// which the vertex colour then tints.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
flat in float vTexture;
uniform sampler2D uWhite;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main()
{
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x > vClip.z || vPosition.y > vClip.w)
        discard;
    vec4 texel;
    if (vTexture < 0.5)
        texel = texture(uWhite, vUv);
    else if (vTexture < 1.5)
        texel = texture(uSprites, vUv);
    else
        texel = vec4(1.0, 1.0, 1.0, texture(uGlyphs, vUv).r);
    fragColor = texel * vColor;
}
)";

// Texture units of the three samplers.
constexpr int kWhiteUnit = 0;
constexpr int kSpriteUnit = 1;
constexpr int kGlyphUnit = 2;
}  // namespace

// The initialisers rely on the declaration order in the class: m_resources comes before both
// atlases, which are built from it. The glyph atlas keeps a reference to the font, so the
// resources must stay in place as long as it does.
CGlUiRenderer::CGlUiRenderer(CUiResources resources)
    : m_resources(std::move(resources)), m_sprites(m_resources.Sprites()), m_glyphs(m_resources.Font())
{
    m_vertices.reserve(kReservedQuads * 4);
}

std::unique_ptr<CGlUiRenderer> CGlUiRenderer::Create(CUiResources resources)
{
    if (SDL_GL_GetCurrentContext() == nullptr)
    {
        CLog::Error("Renderer: no OpenGL context is current");
        return nullptr;
    }
    std::unique_ptr<CGlUiRenderer> renderer(new CGlUiRenderer(std::move(resources)));
    if (!renderer->SetUp())
        return nullptr;
    return renderer;
}

CGlUiRenderer::~CGlUiRenderer()
{
    // When SetUp stopped at the shader program, the texture and buffer names are still 0, which
    // the GL delete calls ignore.
    if (m_gl.DeleteProgram == nullptr)
        return;  // never set up
    const unsigned textures[] = {m_whiteTexture, m_spriteTexture, m_glyphTexture};
    m_gl.DeleteTextures(3, textures);
    const unsigned buffers[] = {m_vertexBuffer, m_indexBuffer};
    m_gl.DeleteBuffers(2, buffers);
    m_gl.DeleteVertexArrays(1, &m_vertexArray);
    m_gl.DeleteProgram(m_program);
}

bool CGlUiRenderer::SetUp()
{
    if (!m_gl.Load() || !BuildProgram())
        return false;
    m_gl.GenVertexArrays(1, &m_vertexArray);
    m_gl.BindVertexArray(m_vertexArray);
    m_gl.GenBuffers(1, &m_vertexBuffer);
    m_gl.GenBuffers(1, &m_indexBuffer);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The vertex array object records this element buffer binding. The array buffer binding is
    // instead captured by each VertexAttribPointer call below, so both buffers must be bound
    // before the attributes are described.
    m_gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto attribute = [&](unsigned location, int components, size_t offset)
    {
        m_gl.EnableVertexAttribArray(location);
        m_gl.VertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(SVertex),
                                 reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(SVertex, Position));
    attribute(1, 2, offsetof(SVertex, Uv));
    attribute(2, 4, offsetof(SVertex, Color));
    attribute(3, 4, offsetof(SVertex, Clip));
    attribute(4, 1, offsetof(SVertex, Texture));
    m_gl.BindVertexArray(0);

    const uint32_t white = 0xFFFFFFFF;
    MakeTexture(m_whiteTexture, {1, 1}, false, &white);
    MakeTexture(m_spriteTexture, m_sprites.Size(), false, m_sprites.Pixels().data());
    MakeTexture(m_glyphTexture, m_glyphs.Size(), true, m_glyphs.Pixels().data());
    // The whole glyph image, prepared letters included, has just been uploaded. Clearing the flag
    // keeps the first Draw from sending it again.
    m_glyphs.TakeChanged();
    EnsureIndices(kReservedQuads);
    return true;
}

bool CGlUiRenderer::BuildProgram()
{
    m_program = BuildGlProgram(m_gl, kVertexShader, kFragmentShader, "interface shader");
    if (m_program == 0)
        return false;
    // Uniform1i writes to the program in use, so this must come before the sampler assignments.
    m_gl.UseProgram(m_program);
    m_gl.Uniform1i(m_gl.GetUniformLocation(m_program, "uWhite"), kWhiteUnit);
    m_gl.Uniform1i(m_gl.GetUniformLocation(m_program, "uSprites"), kSpriteUnit);
    m_gl.Uniform1i(m_gl.GetUniformLocation(m_program, "uGlyphs"), kGlyphUnit);
    m_screenSizeUniform = m_gl.GetUniformLocation(m_program, "uScreenSize");
    m_gl.UseProgram(0);
    return true;
}

void CGlUiRenderer::MakeTexture(unsigned& texture, glm::ivec2 size, bool coverage, const void* pixels)
{
    m_gl.GenTextures(1, &texture);
    m_gl.BindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. GL's default alignment of 4 would misread one-channel images whose
    // width is not a multiple of 4.
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                    coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // line the texture would be incomplete.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void CGlUiRenderer::EnsureIndices(size_t quads)
{
    if (quads <= m_indexQuads)
        return;
    // Growth at least doubles: with 1024 quads covered, a request for 1500 builds 2048, so a
    // slowly growing interface seldom rebuilds the buffer.
    quads = std::max(quads, m_indexQuads * 2);
    m_indices.resize(quads * 6);
    for (size_t quad = 0; quad < quads; ++quad)
    {
        const auto first = static_cast<uint32_t>(quad * 4);
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 2 starts at vertex 8
        // and gives 8, 9, 10 and 8, 10, 11.
        const uint32_t corners[] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::copy(std::begin(corners), std::end(corners), m_indices.begin() + static_cast<long>(quad * 6));
    }
    // The element buffer is reached through the vertex array's own binding, so that must be bound
    // before the upload. It is unbound afterwards, which is why Draw calls this before binding it
    // for drawing.
    m_gl.BindVertexArray(m_vertexArray);
    m_gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(uint32_t)),
                    m_indices.data(), GL_STATIC_DRAW);
    m_gl.BindVertexArray(0);
    m_indexQuads = quads;
}

bool CGlUiRenderer::AddQuad(const SDrawQuad& quad)
{
    float texture = 0.0f;
    const SAtlasRegion* region = nullptr;
    if (quad.Texture == EDrawTexture::Sprite)
    {
        region = m_sprites.Find(quad.Id);
        texture = region != nullptr ? 1.0f : 0.0f;  // an unknown sprite draws as plain colour
    }
    else if (quad.Texture == EDrawTexture::Glyph)
    {
        region = m_glyphs.Find(static_cast<char32_t>(quad.Id));
        // A glyph without a region adds no vertices, so the vertex count stays a multiple of four.
        if (region == nullptr)
            return false;
        texture = 2.0f;
    }
    const glm::vec4 clip(quad.Clip.Min, quad.Clip.Max);
    for (size_t i = 0; i < quad.Positions.size(); ++i)
        m_vertices.push_back({quad.Positions[i], region != nullptr ? region->Map(quad.Uvs[i]) : quad.Uvs[i],
                              quad.Color, clip, texture});
    return true;
}

void CGlUiRenderer::Draw(const CDrawList& list)
{
    m_vertices.clear();
    for (const SDrawQuad& quad : list.Quads())
        AddQuad(quad);
    // An early return leaves the glyph changed flag alone, so a pending upload waits for the next
    // frame that draws something.
    if (m_vertices.empty())
        return;
    const size_t quads = m_vertices.size() / 4;
    EnsureIndices(quads);

    int width = 0;
    int height = 0;
    // The viewport is in pixels while the list is in points. On a 1600 pixel drawable with an 800
    // point screen, x = 200 lands on pixel 400.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        SDL_GL_GetDrawableSize(window, &width, &height);
    m_gl.Viewport(0, 0, width, height);
    m_gl.Disable(GL_DEPTH_TEST);
    m_gl.Disable(GL_CULL_FACE);
    m_gl.Disable(GL_SCISSOR_TEST);
    m_gl.Enable(GL_BLEND);
    // Alpha has its own factors so the target's opacity is kept: 0.5 over an opaque pixel gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    m_gl.UseProgram(m_program);
    m_gl.Uniform2f(m_screenSizeUniform, list.ScreenSize().x, list.ScreenSize().y);
    m_gl.ActiveTexture(GL_TEXTURE0 + kWhiteUnit);
    m_gl.BindTexture(GL_TEXTURE_2D, m_whiteTexture);
    m_gl.ActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    m_gl.BindTexture(GL_TEXTURE_2D, m_spriteTexture);
    m_gl.ActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    m_gl.BindTexture(GL_TEXTURE_2D, m_glyphTexture);
    // TexSubImage2D writes to the texture bound on the active unit, so this must follow the glyph
    // binding. Glyphs met by AddQuad in this same call are therefore visible in this frame.
    if (m_glyphs.TakeChanged())
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_glyphs.Size().x, m_glyphs.Size().y, GL_RED,
                           GL_UNSIGNED_BYTE, m_glyphs.Pixels().data());

    m_gl.BindVertexArray(m_vertexArray);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(SVertex)),
                    m_vertices.data(), GL_STREAM_DRAW);
    m_gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    m_gl.BindVertexArray(0);
    m_gl.UseProgram(0);
    m_gl.ActiveTexture(GL_TEXTURE0);
}
}  // namespace Platform
