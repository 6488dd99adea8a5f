/*
 * Stores the description with the width and height that the base texture reports.
 */
#include "platform/render3d/render_texture.h"

namespace Platform
{
CRenderTexture::CRenderTexture(const SRenderTextureDesc& desc)
    : CTexture(desc.Width, desc.Height, desc.Filter), m_desc(desc)
{
    m_desc.Width = Width();
    m_desc.Height = Height();
}
}  // namespace Platform
