/*
 * Covers how the particles manager picks a module for a currency, initialises its modules, finds
 * one by id and hides its canvas. The fixture hands it recording modules that write their names
 * into one shared vector, so the order of the Init calls can be read back. Failed lookups are
 * checked by both the returned value and the logged error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/audio/particles_manager.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Records that it was initialised, in a log shared by every module of a test.
class CRecordingModule : public IUiSheetParticleModule
{
public:
    CRecordingModule(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void Init() override { m_log.push_back(m_name); }
    // No test here emits particles, so the arguments are ignored and the result is an empty
    // string.
    std::string Emit(int, float, const glm::vec3&, Platform::CTransform*,
                     const std::function<void(const SParticleModuleData&)>&,
                     const std::function<void(const std::string&)>&) override
    {
        return {};
    }

private:
    std::string m_name;
    // A reference to the fixture's vector, which therefore has to outlive the module.
    std::vector<std::string>& m_log;
};

TEST(ParticlesManager, CurrencyMapsToItsModuleAndAnythingElseIsLogged)
{
    PexoraTest::CLogCapture log;
    EXPECT_EQ(CParticlesManager::CurrencyToParticles(ECurrency::SoftCurrency), EParticleModule::Coins);
    EXPECT_EQ(CParticlesManager::CurrencyToParticles(ECurrency::HardCurrency), EParticleModule::Crystals);
    // The capture began before both valid lookups, so this proves that they log nothing; only then
    // is the bad one tried.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(CParticlesManager::CurrencyToParticles(ECurrency::None), EParticleModule::None);
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error), std::vector<std::string>{"Wrong currency type: None"});
}

class ParticlesManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& object = world.CreateObject("ParticlesManager");
        manager = object.AddComponent<CParticlesManager>();
        // A plain component is enough for the canvas, since the tests read nothing but its enabled
        // flag.
        canvas = object.AddComponent<Platform::CComponent>();
        manager->SetCanvas(canvas);
        // Coins is listed twice on purpose of the two rules below: Init reaches both entries,
        // while a lookup by id stops at the first.
        manager->SetModules({{EParticleModule::Coins, &coins},
                             {EParticleModule::Crystals, &crystals},
                             {EParticleModule::Coins, &spareCoins}});
    }

    Platform::CWorld world;
    // Declared above the modules because they take a reference to it; it is also destroyed after
    // them.
    std::vector<std::string> initialised;
    CRecordingModule coins{"coins", initialised};
    CRecordingModule crystals{"crystals", initialised};
    CRecordingModule spareCoins{"spare coins", initialised};
    CParticlesManager* manager = nullptr;
    Platform::CComponent* canvas = nullptr;
};

TEST_F(ParticlesManagerTest, InitRunsEveryModuleInArrayOrder)
{
    manager->Init();
    EXPECT_EQ(initialised, (std::vector<std::string>{"coins", "crystals", "spare coins"}));
}

TEST_F(ParticlesManagerTest, TheFirstModuleOfAnIdIsFoundAndAMissingOneIsLogged)
{
    EXPECT_EQ((*manager)[EParticleModule::Coins], &coins);
    EXPECT_EQ((*manager)[EParticleModule::Crystals], &crystals);
    // SetModules replaces the list instead of adding to it, so Crystals, found a moment ago, is
    // now missing.
    manager->SetModules({{EParticleModule::Coins, &coins}});
    PexoraTest::CLogCapture log;
    EXPECT_EQ((*manager)[EParticleModule::Crystals], nullptr);
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error),
              std::vector<std::string>{"Particle module Crystals not found"});
}

TEST_F(ParticlesManagerTest, VisibilitySwitchesTheCanvas)
{
    // Hiding comes first, so that the later check for an enabled canvas shows a real switch back.
    manager->SetParticlesVisible(false);
    EXPECT_FALSE(canvas->Enabled());
    manager->SetParticlesVisible(true);
    EXPECT_TRUE(canvas->Enabled());
    manager->SetCanvas(nullptr);
    manager->SetParticlesVisible(false);  // without a canvas nothing happens
}
}  // namespace
