/*
 * Empties the list before collecting the batch components below its object, then initialises each
 * in turn.
 */
#include "game/battle/board/arena_outskirt.h"

#include "game/model/graphics/batch_component.h"
#include "platform/object/object.h"

namespace Pexora
{
void CArenaOutskirt::Init()
{
    batchComponents.clear();
    Object().GetComponentsInChildren(batchComponents, true);
    for (CBatchComponent* batch : batchComponents)
        batch->Init();
}
}  // namespace Pexora
