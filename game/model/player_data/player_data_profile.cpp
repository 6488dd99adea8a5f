/*
 * Gives a new player an id, a seed and a creation time, and copies these to and from the save
 * record.
 */
#include "game/model/player_data/player_data_profile.h"

#include <limits>

#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/random.h"

namespace Pexora
{
// The save time starts equal to the creation time. Its initializer reads m_playerGeneratedTime, so
// that member must stay declared before m_saveTime.
CPlayerDataProfile::CPlayerDataProfile(CPlayerData& data)
    : CPlayerDataBase(data),
      m_id(CPlayerDataManager::GeneratePlayerId()),
      m_seed(Platform::CRandom::Shared().Range(0, std::numeric_limits<int>::max())),
      m_playerGeneratedTime(CTime::GetTime()),
      m_saveTime(m_playerGeneratedTime)
{
}

CPlayerDataProfileSerialized CPlayerDataProfile::Serialize() const
{
    // Filled by position, so the order must match the record's fields.
    return {m_id, m_seed, m_playerGeneratedTime, m_saveTime};
}

void CPlayerDataProfile::Deserialize(const CPlayerDataProfileSerialized& record)
{
    m_id = record.Id;
    m_seed = record.Seed;
    m_playerGeneratedTime = record.PlayerGeneratedTime;
    m_saveTime = record.SaveTime;
}
}  // namespace Pexora
