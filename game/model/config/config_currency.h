#pragma once

#include <string>
#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
struct SCurrencyImage
{
    ECurrencySize Size = ECurrencySize::Small;
    std::string Sprite;
};

class CConfigCurrency : public VelmoEngine::CConfig<ECurrency>
{
public:
    std::string icon;
    std::vector<SCurrencyImage> images;

    const std::string& Icon() const { return icon; }
    // The sprite of the first image of that size; null (and a log line) when there is none.
    const std::string* GetImage(ECurrencySize size) const;
};
}  // namespace Pexora
