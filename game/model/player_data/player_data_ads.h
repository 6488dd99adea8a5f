#pragma once

#include <memory>
#include <vector>

#include "game/model/config/ordered_dictionary.h"
#include "game/model/player_data/player_data_ad.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// The player's rewarded-ad records, one per source. Screens may keep the reference they got: an entry
// stays where it is until the section is read from a save again.
class CPlayerDataAds final : public CPlayerDataBase<CPlayerDataAdsSerialized>
{
public:
    explicit CPlayerDataAds(CPlayerData& data) : CPlayerDataBase(data) {}

    // The source's record, made and stored on first use.
    CPlayerDataAd& operator[](EAdSourceRewarded source);
    std::vector<const CPlayerDataAd*> GetAll() const;

    CPlayerDataAdsSerialized Serialize() const override;
    // A source listed twice keeps its first entry; the second is skipped with a log line.
    void Deserialize(const CPlayerDataAdsSerialized& record) override;

private:
    COrderedDictionary<EAdSourceRewarded, std::unique_ptr<CPlayerDataAd>> ads;
};
}  // namespace Pexora
