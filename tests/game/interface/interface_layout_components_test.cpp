/*
 * Loads the real game screen layout, builds it in a world and checks that the references the
 * layout names reach the screen's fields. A null field here means that a name in the JSON and its
 * binding no longer agree. The component types are registered first, then the layout, and only
 * then can the template be instantiated.
 */
#include "game/interface/interface_layout_components.h"

#include <gtest/gtest.h>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/interface/screen/ui_currency.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"

namespace PexoraTest
{
namespace
{
constexpr const char* kFile = "Layouts/Hud/GameScreen.json";

TEST(InterfaceLayoutComponentsTest, TheGameScreenLayoutBindsItsCurtainsBlockerAndCounters)
{
    Pexora::RegisterInterfaceLayoutComponents();
    const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(kFile);
    ASSERT_TRUE(text);
    // Register gives back an error when it fails and an empty optional on success, so the check is
    // for false.
    const auto error = VelmoEngine::CLayoutLibrary::Register(kFile, *text);
    ASSERT_FALSE(error) << *error;

    Platform::CWorld world;
    // The template name is the file path without "Layouts/" and ".json".
    Platform::CObject* root = world.Instantiate("Hud/GameScreen");
    ASSERT_NE(root, nullptr);
    auto* screen = root->GetComponent<Pexora::CGameScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->transition, nullptr);
    ASSERT_NE(screen->background, nullptr);
    EXPECT_NE(screen->transition, screen->background);
    EXPECT_NE(screen->transition->content, nullptr);
    EXPECT_EQ(screen->transition->transitions.size(), 1u);
    EXPECT_EQ(screen->background->backgrounds.size(), 1u);

    // The counters are read only after Init; the references above are already bound by
    // instantiation alone.
    screen->Init();
    ASSERT_EQ(screen->Currencies().size(), 2u);
    EXPECT_EQ(screen->Currencies()[0]->currency, Pexora::ECurrency::SoftCurrency);
    EXPECT_NE(screen->Currencies()[1]->label, nullptr);
    EXPECT_FALSE(screen->IsCovered());
    screen->ShowTransition(nullptr);
    EXPECT_TRUE(root->FindChild("Block")->ActiveSelf()) << "the blocker takes the taps";

    // The registries are global, so the test takes its names out again for those that follow.
    Platform::CTemplateRegistry::Unregister("Hud/GameScreen");
    Pexora::UnregisterInterfaceLayoutComponents();
}
}  // namespace
}  // namespace PexoraTest
