/*
 * Stores property values in a vector searched linearly by id. Set replaces an existing entry, so
 * an id occurs at most once, and the typed getters call Find and then check the kind held.
 */
#include "platform/render3d/material_property_block.h"

namespace Platform
{
namespace
{
// Gives nullopt both for a missing property and for one of another kind: a float asked for as a
// vector is not converted.
template <typename T>
std::optional<T> As(const CMaterialPropertyBlock::Value* value)
{
    if (value != nullptr)
        if (const T* typed = std::get_if<T>(value))
            return *typed;
    return std::nullopt;
}
}  // namespace

void CMaterialPropertyBlock::Set(int id, Value value)
{
    for (SEntry& entry : m_values)
        if (entry.Id == id)
        {
            entry.Data = std::move(value);
            return;
        }
    m_values.push_back({id, std::move(value)});
}

// The pointer refers into the vector, so Clear or a Set that adds an id can invalidate it.
const CMaterialPropertyBlock::Value* CMaterialPropertyBlock::Find(int id) const
{
    for (const SEntry& entry : m_values)
        if (entry.Id == id)
            return &entry.Data;
    return nullptr;
}

std::optional<float> CMaterialPropertyBlock::FindFloat(int id) const
{
    return As<float>(Find(id));
}

std::optional<glm::vec4> CMaterialPropertyBlock::FindVector(int id) const
{
    return As<glm::vec4>(Find(id));
}

std::optional<glm::mat4> CMaterialPropertyBlock::FindMatrix(int id) const
{
    return As<glm::mat4>(Find(id));
}

const CTexture* CMaterialPropertyBlock::FindTexture(int id) const
{
    const auto handle = As<CHandle<const CTexture>>(Find(id));
    return handle ? handle->Get() : nullptr;
}

bool CMaterialPropertyBlock::HasSameValues(const CMaterialPropertyBlock& other) const
{
    // Ids are unique within a block, so with equal sizes a one-way check is enough.
    if (m_values.size() != other.m_values.size())
        return false;
    for (const SEntry& entry : m_values)
    {
        const Value* theirs = other.Find(entry.Id);
        if (theirs == nullptr || !(*theirs == entry.Data))
            return false;
    }
    return true;
}
}  // namespace Platform
