#include "game/interface/tutorial/tutorial_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
constexpr const char* kHighlightType = "CTutorialHighlight";

void BindHighlight(CTutorialHighlight& c, const VelmoEngine::CLayoutFields& f)
{
    if (Platform::CObject* node = f.Node("content", true))
        c.content = &Platform::CRectTransform::Of(*node);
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
