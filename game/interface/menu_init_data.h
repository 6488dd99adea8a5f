#pragma once

namespace Pexora
{
// A menu that takes fresh data each time the manager opens it, before its first hook.
class IMenuInitData
{
public:
    virtual ~IMenuInitData() = default;
    virtual void InitData() = 0;
};
}  // namespace Pexora
