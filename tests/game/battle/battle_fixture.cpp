/*
 * Builds a fresh arena for each test and makes units from edited copies of the shipped configs.
 * MakeDummy edits such a copy and passes it to MakeLoneUnit, which creates the unit under the unit
 * manager's object and starts it there.
 */
#include "tests/game/battle/battle_fixture.h"

#include "platform/object/object.h"

namespace PexoraTest
{
using namespace Pexora;

void CBattleTest::SetUp()
{
    ASSERT_TRUE(BattleResourcesLoaded()) << "the shipped configs load";
    ASSERT_TRUE(Build(kSeed));
}

CConfigUnit& CBattleTest::CustomConfig(EUnit kind)
{
    // Appending to a deque keeps references to earlier copies valid, where a vector could move
    // them.
    return customConfigs.emplace_back(*BattleResources().Units().GetConfig(kind));
}

CUnitBase* CBattleTest::MakeLoneUnit(const CConfigUnit& config, ETeam team, const glm::vec3& position)
{
    Platform::CObject* object = world.Instantiate(config.Prefab(), &Units().Object());
    EXPECT_NE(object, nullptr);
    auto* unit = object->GetComponent<CUnitBase>();
    // Ids run 10000, 10001 and so on, so lone units of one test differ from each other.
    EXPECT_TRUE(unit->Init(Units(), config, 10000 + loneUnits++));
    unit->SetTeam(team);
    unit->SetPosition(position);
    unit->StartBattle();
    return unit;
}

CUnitBase* CBattleTest::MakeDummy(EUnit kind, ETeam team, const glm::vec3& position,
                                  const std::string& prefab)
{
    CConfigUnit& config = CustomConfig(kind);
    if (!prefab.empty())
        config.prefab = prefab;
    SUnitStateConfig idle;
    idle.type = EUnitState::Idle;
    idle.waitingTime = 1e6f;
    // With a wait of 1e6 and no next state, idle has nowhere to lead. Death stays in the list as
    // the one other state.
    idle.nextStates.clear();
    SUnitStateConfig death;
    death.type = EUnitState::Death;
    config.states = {idle, death};
    return MakeLoneUnit(config, team, position);
}
}  // namespace PexoraTest
