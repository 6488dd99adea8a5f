#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/foundation/events/event.h"
#include "engine/presentation/particles/ui_sheet_particle.h"
#include "engine/presentation/particles/ui_sheet_particle_module_interface.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"

namespace VelmoEngine
{
// One emission: its callbacks and how far it has come.
class CActiveModule
{
public:
    // Data.Guid is the emission's id; Data.Step counts its arrivals.
    SParticleModuleData Data;
    std::function<void(const SParticleModuleData&)> OnEmitComplete;
    std::function<void(const std::string&)> OnAllEmitsCompleted;
    int TargetEmitCount = 0;
    int CurrentSpawnedCount = 0;
    int CurrentFinishedCount = 0;
};

// A particle in flight and the emission it belongs to.
struct SRunningParticle
{
    CUiSheetParticle* particle = nullptr;
    std::shared_ptr<CActiveModule> module;
};

// Flies bursts of pooled sheet particles from a point to a target on its canvas and reports each arrival
// and the end of each emission. Particles are made from the template's maker when the idle ones run
// short and are reused for the whole run; a warm emission allocates nothing while it flies.
class CUiSheetParticleModule : public Platform::CComponent, public IUiSheetParticleModule
{
public:
    // Builds one particle object under the given parent and answers its particle.
    using ParticleMaker = std::function<CUiSheetParticle*(Platform::CObject& parent)>;

    // Designer data: the maker of the particles; the template it makes first stays hidden under the module
    // and hands its sprite and speed to the particles made after it. Set before the module is on its
    // object (a layout binds it so), the template is made when it gets there.
    void SetTemplate(ParticleMaker maker);
    // Scaled time since the world started, else unscaled time.
    void SetUseTimescale(bool value) { useTimescale = value; }

    // Raised at every arrival of every emission.
    CEvent<const SParticleModuleData&> OnParticleFinished;

    void Init() override {}
    // An emission of no particles completes at once, and one over no time starts all its particles at once.
    std::string Emit(int count, float overTime, const glm::vec3& start, Platform::CTransform* end,
                     const std::function<void(const SParticleModuleData&)>& onEmitCompleted,
                     const std::function<void(const std::string&)>& onComplete) override;
    // Ends every emission early: nothing more spawns, the particles in flight fade out over the duration,
    // and each emission completes with the particles it had spawned.
    void SetForcedBlendOut(float duration);
    void SetSprite(uint32_t sprite, bool pIncludeRunning, bool pSetNativeSize);
    void SetMoveSpeedMod(float mod);

    size_t RunningCount() const { return runningParticles.size(); }
    size_t FreeCount() const { return freeParticles.size(); }
    CUiSheetParticle* Template() const { return templateParticle.Get(); }

protected:
    void OnCreate() override;
    void LateTick() override;
    void OnTeardown() override { OnParticleFinished.RemoveAllListeners(); }

private:
    Platform::CRoutine EmitRoutine(std::shared_ptr<CActiveModule> module, float overTime, glm::vec3 start,
                                   Platform::CHandle<Platform::CObject> end);
    // Spawns what the share of the emission time reached by now calls for.
    void SpawnDue(const std::shared_ptr<CActiveModule>& module, float share, const glm::vec3& start,
                  Platform::CTransform* end, float now, float screenSizeMod);
    CUiSheetParticle* TakeParticle();
    void Finish(CActiveModule& module);
    void Complete(CActiveModule& module);
    float Now() const;
    float Delta() const;
    float ScreenSizeMod() const;

    void MakeTemplate();

    ParticleMaker maker;
    bool created = false;  // on its object, so the template can be made
    Platform::CHandle<CUiSheetParticle> templateParticle;
    bool useTimescale = true;
    std::vector<CUiSheetParticle*> freeParticles;
    std::vector<SRunningParticle> runningParticles;
    // Emissions still spawning or in flight, so a blend-out reaches those with nothing in the air too.
    std::vector<std::shared_ptr<CActiveModule>> activeModules;
};
}  // namespace VelmoEngine
