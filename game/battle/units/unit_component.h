#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CUnitBase;

// A part of a unit template that the unit initialises once and, when the part has work each frame,
// steps every frame after its state.
class IUnitComponent
{
public:
    virtual ~IUnitComponent() = default;
    virtual void Init(CUnitBase& unit) = 0;
    // Asked once, when the unit is built: the unit's frame steps only the parts that answer true.
    virtual bool HasFrameWork() const = 0;
    virtual void UpdateComponent() = 0;
};

// Base of the unit's parts: keeps the unit; it has no work each frame.
class CUnitComponent : public Platform::CComponent, public IUnitComponent
{
public:
    void Init(CUnitBase& unit) override { m_unit = &unit; }
    bool HasFrameWork() const override { return false; }
    void UpdateComponent() override {}

protected:
    CUnitBase& Unit() const { return *m_unit; }

private:
    CUnitBase* m_unit = nullptr;
};
}  // namespace Pexora
