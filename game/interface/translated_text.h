#pragma once

#include <string>
#include <string_view>

namespace Pexora
{
// The current language's text of the key; the key itself when no table has it, so a missing text
// shows up on screen instead of an empty label.
std::string TranslatedText(std::string_view key);
}  // namespace Pexora
