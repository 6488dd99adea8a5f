/*
 * Passes a component's calls on to its object and world, and tells the world when enabling or
 * disabling really changes whether it is active.
 */
#include "platform/object/component.h"

#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Platform
{
CComponent::~CComponent()
{
    m_token->Alive = false;
}

CTransform& CComponent::Transform() const
{
    return m_object->Transform();
}

const std::string& CComponent::Name() const
{
    return m_object->Name();
}

void CComponent::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (m_destroyPending)
        return;
    // Enabling under an inactive object only records the flag; the object's own activation walk
    // picks it up later. Comparing with m_active keeps the same state from being announced twice.
    const bool shouldBeActive = enabled && m_object->ActiveInHierarchy();
    if (shouldBeActive && !m_active)
        World().ComponentActivated(*this);
    else if (!shouldBeActive && m_active)
        World().ComponentDeactivated(*this);
}

CRoutineHandle CComponent::StartRoutine(CRoutine routine)
{
    return World().Routines().Start(*this, std::move(routine));
}

void CComponent::StopRoutine(CRoutineHandle handle)
{
    World().Routines().Stop(handle);
}

void CComponent::StopAllRoutines()
{
    World().Routines().StopAll(*this);
}
}  // namespace Platform
