/*
 * Switches an object on or off depending on whether a lightmap bake is running, as its
 * StateForLightmapping setting asks.
 */
#include "engine/presentation/batching/lightmapp_disable.h"

#include "platform/core/log.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CLightmappDisable::SetState(bool pBaking)
{
    // Without a setting the object is left as it is.
    if (StateForLightmapping == ELightmappState::None)
    {
        Platform::CLog::Error(
            "U objektu(" + Name() + ") neni nastaven spravne parametr na komponente CLightmappDisable",
            &Object());
        return;
    }
    Platform::CObject& object = Object();
    const bool wasActive = object.ActiveSelf();
    // Enable shows the object during a bake and hides it otherwise; the remaining setting does the
    // reverse.
    const bool active = StateForLightmapping == ELightmappState::Enable ? pBaking : !pBaking;
    object.SetActive(active);
    if (!pBaking && wasActive != active)
        Platform::CLog::Write(Platform::ELogLevel::Info, "CLightmappDisable object set to oposite state",
                              &object);
}
}  // namespace VelmoEngine
