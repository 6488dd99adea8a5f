#pragma once

#include <string_view>

#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Pexora
{
// A text wrapper over the text of the node the field names.
inline void BindText(const VelmoEngine::CLayoutFields& f, std::string_view key, VelmoEngine::CUiText& out)
{
    Platform::CText* text = nullptr;
    f.Component(key, text);
    out.SetTextElement(text);
}

// An image wrapper over the image of the node the field names.
inline void BindImage(const VelmoEngine::CLayoutFields& f, std::string_view key, VelmoEngine::CUiImage& out)
{
    Platform::CImage* image = nullptr;
    f.Component(key, image);
    if (image != nullptr)
        out.Init(image);
}
}  // namespace Pexora
