#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/input/scripted_input_source.h"

namespace Pexora
{
class CAutoplay;

// Runs the scripted player once the arena is up and prints one line per battle; the application
// polls Finished to end the run after the battles asked for.
class CAutoplayDriver
{
public:
    CAutoplayDriver(Platform::CScriptedInputSource& input, uint64_t battles, std::FILE* out);
    ~CAutoplayDriver();

    // After every frame.
    void Update();
    bool Finished() const { return battlesLeft == 0; }

private:
    Platform::CScriptedInputSource& input;
    uint64_t battlesLeft;
    std::FILE* out;
    std::unique_ptr<CAutoplay> player;
};
}  // namespace Pexora
