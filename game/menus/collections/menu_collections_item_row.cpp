/*
 * Links a row's data to the pooled row that displays it. The data decides from its position
 * whether it should be visible and, when given a pooled row, pushes its two item records into it.
 * The row passes collecting, recycling and filling on to its two cards.
 */
#include "game/menus/collections/menu_collections_item_row.h"

#include "engine/foundation/core/extension.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuCollectionsItemRowData::Set(CMenuCollectionsItemRow* poolObject)
{
    CUiSimplePooledScrollRectData::Set(poolObject);
    // Without a row object there is nothing to fill, so only the base's Set runs.
    if (poolObject != nullptr)
        poolObject->Set(*this);
}

// Position.y is the row's top edge, and the row reaches kRowHeight down from it. With a height of
// 100, a top at -200 spans -300 to -200 and overlaps bounds from -250 to 0; a row that merely
// touches the bounds does not count.
bool CMenuCollectionsItemRowData::ShouldBeVisible(const glm::vec3& boundsMin,
                                                  const glm::vec3& boundsMax) const
{
    // The ant height for both lists: a boss row is shorter and only binds a little early.
    return Position.y - kRowHeight < boundsMax.y && boundsMin.y < Position.y;
}

void CMenuCollectionsItemRow::Init()
{
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    // The cards receive the context as it is now, so it has to be set before Init.
    for (CMenuCollectionsItem* item : {item1, item2})
        if (item != nullptr)
            item->Init(context);
}

void CMenuCollectionsItemRow::OnCollect()
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, true);
    for (CMenuCollectionsItem* item : {item1, item2})
        if (item != nullptr)
            item->OnCollect();
}

void CMenuCollectionsItemRow::OnRecycle()
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
    for (CMenuCollectionsItem* item : {item1, item2})
        if (item != nullptr)
            item->OnRecycle();
}

void CMenuCollectionsItemRow::SetLocalPosition(const glm::vec3& position)
{
    Object().Transform().SetLocalPosition(position);
}

void CMenuCollectionsItemRow::Set(const CMenuCollectionsItemRowData& data)
{
    // Either record may be empty, which hides that card and leaves the other one showing.
    if (item1 != nullptr)
        item1->Set(data.ItemData1);
    if (item2 != nullptr)
        item2->Set(data.ItemData2);
}
}  // namespace Pexora
