/*
 * Lays out a fixed row of pooled level nodes and repaints it for the block of levels that holds
 * the player's level. Init runs in a set order: the pool creates the nodes, the bar's measurements
 * are taken from the first of them, and then a level listener is chosen by whether the strip is
 * unlocked. After that, the menu's opening and the level changes lead to Repaint, which moves the
 * numbers, the bar and the arrow together.
 */
#include "game/menus/world/menu_world_level_progression.h"

#include <algorithm>

#include "game/menus/world/menu_world.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuWorldLevelProgression::Init(CMenuWorld& menu)
{
    if (CPlayerDataManager* data = menu.PlayerDataManager())
        progress = &data->Progress();
    if (const CResources* resources = menu.Resources())
        config = &resources->LevelProgression();
    InitPool();
    InitProgressBar();
    InitLocked();
}

void CMenuWorldLevelProgression::InitPool()
{
    // The spacing divides by the gaps between nodes, so at least two nodes are needed.
    if (layoutGroup == nullptr || poolSize < 2)
        return;
    Platform::CObject& layout = layoutGroup->Object();
    VelmoEngine::SSimplePoolTemplate<CMenuWorldLevelProgressionLevelNode> node;
    node.Make = [this](Platform::CObject* parent)
    { return World().InstantiateWith<CMenuWorldLevelProgressionLevelNode>(nodeTemplate, parent); };
    pool = std::make_unique<VelmoEngine::CSimplePool<CMenuWorldLevelProgressionLevelNode>>(node, poolSize,
                                                                                           &layout);
    nodes.clear();
    for (int i = 0; i < poolSize; ++i)
        if (CMenuWorldLevelProgressionLevelNode* item = pool->Get().item)
        {
            // Given before the first Repaint, since a node reaches the config and its styles
            // through its strip.
            item->SetProgression(*this);
            nodes.push_back(item);
        }
}

void CMenuWorldLevelProgression::InitProgressBar()
{
    if (layoutGroup == nullptr || nodes.empty())
        return;
    const Platform::SPadding& padding = layoutGroup->Padding();
    const float paddingWidth = padding.Left + padding.Right;
    const float nodeWidth = nodes.front()->RectTransform().Size().x;
    Platform::CRectTransform& strip = Platform::CRectTransform::Of(Object());
    // Clamped before the layout width is read below, so a layout that stretches with the strip is
    // measured at its final size.
    strip.SetSize({std::clamp(strip.Size().x, minWidth, maxWidth), strip.Size().y});
    const float layoutWidth = Platform::CRectTransform::Of(layoutGroup->Object()).Size().x;
    const float gaps = static_cast<float>(poolSize - 1);
    // Spreads the nodes to fill the layout. With 10 nodes of 64, a width of 1020 and 20 of padding
    // in all, the spacing is (1020 - 640 - 20) / 9 = 40.
    layoutGroup->SetSpacing((layoutWidth - nodeWidth * static_cast<float>(poolSize) - paddingWidth) / gaps);
    nodeCentreOffset = nodeWidth * 0.5f;
    // The distance between the centres of neighbouring nodes, equal to node width plus spacing:
    // (1020 - 20 - 64) / 9 = 104 in the same example.
    oneLength = (layoutWidth - paddingWidth - nodeWidth) / gaps;
}

void CMenuWorldLevelProgression::InitLocked()
{
    if (progress == nullptr || config == nullptr)
        return;
    if (PlayerLevel() < config->UnlockLevel())
    {
        Object().SetActive(false);
        // The listener is held by progress rather than by this object's active state, which is
        // what lets a hidden strip show itself again.
        progress->OnLevelChanged.AddListener({this, &CMenuWorldLevelProgression::UnlockProgression});
    }
    else
        progress->OnLevelChanged.AddListener({this, &CMenuWorldLevelProgression::OnLevelChange});
}

void CMenuWorldLevelProgression::UnlockProgression(int level)
{
    Object().SetActive(true);
    progress->OnLevelChanged.RemoveListener({this, &CMenuWorldLevelProgression::UnlockProgression});
    progress->OnLevelChanged.AddListener({this, &CMenuWorldLevelProgression::OnLevelChange});
    // Painted directly, so the strip does not depend on the listener just added being called for
    // the change in progress.
    OnLevelChange(level);
}

void CMenuWorldLevelProgression::OnLevelChange(int)
{
    Repaint();
}

int CMenuWorldLevelProgression::PlayerLevel() const
{
    return progress != nullptr ? progress->Level() : 1;
}

int CMenuWorldLevelProgression::GetLowestVisibleLevel() const
{
    const int level = PlayerLevel();
    // Blocks start at 1, so a multiple of poolSize closes its block instead of opening the next.
    // With 10 nodes, level 23 leaves 3 and gives 21, while level 20 leaves 0 and gives 11.
    const int r = level % poolSize;
    return r != 0 ? level - r + 1 : level - poolSize + 1;
}

int CMenuWorldLevelProgression::GetActiveLevelIndex() const
{
    const int r = PlayerLevel() % poolSize;
    // Zero-based place within the block: level 23 gives 2 and level 20 gives 9, matching the first
    // level found by GetLowestVisibleLevel.
    return (r != 0 ? r : poolSize) - 1;
}

void CMenuWorldLevelProgression::Repaint()
{
    const int first = GetLowestVisibleLevel();
    const int active = GetActiveLevelIndex();
    const int level = PlayerLevel();
    for (size_t k = 0; k < nodes.size(); ++k)
        nodes[k]->Repaint(first + static_cast<int>(k), level);
    // Ends the bar at the centre of the player's node. With a step of 104, a half node of 32 and
    // left padding of 10, index 2 gives 208 + 32 + 10 = 250.
    if (Platform::CRectTransform* bar = progressBar.RectTransform(); bar != nullptr && layoutGroup != nullptr)
        bar->SetSize({oneLength * static_cast<float>(active) + nodeCentreOffset + layoutGroup->Padding().Left,
                      bar->Size().y});
    if (greenArrowRectTransform != nullptr && active < static_cast<int>(nodes.size()))
    {
        // Parenting the arrow to the player's node lets it follow the layout without a position of
        // its own; the offset is then relative to that node.
        greenArrowRectTransform->Object().SetParent(&nodes[static_cast<size_t>(active)]->Object(), false);
        const glm::vec2 size = greenArrowRectTransform->Size();
        greenArrowRectTransform->SetAnchoredPosition(size * 0.5f);
    }
}

const SLevelNodeProperties* CMenuWorldLevelProgression::PropertiesOf(ELevelType type) const
{
    for (const SLevelNodeProperties& properties : levelNodeProperties)
        if (properties.LevelType == type)
            return &properties;
    return nullptr;
}

void CMenuWorldLevelProgression::Release()
{
    for (CMenuWorldLevelProgressionLevelNode* node : nodes)
        node->StopAnimation();
}

void CMenuWorldLevelProgression::OnTeardown()
{
    if (progress != nullptr)
    {
        // Which of the two is registered depends on whether the strip was unlocked, so both are
        // removed.
        progress->OnLevelChanged.RemoveListener({this, &CMenuWorldLevelProgression::UnlockProgression});
        progress->OnLevelChanged.RemoveListener({this, &CMenuWorldLevelProgression::OnLevelChange});
    }
}
}  // namespace Pexora
