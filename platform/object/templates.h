#pragma once

#include <functional>
#include <string>

namespace Platform
{
class CObject;

// Object templates "in the resources folder": C++ builders registered under a resource path.
// A builder fills a fresh object named after the last segment of the path.
class CTemplateRegistry
{
public:
    using Builder = std::function<void(CObject&)>;
    static void Register(const std::string& path, Builder builder);
    static void Unregister(const std::string& path);
    static bool Has(const std::string& path);
    static const Builder* Find(const std::string& path);
};
}  // namespace Platform
