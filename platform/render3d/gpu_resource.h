#pragma once

#include <memory>

namespace Platform
{
// What a graphics device keeps on the GPU for a mesh or texture (buffers, texture names). The
// resource frees itself when its owner goes, as long as the device that made it still lives.
class IGpuResource
{
public:
    virtual ~IGpuResource() = default;
};

// The slot on a mesh or texture that its device fills on first use; copies of the owner never share it.
class CGpuResourceSlot
{
public:
    CGpuResourceSlot() = default;
    CGpuResourceSlot(const CGpuResourceSlot& /*other*/) {}
    CGpuResourceSlot& operator=(const CGpuResourceSlot& /*other*/) { return *this; }

    IGpuResource* Get() const { return m_resource.get(); }
    void Set(std::unique_ptr<IGpuResource> resource) { m_resource = std::move(resource); }

private:
    std::unique_ptr<IGpuResource> m_resource;
};
}  // namespace Platform
