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

// Runs the scripted player once the game is up and prints one line per battle; the application polls
// Finished to end the run after the battles asked for. A player that cannot play on (no battle begun or
// ended for a minute of game time) ends the run with exit code 1 and a line on stderr, rather than
// spinning for ever.
class CAutoplayDriver
{
public:
    CAutoplayDriver(Platform::CWorld& world, Platform::CScriptedInputSource& input, uint64_t battles,
                    std::FILE* out);
    ~CAutoplayDriver();

    // After every frame.
    void Update();
    bool Finished() const { return battlesLeft == 0; }

private:
    // Makes the player once the game controller is ready; false while it is not.
    bool TryCreatePlayer();
    void Stop(const char* reason);

    Platform::CWorld& world;
    Platform::CScriptedInputSource& input;
    uint64_t battlesLeft;
    std::FILE* out;
    std::unique_ptr<CAutoplay> player;
    bool stopped = false;
};
}  // namespace Pexora
