#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// How the reveal of a newly reached arena looks.
struct CLocation
{
    EArena Location = EArena::None;
    std::string Sprite;
    glm::vec4 TextBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 FrameBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 Frame2BgColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string LocalizationKey;
};

class CConfigNewLocation : public VelmoEngine::CConfigAsset
{
public:
    std::vector<CLocation> visuals;

    // The first entry of that arena, else an empty one.
    CLocation GetLocationVisualData(EArena location) const
    {
        for (const CLocation& visual : visuals)
            if (visual.Location == location)
                return visual;
        return CLocation{};
    }
};
}  // namespace Pexora
