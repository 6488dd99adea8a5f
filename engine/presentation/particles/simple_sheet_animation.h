#pragma once

#include "engine/presentation/particles/ui_sheet_image.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// Animates the sheet image on its object through the columns of a horizontal sprite strip, on the scaled
// clock; the column restarts at each whole second.
class CSimpleSheetAnimation : public Platform::CComponent
{
public:
    static constexpr int kDefaultFps = 30;

    // Designer data.
    void SetColumns(int value) { columns = value; }
    void SetFps(int value) { fps = value; }

    int CurrentColumn() const { return currentColumn; }

protected:
    void OnBegin() override { image = GetComponent<CUiSheetImage>(); }
    void LateTick() override;

private:
    Platform::CHandle<CUiSheetImage> image;
    int columns = 1;
    int fps = kDefaultFps;
    int currentColumn = -1;
};
}  // namespace VelmoEngine
