#pragma once

#include "platform/object/component.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
class CUiNumber;

// The coins the bonus income gives, as "+amount", and where their particles start.
class CMenuBonusIncomeRewardVisual : public Platform::CComponent
{
public:
    static constexpr char kPrefix = '+';

    // Designer data, bound from the layout.
    CUiNumber* label = nullptr;
    Platform::CTransform* particleSource = nullptr;

    void Init();
    void Repaint(int amount);
};
}  // namespace Pexora
