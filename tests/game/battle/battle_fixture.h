#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/battle/battle_arena.h"

namespace PexoraTest
{
// The battle arena of every battle test, built afresh for each test with a fixed seed.
class CBattleTest : public ::testing::Test, public CBattleArena
{
protected:
    static constexpr uint32_t kSeed = 20240101u;

    void SetUp() override;

    // A copy of a shipped unit config to edit; its statistics still come from the shipped kind.
    Pexora::CConfigUnit& CustomConfig(Pexora::EUnit kind);
    // A unit of that config outside the unit manager's lists, started for battle at the position: the
    // manager neither steps it nor finds it as a target.
    Pexora::CUnitBase* MakeLoneUnit(const Pexora::CConfigUnit& config, Pexora::ETeam team,
                                    const glm::vec3& position);
    // A lone unit that stands idle for the whole test, made from the template at `prefab` when one is
    // given, else from its kind's.
    Pexora::CUnitBase* MakeDummy(Pexora::EUnit kind, Pexora::ETeam team, const glm::vec3& position,
                                 const std::string& prefab = {});

    std::deque<Pexora::CConfigUnit> customConfigs;
    int loneUnits = 0;
};
}  // namespace PexoraTest
