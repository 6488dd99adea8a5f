#pragma once

#include <typeinfo>
#include <vector>

#include "engine/foundation/pools/poolable.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CPoolControllerBase;

// Marks an object as pooled under an id and passes pool events to the IPoolable components
// below it.
class CPoolIdBase : public Platform::CComponent
{
public:
    virtual int GetPoolSize() const { return poolSize; }
    virtual int GetId() const = 0;
    virtual CPoolControllerBase* GetPoolController() const = 0;
    // The id's enumeration type, when the id is one.
    virtual const std::type_info* GetEnumType() const { return nullptr; }

    // Finds the IPoolable components below (inactive ones too) and calls their OnPoolInit.
    void Init();
    void OnReturnToPool();
    void OnGetFromPool();
    // Hands this object back to its controller, when it has one.
    void ReturnToPool(bool returnToParent);

    bool IsInited() const { return m_isInited; }
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool state) { m_isActive = state; }
    bool CanReinit() const { return canReinit; }

    int poolSize = 1;
    bool canReinit = false;

protected:
    void OnBegin() override;

private:
    std::vector<IPoolable*> m_poolables;
    bool m_isInited = false;
    bool m_isActive = false;
};
}  // namespace VelmoEngine
