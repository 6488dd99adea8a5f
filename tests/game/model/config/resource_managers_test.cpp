/*
 * Checks how the lookup tables index config records: each test builds records, passes pointers to
 * them into Init, then queries the table by id or by a second key such as level, or type and rank.
 * Init also validates, returning false with a log line when a key that must be unique occurs
 * twice. The records stay owned by the test, so they are declared before the table and destroyed
 * after it. Lookups that find nothing return null, and whether that is logged depends on the table
 * and the arguments.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/model/config/resource_managers.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Records owned by the test, handed to the tables as the database would.
template <typename T>
class CRecords
{
public:
    // Each record has its own heap allocation, so a returned reference stays valid when later
    // calls make the vector grow. Tests that hold two records at once depend on this.
    T& Add()
    {
        m_owned.push_back(std::make_unique<T>());
        return *m_owned.back();
    }
    // Builds a fresh list of non-owning pointers in the order of the Add calls. A record added
    // later is not in an earlier view, so Init has to be called again with a new one.
    std::vector<const T*> View() const
    {
        std::vector<const T*> view;
        for (const auto& record : m_owned)
            view.push_back(record.get());
        return view;
    }

private:
    std::vector<std::unique_ptr<T>> m_owned;
};

TEST(ResourceManagerTest, FindsRecordsByIdAndLogsMissesWhenAsked)
{
    CRecords<CConfigUpgrade> records;
    records.Add().id = EUpgrade::UnitHealth;
    records.Add().id = EUpgrade::LevelReward;
    CResourceManagerUpgrade table;
    ASSERT_TRUE(table.Init(records.View()));

    EXPECT_EQ(table.GetConfig(EUpgrade::LevelReward)->Id(), EUpgrade::LevelReward);
    EXPECT_EQ(table.GetAllConfigs().front()->Id(), EUpgrade::UnitHealth);  // database order kept

    // The muted lookup comes first so that the log can be checked as empty; the second lookup
    // leaves the flag at its default and must log exactly once.
    PexoraTest::CLogCapture log;
    EXPECT_EQ(table.GetConfig(EUpgrade::UnitSpeed, false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.GetConfig(EUpgrade::UnitSpeed), nullptr);
    EXPECT_EQ(log.Count("Config with UnitSpeed is not present"), 1u);
}

// A repeated id makes Init fail, unlike the lists inside a single record, where the first entry
// simply wins.
TEST(ResourceManagerTest, RepeatedIdStopsTheTable)
{
    CRecords<CConfigUpgrade> records;
    records.Add().id = EUpgrade::UnitHealth;
    records.Add().id = EUpgrade::UnitHealth;
    CResourceManagerUpgrade table;
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(table.Init(records.View()));
    EXPECT_EQ(log.Count("UnitHealth is defined twice"), 1u);
}

// An arena covers the levels from its own up to the next arena's: 7 still belongs to Garden (from
// 1), 8 starts City, and 40 stays with Sewer, the last one. Level 0 lies before the first arena
// and gives null.
TEST(ResourceManagerArenaTest, ArenaOfAPlayerLevel)
{
    CRecords<CConfigArena> records;
    const std::pair<EArena, int> arenas[] = {{EArena::Garden, 1}, {EArena::City, 8}, {EArena::Sewer, 15}};
    for (const auto& [id, level] : arenas)
    {
        CConfigArena& arena = records.Add();
        arena.id = id;
        arena.level = level;
    }
    CResourceManagerArena table;
    ASSERT_TRUE(table.Init(records.View()));

    EXPECT_EQ(table.GetConfig(0), nullptr);
    EXPECT_EQ(table.GetConfig(1)->Id(), EArena::Garden);
    EXPECT_EQ(table.GetConfig(7)->Id(), EArena::Garden);
    EXPECT_EQ(table.GetConfig(8)->Id(), EArena::City);
    EXPECT_EQ(table.GetConfig(40)->Id(), EArena::Sewer);
    // Passing an EArena picks the lookup by id; passing an int picks the lookup by player level.
    EXPECT_EQ(table.GetConfig(EArena::City)->Level(), 8);
}

TEST(ResourceManagerArenaTest, ArenaAtExactlyThePlayerLevelIsNotReplaced)
{
    CRecords<CConfigArena> records;
    CConfigArena& first = records.Add();
    first.id = EArena::City;
    first.level = 5;
    CConfigArena& second = records.Add();  // out of order: lower, and still not taken
    second.id = EArena::Garden;
    second.level = 1;
    CResourceManagerArena table;
    ASSERT_TRUE(table.Init(records.View()));
    // Garden's level 1 is also not above 5, so a search that kept the last fitting record would
    // return Garden. The exact match at 5 has to stand.
    EXPECT_EQ(table.GetConfig(5)->Id(), EArena::City);
}

// Four units, two types by two ranks, added with rank 2 ahead of rank 1 so that table order and id
// order differ. The framework builds a new fixture for each test, so records added in one test do
// not reach another.
class ResourceManagerUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Add(EUnit::Range_02, EUnitType::Range, EUnitRank::Rank_02);
        Add(EUnit::Melee_02, EUnitType::Melee, EUnitRank::Rank_02);
        Add(EUnit::Range_01, EUnitType::Range, EUnitRank::Rank_01);
        Add(EUnit::Melee_01, EUnitType::Melee, EUnitRank::Rank_01);
        ASSERT_TRUE(table.Init(records.View()));
    }
    // Changes the records only; the table learns of the unit at the next Init.
    void Add(EUnit id, EUnitType type, EUnitRank rank)
    {
        CConfigUnit& unit = records.Add();
        unit.id = id;
        unit.type = type;
        unit.rank = rank;
    }

    CRecords<CConfigUnit> records;
    CResourceManagerUnit table;
};

// The pair of type and rank is a key of its own beside the id. A missing rank of a known type and
// a type with no units both give null.
TEST_F(ResourceManagerUnitTest, FindsUnitsByTypeAndRank)
{
    EXPECT_EQ(table.GetConfig(EUnitType::Range, EUnitRank::Rank_01)->Id(), EUnit::Range_01);
    EXPECT_EQ(table.GetConfig(EUnitType::Melee, EUnitRank::Rank_02)->Id(), EUnit::Melee_02);
    EXPECT_EQ(table.GetConfig(EUnitType::Melee, EUnitRank::Rank_03), nullptr);
    EXPECT_EQ(table.GetConfig(EUnitType::Boss, EUnitRank::Rank_01), nullptr);
    EXPECT_EQ(table.GetConfig(EUnit::Melee_01)->Type(), EUnitType::Melee);
}

TEST_F(ResourceManagerUnitTest, ListsUnitsOfATypeInTableOrderOrById)
{
    const auto inTableOrder = table.GetAllConfigs(EUnitType::Range, false);
    ASSERT_EQ(inTableOrder.size(), 2u);
    EXPECT_EQ(inTableOrder[0]->Id(), EUnit::Range_02);
    // Range_02 was added before Range_01, so only real sorting by id can put Range_01 first.
    const auto sorted = table.GetAllConfigs(EUnitType::Range, true);
    EXPECT_EQ(sorted[0]->Id(), EUnit::Range_01);
    EXPECT_EQ(sorted[1]->Id(), EUnit::Range_02);
    EXPECT_EQ(table.GetAllConfigs().size(), 4u);
}

TEST_F(ResourceManagerUnitTest, RepeatedTypeAndRankStopsTheTable)
{
    // The id Melee_03 is new, so the id check has nothing to object to; what repeats is the pair
    // Melee and Rank_01, already held by Melee_01.
    Add(EUnit::Melee_03, EUnitType::Melee, EUnitRank::Rank_01);
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(table.Init(records.View()));
    EXPECT_EQ(log.Count("Unit Melee_03 repeats Melee Rank_01"), 1u);
}

TEST(ResourceManagerBossTest, BossesByLevelAndSorted)
{
    CRecords<CConfigBoss> records;
    // The level 5 boss is added last, so the sorted list has to move it to the front.
    const std::pair<EUnit, int> bosses[] = {
        {EUnit::Boss_01_Spider, 10}, {EUnit::Boss_02_Scorpion, 20}, {EUnit::Boss_Tutorial_HornedDevil, 5}};
    for (const auto& [id, level] : bosses)
    {
        CConfigBoss& boss = records.Add();
        boss.id = id;
        boss.level = level;
    }
    CResourceManagerBoss table;
    ASSERT_TRUE(table.Init(records.View()));

    EXPECT_EQ(table.GetConfig(10)->Id(), EUnit::Boss_01_Spider);
    // Boss levels match exactly: 11 gives null instead of falling back to the boss of level 10, as
    // an arena lookup would.
    EXPECT_EQ(table.GetConfig(11), nullptr);
    EXPECT_EQ(table.GetConfig(EUnit::Boss_02_Scorpion)->Level(), 20);
    auto sorted = table.GetAllConfigsSorted();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->Id(), EUnit::Boss_Tutorial_HornedDevil);
    EXPECT_EQ(sorted[2]->Id(), EUnit::Boss_02_Scorpion);
    sorted.clear();  // a copy: the table keeps its list
    EXPECT_EQ(table.GetAllConfigsSorted().size(), 3u);
}

// The ids differ, so only the level clashes. A level leads to a single boss, which is why Init
// refuses the data instead of choosing one.
TEST(ResourceManagerBossTest, TwoBossesOfOneLevelStopTheTable)
{
    CRecords<CConfigBoss> records;
    CConfigBoss& first = records.Add();
    first.id = EUnit::Boss_01_Spider;
    first.level = 10;
    CConfigBoss& second = records.Add();
    second.id = EUnit::Boss_02_Scorpion;
    second.level = 10;
    CResourceManagerBoss table;
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(table.Init(records.View()));
    EXPECT_EQ(log.Count("Bosses Boss_01_Spider and Boss_02_Scorpion share level 10"), 1u);
}

// A plain number is matched to the level id, so 3 finds Level_03. A level without a record is a
// normal case here, so the lookup gives null and logs nothing, even with no flag passed.
TEST(ResourceManagerLevelTest, LevelWithoutLineUpIsSilentlyNull)
{
    CRecords<CConfigLevel> records;
    records.Add().id = ELevel::Level_03;
    CResourceManagerLevel table;
    ASSERT_TRUE(table.Init(records.View()));
    PexoraTest::CLogCapture log;
    EXPECT_EQ(table.GetConfig(3)->Id(), ELevel::Level_03);
    EXPECT_EQ(table.GetConfig(4), nullptr);
    EXPECT_EQ(table.GetConfig(57), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}
}  // namespace
