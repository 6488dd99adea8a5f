#pragma once

#include <memory>
#include <string>

namespace VelmoEngine
{
// Root of every designer config asset, so the database can hold records of any kind.
class CConfigAsset
{
public:
    virtual ~CConfigAsset() = default;
    // The asset's name in the designer data (file or record name), for messages.
    std::string name;
};

// Base of every config record: a designer asset keyed by a member of its id enumeration.
template <typename TId>
class CConfig : public CConfigAsset
{
public:
    using IdType = TId;
    TId id{};
    TId Id() const { return id; }
};
}  // namespace VelmoEngine
