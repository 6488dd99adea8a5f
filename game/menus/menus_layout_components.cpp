/*
 * Ties the component names used in layout files to the functions that fill each component's
 * fields. Every binder gets a component and a CLayoutFields, and passes the fields' references on
 * together with their layout keys. RegisterMenusLayoutComponents pairs each name with a type and a
 * binder in the shared CLayoutComponentRegistry, then hands over to four other groups that
 * register their own. UnregisterMenusLayoutComponents takes the same names out again by walking
 * kTypes, so the two lists have to stay equal.
 */
#include "game/menus/menus_layout_components.h"

#include <string>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/tweens/tweener.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/menus/collections/collections_layout_components.h"
#include "game/menus/daily_challenges/menu_daily_challenges.h"
#include "game/menus/daily_challenges/menu_daily_challenges_template.h"
#include "game/menus/main_panel/menu_main_panel.h"
#include "game/menus/main_panel/menu_main_panel_buttons.h"
#include "game/menus/reward_menus_layout_components.h"
#include "game/menus/tray_popups_layout_components.h"
#include "game/menus/treasure_hunt/treasure_hunt_layout_components.h"
#include "game/menus/world/menu_world.h"
#include "game/menus/world/menu_world_button_play.h"
#include "game/menus/world/menu_world_level_progression.h"
#include "game/menus/world/menu_world_name_tag.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Pexora
{
namespace
{
using LayoutFields::Image;
using LayoutFields::Rect;
using LayoutFields::Text;
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// The ceiling for both strip widths, since Ranged takes an upper bound as well as a lower one.
constexpr float kLongestStripWidth = 10000.0f;  // [Units: canvas units]

// Node returns its result while the other calls here fill a reference; this wrapper gives nodes
// the same form, so a binder reads as one list of keys and targets.
void RequiredNode(const CLayoutFields& f, std::string_view key, Platform::CObject*& out)
{
    out = f.Node(key, true);
}

// The quoted keys are the contract with the layout files. A member can be renamed freely, but a
// changed key no longer matches the layouts that use it.
void BindNameTag(CMenuWorldNameTag& tag, const CLayoutFields& f)
{
    Text(f, "labelIndex", tag.labelIndex);
    Text(f, "labelLevel", tag.labelLevel);
    Text(f, "labelName", tag.labelName);
    f.Component("canvasGroupLock", tag.canvasGroupLock);
    f.Component("canvasGroup", tag.canvasGroup);
}

// Fills the strip and its table of looks by level kind. The order of the two widths matters,
// because the second is checked against the first.
void BindLevelProgression(CMenuWorldLevelProgression& strip, const CLayoutFields& f)
{
    // Here the key is shorter than the member it fills, so search the layouts for "greenArrow" and
    // not for the member's name.
    Rect(f, "greenArrow", strip.greenArrowRectTransform);
    Image(f, "progressBar", strip.progressBar);
    f.Component("layoutGroup", strip.layoutGroup);
    f.Required("nodeTemplate", strip.nodeTemplate);
    f.Field("poolSize", strip.poolSize);
    // The test reads the member after Field has run, so it judges the value the strip would really
    // use: 1 is refused, 2 passes.
    if (strip.poolSize < 2)
        f.Fail("\"poolSize\" must be 2 or more");
    f.Ranged("minWidth", strip.minWidth, 0.0f, kLongestStripWidth);
    // minWidth must already be read, as it is the lower bound here. With a minWidth of 300,
    // maxWidth may lie between 300 and 10000; read the other way round, it would be held against
    // the old minWidth.
    f.Ranged("maxWidth", strip.maxWidth, strip.minWidth, kLongestStripWidth);
    f.Object("levelNodeProperties",
             [&](const CLayoutFields& kinds)
             {
                 // Pairs the layout's key for each kind with its enum value. A new ELevelType
                 // needs a pair here before a layout can give it a look.
                 for (const auto& [name, type] :
                      {std::pair{"Done", ELevelType::Done}, std::pair{"NotDone", ELevelType::NotDone},
                       std::pair{"Active", ELevelType::Active}, std::pair{"Special", ELevelType::Special},
                       std::pair{"Boss", ELevelType::Boss}})
                     kinds.Object(name,
                                  [&](const CLayoutFields& look)
                                  {
                                      // The kind comes from the pair and not from the layout,
                                      // which supplies only the colour and the size. Entries are
                                      // appended, so whatever the vector already holds stays in
                                      // front of them.
                                      SLevelNodeProperties properties{type};
                                      look.Field("bgColor", properties.BgColor);
                                      look.Field("bgSize", properties.BgSizeDelta);
                                      strip.levelNodeProperties.push_back(properties);
                                  });
             });
}

// Binds the parts of a single node only. The colours and sizes that depend on the level kind
// belong to the strip and are read in BindLevelProgression.
void BindLevelNode(CMenuWorldLevelProgressionLevelNode& node, const CLayoutFields& f)
{
    f.Component("specialIcon", node.specialIcon);
    Text(f, "levelValue", node.levelValue);
    Image(f, "background", node.background);
    f.Component("nodeAnimation", node.nodeAnimation);
}

// The fields common to the game's menus come from BindMenuPexora; only the panel's own layout
// group is added.
void BindMainPanel(CMenuMainPanel& panel, const CLayoutFields& f)
{
    BindMenuPexora(panel, f);
    f.Component("layoutGroup", panel.layoutGroup);
}

// Takes the base class because the bound fields live there. One binder therefore serves all five
// panel buttons, and a button with a layout field of its own would need a separate one.
void BindMainPanelButton(CMenuMainPanelButtonBase& button, const CLayoutFields& f)
{
    RequiredNode(f, "markerHolder", button.markerHolder);
    f.Component("actionButton", button.actionButton);
    f.Component("bgImage", button.bgImage);
}

// Binds the menu around the rows. The fields inside a row are bound by BindDailyChallengeRow, as
// the row is a component with its own name.
void BindDailyChallenges(CMenuDailyChallenges& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    f.Required("rowTemplate", menu.rowTemplate);
    menu.rowsParent = f.Node("rows", true);
    Text(f, "newChallengesInText", menu.newChallengesInText);
}

// Wrappers and holders are bound as plain nodes, the rest as typed components or through the text
// and image helpers. Each key equals its member's name.
void BindDailyChallengeRow(CMenuDailyChallengesTemplate& row, const CLayoutFields& f)
{
    f.Component("bgImage", row.bgImage);
    RequiredNode(f, "progressWrapper", row.progressWrapper);
    Text(f, "progressDescription", row.progressDescription);
    Text(f, "progressBarValue", row.progressBarValue);
    Image(f, "progressImage", row.progressImage);
    RequiredNode(f, "doubleRewardWrapper", row.doubleRewardWrapper);
    f.Component("raysTweener", row.raysTweener);
    RequiredNode(f, "rewardWrapper", row.rewardWrapper);
    RequiredNode(f, "adIconWrapper", row.adIconWrapper);
    Image(f, "rewardIcon", row.rewardIcon);
    Text(f, "rewardAmount", row.rewardAmount);
    RequiredNode(f, "markerHolder", row.markerHolder);
    RequiredNode(f, "finishedRewardGraphics", row.finishedRewardGraphics);
    f.Component("claimButton", row.claimButton);
}

// TButton keeps the concrete type in the registry, and with it the button's own SetMarker and
// OnButtonClick, while the binder sees only the base.
template <typename TButton>
void RegisterMainPanelButton(const char* type)
{
    CLayoutComponentRegistry::Register<TButton>(type, BindMainPanelButton);
}

// Must name each type that RegisterMenusLayoutComponents registers directly. A name added there
// but not here would stay in the registry after unregistering. Types of the four other groups are
// left out, as those groups remove their own.
const char* const kTypes[] = {"CMenuWorld",
                              "CMenuWorldButtonPlay",
                              "CMenuWorldNameTag",
                              "CMenuWorldLevelProgression",
                              "CMenuWorldLevelProgressionLevelNode",
                              "CMenuMainPanel",
                              "CMenuMainPanelButtonShop",
                              "CMenuMainPanelButtonUpgrades",
                              "CMenuMainPanelButtonBattle",
                              "CMenuMainPanelButtonCollections",
                              "CMenuMainPanelButtonDaily",
                              "CMenuDailyChallenges",
                              "CMenuDailyChallengesTemplate"};
}  // namespace

void RegisterMenusLayoutComponents()
{
    // CMenuWorld adds no layout fields of its own, so the common menu binder is registered as it
    // is.
    CLayoutComponentRegistry::Register<CMenuWorld>("CMenuWorld", BindMenuPexora);
    CLayoutComponentRegistry::Register<CMenuWorldButtonPlay>(
        "CMenuWorldButtonPlay",
        [](CMenuWorldButtonPlay& c, const CLayoutFields& f)
        {
            f.Component("button", c.button);
            Text(f, "labelLevel", c.labelLevel);
            f.Component("tweener", c.tweener);
        });
    CLayoutComponentRegistry::Register<CMenuWorldNameTag>("CMenuWorldNameTag", BindNameTag);
    CLayoutComponentRegistry::Register<CMenuWorldLevelProgression>("CMenuWorldLevelProgression",
                                                                   BindLevelProgression);
    CLayoutComponentRegistry::Register<CMenuWorldLevelProgressionLevelNode>(
        "CMenuWorldLevelProgressionLevelNode", BindLevelNode);
    CLayoutComponentRegistry::Register<CMenuMainPanel>("CMenuMainPanel", BindMainPanel);
    // Type and name are given separately and nothing checks that they agree: a wrong pairing would
    // compile and give the layout another button.
    RegisterMainPanelButton<CMenuMainPanelButtonShop>("CMenuMainPanelButtonShop");
    RegisterMainPanelButton<CMenuMainPanelButtonUpgrades>("CMenuMainPanelButtonUpgrades");
    RegisterMainPanelButton<CMenuMainPanelButtonBattle>("CMenuMainPanelButtonBattle");
    RegisterMainPanelButton<CMenuMainPanelButtonCollections>("CMenuMainPanelButtonCollections");
    RegisterMainPanelButton<CMenuMainPanelButtonDaily>("CMenuMainPanelButtonDaily");
    CLayoutComponentRegistry::Register<CMenuDailyChallenges>("CMenuDailyChallenges", BindDailyChallenges);
    CLayoutComponentRegistry::Register<CMenuDailyChallengesTemplate>("CMenuDailyChallengesTemplate",
                                                                     BindDailyChallengeRow);
    // Each of these calls has its counterpart in UnregisterMenusLayoutComponents; add or remove
    // them in pairs.
    RegisterCollectionsLayoutComponents();
    RegisterTreasureHuntLayoutComponents();
    RegisterRewardMenusLayoutComponents();
    RegisterTrayPopupsLayoutComponents();
}

void UnregisterMenusLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
    UnregisterCollectionsLayoutComponents();
    UnregisterTreasureHuntLayoutComponents();
    UnregisterRewardMenusLayoutComponents();
    UnregisterTrayPopupsLayoutComponents();
}
}  // namespace Pexora
