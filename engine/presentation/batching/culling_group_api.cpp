/*
 * Keeps the spheres of registered owners packed at the front of a fixed array and passes the
 * camera's visibility changes on to them. Init must run before the first registration, as it
 * creates the culling group and fills the stack of free slots. With n owners registered, slots 0
 * to n - 1 are taken and slot n is on top of the stack. LateTick refreshes moving spheres in the
 * same array that the group reads when it culls.
 */
#include "engine/presentation/batching/culling_group_api.h"

#include "engine/presentation/batching/frustum_culling_group.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CCullingGroupApi::Init(Platform::CCamera* pCam)
{
    cullingGroup = std::make_unique<CFrustumCullingGroup>(World());
    freeIndexes.clear();
    freeIndexes.reserve(MAX_SPHERES_COUNT);
    // Slot 0 on top, so it is taken first.
    for (int slot = MAX_SPHERES_COUNT - 1; slot >= 0; --slot)
        freeIndexes.push_back(slot);
    // The group keeps a view of this array, so later writes to spheres reach it without another
    // call.
    cullingGroup->SetBoundingSpheres(spheres);
    cullingGroup->SetBoundingSphereCount(0);
    cullingGroup->SetTargetCamera(pCam);
    cullingGroup->SetStateChangedCallback([this](const SCullingGroupEvent& event) { OnStateChanged(event); });
}

void CCullingGroupApi::RegisterCullingGroup(IIHaveCullingGroup* pOwner)
{
    // A second registration changes nothing, so the radius read at the first one stays.
    if (pOwner == nullptr || db.contains(pOwner))
        return;
    if (!cullingGroup)
    {
        Platform::CLog::Error(
            Platform::Format("CCullingGroupApi on {0} is not initialised - nothing registered", Name()),
            &Object());
        return;
    }
    if (freeIndexes.empty())
    {
        Platform::CLog::Error("No free culling groups indexes left", &Object());
        return;
    }
    const int slot = freeIndexes.back();
    freeIndexes.pop_back();
    // References to unordered_map elements survive a rehash, so dbByIndexes can point at the
    // records.
    CCullingGroup& record = db[pOwner];
    record = {{pOwner->Position(), pOwner->Radius()}, slot, pOwner};
    dbByIndexes[static_cast<size_t>(slot)] = &record;
    spheres[static_cast<size_t>(slot)] = record.boundingSphere;
    cullingGroup->SetBoundingSphereCount(RegisteredCount());
}

void CCullingGroupApi::UnregisterCullingGroup(IIHaveCullingGroup* pOwner)
{
    const auto found = db.find(pOwner);
    if (found == db.end())
        return;
    const int slot = found->second.index;
    // Taken before the erase, which lowers RegisteredCount. With three owners, removing slot 0
    // moves slot 2 there and frees slot 2.
    const int last = RegisteredCount() - 1;
    // The last sphere fills the gap, so the registered ones stay in the first slots.
    CCullingGroup* moved = dbByIndexes[static_cast<size_t>(last)];
    spheres[static_cast<size_t>(slot)] = spheres[static_cast<size_t>(last)];
    moved->index = slot;
    dbByIndexes[static_cast<size_t>(slot)] = moved;
    // Must follow the line above: when the owner holds the last slot, both lines write the same
    // entry and it has to end up null.
    dbByIndexes[static_cast<size_t>(last)] = nullptr;
    freeIndexes.push_back(last);
    db.erase(found);
    if (cullingGroup)
        cullingGroup->SetBoundingSphereCount(RegisteredCount());
}

bool CCullingGroupApi::IsVisible(IIHaveCullingGroup* pGroup) const
{
    const auto found = db.find(pGroup);
    // False as well before Init and after teardown, when there is no group.
    return found != db.end() && cullingGroup && cullingGroup->IsVisible(found->second.index);
}

int CCullingGroupApi::SlotOf(IIHaveCullingGroup* pOwner) const
{
    const auto found = db.find(pOwner);
    return found != db.end() ? found->second.index : -1;
}

void CCullingGroupApi::OnStateChanged(const SCullingGroupEvent& pEvent)
{
    if (pEvent.index < 0 || pEvent.index >= MAX_SPHERES_COUNT)
        return;
    // Slots without an owner hold null, and their events are dropped.
    if (const CCullingGroup* record = dbByIndexes[static_cast<size_t>(pEvent.index)])
        record->group->OnStateChange(pEvent.isVisible);
}

void CCullingGroupApi::LateTick()
{
    for (int slot = 0; slot < RegisteredCount(); ++slot)
    {
        // The packing guarantees a record in every slot below the count.
        CCullingGroup& record = *dbByIndexes[static_cast<size_t>(slot)];
        if (record.group->UpdatePosition())
        {
            record.boundingSphere.position = record.group->Position();
            spheres[static_cast<size_t>(slot)].position = record.boundingSphere.position;
        }
    }
}

void CCullingGroupApi::OnTeardown()
{
    if (cullingGroup)
        cullingGroup->Dispose();
    cullingGroup.reset();
}
}  // namespace VelmoEngine
