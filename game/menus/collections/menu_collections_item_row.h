#pragma once

#include <optional>

#include "game/interface/scroll_list/ui_simple_pool_object.h"
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect_data.h"
#include "game/menus/collections/menu_collections_item.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CMenuCollectionsItemRow;

// One row of a collections list: up to two cards. Rows are tall, so a row counts as in view while any of
// it is.
class CMenuCollectionsItemRowData final
    : public Grindvale::CUiSimplePooledScrollRectData<CMenuCollectionsItemRow>
{
public:
    static constexpr float kRowHeight = 517.0f;  // [Units: canvas units]

    void Set(CMenuCollectionsItemRow* poolObject) override;
    bool ShouldBeVisible(const glm::vec3& boundsMin, const glm::vec3& boundsMax) const override;
    void AddItem2(const CMenuCollectionsItemData& data) { ItemData2 = data; }

    std::optional<CMenuCollectionsItemData> ItemData1;
    std::optional<CMenuCollectionsItemData> ItemData2;
};

// The pooled object of a collections row.
class CMenuCollectionsItemRow final : public Platform::CComponent, public Grindvale::IUiSimplePoolObject
{
public:
    // Designer data.
    CMenuCollectionsItem* item1 = nullptr;
    CMenuCollectionsItem* item2 = nullptr;

    // Before the pool's Init.
    void SetContext(const SMenuManagerContext* value) { context = value; }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(const glm::vec3& position) override;
    void Set(const CMenuCollectionsItemRowData& data);

private:
    const SMenuManagerContext* context = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
};
}  // namespace Pexora
