#pragma once

#include <string>
#include <string_view>

namespace VelmoEngine
{
// The UTF-8 text in capitals: Latin (with the accented letters of Latin-1 and Latin Extended-A),
// the unaccented Greek letters and the Cyrillic ones; everything else stays as it is.
std::string ToUpperText(std::string_view text);
}  // namespace VelmoEngine
