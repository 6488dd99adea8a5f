/*
 * Keeps the screen size in function statics and reads the graphics settings again only when the
 * current world's generation differs from the remembered one.
 */
#include "engine/presentation/widgets/screen.h"

#include <cstdint>

#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
glm::ivec2 CScreen::Size()
{
    static glm::ivec2 size{0};
    static uint64_t generation = 0;
    // Without a world the generation is 0, equal to the initial value, so this flag forces the
    // first read.
    static bool taken = false;
    const uint64_t current = Platform::CWorld::HasCurrent() ? Platform::CWorld::Current().Generation() : 0;
    if (!taken || generation != current)
    {
        size = Platform::CGraphicsSettings::Get().ScreenSize();
        generation = current;
        taken = true;
    }
    return size;
}
}  // namespace VelmoEngine
