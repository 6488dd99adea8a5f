#pragma once

#include <string_view>
#include <utility>

#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Pexora::LayoutFields
{
// The wrappers over the text or image of the node the field names; an absent field leaves them unbound.
inline void Text(const VelmoEngine::CLayoutFields& f, std::string_view key, VelmoEngine::CUiText& out)
{
    Platform::CText* text = nullptr;
    f.Component(key, text);
    out.SetTextElement(text);
}

inline void Image(const VelmoEngine::CLayoutFields& f, std::string_view key, VelmoEngine::CUiImage& out)
{
    Platform::CImage* image = nullptr;
    f.Component(key, image);
    if (image != nullptr)
        out.Init(image);
}

// The rect transform of the node the field names; the field must be there.
inline void Rect(const VelmoEngine::CLayoutFields& f, std::string_view key, Platform::CRectTransform*& out)
{
    if (Platform::CObject* node = f.Node(key, true))
        out = &Platform::CRectTransform::Of(*node);
}

// As Rect, for a field a layout may leave out.
inline void OptionalRect(const VelmoEngine::CLayoutFields& f, std::string_view key,
                         Platform::CRectTransform*& out)
{
    if (Platform::CObject* node = f.Node(key))
        out = &Platform::CRectTransform::Of(*node);
}

// One component each, given as key and member in turn: NamedComponents(f, "button", c.button, ...).
template <typename T, typename... TRest>
void NamedComponents(const VelmoEngine::CLayoutFields& f, std::string_view key, T*& out, TRest&&... rest)
{
    f.Component(key, out);
    if constexpr (sizeof...(rest) > 0)
        NamedComponents(f, std::forward<TRest>(rest)...);
}

inline void Transform(const VelmoEngine::CLayoutFields& f, std::string_view key, Platform::CTransform*& out)
{
    if (Platform::CObject* node = f.Node(key))
        out = &node->Transform();
}
}  // namespace Pexora::LayoutFields
