#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/input/scripted_input_source.h"

namespace Platform
{
class CWorld;
}

namespace Pexora
{
class CAutoplay;

// Runs the scripted player once the arena is up and prints one line per battle; the application
// polls Finished to end the run after the battles asked for. On the world map (where a save may open
// the game, and where a victory may return it) it presses the world menu's Play button. A player that
// cannot play on (nothing to do for a minute of game time) ends the run with exit code 1 and a line on
// stderr, rather than spinning for ever.
class CAutoplayDriver
{
public:
    // The world menu's node the player presses to play.
    static constexpr const char* kPlayButtonNode = "Play";

    CAutoplayDriver(Platform::CWorld& world, Platform::CScriptedInputSource& input, uint64_t battles,
                    std::FILE* out);
    ~CAutoplayDriver();

    // After every frame.
    void Update();
    bool Finished() const { return battlesLeft == 0; }

private:
    // Makes the player once the arena's system is up; false while there is none yet.
    bool TryCreatePlayer();
    // Taps Play while the world menu stands open; true while the world map is shown.
    bool UpdateWorldMap();
    void Stop(const char* reason);

    Platform::CWorld& world;
    Platform::CScriptedInputSource& input;
    uint64_t battlesLeft;
    std::FILE* out;
    std::unique_ptr<CAutoplay> player;
    bool stopped = false;
    bool playHeld = false;  // pressed in the last update, released in this one
    glm::vec2 playPoint{0.0f};
};
}  // namespace Pexora
