/*
 * Binds the shared menu-part template to concrete component types, one final class each, so an
 * object can carry just the parts it needs. The behaviour comes from the base: setup looks up the
 * component and disables it, the start of opening enables it, and the end of closing disables it
 * again.
 */
#pragma once

#include "engine/presentation/widgets/ui_submenu_item_base.h"
#include "platform/animation/animator.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"

namespace VelmoEngine
{
// One menu part per kind of interface component that stays off while its menu is closed.
class CUiSubmenuInputFieldText final : public CUiSubmenuItemBase<Platform::CInputField>
{
};
class CUiSubmenuLayout final : public CUiSubmenuItemBase<Platform::CLayoutGroup>
{
};
class CUiSubmenuMask final : public CUiSubmenuItemBase<Platform::CMask>
{
};
class CUiSubmenuRect2dMask final : public CUiSubmenuItemBase<Platform::CRectMask2D>
{
};
class CUiSubmenuScroll final : public CUiSubmenuItemBase<Platform::CScrollRect>
{
};
class CUiSubmenuScrollBar final : public CUiSubmenuItemBase<Platform::CScrollbar>
{
};
class CUiSubmenuSlider final : public CUiSubmenuItemBase<Platform::CSlider>
{
};
// The animator is disabled only when closing has ended, so it can still run while the menu closes.
class CUiSubmenuAnimator final : public CUiSubmenuItemBase<Platform::CAnimator>
{
};
}  // namespace VelmoEngine
