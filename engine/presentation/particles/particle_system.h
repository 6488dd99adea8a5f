#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
class IParticleEmitter;

// Plays or stops every particle emitter on its object and below it as one group. It collects
// them when first activated, so a template adds them while the object is still inactive.
class CParticleSystem : public Platform::CComponent
{
public:
    // Collects the emitters of active objects on and below this one.
    virtual void Init();
    void Play();
    void Stop();
    size_t Count() const { return particleSystems.size(); }

protected:
    void OnActivate() override;

private:
    template <typename F>
    void ForEach(F&& f);

    bool isInited = false;
    // The emitting components; handles, as an emitter may be destroyed before the group.
    std::vector<Platform::CHandle<Platform::CComponent>> particleSystems;
};
}  // namespace VelmoEngine
