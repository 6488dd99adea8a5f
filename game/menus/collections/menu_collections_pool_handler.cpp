/*
 * Fills one collections tab with rows of up to two cards and places them inside the scroll
 * content. Init builds the rows from the configs, sets the factory for pooled row objects, hands
 * the row list to the base class and then sizes the content and positions the rows. The collection
 * type from the designer data decides between boss rows and ant rows, and with it the row height.
 */
#include "game/menus/collections/menu_collections_pool_handler.h"

#include <algorithm>

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuCollectionsPoolHandler::Init(const SMenuManagerContext* context)
{
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    rows = context != nullptr && context->Resources != nullptr ? BuildRows(*context->Resources)
                                                               : std::vector<CMenuCollectionsItemRowData>{};
    Template = [this, context](Platform::CObject* parent)
    {
        CMenuCollectionsItemRow* row = World().InstantiateWith<CMenuCollectionsItemRow>(rowTemplate, parent);
        if (row != nullptr)
            row->SetContext(context);
        return row;
    };
    // The base class is given the address of the member, so rows has to be filled and Template set
    // before this call.
    CUiSimplePooledScrollRect::Init(&rows, kPreloadedRows);
    PlaceRows();
}

void CMenuCollectionsPoolHandler::SetShown(bool state)
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
}

std::vector<CMenuCollectionsItemRowData> CMenuCollectionsPoolHandler::BuildRows(
    const CResources& resources) const
{
    const auto kinds = [](const auto& configs)
    {
        std::vector<EUnit> units;
        for (const auto* config : configs)
            units.push_back(config->Id());
        return units;
    };
    if (collectionType == ECollectionType::Bosses)
        return BuildBossRows(kinds(resources.Bosses().GetAllConfigsSorted()));
    return BuildAntRows(kinds(resources.Units().GetAllConfigs(EUnitType::Melee, true)),
                        kinds(resources.Units().GetAllConfigs(EUnitType::Range, true)));
}

std::vector<CMenuCollectionsItemRowData> CMenuCollectionsPoolHandler::BuildAntRows(
    const std::vector<EUnit>& melee, const std::vector<EUnit>& ranged)
{
    // Sized to the longer list, so neither loop can index past the end. With 3 melee and 5 ranged
    // kinds there are 5 rows, and the last two hold only ItemData2.
    std::vector<CMenuCollectionsItemRowData> result(std::max(melee.size(), ranged.size()));
    for (size_t i = 0; i < melee.size(); ++i)
        result[i].ItemData1 = CMenuCollectionsItemData{melee[i], false};
    for (size_t i = 0; i < ranged.size(); ++i)
        result[i].AddItem2({ranged[i], false});
    return result;
}

std::vector<CMenuCollectionsItemRowData> CMenuCollectionsPoolHandler::BuildBossRows(
    const std::vector<EUnit>& bossesByLevel)
{
    std::vector<CMenuCollectionsItemRowData> result;
    for (const EUnit boss : bossesByLevel)
    {
        if (boss == EUnit::Boss_Tutorial_HornedDevil)
            continue;
        // A last row with a free second slot takes the boss; otherwise a new row starts. Five
        // bosses give rows of 2, 2 and 1.
        if (!result.empty() && !result.back().ItemData2)
            result.back().AddItem2({boss, true});
        else
            result.emplace_back().ItemData1 = CMenuCollectionsItemData{boss, true};
    }
    return result;
}

float CMenuCollectionsPoolHandler::RowHeight(ECollectionType type)
{
    return type == ECollectionType::Bosses ? kRowHeight - kDownsizeHeightBoss : kRowHeight;
}

float CMenuCollectionsPoolHandler::ContentHeight(ECollectionType type, int rowCount)
{
    // Gaps lie only between rows, and the clamp keeps an empty list from counting -1 of them.
    // Three ant rows need 3 * 517 + 2 * 114 + 2 * 27 = 1833 units.
    const int gaps = std::max(rowCount - 1, 0);
    return RowHeight(type) * static_cast<float>(rowCount) + 2.0f * kTopPadding +
           kVerticalSpacing * static_cast<float>(gaps);
}

void CMenuCollectionsPoolHandler::PlaceRows()
{
    if (Platform::CScrollRect* scroll = ScrollRect(); scroll != nullptr && scroll->Content() != nullptr)
    {
        Platform::CRectTransform& content = *scroll->Content();
        content.SetSize({content.Size().x, ContentHeight(collectionType, static_cast<int>(rows.size()))});
    }
    // Has to use the same height and spacing as ContentHeight, or rows and content drift apart.
    // For ants the step is 517 + 27 = 544, so row 2 lies at y = -114 - 2 * 544 = -1202.
    const float step = RowHeight(collectionType) + kVerticalSpacing;
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].SetPosition(0.0f, -kTopPadding - static_cast<float>(k) * step, 0.0f);
}
}  // namespace Pexora
