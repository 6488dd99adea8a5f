/*
 * Plays the hit flash and the death dissolve by stepping shader properties from a small array of
 * slots. OnUnitCommand starts an animation through InterpolateFloat, UpdateAnimations steps it on
 * later frames, and Step writes the value to the renderers or finishes and frees the slot. Init
 * must run first, since the other methods work on the renderers and materials it collects. Release
 * returns the look to normal for the next use.
 */
#include "game/battle/units/unit_material.h"

#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_command.h"
#include "game/model/config/config_unit.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_art.h"

namespace Pexora
{
void CUnitMaterial::Init()
{
    unit.Object().GetComponentsInChildren(renderers, true);
    for (Platform::CRenderer* renderer : renderers)
    {
        if (body == nullptr)
            body = dynamic_cast<Platform::CMeshRenderer*>(renderer);
        if (renderer->ShadowCastingMode() == Platform::EShadowCastingMode::ShadowsOnly)
            shadows.push_back(renderer);
        // Addresses are kept, so the materials must stay where they are for as long as this object
        // uses them.
        for (Platform::CMaterial& material : renderer->Materials())
            materials.push_back(&material);
    }
}

void CUnitMaterial::SetTeam(ETeam team)
{
    if (body == nullptr)
        return;
    // The art's families and teams carry the values of the unit types and teams.
    const CConfigUnit& config = unit.Config();
    Platform::CPlaceholderArt::RedressUnit(*body, static_cast<Platform::EArtFamily>(config.Type()),
                                           ToInt(config.Rank()), static_cast<Platform::EArtTeam>(team));
}

void CUnitMaterial::OnUnitCommand(CUnitCommand* command)
{
    const EUnitCommandType type = command->Type();
    if (type != EUnitCommandType::TakeDamage && type != EUnitCommandType::Death)
        return;
    // A command object is reused, so its address alone cannot tell a new hit from a repeated
    // notice. The same command at dispatch 3 is acted on once, and again at dispatch 4.
    if (command == lastCommand && command->DispatchCount() == lastDispatch)
        return;
    lastCommand = command;
    lastDispatch = command->DispatchCount();
    if (type == EUnitCommandType::TakeDamage)
    {
        // The animation leaves the property at its end value, so the callback sets it back to 0.
        InterpolateFloat(HashHitParameter, kHitFlashSeconds, 0.0f, {this, &CUnitMaterial::ResetHitParameter});
        return;
    }
    // The keyword and the shadows switch at once, while the dissolve value starts to rise only
    // after the one-second delay and then runs for two seconds.
    SetKeyword(KeywordDissolve, true);
    InterpolateFloat(HashDissolveParameter, kDissolveSeconds, kDissolveDelaySeconds);
    SetShadows(false);
}

void CUnitMaterial::SetFloat(int id, float value)
{
    uniform.SetFloat(id, value);
    // The block holds every property set so far, so writing the flash does not drop the dissolve
    // value.
    for (Platform::CRenderer* renderer : renderers)
        renderer->SetPropertyBlock(uniform);
}

void CUnitMaterial::SetKeyword(std::string_view key, bool state)
{
    for (Platform::CMaterial* material : materials)
    {
        if (state)
            material->EnableKeyword(key);
        else
            material->DisableKeyword(key);
    }
}

void CUnitMaterial::SetShadows(bool state)
{
    for (Platform::CRenderer* renderer : shadows)
        renderer->SetEnabled(state);
}

void CUnitMaterial::InterpolateFloat(int id, float duration, float delay, VelmoEngine::CAction<> onComplete)
{
    // A slot already running this property is reused and not counted again. Otherwise a free slot,
    // marked by id 0, is taken and counted, so 0 cannot serve as a property id.
    SAnimation* animation = FindAnimation(id);
    if (animation == nullptr && (animation = FindAnimation(0)) != nullptr)
        ++runningAnimations;
    if (animation == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Unit {0} runs {1} material animations already",
                                               unit.Object().Name(), kMaxAnimations),
                              &unit.Object());
        return;
    }
    const Platform::CFrameClock& clock = unit.World().Clock();
    *animation = SAnimation{};
    animation->Id = id;
    animation->Duration = duration;
    animation->OnComplete = onComplete;
    // Marks this frame as done, so that UpdateAnimations does not step the new animation a second
    // time in it.
    animation->LastStepFrame = clock.FrameCount();
    if (delay > 0.0f)
    {
        animation->Waiting = true;
        animation->ResumeTime = clock.Time() + delay;
        return;
    }
    Step(*animation);
}

void CUnitMaterial::UpdateAnimations()
{
    if (runningAnimations == 0)
        return;
    const uint64_t frame = unit.World().Clock().FrameCount();
    for (SAnimation& animation : processDb)
        if (animation.Id != 0 && animation.LastStepFrame < frame)
        {
            animation.LastStepFrame = frame;
            Step(animation);
        }
}

void CUnitMaterial::Release()
{
    // Slots are emptied without calling their callbacks, so the properties are reset by hand
    // below.
    for (SAnimation& animation : processDb)
        animation = SAnimation{};
    runningAnimations = 0;
    SetFloat(HashHitParameter, 0.0f);
    SetFloat(HashDissolveParameter, 0.0f);
    SetKeyword(KeywordDissolve, false);
    SetShadows(true);
}

CUnitMaterial::SAnimation* CUnitMaterial::FindAnimation(int id)
{
    for (SAnimation& animation : processDb)
        if (animation.Id == id)
            return &animation;
    return nullptr;
}

const CUnitMaterial::SAnimation* CUnitMaterial::FindAnimation(int id) const
{
    for (const SAnimation& animation : processDb)
        if (animation.Id == id)
            return &animation;
    return nullptr;
}

void CUnitMaterial::Step(SAnimation& animation)
{
    const Platform::CFrameClock& clock = unit.World().Clock();
    if (animation.Waiting)
    {
        if (clock.Time() < animation.ResumeTime)
            return;
        animation.Waiting = false;
    }
    if (animation.Time < animation.Duration)
    {
        animation.Time += static_cast<float>(clock.DeltaTime());
        const float share = animation.Time / animation.Duration;
        // The cube starts slowly and ends fast: halfway through, at 0.05 of 0.1 seconds, the value
        // is 0.125.
        SetFloat(animation.Id, share * share * share);
        return;
    }
    // The callback is copied out because clearing the slot erases it. The slot is free before the
    // call, so the callback may start another animation.
    const VelmoEngine::CAction<> onComplete = animation.OnComplete;
    animation = SAnimation{};
    --runningAnimations;
    onComplete();
}
}  // namespace Pexora
