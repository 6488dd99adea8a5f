#pragma once

namespace Platform
{
class CObject;
class CWorld;
}  // namespace Platform

namespace Pexora
{
class CArena;
struct SArenaContext;

// The arena scene's contents.
class CArenaScene
{
public:
    static constexpr const char* kSceneName = "Arena";
    // The shipped board: four columns, and six rows of which the player holds three.
    static constexpr int kBoardWidth = 4;
    static constexpr int kBoardHeight = 6;

    // Registers the "Arena" scene and the arena's templates; the scene's arena works with the context.
    static void Register(const SArenaContext& context);
    // The arena root with its parts on a board of that many columns and rows, working with the context;
    // set up by its Init. The scene and the battle tests and benchmarks build their arenas here.
    static CArena& BuildArena(Platform::CWorld& world, const SArenaContext& context,
                              int boardWidth = kBoardWidth, int boardHeight = kBoardHeight);
    // The arena, then its game system last, which sets the arena up when a game-system manager is
    // running.
    static Platform::CObject& Build(Platform::CWorld& world, const SArenaContext& context);
};
}  // namespace Pexora
