#pragma once

#include <string>
#include <vector>

#include "engine/presentation/menus/menu_part.h"
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect.h"
#include "game/menus/collections/collection_type.h"
#include "game/menus/collections/menu_collections_item_row.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
// One tab of the collections: a pooled scrolling list of rows of two cards, ants or bosses.
class CMenuCollectionsPoolHandler final
    : public Grindvale::CUiSimplePooledScrollRect<CMenuCollectionsItemRow, CMenuCollectionsItemRowData>,
      public VelmoEngine::IMenuPartOpenStart,
      public VelmoEngine::IMenuPartCloseStart
{
public:
    static constexpr float kTopPadding = 114.0f;  // [Units: canvas units]
    static constexpr float kVerticalSpacing = 27.0f;
    static constexpr float kRowHeight = CMenuCollectionsItemRowData::kRowHeight;
    static constexpr float kDownsizeHeightBoss = CMenuCollectionsItem::kDownsizeHeightBoss;
    static constexpr int kPreloadedRows = 3;

    // Designer data.
    ECollectionType collectionType = ECollectionType::None;
    std::string rowTemplate;

    void Init(const SMenuManagerContext* context);
    void OnMenuOpenStart() override { SetActive(true); }
    void OnMenuCloseStart() override { SetActive(false); }
    void SetShown(bool state);

    // Melee kind i stands left of ranged kind i; a type with more kinds than the other fills the rest of
    // its column alone.
    static std::vector<CMenuCollectionsItemRowData> BuildAntRows(const std::vector<EUnit>& melee,
                                                                 const std::vector<EUnit>& ranged);
    // Two a row in the order given, never the tutorial boss.
    static std::vector<CMenuCollectionsItemRowData> BuildBossRows(const std::vector<EUnit>& bossesByLevel);
    static float RowHeight(ECollectionType type);
    static float ContentHeight(ECollectionType type, int rows);

    const std::vector<CMenuCollectionsItemRowData>& Rows() const { return rows; }

private:
    std::vector<CMenuCollectionsItemRowData> BuildRows(const CResources& resources) const;
    void PlaceRows();

    Platform::CCanvasGroup* canvasGroup = nullptr;
    std::vector<CMenuCollectionsItemRowData> rows;
};
}  // namespace Pexora
