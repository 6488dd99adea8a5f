/*
 * Draws one pooled node of the level strip. The owning strip calls Repaint with the level to show
 * and the player's level; the node picks its kind from these and the strip's config, then sets its
 * number or icon, background and pulse to match. SetProgression has to come before Repaint for the
 * boss and gift kinds and the background styles to be found.
 */
#include "game/menus/world/menu_world_level_node.h"

#include "engine/presentation/tweens/tweener.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/menus/world/menu_world_level_progression.h"
#include "game/model/config/config_level_progression.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuWorldLevelProgressionLevelNode::PoolInit()
{
    levelValue.Init();
    if (specialIcon != nullptr)
        specialIcon->Init();
}

void CMenuWorldLevelProgressionLevelNode::Enable()
{
    Object().SetActive(true);
}

void CMenuWorldLevelProgressionLevelNode::Disable(std::function<void()> onComplete)
{
    Object().SetActive(false);
    // Nothing is animated on the way out, so completion is reported before Disable returns.
    if (onComplete)
        onComplete();
}

Platform::CRectTransform& CMenuWorldLevelProgressionLevelNode::RectTransform() const
{
    return Platform::CRectTransform::Of(Object());
}

void CMenuWorldLevelProgressionLevelNode::Repaint(int v, int playerLevel)
{
    activeLevel = v;
    const CConfigLevelProgression* config =
        levelProgression != nullptr ? levelProgression->Config() : nullptr;
    // The config's kinds win over progress: for a player at level 12, a boss level 10 stays Boss
    // rather than Done. Among ordinary levels, 11 is Done, 12 Active and 13 NotDone.
    if (config != nullptr && config->IsBossLevel(v))
        levelType = ELevelType::Boss;
    else if (config != nullptr && config->IsSpecialBonusLevel(v))
        levelType = ELevelType::Special;
    else
        levelType = v < playerLevel    ? ELevelType::Done
                    : v == playerLevel ? ELevelType::Active
                                       : ELevelType::NotDone;

    const bool special = levelType == ELevelType::Boss || levelType == ELevelType::Special;
    levelValue.SetActive(!special);
    if (!special)
        levelValue.SetValue(v);
    if (specialIcon != nullptr)
    {
        specialIcon->SetVisible(special);
        if (special)
            specialIcon->SetImage(levelType == ELevelType::Boss ? kBossImage : kGiftImage);
    }
    // A kind without designer properties leaves the background as it was last painted.
    if (const SLevelNodeProperties* properties =
            levelProgression != nullptr ? levelProgression->PropertiesOf(levelType) : nullptr)
    {
        background.SetColor(properties->BgColor);
        if (Platform::CRectTransform* rect = background.RectTransform())
            rect->SetSizeDelta(properties->BgSizeDelta);
    }
    // Special nodes pulse until the player has passed them, including while the player is on that
    // level. The IsTweening check keeps a repaint from restarting a running pulse, and the last
    // branch stops one left over from when this node showed a special level.
    if (v < playerLevel)
        StopAnimation();
    else if (nodeAnimation != nullptr && special && !nodeAnimation->IsTweening())
        nodeAnimation->Tween();
    else if (nodeAnimation != nullptr && !special)
        nodeAnimation->Stop();
}

void CMenuWorldLevelProgressionLevelNode::StopAnimation()
{
    if (nodeAnimation != nullptr)
        nodeAnimation->Stop();
}
}  // namespace Pexora
