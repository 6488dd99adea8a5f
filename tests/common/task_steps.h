#pragma once

#include <cstddef>

#include "platform/object/world.h"
#include "platform/routines/task.h"

namespace PexoraTest
{
// Steps the world frame by frame until the task is done or maxFrames have run; answers IsDone.
template <typename T>
bool StepUntilDone(Platform::CWorld& world, const Platform::CTask<T>& task, double frameSeconds = 0.016,
                   size_t maxFrames = 200)
{
    for (size_t frame = 0; frame < maxFrames && !task.IsDone(); ++frame)
        world.Step(frameSeconds);
    return task.IsDone();
}
}  // namespace PexoraTest
