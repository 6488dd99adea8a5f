/*
 * Both setters test for null before reading the current flag, then call the platform only when
 * that flag differs from the wanted state.
 */
#include "engine/foundation/extension.h"

#include "platform/object/object.h"

namespace VelmoEngine
{
void CExtension::SetActiveObject(Platform::CObject* object, bool state)
{
    if (object != nullptr && object->ActiveSelf() != state)
        object->SetActive(state);
}

void CExtension::SetActiveBehaviour(Platform::CComponent* component, bool state)
{
    if (component != nullptr && component->Enabled() != state)
        component->SetEnabled(state);
}
}  // namespace VelmoEngine
