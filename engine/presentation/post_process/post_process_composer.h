#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform
{
class CMaterial;
class CRenderTexture;
}  // namespace Platform

namespace VelmoEngine
{
class CPostProcessBase;

// Draws the stack's result to its target in one full-screen pass of "Hidden/VelmoGames/Compose",
// whose keywords and inputs the effects supply.
class CPostProcessComposer
{
public:
    static constexpr const char* kShaderName = "Hidden/VelmoGames/Compose";

    virtual ~CPostProcessComposer();

    bool IsInitialized() const { return m_isInitialized; }
    // Makes the material when it is missing.
    void Init();
    Platform::CMaterial* Material() const { return m_material.get(); }

    void Compose(Platform::CRenderTexture* input, std::span<const std::shared_ptr<CPostProcessBase>> effects);

    // Null inside: the screen. No value: the composer has no target (logged).
    virtual std::optional<Platform::CRenderTexture*> GetTargetRt() = 0;

protected:
    std::unique_ptr<Platform::CMaterial> m_material;
    bool m_isInitialized = false;

private:
    void SwitchOffUnclaimedKeywords(std::span<const std::shared_ptr<CPostProcessBase>> effects);

    // Keywords switched on by an earlier composition; kept to switch them off once no effect claims them.
    std::vector<std::string> m_switchedOn;
};

// Composes onto the screen.
class CPostProcessComposerToBackbuffer final : public CPostProcessComposer
{
public:
    std::optional<Platform::CRenderTexture*> GetTargetRt() override { return nullptr; }
};

// Composing into a texture is not implemented; such a composer draws nothing and says so once.
class CPostProcessComposerToRenderTexture final : public CPostProcessComposer
{
public:
    std::optional<Platform::CRenderTexture*> GetTargetRt() override;

private:
    bool m_reported = false;
};
}  // namespace VelmoEngine
