#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// Who the player is: a short id for crash reports and analytics, the player's random seed, and when the
// player was made and last saved (UTC seconds).
class CPlayerDataProfile final : public CPlayerDataBase<CPlayerDataProfileSerialized>
{
public:
    explicit CPlayerDataProfile(CPlayerData& data);

    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    int Seed() const { return m_seed; }
    void SetSeed(int seed) { m_seed = seed; }
    int64_t PlayerGeneratedTime() const { return m_playerGeneratedTime; }
    void SetPlayerGeneratedTime(int64_t time) { m_playerGeneratedTime = time; }
    int64_t SaveTime() const { return m_saveTime; }
    void SetSaveTime(int64_t time) { m_saveTime = time; }

    void RefreshSaveTime(int64_t time) { m_saveTime = time; }

    CPlayerDataProfileSerialized Serialize() const override;
    void Deserialize(const CPlayerDataProfileSerialized& record) override;

private:
    std::string m_id;
    int m_seed = 0;
    int64_t m_playerGeneratedTime = 0;
    int64_t m_saveTime = 0;
};
}  // namespace Pexora
