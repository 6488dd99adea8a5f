#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// An arena (location) of the battle; current from its unlock level on.
class CConfigArena : public VelmoEngine::CConfig<EArena>
{
public:
    int level = 0;                        // the player level from which the arena is current
    std::vector<std::string> arenaParts;  // tile templates
    std::string outksirt;                 // outskirt template (the designer field keeps its spelling)
    EAudio ambientAudio = EAudio::None;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    int Level() const { return level; }
    const std::vector<std::string>& ArenaParts() const { return arenaParts; }
    const std::string& Outskirt() const { return outksirt; }
    EAudio AmbientAudio() const { return ambientAudio; }
    const glm::vec4& Color() const { return color; }
    // The localised name ("Arena.<id>.Name").
    std::string Name() const;
};

// The arena's scenery on the world map.
class CConfigWorld : public VelmoEngine::CConfig<EArena>
{
public:
    std::string worldGraphics;

    const std::string& WorldGraphics() const { return worldGraphics; }
};
}  // namespace Pexora
