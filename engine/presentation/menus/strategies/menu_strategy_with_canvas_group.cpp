/*
 * Ties a strategy to a canvas group on the menu: IsValid reports a missing one as a message and
 * Validate adds it. Both look for the same component, so a menu that passes the first is left
 * unchanged by the second.
 */
#include "engine/presentation/menus/strategies/menu_strategy_with_canvas_group.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/core/format.h"
#include "platform/core/type_name.h"
#include "platform/ui/canvas_group.h"

namespace VelmoEngine
{
std::optional<std::string> CMenuStrategyWithCanvasGroup::IsValid(const CMenuBase& pMenu) const
{
    if (pMenu.GetComponent<Platform::CCanvasGroup>() != nullptr)
        return std::nullopt;
    return Platform::Format("Na menu není {0}", Platform::ShortTypeName<Platform::CCanvasGroup>());
}

void CMenuStrategyWithCanvasGroup::Validate(CMenuBase& pMenu) const
{
    if (pMenu.GetComponent<Platform::CCanvasGroup>() == nullptr)
        pMenu.Object().AddComponent<Platform::CCanvasGroup>();
}
}  // namespace VelmoEngine
