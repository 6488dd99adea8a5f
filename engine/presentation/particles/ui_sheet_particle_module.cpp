/*
 * Flies batches of particles from a start to a target and reports each arrival and the end of each
 * batch. Emit registers a shared record of the batch; a routine spawns its particles over time,
 * LateTick moves them, and each arrival goes through Finish, which counts it and ends the batch
 * through Complete. Particles circulate between a running and a free list, and the maker supplies
 * another when the free list is empty. Callbacks may start new emissions, so the lists are brought
 * up to date before a callback runs.
 */
#include "engine/presentation/particles/ui_sheet_particle_module.h"

#include <algorithm>

#include "engine/foundation/core/math.h"
#include "platform/core/format.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"

namespace VelmoEngine
{
void CUiSheetParticleModule::SetTemplate(ParticleMaker particleMaker)
{
    maker = std::move(particleMaker);
    if (created)
        MakeTemplate();
}

void CUiSheetParticleModule::OnCreate()
{
    created = true;
    MakeTemplate();
}

void CUiSheetParticleModule::MakeTemplate()
{
    // An empty maker, or one that makes nothing, leaves no template, and Emit then reports
    // arrivals without flights.
    CUiSheetParticle* made = maker ? maker(Object()) : nullptr;
    templateParticle = made;
    if (made != nullptr)
        made->Object().SetActive(false);
}

std::string CUiSheetParticleModule::Emit(
    int count, float overTime, const glm::vec3& start, Platform::CTransform* end,
    const std::function<void(const SParticleModuleData&)>& onEmitCompleted,
    const std::function<void(const std::string&)>& onComplete)
{
    auto module = std::make_shared<CActiveModule>();
    module->Data.Guid = Platform::NewGuid();
    module->OnEmitComplete = onEmitCompleted;
    module->OnAllEmitsCompleted = onComplete;
    module->TargetEmitCount = std::max(count, 0);
    std::string guid = module->Data.Guid;
    activeModules.push_back(module);

    if (module->TargetEmitCount == 0)
    {
        // Nothing will arrive, so only onComplete is called, and it runs before the caller has
        // received the guid.
        Complete(*module);
        return guid;
    }
    // Without particles to fly, every arrival is reported at once so that counters still reach their value.
    if (!templateParticle || !IsActiveAndEnabled())
    {
        Platform::CLog::Error(
            Platform::Format("Particle module {0} cannot fly particles: it is hidden or has no template",
                             Name()),
            &Object());
        while (module->CurrentFinishedCount < module->TargetEmitCount)
            Finish(*module);
        return guid;
    }
    // The routine can outlive this call, so it holds a handle to the object in place of the bare
    // pointer: a target destroyed meanwhile reads as null, and particles spawned after that fly
    // back to their start.
    Platform::CHandle<Platform::CObject> target = end != nullptr ? &end->Object() : nullptr;
    const glm::vec3 from = start;
    StartRoutine(EmitRoutine(module, overTime, from, target));
    return guid;
}

// Takes its arguments by value because a coroutine keeps reference parameters as references, which
// could dangle after the first suspension.
Platform::CRoutine CUiSheetParticleModule::EmitRoutine(std::shared_ptr<CActiveModule> module, float overTime,
                                                       glm::vec3 start,
                                                       Platform::CHandle<Platform::CObject> end)
{
    const float startTime = Now();
    const float screenSizeMod = ScreenSizeMod();
    // A blend-out lowers the target to what has spawned, which ends the routine at its next step.
    while (module->CurrentSpawnedCount < module->TargetEmitCount)
    {
        const float now = Now();
        // No emission time spawns everything at once instead of dividing by zero.
        const float share = overTime > 0.0f ? CMath::Clamp01((now - startTime) / overTime) : 1.0f;
        Platform::CObject* target = end.Get();
        SpawnDue(module, share, start, target != nullptr ? &target->Transform() : nullptr, now,
                 screenSizeMod);
        if (module->CurrentSpawnedCount >= module->TargetEmitCount)
            break;
        co_await Platform::NextFrame();
    }
}

void CUiSheetParticleModule::SpawnDue(const std::shared_ptr<CActiveModule>& module, float share,
                                      const glm::vec3& start, Platform::CTransform* end, float now,
                                      float screenSizeMod)
{
    // Rounding up spawns early: 10 particles at a share of 0.25 make ceil(2.5) = 3 due, while a
    // share of 0 makes none. The upper bound guards against rounding past the count.
    const int due = std::min(CMath::CeilToInt(share * static_cast<float>(module->TargetEmitCount)),
                             module->TargetEmitCount);
    while (module->CurrentSpawnedCount < due)
    {
        // Counted before the maker is tried, so a particle that could not be made raises both
        // counters and the batch can still complete.
        ++module->CurrentSpawnedCount;
        CUiSheetParticle* particle = TakeParticle();
        if (particle == nullptr)
        {
            // A maker that made nothing: that particle counts as arrived.
            Finish(*module);
            continue;
        }
        runningParticles.push_back({particle, module});
        particle->Refresh(now, start, end, screenSizeMod);
    }
}

void CUiSheetParticleModule::SetForcedBlendOut(float duration)
{
    const float now = Now();
    for (const SRunningParticle& running : runningParticles)
        running.particle->SetForceBlendOutTime(duration, now);
    // Runs backwards and checks the index again, since a completion callback may remove further
    // batches from the list.
    for (size_t i = activeModules.size(); i-- > 0;)
    {
        if (i >= activeModules.size())
            continue;
        CActiveModule& module = *activeModules[i];
        // With 10 asked for, 6 spawned and 4 arrived, the target becomes 6, and the two still
        // fading complete the batch through LateTick.
        module.TargetEmitCount = module.CurrentSpawnedCount;
        // Everything it spawned has arrived already: nothing left would report its end.
        if (module.CurrentFinishedCount >= module.TargetEmitCount)
            Complete(module);
    }
}

void CUiSheetParticleModule::SetSprite(uint32_t sprite, bool pIncludeRunning, bool pSetNativeSize)
{
    for (CUiSheetParticle* particle : freeParticles)
        particle->SetSprite(sprite, pSetNativeSize);
    if (pIncludeRunning)
        for (const SRunningParticle& running : runningParticles)
            running.particle->SetSprite(sprite, pSetNativeSize);
    if (CUiSheetParticle* made = templateParticle.Get())
    {
        // Gives the template its image, from which TakeParticle copies sprite and size to
        // particles made later.
        made->Init();
        made->SetSprite(sprite, pSetNativeSize);
    }
}

// A flight under way keeps the durations it drew; its particle uses the new value from its next
// Refresh on.
void CUiSheetParticleModule::SetMoveSpeedMod(float mod)
{
    for (CUiSheetParticle* particle : freeParticles)
        particle->SetMoveSpeedMod(mod);
    for (const SRunningParticle& running : runningParticles)
        running.particle->SetMoveSpeedMod(mod);
    if (CUiSheetParticle* made = templateParticle.Get())
    {
        made->Init();
        made->SetMoveSpeedMod(mod);
    }
}

void CUiSheetParticleModule::LateTick()
{
    const float now = Now();
    const float delta = Delta();
    // Arrival callbacks may start emissions, which only append: the indexes below stay valid.
    for (size_t i = runningParticles.size(); i-- > 0;)
    {
        SRunningParticle& running = runningParticles[i];
        if (running.particle->UpdateParticle(now, delta))
            continue;
        // Moved out before the erase destroys the entry. Finish comes last because its callbacks
        // may append to runningParticles, which can invalidate the reference; by then the particle
        // is already free for a new emission.
        std::shared_ptr<CActiveModule> module = std::move(running.module);
        freeParticles.push_back(running.particle);
        runningParticles.erase(runningParticles.begin() + static_cast<std::ptrdiff_t>(i));
        Finish(*module);
    }
}

// Idle particles first; a new one copies the template's sprite, size and speed.
CUiSheetParticle* CUiSheetParticleModule::TakeParticle()
{
    if (!freeParticles.empty())
    {
        CUiSheetParticle* particle = freeParticles.front();
        freeParticles.erase(freeParticles.begin());
        return particle;
    }
    CUiSheetParticle* made = maker ? maker(Object()) : nullptr;
    if (made == nullptr)
        return nullptr;
    made->Object().SetActive(false);
    made->Init();
    if (CUiSheetParticle* source = templateParticle.Get())
    {
        made->SetMoveSpeedMod(source->MoveSpeedMod());
        // Image() is null until Init or SetSprite has run on the template; the new particle then
        // keeps the look the maker gave it.
        const CUiSheetImage* from = source->Image();
        CUiSheetImage* to = made->Image();
        if (from != nullptr && to != nullptr)
        {
            made->SetSprite(from->Sprite(), false);
            if (from->RectTransform() != nullptr && to->RectTransform() != nullptr)
                to->RectTransform()->SetSizeDelta(from->RectTransform()->SizeDelta());
        }
    }
    return made;
}

void CUiSheetParticleModule::Finish(CActiveModule& module)
{
    // Steps count from 1, in order of arrival within the batch and not of spawning.
    module.Data.Step = ++module.CurrentFinishedCount;
    if (module.OnEmitComplete)
        module.OnEmitComplete(module.Data);
    OnParticleFinished.Invoke(module.Data);
    // The count rises by one at a time, so it meets a fixed target once; SetForcedBlendOut itself
    // completes a batch whose target it lowers to a count already reached.
    if (module.CurrentFinishedCount == module.TargetEmitCount)
        Complete(module);
}

void CUiSheetParticleModule::Complete(CActiveModule& module)
{
    const auto found = std::find_if(activeModules.begin(), activeModules.end(),
                                    [&module](const auto& active) { return active.get() == &module; });
    // A completed batch is no longer listed, so a second call does nothing and the callback runs
    // at most once.
    if (found == activeModules.end())
        return;
    // Held while its callback runs: the list may have been its last owner.
    const std::shared_ptr<CActiveModule> keep = std::move(*found);
    // Removed before the callback, which may itself emit or force a blend-out and must not find
    // this batch again.
    activeModules.erase(found);
    if (module.OnAllEmitsCompleted)
        module.OnAllEmitsCompleted(module.Data.Guid);
}

// Spawning, flights and fades all take their time from here, and Delta must follow the same
// switch.
float CUiSheetParticleModule::Now() const
{
    const Platform::CFrameClock& clock = World().Clock();
    return static_cast<float>(useTimescale ? clock.Time() : clock.UnscaledTime());
}

float CUiSheetParticleModule::Delta() const
{
    const Platform::CFrameClock& clock = World().Clock();
    return static_cast<float>(useTimescale ? clock.DeltaTime() : clock.UnscaledDeltaTime());
}

// The x scale of the outermost canvas above the module, so resting distances follow the canvas.
float CUiSheetParticleModule::ScreenSizeMod() const
{
    // The walk goes on to the top, so the last enabled canvas found wins; without one the
    // distances stay unscaled.
    const Platform::CCanvas* root = nullptr;
    for (const Platform::CObject* object = &Object(); object != nullptr; object = object->Parent())
        if (const auto* canvas = object->GetComponent<Platform::CCanvas>();
            canvas != nullptr && canvas->Enabled())
            root = canvas;
    return root != nullptr ? root->Transform().LossyScale().x : 1.0f;
}
}  // namespace VelmoEngine
