/*
 * Registers the highlight overlay with the layout registry, together with the function that fills
 * its two designer pointers from a layout's fields.
 */
#include "game/interface/tutorial/tutorial_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
namespace
{
// Register and Unregister both use this name, so the entry that is added is the one removed.
constexpr const char* kHighlightType = "CTutorialHighlight";

void BindHighlight(CTutorialHighlight& c, const VelmoEngine::CLayoutFields& f)
{
    LayoutFields::Rect(f, "content", c.content);
    f.Component("canvasGroup", c.canvasGroup);
}
}  // namespace

void RegisterTutorialLayoutComponents()
{
    VelmoEngine::CLayoutComponentRegistry::Register<CTutorialHighlight>(kHighlightType, BindHighlight);
}

void UnregisterTutorialLayoutComponents()
{
    VelmoEngine::CLayoutComponentRegistry::Unregister(kHighlightType);
}
}  // namespace Pexora
