#pragma once

namespace Pexora
{
class CArena;

// A feature that lives on the arena without belonging to the battle (the offers that appear on the
// board). It lies below the arena object, which sets it up once every arena part is ready and releases
// it at its own teardown, while the parts it listens to still exist.
class IArenaExtension
{
public:
    virtual ~IArenaExtension() = default;
    virtual void InitExtension(CArena& arena) = 0;
    virtual void ReleaseExtension() = 0;
};
}  // namespace Pexora
