#pragma once

#include <unordered_set>
#include <vector>

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
class CPoolIdBase;

// The free objects of one pool id and the holder object they rest under.
class CResourcesPool
{
public:
    explicit CResourcesPool(Platform::CObject* parentObject = nullptr) : m_parentObject(parentObject) {}

    // Deactivates the object and makes it free; returnToPoolHolderParent also moves it under the
    // holder. An object that is free already is reported and left alone.
    void Return(CPoolIdBase* object, bool returnToPoolHolderParent);
    void AddFreeObject(CPoolIdBase* id);

    const std::vector<CPoolIdBase*>& FreeObjects() const { return m_freeObjects; }
    Platform::CObject* ParentObject() const { return m_parentObject; }

private:
    std::vector<CPoolIdBase*> m_freeObjects;
    std::unordered_set<const CPoolIdBase*> m_freeObjectsSet;
    Platform::CObject* m_parentObject;
};
}  // namespace VelmoEngine
