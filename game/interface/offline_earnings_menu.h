#pragma once

#include <cstdint>

#include "game/model/economy/offline_earnings.h"

namespace Pexora
{
// The offline-earnings popup as the menu manager asks it whether to open on entering the world map.
class IOfflineEarningsMenu
{
public:
    virtual ~IOfflineEarningsMenu() = default;
    // The UTC second of the latest opening; 0 until it first opened in this run.
    virtual int64_t OpenTime() const = 0;
    virtual EOfflineEarningsState GetOfflineEarningsState() const = 0;
};
}  // namespace Pexora
