#pragma once

#include "platform/services/social_service.h"

namespace Platform
{
// The social SDK of a desktop build: it starts at once and never covers the game.
class CInstantSocialService final : public ISocialService
{
public:
    bool IsInitialized() const override { return m_initialized; }
    void Init(std::function<void()> onInitComplete, GameShownHandler onGameShown) override;
    void ActivateApp() override { ++m_activations; }

    int Activations() const { return m_activations; }

private:
    bool m_initialized = false;
    int m_activations = 0;
};
}  // namespace Platform
