#pragma once

namespace Pexora
{
class CPlayerData;

// Base of the player data sections. A section converts itself to and from its stored record and reaches
// the other sections through the container that owns it.
template <typename TSerialized>
class CPlayerDataBase
{
public:
    explicit CPlayerDataBase(CPlayerData& data) : data(data) {}
    virtual ~CPlayerDataBase() = default;
    CPlayerDataBase(const CPlayerDataBase&) = delete;
    CPlayerDataBase& operator=(const CPlayerDataBase&) = delete;

    virtual TSerialized Serialize() const = 0;
    // Replaces the section's contents by the record's.
    virtual void Deserialize(const TSerialized& record) = 0;

protected:
    CPlayerData& data;
};
}  // namespace Pexora
