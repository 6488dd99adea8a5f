#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/object/object.h"

namespace VelmoEngine
{
// One menu or HUD piece as data: a tree of nodes, each with a name (unique among its siblings, so
// a path names one node), a rect (anchorMin, anchorMax, pivot, position, size), an active flag,
// components of the engine's closed set or game components registered by class, and children.
//
//   {"root": {"name": "World", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
//             "components": [{"type": "canvasGroup", "alpha": 1}],
//             "children": [{"name": "Play", "components": [{"type": "CMenuWorldButtonPlay",
//                                                            "graphics": "World/Play/Content"}]}]}}
//
// Nodes are referred to by their path from the root ("World/Play/Content").
class CLayout
{
public:
    // Parses and checks the whole layout without making any object; throws CLayoutError naming
    // the file and the node.
    static std::shared_ptr<const CLayout> Parse(std::string file, std::string_view text);

    const std::string& File() const { return m_file; }
    // Fills the object with the root node's tree, every object on the interface layer: every object
    // first, then the engine's components node by node, then the game components (made, bound, then
    // attached, so they see each other and their settings in OnCreate). The root stays inactive until
    // everything is in place.
    void Build(Platform::CObject& root) const;

private:
    CLayout(std::string file, nlohmann::json json) : m_file(std::move(file)), m_json(std::move(json)) {}
    class CWalk;

    std::string m_file;
    nlohmann::json m_json;
};
}  // namespace VelmoEngine
