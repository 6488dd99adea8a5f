/*
 * Checks how config records reach their lists and how asset paths are formed. The database is
 * given wrappers, each holding a list of records, and Init files them by type so that GetConfigs
 * can return them. Types have to be registered through OnActivate first, which the fixture does in
 * SetUp.
 */
#include <gtest/gtest.h>

#include "engine/foundation/config/config_database.h"
#include "engine/foundation/config/config_version.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine;

enum class EFruit
{
    None = 0,
    Apple = 1,
    Pear = 2,
};

class CConfigFruit : public CConfig<EFruit>
{
};
// Adds no data. It exists to show that a derived record is filed under CConfigFruit, the type
// named in the comparator.
class CConfigSweetFruit : public CConfigFruit
{
};
class CConfigStone : public CConfig<int>
{
};
// Left out of the comparator on purpose, so a wrapper holding it has a type the database does not
// know.
class CConfigUnregistered : public CConfig<int>
{
};

class CTestDatabase : public CConfigDataBase<CTestDatabase>
{
public:
    using Comparator = CConfigComparator<CConfigFruit, CConfigStone>;
    void OnActivate() override { RegisterAllConfigTypes(); }
};

template <typename T>
std::shared_ptr<CConfigAsset> Make(int id)
{
    auto config = std::make_shared<T>();
    // The id is an enum for some configs and an int for others, so the cast goes to whatever type
    // the field has.
    config->id = static_cast<decltype(config->id)>(id);
    return config;
}

class ConfigDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override { database.OnActivate(); }
    CTestDatabase database;
};

TEST_F(ConfigDatabaseTest, EmptyDatabaseAnswersEmptyListsForRegisteredTypes)
{
    database.Init();
    EXPECT_TRUE(database.HasNoConfig());
    auto fruits = database.GetConfigs<CConfigFruit>();
    ASSERT_TRUE(fruits.has_value());
    // A registered type without records gives an empty list, while an unregistered one gives no
    // value at all.
    EXPECT_TRUE(fruits->empty());
}

TEST_F(ConfigDatabaseTest, LaterWrapperOfTheSameBaseTypeWinsAndDerivedTypesFindIt)
{
    database.scriptableObjects.push_back({{Make<CConfigFruit>(1)}});
    // This wrapper starts with a derived record but counts as a fruit list. It replaces the one
    // above instead of joining it, so two records are expected and not three.
    database.scriptableObjects.push_back({{Make<CConfigSweetFruit>(2), Make<CConfigFruit>(1)}});
    database.scriptableObjects.push_back({{Make<CConfigStone>(7)}});
    database.Init();
    database.Init();  // twice gives the same dictionary

    auto byBase = database.GetConfigs<CConfigFruit>();
    auto byDerived = database.GetConfigs<CConfigSweetFruit>();
    ASSERT_TRUE(byBase && byDerived);
    ASSERT_EQ(byBase->size(), 2u);
    // The order within the wrapper is kept: id 2 (Pear) comes before id 1 (Apple).
    EXPECT_EQ((*byBase)[0]->Id(), EFruit::Pear);
    EXPECT_EQ((*byBase)[1]->Id(), EFruit::Apple);
    // Asking for the derived kind finds the same list; a record not of that kind reads as null.
    ASSERT_EQ(byDerived->size(), 2u);
    EXPECT_NE((*byDerived)[0], nullptr);
    EXPECT_EQ((*byDerived)[1], nullptr);
    EXPECT_EQ(database.GetConfigs<CConfigStone>()->size(), 1u);
}

TEST_F(ConfigDatabaseTest, UnknownTypesAndMissingRecordsAreLogged)
{
    PexoraTest::CLogCapture capture;
    database.scriptableObjects.push_back({{Make<CConfigUnregistered>(1)}});
    // The wrapper's first record is null, so its valid second record is not filed either and the
    // stone list below stays empty.
    database.scriptableObjects.push_back({{nullptr, Make<CConfigStone>(3)}});
    database.Init();
    EXPECT_TRUE(capture.Contains("Pouziva sa HashCode nedefinovaneho configu"));
    EXPECT_TRUE(capture.Contains("first record is missing"));
    EXPECT_TRUE(database.IsAnyConfigNull());
    EXPECT_TRUE(database.GetConfigs<CConfigStone>()->empty());

    EXPECT_FALSE(database.GetConfigs<CConfigUnregistered>().has_value());
    EXPECT_TRUE(capture.Contains("Chyba kluc pre"));
}

TEST(IsSubclassOfRawGenericTest, SeesTemplateBases)
{
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // comma between the template arguments.
    EXPECT_TRUE((IsSubclassOfRawGeneric<CConfig, CConfigSweetFruit>::value));
    EXPECT_TRUE((IsSubclassOfRawGeneric<CConfigDataBase, CTestDatabase>::value));
    EXPECT_FALSE((IsSubclassOfRawGeneric<CConfigDataBase, CConfigFruit>::value));
}

TEST(ScriptableSingletonTest, ResourcePathJoinsFolderAndTypeName)
{
    EXPECT_EQ(CConfigVersion::ResourcePath(), "Configs/Inspector/CConfigVersion");
    EXPECT_EQ(CConfigVersion::fullFileName(), "CConfigVersion.asset");
    EXPECT_EQ(CConfigVersion::fullAssetPath(), "Resources/Configs/Inspector/CConfigVersion.asset");
}

// Ends its folder in a slash, which must not turn into a double slash in the resource path.
struct SSlashFolderAsset : CScriptableSingleton<SSlashFolderAsset>
{
    static constexpr const char* AssetPath = "Configs/Inspector/";
};

TEST(ScriptableSingletonTest, FolderEndingInSlashGivesTheSamePath)
{
    EXPECT_EQ(SSlashFolderAsset::ResourcePath(), "Configs/Inspector/SSlashFolderAsset");
}

TEST(ScriptableSingletonTest, ShippedVersionAssetLoads)
{
    // Reads the real asset, so this test needs the game's resources to be found at run time.
    CConfigVersion* version = CConfigVersion::Instance();
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(CConfigVersion::Inited());
    EXPECT_TRUE(CConfigVersion::Exists());
    // Built by hand, so the expected text does not change whenever the shipped asset gets a new
    // version.
    CConfigVersion sample;
    sample.majorVersion = "2.0";
    sample.androidBundleVersion = 105;
    EXPECT_EQ(sample.FullVersion(), "2.0/(105)");
}
}  // namespace
