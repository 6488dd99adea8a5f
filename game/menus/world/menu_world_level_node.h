#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/foundation/pools/simple_poolable.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
class CTweener;
}  // namespace VelmoEngine

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
class CMenuWorldLevelProgression;

// How one level of the strip stands for the player.
enum class ELevelType : int32_t
{
    None = 0,
    Done = 1,
    NotDone = 2,
    Active = 3,
    Special = 4,
    Boss = 5,
};

// The look of one node kind; designer data.
struct SLevelNodeProperties
{
    ELevelType LevelType = ELevelType::None;
    glm::vec4 BgColor{1.0f};
    glm::vec2 BgSizeDelta{0.0f};
};

// One level of the strip: its number, or the boss or gift icon, on a background of its kind.
class CMenuWorldLevelProgressionLevelNode final : public Platform::CComponent,
                                                  public VelmoEngine::ISimplePoolable,
                                                  public VelmoEngine::ISimplePoolInitable
{
public:
    static constexpr int kBossImage = 0;
    static constexpr int kGiftImage = 1;

    // Designer data.
    VelmoEngine::CMultiImageBase* specialIcon = nullptr;
    VelmoEngine::CUiText levelValue;
    VelmoEngine::CUiImage background;
    VelmoEngine::CTweener* nodeAnimation = nullptr;  // the boss and gift nodes' pulse; may be none

    void PoolInit() override;
    void Enable() override;
    void Disable(std::function<void()> onComplete) override;

    void SetProgression(CMenuWorldLevelProgression& owner) { levelProgression = &owner; }
    // Shows level v for a player at level playerLevel.
    void Repaint(int v, int playerLevel);
    void StopAnimation();

    int ActiveLevel() const { return activeLevel; }
    ELevelType LevelType() const { return levelType; }
    Platform::CRectTransform& RectTransform() const;

private:
    CMenuWorldLevelProgression* levelProgression = nullptr;
    int activeLevel = 0;
    ELevelType levelType = ELevelType::None;
};
}  // namespace Pexora
