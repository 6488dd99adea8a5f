/*
 * Adds commands to a dummy melee unit and reads the results where they land: the agent's
 * destination, the counted sounds and shakes, the unit's rotation and the effect pool. The
 * commands are locals passed to Add by reference, so the tests can read status and dispatch count
 * back from the same object afterwards.
 */
#include <utility>
#include <vector>

#include "game/battle/units/unit_commands.h"
#include "game/battle/units/unit_movement.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class UnitCommandsTest : public PexoraTest::CBattleTest
{
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        unit = MakeDummy(EUnit::Melee_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    }

    CUnitBase* unit = nullptr;
};

// Every command takes effect and completes inside Add: listeners hear it active, then finished, and
// the active lists are empty again afterwards.
TEST_F(UnitCommandsTest, CommandTakesEffectAndCompletesInsideAdd)
{
    std::vector<std::pair<EUnitCommandType, EUnitCommandState>> heard;
    // Sums the active list's size over both notices: 1 while the command is active plus 0 at
    // completion gives 1. An entry still listed at completion would make it 2.
    size_t activeWhileHeard = 0;
    // The listener refers to both locals, so no command may be added once they are out of scope.
    unit->CommandHandler().OnUnitCommand.AddListener(VelmoEngine::CAction<CUnitCommand*>::Keyed(
        this,
        [&](CUnitCommand* command)
        {
            heard.emplace_back(command->Type(), command->Status());
            activeWhileHeard += unit->CommandHandler().ActiveCommands(command->Type()).size();
        }));
    CUnitCommandMove move(*unit);
    move.Position = glm::vec3(1.0f, 0.0f, 3.0f);

    unit->CommandHandler().Add(move);

    EXPECT_EQ(move.Status(), EUnitCommandState::Success);
    EXPECT_EQ(move.DispatchCount(), 1u);
    EXPECT_TRUE(unit->CommandHandler().ActiveCommands(EUnitCommandType::Move).empty());
    EXPECT_NEAR(unit->Movement().Agent()->Destination().x, 1.0f, 0.05f);
    EXPECT_NEAR(unit->Movement().Agent()->Destination().z, 3.0f, 0.05f);
    EXPECT_EQ(heard, (std::vector<std::pair<EUnitCommandType, EUnitCommandState>>{
                         {EUnitCommandType::Move, EUnitCommandState::Active},
                         {EUnitCommandType::Move, EUnitCommandState::Success}}));
    EXPECT_EQ(activeWhileHeard, 1u) << "listed while active, gone at the completion notice";
    EXPECT_EQ(move.ToString(), "CUnitCommandMove Success");
}

TEST_F(UnitCommandsTest, CommandsReachTheUnitsPartsAndTheGame)
{
    CUnitCommandSound sound(*unit);
    sound.Audio = EAudio::StepAnt;
    unit->CommandHandler().Add(sound);
    EXPECT_EQ(services.SoundCount(EAudio::StepAnt), 1);

    CUnitCommandShake shake(*unit);
    shake.Intensity = 0.3f;
    unit->CommandHandler().Add(shake);
    EXPECT_EQ(services.Shakes(), 1);
    EXPECT_FLOAT_EQ(services.LastShake(), 0.3f);

    CUnitCommandRotateTo rotate(*unit);
    // The point differs from the unit's position (0, 0, -4) in x alone, so facing it means a
    // forward of (1, 0, 0), which the check on x below relies on.
    rotate.Position = glm::vec3(4.0f, 0.0f, -4.0f);
    rotate.Speed = 5.0f;
    unit->CommandHandler().Add(rotate);
    EXPECT_TRUE(unit->Movement().IsRotationActive());
    // The turn takes several frames: each pass steps the world, then updates the unit by hand.
    // Sixty passes are the limit for finishing it.
    for (int i = 0; i < 60; ++i)
    {
        Steps(1);
        unit->UpdateUnit();
    }
    EXPECT_FALSE(unit->Movement().IsRotationActive()) << "it stops once facing the point";
    EXPECT_GT(unit->Transform().Forward().x, 0.99f);

    CUnitCommandParticleSystem effect(*unit);
    effect.ParticleType = EParticleSystem::Merge;
    effect.Position = glm::vec3(1.0f, 0.0f, 1.0f);
    unit->CommandHandler().Add(effect);
    EXPECT_EQ(Effects().GetPool(EParticleSystem::Merge)->AvailableCount(), 1u);
}

TEST_F(UnitCommandsTest, CommandMadeOnceIsDispatchedAgainWithEachAdd)
{
    CUnitCommandIdle idle(*unit);
    for (int i = 0; i < 3; ++i)
        unit->CommandHandler().Add(idle);
    // The count adds up over the object's life, one for each Add, while the status shows the
    // latest run.
    EXPECT_EQ(idle.DispatchCount(), 3u);
    EXPECT_EQ(idle.Status(), EUnitCommandState::Success);
}
}  // namespace
