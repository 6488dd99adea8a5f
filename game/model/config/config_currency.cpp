/*
 * Finds a currency's sprite by scanning its image list.
 */
#include "game/model/config/config_currency.h"

#include "platform/core/log.h"

namespace Pexora
{
// The result points into images, so it must not outlive a change to that list.
const std::string* CConfigCurrency::GetImage(ECurrencySize size) const
{
    for (const SCurrencyImage& image : images)
        if (image.Size == size)
            return &image.Sprite;
    Platform::CLog::Error("Currency image not found for size: " + EnumName(size));
    return nullptr;
}
}  // namespace Pexora
