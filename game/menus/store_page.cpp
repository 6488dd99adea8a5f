#include "game/menus/store_page.h"

#include "engine/foundation/core/velmo_engine.h"
#include "platform/device/url_opener.h"

namespace Pexora
{
bool OpenStorePage(Platform::IUrlOpener* urls)
{
    if (urls == nullptr)
        return false;
    // The game ships to one store; the other stores' ids are not the game's to give.
    const std::optional<std::string> url = VelmoEngine::CVelmoEngine::GetStoreURL({}, {});
    return url && urls->Open(*url);
}
}  // namespace Pexora
