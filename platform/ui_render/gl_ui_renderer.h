#pragma once

#include <memory>
#include <vector>

#include "platform/gl/gl_functions.h"
#include "platform/ui_render/glyph_atlas.h"
#include "platform/ui_render/sprite_atlas.h"
#include "platform/ui_render/ui_renderer.h"

namespace Platform
{
// Draws the interface with OpenGL 3.3 into the current context's back buffer, over whatever
// the frame holds: one shader, one draw call, three textures (plain white, the sprite atlas and
// the glyph atlas). Clip rectangles are applied per fragment, so masks do not split the batch.
class CGlUiRenderer final : public IUiRenderer
{
public:
    // Needs a current OpenGL 3.3 context (the SDL window's); null (logged) when set-up fails.
    static std::unique_ptr<CGlUiRenderer> Create(CUiResources resources);
    CGlUiRenderer(const CGlUiRenderer&) = delete;
    CGlUiRenderer& operator=(const CGlUiRenderer&) = delete;
    ~CGlUiRenderer() override;

    const CUiResources& Resources() const override { return m_resources; }
    void Draw(const CDrawList& list) override;

private:
    struct SVertex
    {
        glm::vec2 Position;  // [Units: screen points]
        glm::vec2 Uv;
        glm::vec4 Color;
        glm::vec4 Clip;  // min x, min y, max x, max y [Units: screen points]
        float Texture;   // 0 white, 1 sprites, 2 glyphs
    };

    explicit CGlUiRenderer(CUiResources resources);
    bool SetUp();
    bool BuildProgram();
    void MakeTexture(unsigned& texture, glm::ivec2 size, bool coverage, const void* pixels);
    bool AddQuad(const SDrawQuad& quad);
    void EnsureIndices(size_t quads);

    CUiResources m_resources;
    SGlFunctions m_gl;
    CSpriteAtlas m_sprites;
    CGlyphAtlas m_glyphs;
    unsigned m_program = 0;
    int m_screenSizeUniform = -1;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_whiteTexture = 0;
    unsigned m_spriteTexture = 0;
    unsigned m_glyphTexture = 0;
    size_t m_indexQuads = 0;  // quads the index buffer covers
    std::vector<SVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};
}  // namespace Platform
