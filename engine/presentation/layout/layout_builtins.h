#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/presentation/layout/layout_fields.h"

namespace VelmoEngine
{
// The engine's closed set of layout components ("image", "text", "button", "canvas", ...).
class CLayoutBuiltins
{
public:
    // Adds a label's translation for its localisation key.
    using TextTranslation = std::function<void(Platform::CObject& object, const std::string& key)>;

    static bool IsBuiltin(std::string_view type);
    // Reads the component's fields and, unless only checking (object null), adds it to the object.
    static void Apply(std::string_view type, const CLayoutFields& fields, Platform::CObject* object);
    // The game's translated label replaces the default CLayoutTextTranslation; empty restores it.
    static void SetTextTranslation(TextTranslation translation);
};
}  // namespace VelmoEngine
