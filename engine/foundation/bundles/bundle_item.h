#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/bundle_format.h"
#include "platform/object/templates.h"

namespace VelmoEngine
{
// An item loaded out of a bundle. Items own their data, so they stay usable after their bundle
// is closed.
class CBundleItem
{
public:
    virtual ~CBundleItem() = default;
    const std::string& Name() const { return m_name; }

    // The item of the entry's kind; null for an entry of no known kind.
    static std::shared_ptr<CBundleItem> Make(const SBundleEntry& entry);

protected:
    explicit CBundleItem(std::string name) : m_name(std::move(name)) {}

private:
    std::string m_name;
};

// JSON data, e.g. a config record.
class CBundleJsonItem final : public CBundleItem
{
public:
    CBundleJsonItem(std::string name, nlohmann::json json)
        : CBundleItem(std::move(name)), m_json(std::move(json))
    {
    }
    const nlohmann::json& Json() const { return m_json; }

private:
    nlohmann::json m_json;
};

class CBundleBytesItem final : public CBundleItem
{
public:
    CBundleBytesItem(std::string name, std::vector<uint8_t> bytes)
        : CBundleItem(std::move(name)), m_bytes(std::move(bytes))
    {
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// An object template: the bundle names a template that the game registered.
class CBundleTemplateItem final : public CBundleItem
{
public:
    CBundleTemplateItem(std::string name, std::string templatePath)
        : CBundleItem(std::move(name)), m_templatePath(std::move(templatePath))
    {
    }
    const std::string& TemplatePath() const { return m_templatePath; }
    // Null while no template is registered under the path.
    const Platform::CTemplateRegistry::Builder* Builder() const
    {
        return Platform::CTemplateRegistry::Find(m_templatePath);
    }

private:
    std::string m_templatePath;
};

// A scene: the bundle names a scene that the game registered.
class CBundleSceneItem final : public CBundleItem
{
public:
    CBundleSceneItem(std::string name, std::string sceneName)
        : CBundleItem(std::move(name)), m_sceneName(std::move(sceneName))
    {
    }
    const std::string& SceneName() const { return m_sceneName; }

private:
    std::string m_sceneName;
};
}  // namespace VelmoEngine
