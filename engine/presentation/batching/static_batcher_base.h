#pragma once

#include <span>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace Platform
{
class CWorld;
}  // namespace Platform

namespace VelmoEngine
{
// Base of the components that merge listed still meshes into static batches at run time.
class CStaticBatcherBase : public Platform::CComponent
{
public:
    // Objects with this tag are left out of bakes.
    static constexpr const char* TAG = "SkipStaticBatcher";
    // Most vertices one batch may hold.
    static constexpr int C_VERTSCOUNT_LIMIT = 64000;

    // Initialises every batcher on an active object in the loaded scenes.
    static void InitAll(Platform::CWorld& world);

    virtual void Init() { Bake(); }
    virtual void Bake() = 0;
    // Whether a mesh (given by its mesh component) goes into a bake.
    virtual bool IsMeshForBake(const Platform::CComponent& filter) const;

protected:
    // Merges the live ones of the objects under this batcher's object.
    void Combine(std::span<const Platform::CHandle<Platform::CObject>> objects);

private:
    std::vector<Platform::CObject*> combined;
};
}  // namespace VelmoEngine
