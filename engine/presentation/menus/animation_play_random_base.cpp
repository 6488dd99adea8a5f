#include "engine/presentation/menus/animation_play_random_base.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CAnimationPlayRandomBase::TryInit(const Platform::CAnimator& animator)
{
    if (inited)
        return;
    parameterHash = Platform::CAnimator::StringToHash(parameter);
    if (ids.empty())
        Platform::CLog::Error("Idcka por generovaní na CAnimationPlayRandom nemuzou byt prazdna!",
                              &animator.Object());
    inited = true;
}

std::optional<int32_t> CAnimationPlayRandomBase::PickId() const
{
    if (ids.empty())
        return std::nullopt;
    return ids[static_cast<size_t>(Platform::CRandom::Shared().Range(0, static_cast<int>(ids.size())))];
}
}  // namespace VelmoEngine
