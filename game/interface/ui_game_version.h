#pragma once

#include <string_view>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
class CPlayerDataManager;

// The build version with the platform letter and the player's id, for support requests.
class CUiGameVersion : public Platform::CComponent
{
public:
    // Designer data: the label, bound from the layout.
    VelmoEngine::CUiText label;

    void Init(const CPlayerDataManager* manager);
    // Shows the version with the player's id from the player data.
    void UpdateVersion();
    void UpdateLabel(std::string_view playerId);
    const std::string& Text() const { return label.Text(); }

private:
    const CPlayerDataManager* playerDataManager = nullptr;
};
}  // namespace Pexora
