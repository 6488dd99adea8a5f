/*
 * Hands out render textures by exact description and takes them back for reuse. Entries stay in
 * the list while out and are only marked, so taking and giving back are linear searches. EndFrame
 * advances the frame count by which idle entries age.
 */
#include "platform/render3d/render_texture_pool.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
CRenderTexture* CRenderTexturePool::GetTemporary(SRenderTextureDesc desc)
{
    if ((desc.Width < 1 || desc.Height < 1) && !m_reportedTinySize)
    {
        CLog::Error(Format("Renderer: a {0} x {1} render texture was asked for; made 1 x 1 at least",
                           desc.Width, desc.Height));
        m_reportedTinySize = true;
    }
    // Done before the search, so a 0 x 0 request finds a free 1 x 1 texture instead of adding
    // another.
    desc.Width = std::max(desc.Width, 1);
    desc.Height = std::max(desc.Height, 1);
    desc.AntiAliasing = std::max(desc.AntiAliasing, 1);
    for (SEntry& entry : m_entries)
        if (!entry.InUse && entry.Texture->Desc() == desc)
        {
            entry.InUse = true;
            entry.LastUsedFrame = m_frame;
            return entry.Texture.get();
        }
    // The entry owns the texture through a pointer, so textures already handed out keep their
    // address when the list grows.
    m_entries.push_back({std::make_unique<CRenderTexture>(desc), true, m_frame});
    return m_entries.back().Texture.get();
}

void CRenderTexturePool::ReleaseTemporary(CRenderTexture* texture)
{
    if (texture == nullptr)
        return;
    for (SEntry& entry : m_entries)
        if (entry.Texture.get() == texture)
        {
            if (!entry.InUse)
                CLog::Error("Renderer: a temporary render texture was given back twice");
            entry.InUse = false;
            entry.LastUsedFrame = m_frame;
            return;
        }
    CLog::Error("Renderer: a render texture that is not a temporary one was given back");
}

void CRenderTexturePool::EndFrame()
{
    ++m_frame;
    // A texture given back in frame 10 survives until the count reaches 131, as 131 - 10 is the
    // first gap above 120. Those in use stay, however old.
    std::erase_if(m_entries, [this](const SEntry& entry)
                  { return !entry.InUse && m_frame - entry.LastUsedFrame > kFramesKept; });
}

void CRenderTexturePool::Clear()
{
    m_entries.clear();
}

size_t CRenderTexturePool::InUseCount() const
{
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const SEntry& entry) { return entry.InUse; }));
}
}  // namespace Platform
