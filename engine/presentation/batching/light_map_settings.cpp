/*
 * Prepares an object for a lightmap bake by switching it on, holding its timeline at the start and
 * moving it to a bake height. SetState saves the active flag and height in optionals that Revert
 * puts back and empties. An empty optional means nothing is saved, so SetState may be called
 * repeatedly without losing the first values.
 */
#include "engine/presentation/batching/light_map_settings.h"

#include "engine/presentation/batching/config_lightmapping.h"
#include "engine/presentation/batching/timeline_player.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CLightMapSettings::SetState(int yCounter)
{
    Platform::CObject& object = Object();
    // Must be read before SetActive below, or the saved state would always be active.
    if (!prevActive)
        prevActive = object.ActiveSelf();
    object.SetActive(true);
    if (ITimelinePlayer* timeline = object.GetComponent<ITimelinePlayer>())
    {
        // The bake must see the scene at the timeline's start, not wherever it plays to.
        timeline->Play();
        timeline->Pause();
        timeline->SetTime(0.0);
        Platform::CLog::Write(
            Platform::ELogLevel::Warning,
            Platform::Format(
                "CLightMapSettings: {0} has a timeline player - it is held at its start for the bake",
                object.Name()),
            &object);
    }
    Platform::CTransform& transform = Transform();
    glm::vec3 position = transform.Position();
    if (!prevPositionY)
        prevPositionY = position.y;
    // With the automatic height, a yCounter of 3 gives 3 * 200 = 600.
    position.y =
        automaticSetYValue ? static_cast<float>(yCounter * CConfigLightmapping::C_INCRESING_Y_VALUE) : yValue;
    transform.SetPosition(position);
}

void CLightMapSettings::Revert()
{
    Platform::CObject& object = Object();
    bool changed = false;
    if (prevActive)
    {
        // Compared before the flag is restored, since afterwards the two would be equal.
        changed = object.ActiveSelf() != *prevActive;
        object.SetActive(*prevActive);
        prevActive.reset();
    }
    if (prevPositionY)
    {
        Platform::CTransform& transform = Transform();
        // Reads the position afresh, so x and z stay as they are now and just the height goes
        // back.
        glm::vec3 position = transform.Position();
        position.y = *prevPositionY;
        transform.SetPosition(position);
        prevPositionY.reset();
        changed = true;
    }
    if (changed)
        Platform::CLog::Write(Platform::ELogLevel::Info, "CLightMapSettings reverted", &object);
}
}  // namespace VelmoEngine
