#pragma once

#include "platform/ui_render/draw_list.h"
#include "platform/ui_render/ui_resources.h"

namespace Platform
{
// Draws the interface's draw list; a GPU one or a null one for tests and headless runs. Both hold
// the same resources, so layout and hit testing come out the same.
class IUiRenderer
{
public:
    virtual ~IUiRenderer() = default;

    virtual const CUiResources& Resources() const = 0;
    virtual void Draw(const CDrawList& list) = 0;
};
}  // namespace Platform
