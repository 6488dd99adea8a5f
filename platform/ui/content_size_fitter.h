#pragma once

#include <cstdint>

#include "platform/ui/ui_component.h"

namespace Platform
{
enum class EFitMode : uint8_t
{
    None = 0,  // reads as Unconstrained
    Unconstrained = 1,
    MinSize = 2,
    PreferredSize = 3,
};

// Sizes its own rectangle to what its content asks for (its layout group's children or its label),
// axis by axis. The interface walk applies it before it lays the rectangle out.
class CContentSizeFitter final : public CUiComponent
{
public:
    ~CContentSizeFitter() override;

    EFitMode HorizontalFit() const { return m_fit[0]; }
    EFitMode VerticalFit() const { return m_fit[1]; }
    void SetHorizontalFit(EFitMode mode) { m_fit[0] = mode; }
    void SetVerticalFit(EFitMode mode) { m_fit[1] = mode; }

    // Sizes the rectangle now, as the walk would.
    void Fit();

protected:
    void OnCreate() override;

private:
    EFitMode m_fit[2] = {EFitMode::Unconstrained, EFitMode::Unconstrained};
};
}  // namespace Platform
