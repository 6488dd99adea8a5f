/*
 * Picks a strip column from the fraction of the current second and gives the image the matching
 * texture coordinates, touching it only when the column changes.
 */
#include "engine/presentation/particles/simple_sheet_animation.h"

#include <cmath>

#include "platform/object/world.h"

namespace VelmoEngine
{
void CSimpleSheetAnimation::LateTick()
{
    CUiSheetImage* target = image.Get();
    if (target == nullptr || columns <= 0)
        return;
    const double time = World().Clock().Time();
    // With 8 columns at 30 fps, 2.5 s gives ceil(15) % 8 = 7, so left becomes 0.875.
    const int column = static_cast<int>(std::ceil((time - std::floor(time)) * fps)) % columns;
    if (column == currentColumn)
        return;
    currentColumn = column;
    const float width = 1.0f / static_cast<float>(columns);
    const float left = static_cast<float>(column) * width;
    target->SetUvs({glm::vec2(left, 0.0f), glm::vec2(left, 1.0f), glm::vec2(left + width, 1.0f),
                    glm::vec2(left + width, 0.0f)});
}
}  // namespace VelmoEngine
