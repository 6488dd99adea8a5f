/*
 * Keeps one running total per currency and tells listeners when a payment or a purchase moves it.
 * AddCurrency and SpendCurrency drop amounts that are not positive and pass the rest to
 * UpdateCurrency, which stores the new total and then raises the event. Deserialize replaces the
 * totals without raising it.
 */
#include "game/model/player_data/player_data_currency.h"

#include "game/model/player_data/player_data.h"
#include "game/model/player_data/saturating.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
CPlayerDataCurrency::CPlayerDataCurrency(CPlayerData& data)
    : CPlayerDataBase(data), currencies(EnumEntries<ECurrency>().size())
{
}

void CPlayerDataCurrency::AddCurrency(ECurrency type, int value, const Platform::CTransform* particleSource)
{
    // A negative amount is ignored here, not subtracted; spending has its own methods.
    if (value <= 0)
        return;
    if (particleSource != nullptr)
        VelmoEngine::CallHook(data.Hooks().PlaySound, EAudio::Coins);
    UpdateCurrency(type, value, particleSource);
}

void CPlayerDataCurrency::AddCurrency(const SCurrency& currency, const Platform::CTransform* particleSource)
{
    AddCurrency(currency.Id, currency.Value, particleSource);
}

void CPlayerDataCurrency::UpdateCurrency(ECurrency type, int value,
                                         const Platform::CTransform* particlesSource)
{
    // A currency without an entry reads as an empty one. Its id is not relied on: the new entry is
    // built with the type that was asked for.
    const SCurrency current = GetCurrency(type);
    const SCurrency updated = currencies.Set(type, SCurrency{type, AddSaturated(current.Value, value)});
    OnCurrencyChanged.Invoke(updated, SCurrencyChangeData{particlesSource, value});
}

bool CPlayerDataCurrency::TrySpendCurrency(ECurrency type, int value)
{
    // A total of 50 covers a price of 50 but not one of 51. A currency that has no entry yet
    // refuses even a price of 0.
    const SCurrency* current = currencies.Find(type);
    if (current == nullptr || current->Value < value)
        return false;
    SpendCurrency(type, value);
    return true;
}

void CPlayerDataCurrency::SpendCurrency(ECurrency type, int value)
{
    // The guard keeps a negative amount from turning into a gain: without it, spending -20 would
    // add 20.
    if (value > 0)
        UpdateCurrency(type, -value, nullptr);
}

SCurrency CPlayerDataCurrency::GetCurrency(ECurrency type) const
{
    const SCurrency* current = currencies.Find(type);
    return current == nullptr ? SCurrency{} : *current;
}

bool CPlayerDataCurrency::HaveCurrency(ECurrency type, int value) const
{
    const SCurrency* current = currencies.Find(type);
    // The same test as in TrySpendCurrency, without the spending.
    return current != nullptr && current->Value >= value;
}

std::vector<SCurrency> CPlayerDataCurrency::GetCurrencies() const
{
    std::vector<SCurrency> result;
    result.reserve(currencies.Count());
    for (const auto& [type, currency] : currencies)
        result.push_back(currency);
    return result;
}

CPlayerDataCurrencySerialized CPlayerDataCurrency::Serialize() const
{
    CPlayerDataCurrencySerialized record;
    for (const auto& [type, currency] : currencies)
        record.Currencies.push_back({currency.Id, currency.Value});
    return record;
}

void CPlayerDataCurrency::Deserialize(const CPlayerDataCurrencySerialized& record)
{
    currencies.Clear();
    // Values are taken over as stored; CPlayerDataManager::Load applies its range step to the
    // record before it gets here.
    for (const SCurrencySerialized& stored : record.Currencies)
        if (!currencies.TryAdd(stored.Id, SCurrency{stored.Id, stored.Value}))
            Platform::CLog::Warning(Platform::Format(
                "The save lists currency {0} twice; the second entry is skipped", EnumName(stored.Id)));
}
}  // namespace Pexora
