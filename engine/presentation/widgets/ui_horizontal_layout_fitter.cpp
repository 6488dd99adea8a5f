/*
 * Sets the width to the smaller of canvas and preferred width and keeps the height: a canvas 1280
 * wide with 1700 preferred gives 1280. Without a root canvas the size stays.
 */
#include "engine/presentation/widgets/ui_horizontal_layout_fitter.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace VelmoEngine
{
void CUiHorizontalLayoutFitter::UpdateSize()
{
    Platform::CRectTransform& rect = Platform::CRectTransform::Of(Object());
    const Platform::CCanvas* root = rect.RootCanvas();
    if (root == nullptr)
        return;
    rect.SetSize({std::min(root->Size().x, preferredWidth), rect.Size().y});
}
}  // namespace VelmoEngine
