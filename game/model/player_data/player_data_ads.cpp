/*
 * Holds one ad record per source, makes missing ones on demand and copies the whole set to and
 * from the save.
 */
#include "game/model/player_data/player_data_ads.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
CPlayerDataAd& CPlayerDataAds::operator[](EAdSourceRewarded source)
{
    if (std::unique_ptr<CPlayerDataAd>* entry = ads.Find(source))
        return **entry;
    // The dictionary owns a pointer and the record itself lives on the heap, so adding further
    // sources does not move it.
    return *ads.Set(source, std::make_unique<CPlayerDataAd>(source));
}

std::vector<const CPlayerDataAd*> CPlayerDataAds::GetAll() const
{
    std::vector<const CPlayerDataAd*> all;
    all.reserve(ads.Count());
    for (const auto& [source, ad] : ads)
        all.push_back(ad.get());
    return all;
}

CPlayerDataAdsSerialized CPlayerDataAds::Serialize() const
{
    CPlayerDataAdsSerialized record;
    for (const auto& [source, ad] : ads)
        record.Ads.push_back(ad->Serialize());
    return record;
}

void CPlayerDataAds::Deserialize(const CPlayerDataAdsSerialized& record)
{
    // Destroys the old records, so references from operator[] and pointers from GetAll must be
    // fetched again after a load.
    ads.Clear();
    for (const SPlayerDataAdSerialized& stored : record.Ads)
        if (!ads.TryAdd(stored.AdSource, std::make_unique<CPlayerDataAd>(stored)))
            Platform::CLog::Warning(
                Platform::Format("The save lists ad source {0} twice; the second entry is skipped",
                                 EnumName(stored.AdSource)));
}
}  // namespace Pexora
