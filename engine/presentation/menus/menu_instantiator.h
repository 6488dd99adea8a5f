#pragma once

#include <string>

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
class CMenuBase;

// Makes menus from their templates for the menu manager.
class IMenuInstantiator
{
public:
    virtual ~IMenuInstantiator() = default;
    // The new menu below the parent, or null when the template is missing or makes no menu.
    virtual CMenuBase* Instantiate(const std::string& menuTemplate, Platform::CObject& parent) = 0;
};

// Builds the object template below the parent.
class CBaseMenuInstantiator final : public IMenuInstantiator
{
public:
    CMenuBase* Instantiate(const std::string& menuTemplate, Platform::CObject& parent) override;
};
}  // namespace VelmoEngine
