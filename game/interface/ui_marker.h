#pragma once

#include <cstdint>
#include <functional>

#include "engine/foundation/pools/simple_poolable.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
enum class EMarkerType : int32_t
{
    None = 0,
    Number = 1,
    ExclamationMark = 2,
};

enum class EMarkerColor : int32_t
{
    None = 0,
    Red = 1,
    Green = 2,
};

// A pooled badge on a button or icon: a number or "!" on a disc, shown while the value it polls
// every frame is above zero.
class CUiMarker : public Platform::CComponent,
                  public VelmoEngine::ISimplePoolable,
                  public VelmoEngine::ISimplePoolInitable
{
public:
    static constexpr const char* kExclamationMark = "!";

    // Designer data, bound from the layout.
    VelmoEngine::CUiText number;
    VelmoEngine::CUiImage bgImage;

    // Moves the marker under parent, keeping its local placement, and starts polling valueFunc.
    void Set(Platform::CObject& parent, std::function<int()> valueFunc, EMarkerType type, EMarkerColor color,
             bool maskable);

    void PoolInit() override;
    void Enable() override;
    void Disable(std::function<void()> onComplete) override;

protected:
    void Tick() override;

private:
    Platform::CObject* defaultParent = nullptr;
    EMarkerType markerType = EMarkerType::None;
    std::function<int()> valueFunc;
};
}  // namespace Pexora
