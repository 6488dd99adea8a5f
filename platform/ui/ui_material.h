#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

namespace Platform
{
// How interface graphics are drawn beyond their own colour, shared by every graphic that uses it:
// the interface's stand-in for a shader and its settings. Its colour multiplies theirs (a greyed
// look for disabled buttons, for example).
class CUiMaterial
{
public:
    explicit CUiMaterial(std::string name, const glm::vec4& color = glm::vec4(1.0f))
        : m_name(std::move(name)), m_color(color)
    {
    }

    const std::string& Name() const { return m_name; }
    const glm::vec4& Color() const { return m_color; }

private:
    std::string m_name;
    glm::vec4 m_color;
};

// Null stands for the default look.
using CUiMaterialRef = std::shared_ptr<const CUiMaterial>;
}  // namespace Platform
