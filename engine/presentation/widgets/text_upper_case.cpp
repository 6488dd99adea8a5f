#include "engine/presentation/widgets/text_upper_case.h"

#include "platform/core/utf8.h"

namespace VelmoEngine
{
namespace
{
char32_t ToUpper(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A pairs capitals and small letters; between the two runs below the small
    // letter is the odd one, elsewhere the even one is the capital.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 0 ? c - 1 : c;
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return c % 2 == 1 ? c - 1 : c;
    if (c == 0x3C2)  // final sigma
        return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9)
        return c - 0x20;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}
}  // namespace

std::string ToUpperText(std::string_view text)
{
    std::string upper;
    upper.reserve(text.size());
    while (!text.empty())
        Platform::AppendUtf8(upper, ToUpper(Platform::PopUtf8(text)));
    return upper;
}
}  // namespace VelmoEngine
