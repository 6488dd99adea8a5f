#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render3d/render_texture.h"

namespace Platform
{
// Temporary render textures: taken for a frame and given back, then reused by the next request of
// the same description. A texture nobody asked for in kFramesKept frames is freed.
class CRenderTexturePool
{
public:
    static constexpr uint64_t kFramesKept = 120;

    // A size below 1 x 1 is raised to it (logged once); any other description is taken as it is.
    CRenderTexture* GetTemporary(SRenderTextureDesc desc);
    // Back into the pool; a texture that is not out (never taken, or given back already) is logged
    // and left alone.
    void ReleaseTemporary(CRenderTexture* texture);
    // Ends a frame: frees what stayed unused too long.
    void EndFrame();
    // Frees every texture, also those still out.
    void Clear();

    size_t InUseCount() const;
    size_t PooledCount() const { return m_entries.size(); }

private:
    struct SEntry
    {
        std::unique_ptr<CRenderTexture> Texture;
        bool InUse = false;
        uint64_t LastUsedFrame = 0;
    };

    std::vector<SEntry> m_entries;
    uint64_t m_frame = 0;
    bool m_reportedTinySize = false;
};
}  // namespace Platform
