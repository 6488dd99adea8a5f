/*
 * Folds the effects' results into one full-screen draw. A composition first turns off keywords
 * that no effect in the list claims, then sets the keyword and inputs of the effects that have
 * one, and last draws into the target the subclass picks. The material lives across frames and
 * keeps its keywords, which is why m_switchedOn records them. Without a prior Init there is no
 * material and Compose draws nothing.
 */
#include "engine/presentation/post_process/post_process_composer.h"

#include <algorithm>
#include <string>

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_base.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "platform/core/log.h"
#include "platform/render3d/material.h"
#include "platform/render3d/render_texture.h"
#include "platform/render3d/shader.h"

namespace VelmoEngine
{
CPostProcessComposer::~CPostProcessComposer() = default;

void CPostProcessComposer::Init()
{
    if (!m_material)
        m_material = CPostProcessShaders::MakeMaterial(kShaderName);
    m_isInitialized = true;
}

void CPostProcessComposer::Compose(Platform::CRenderTexture* input,
                                   std::span<const std::shared_ptr<CPostProcessBase>> effects)
{
    if (!m_material)
        return;
    SwitchOffUnclaimedKeywords(effects);
    for (const std::shared_ptr<CPostProcessBase>& effect : effects)
    {
        const std::string_view keyword = effect->ComposeKeyword();
        if (keyword.empty())
            continue;
        const bool ready = effect->IsComposeReady();
        // Set both ways: a listed effect that is not ready has its keyword turned off here,
        // because SwitchOffUnclaimedKeywords leaves claimed keywords alone.
        CGraphics::TrySetActiveShaderKeyword(*m_material, keyword, ready);
        if (!ready)
            continue;
        // Recorded once however many frames it stays on, so the list does not grow with each
        // composition.
        if (std::find(m_switchedOn.begin(), m_switchedOn.end(), keyword) == m_switchedOn.end())
            m_switchedOn.emplace_back(keyword);
        for (const SComposeData& data : effect->ComposeData())
        {
            if (data.renderTexture != nullptr)
                m_material->SetTexture(data.propertyHash, data.renderTexture);
            else if (data.texture2D != nullptr)
                m_material->SetTexture(data.propertyHash, data.texture2D);
            else if (data.floatVal)
                m_material->SetFloat(data.propertyHash, *data.floatVal);
        }
    }
    const std::optional<Platform::CRenderTexture*> target = GetTargetRt();
    // The test is on the optional, not the pointer: a null pointer inside is still a target, the
    // screen.
    if (target)
        CGraphics::Blit(input, *target, *m_material, 0, true);
}

void CPostProcessComposer::SwitchOffUnclaimedKeywords(
    std::span<const std::shared_ptr<CPostProcessBase>> effects)
{
    // A stack swapped for another may share this composer: the old effects' keywords would stay on and
    // sample their textures of an earlier frame.
    std::erase_if(m_switchedOn,
                  [&](const std::string& keyword)
                  {
                      // A disabled effect still claims its keyword.
                      for (const std::shared_ptr<CPostProcessBase>& effect : effects)
                          if (effect->ComposeKeyword() == keyword)
                              return false;
                      m_material->DisableKeyword(keyword);
                      return true;
                  });
}

std::optional<Platform::CRenderTexture*> CPostProcessComposerToRenderTexture::GetTargetRt()
{
    if (!m_reported)
        Platform::CLog::Error("PostProcess: composing into a render texture is not implemented");
    m_reported = true;
    return std::nullopt;
}
}  // namespace VelmoEngine
