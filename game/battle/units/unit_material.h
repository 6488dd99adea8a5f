#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/foundation/events/action.h"
#include "game/model/player_data/player_data_enums.h"
#include "platform/render3d/material_property_block.h"

namespace Platform
{
class CMaterial;
class CMeshRenderer;
class CRenderer;
}  // namespace Platform

namespace Pexora
{
class CUnitBase;
class CUnitCommand;

// The unit's look: its side's colours, and in battle a flash when hit and a dissolve when it dies,
// written through one property block shared by all its renderers.
//
// The animations are stepped like routines (the first step at once, then once per later frame after
// the frame's routines), but from fixed slots, so a hit allocates no routine frame.
class CUnitMaterial
{
public:
    static constexpr std::string_view KeywordDissolve = "_DISSOLVE";
    static constexpr int HashDissolveParameter = Platform::ShaderPropertyToId("_DissolveParameter");
    static constexpr int HashHitParameter = Platform::ShaderPropertyToId("_HitParameter");
    static constexpr float kHitFlashSeconds = 0.1f;
    static constexpr float kDissolveDelaySeconds = 1.0f;
    static constexpr float kDissolveSeconds = 2.0f;
    static constexpr size_t kMaxAnimations = 5;

    explicit CUnitMaterial(CUnitBase& unit) : unit(unit) {}

    // Finds every renderer below the unit and their materials.
    void Init();
    // Dresses the body in the team's colours: a pooled unit may fight for either side.
    void SetTeam(ETeam team);

    // Reacts once to each take-damage and death command.
    void OnUnitCommand(CUnitCommand* command);

    void SetFloat(int id, float value);
    void SetKeyword(std::string_view key, bool state);
    // The renderers that only cast shadows.
    void SetShadows(bool state);
    // Animates a property from 0 to 1 along (t / duration)³ after the delay, replacing a running
    // animation of the same property, then calls onComplete.
    void InterpolateFloat(int id, float duration, float delay, VelmoEngine::CAction<> onComplete = {});
    // One step of every running animation; called once per frame after the routines.
    void UpdateAnimations();
    bool IsAnimating(int id) const { return FindAnimation(id) != nullptr; }

    // Every animation stopped, both properties 0, no dissolve, shadows on.
    void Release();

    // The value the renderers draw with.
    float GetFloat(int id) const { return uniform.GetFloat(id); }

private:
    struct SAnimation
    {
        int Id = 0;  // 0: the slot is free
        float Time = 0.0f;
        float Duration = 0.0f;
        double ResumeTime = 0.0;  // clock time at which a delay ends
        bool Waiting = false;
        uint64_t LastStepFrame = 0;
        VelmoEngine::CAction<> OnComplete;
    };

    SAnimation* FindAnimation(int id);
    const SAnimation* FindAnimation(int id) const;
    void Step(SAnimation& animation);
    void ResetHitParameter() { SetFloat(HashHitParameter, 0.0f); }

    CUnitBase& unit;
    std::vector<Platform::CRenderer*> renderers;
    Platform::CMeshRenderer* body = nullptr;  // the model's renderer: the first mesh renderer below it
    std::vector<Platform::CRenderer*> shadows;
    std::vector<Platform::CMaterial*> materials;
    Platform::CMaterialPropertyBlock uniform;
    std::array<SAnimation, kMaxAnimations> processDb;
    // Slots in use: most units run no animation, and their frames then look at no slot.
    size_t runningAnimations = 0;
    // The last command acted on, so the second notice of the same dispatch is skipped.
    const CUnitCommand* lastCommand = nullptr;
    uint32_t lastDispatch = 0;
};
}  // namespace Pexora
