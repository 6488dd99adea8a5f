#pragma once

#include "engine/presentation/ui_submenu_item_base.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace VelmoEngine
{
// One menu part per kind of interface component that stays off while its menu is closed.
class CUiSubmenuLayout final : public CUiSubmenuItemBase<Platform::CLayoutGroup>
{
};
class CUiSubmenuMask final : public CUiSubmenuItemBase<Platform::CMask>
{
};
class CUiSubmenuScroll final : public CUiSubmenuItemBase<Platform::CScrollRect>
{
};
class CUiSubmenuSlider final : public CUiSubmenuItemBase<Platform::CSlider>
{
};
}  // namespace VelmoEngine
