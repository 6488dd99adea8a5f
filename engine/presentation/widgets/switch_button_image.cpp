/*
 * Shows the sprite at the current index each time the base switches options, leaving the image
 * alone when the index has no sprite.
 */
#include "engine/presentation/widgets/switch_button_image.h"

namespace VelmoEngine
{
void CSwitchButtonImage::RefreshComponent()
{
    const int index = CurrentComponentIndex();
    if (Platform::CImage* image = currentImage.Get();
        image != nullptr && index < static_cast<int>(sprites.size()))
        image->SetSprite(sprites[static_cast<size_t>(index)]);
}
}  // namespace VelmoEngine
