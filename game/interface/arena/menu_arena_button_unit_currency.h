#pragma once

#include <string>

#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
class CUiNumber;

// The price on a buy button: coins and their number, or the ad mark and "free".
class CMenuArenaButtonUnitCurrency : public Platform::CComponent
{
public:
    static constexpr int kCoinIcon = 0;
    static constexpr int kFreeIcon = 1;
    static constexpr const char* kFreeKey = "Generic.Free";

    // Designer data, bound from the layout.
    VelmoEngine::CMultiImageBase* icon = nullptr;
    CUiNumber* label = nullptr;

    void Init();
    void SetPrice(int price);
    void SetFree();
    void SetIcon(int index);
    bool IsFree() const { return isFree; }

private:
    bool isFree = false;
    std::string freeText;  // translated once, so a price refresh allocates nothing
};
}  // namespace Pexora
