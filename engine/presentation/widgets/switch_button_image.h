#pragma once

#include <cstdint>
#include <vector>

#include "engine/presentation/widgets/switch_button_base.h"
#include "platform/ui/image.h"

namespace VelmoEngine
{
// An option switcher that also shows the current option's sprite; there is one option per sprite.
class CSwitchButtonImage : public CSwitchButtonBase
{
public:
    // Designer data.
    void SetCurrentImage(Platform::CImage* image) { currentImage = image; }
    void SetSprites(std::vector<uint32_t> value) { sprites = std::move(value); }

protected:
    int CountOptions() const override { return static_cast<int>(sprites.size()); }
    void RefreshComponent() override;

private:
    Platform::CHandle<Platform::CImage> currentImage;
    std::vector<uint32_t> sprites;
};
}  // namespace VelmoEngine
