#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VelmoEngine
{
// The layouts under resources/Layouts, each registered as the object template of its path below
// that folder without ".json" ("Layouts/Menus/World.json" → "Menus/World"), so instantiating the path
// builds the menu.
class CLayoutLibrary
{
public:
    static constexpr const char* kFolder = "Layouts";

    // Loads and checks every layout and registers the good ones; the message of the first bad one
    // (file and node), which stops the game's start, or none.
    static std::optional<std::string> LoadAll();
    // Checks one layout's text and registers it under the template path of its file; the error
    // message or none.
    static std::optional<std::string> Register(const std::string& file, std::string_view text);
    // "Layouts/Menus/World.json" → "Menus/World".
    static std::string TemplatePath(std::string_view file);
};
}  // namespace VelmoEngine
