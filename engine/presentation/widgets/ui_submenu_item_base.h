#pragma once

#include "engine/foundation/core/extension.h"
#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// Keeps the interface component T on its object switched off while its menu is closed.
template <typename T>
class CUiSubmenuItemBase : public Platform::CComponent,
                           public IMenuPartInit,
                           public IMenuPartOpenStart,
                           public IMenuPartCloseEnd
{
public:
    void InitMenuPart() override
    {
        m_item = GetComponent<T>();
        CExtension::SetActiveBehaviour(m_item.Get(), false);
    }
    void OnMenuOpenStart() override { CExtension::SetActiveBehaviour(m_item.Get(), true); }
    void OnMenuCloseEnd() override { CExtension::SetActiveBehaviour(m_item.Get(), false); }

private:
    Platform::CHandle<T> m_item;
};
}  // namespace VelmoEngine
