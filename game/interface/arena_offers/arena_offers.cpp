/*
 * Builds the three offers as child objects of the arena, each with a controller component that is
 * handed the menu manager. The egg and the balloon also get their own object below the
 * controller's, and the controller keeps a pointer to the piece component on it. The functions
 * here create, dress and wire the objects; the components' own set-up is not called from here.
 */
#include "game/interface/arena_offers/arena_offers.h"

#include <glm/vec3.hpp>

#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"
#include "game/interface/bonus_income/arena_bonus_income_controller.h"
#include "game/interface/bonus_income/arena_bonus_income_unit.h"
#include "game/interface/support_pack/arena_support_pack_controller.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"
#include "platform/render3d/placeholder_art.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
// Beside the player's half of the board, where it hides no cell. [Units: wu]
constexpr glm::vec3 kEggPosition{-5.0f, 0.5f, -3.0f};
constexpr float kEggScale = 2.5f;
// The pointing hand points at the balloon ant's body. [Units: wu]
constexpr glm::vec3 kHandAnchorOffset{0.0f, 1.0f, 0.0f};
constexpr int kBalloonAntRank = 1;

void BuildEgg(Platform::CObject& parent, CArenaAntForFreeController& controller)
{
    Platform::CObject& egg = parent.World().CreateObject("Egg", &parent);
    egg.Transform().SetPosition(kEggPosition);
    Platform::CObject& body = parent.World().CreateObject("Body", &egg);
    // Only the body is scaled, so the egg object that carries CArenaAntForFreeEgg keeps its own
    // scale.
    body.Transform().SetLocalScale(glm::vec3(kEggScale));
    Platform::CPlaceholderArt::DressProjectile(body, 0);
    controller.egg = egg.AddComponent<CArenaAntForFreeEgg>();
}

void BuildBalloon(Platform::CObject& parent, CArenaBonusIncomeController& controller)
{
    Platform::CObject& balloon = parent.World().CreateObject("Balloon", &parent);
    Platform::CPlaceholderArt::DressUnit(balloon, Platform::EArtFamily::Ranged, kBalloonAntRank,
                                         Platform::EArtTeam::Player);
    CArenaBonusIncomeUnit* unit = balloon.AddComponent<CArenaBonusIncomeUnit>();
    Platform::CObject& anchor = parent.World().CreateObject("HandAnchor", &balloon);
    // The offset is local to the balloon, so the anchor follows it when it moves.
    anchor.Transform().SetLocalPosition(kHandAnchorOffset);
    // The hand target is a CRectTransform, so the anchor gets one though it sits among board
    // objects.
    unit->handTarget = anchor.AddComponent<Platform::CRectTransform>();
    controller.unit = unit;
}
}  // namespace

void BuildArenaOffers(Platform::CObject& arena, CMenuManager& menus, CUiFloatingHandManager* hands)
{
    Platform::CWorld& world = arena.World();
    // Set here, before the arena sets up its extensions, since the controller opens its menu
    // through this pointer.
    world.CreateObject("SupportPack", &arena).AddComponent<CArenaSupportPackController>()->menuManager =
        &menus;

    Platform::CObject& antForFree = world.CreateObject("AntForFree", &arena);
    CArenaAntForFreeController* eggController = antForFree.AddComponent<CArenaAntForFreeController>();
    eggController->menuManager = &menus;
    BuildEgg(antForFree, *eggController);

    Platform::CObject& bonusIncome = world.CreateObject("BonusIncome", &arena);
    CArenaBonusIncomeController* balloonController = bonusIncome.AddComponent<CArenaBonusIncomeController>();
    balloonController->menuManager = &menus;
    // Passed on as it is, null included, so the controller has to cope with having no hand.
    balloonController->floatingHandManager = hands;
    BuildBalloon(bonusIncome, *balloonController);
}
}  // namespace Pexora
