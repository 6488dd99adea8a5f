#pragma once

#include <vector>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "game/model/config/ordered_dictionary.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
// What changed with a currency: where its flying particles start (none for a silent change) and by how
// much the total moved.
struct SCurrencyChangeData
{
    const Platform::CTransform* RectTransform = nullptr;
    int ValueDifference = 0;
};

// The player's coins and crystals.
class CPlayerDataCurrency final : public CPlayerDataBase<CPlayerDataCurrencySerialized>
{
public:
    explicit CPlayerDataCurrency(CPlayerData& data);

    // The new total and the change.
    VelmoEngine::CEvent<SCurrency, SCurrencyChangeData> OnCurrencyChanged;

    // Only a positive amount is added; with a particle source the coin sound plays.
    void AddCurrency(ECurrency type, int value, const Platform::CTransform* particleSource = nullptr);
    void AddCurrency(const SCurrency& currency, const Platform::CTransform* particleSource = nullptr);
    // Adds a signed amount and raises OnCurrencyChanged.
    void UpdateCurrency(ECurrency type, int value, const Platform::CTransform* particlesSource);
    // False, and nothing changes, when the total is below the amount.
    bool TrySpendCurrency(ECurrency type, int value);
    // Spends without a check; the total may go below 0.
    void SpendCurrency(ECurrency type, int value);
    // The entry, or the empty currency when there is none.
    SCurrency GetCurrency(ECurrency type) const;
    bool HaveCurrency(ECurrency type, int value) const;
    // In the order of first use.
    std::vector<SCurrency> GetCurrencies() const;

    CPlayerDataCurrencySerialized Serialize() const override;
    void Deserialize(const CPlayerDataCurrencySerialized& record) override;

private:
    COrderedDictionary<ECurrency, SCurrency> currencies;
};
}  // namespace Pexora
