#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/object/component.h"
#include "platform/object/world.h"

namespace PexoraTest
{
// Runs a test's action in every frame's Tick (across scene loads when its object is kept), with or without
// the frame's number.
class CFrameAction final : public Platform::CComponent
{
public:
    explicit CFrameAction(std::function<void(uint64_t frame)> action) : m_action(std::move(action)) {}
    explicit CFrameAction(std::function<void()> action)
        : m_action([action = std::move(action)](uint64_t) { action(); })
    {
    }

protected:
    void Tick() override { m_action(World().Clock().FrameCount()); }

private:
    std::function<void(uint64_t)> m_action;
};
}  // namespace PexoraTest
