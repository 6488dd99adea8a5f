#pragma once

#include <glm/vec2.hpp>

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// A background that fits its label: its rectangle takes the label's preferred size, kept within the
// optional bounds, plus padding. Resizes are gathered and done at most once a frame, in the frame after
// they were asked; between them the component rests disabled. As a menu part it is set up by its menu
// and follows its label's text changes while the menu is open.
class CUiResizableTextBg : public Platform::CComponent,
                           public IMenuPartInit,
                           public IMenuPartOpenStart,
                           public IMenuPartCloseEnd
{
public:
    // Designer data.
    void SetTargetText(Platform::CText* text) { targetText = text; }
    void SetPadding(glm::vec2 value) { padding = value; }
    void SetMinSize(bool use, glm::vec2 size)
    {
        useMinSize = use;
        minSize = size;
    }
    void SetMaxSize(bool use, glm::vec2 size)
    {
        useMaxSize = use;
        maxSize = size;
    }

    // Asks for a resize in the next frame.
    void Resize();

    void InitMenuPart() override { Init(); }
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

protected:
    void OnActivate() override { Resize(); }
    void Tick() override;
    void OnTeardown() override { StopListening(); }

private:
    void Init();
    void ResizeNow();
    void StopListening();

    Platform::CHandle<Platform::CText> targetText;
    glm::vec2 padding{0.0f};
    bool useMinSize = false;
    glm::vec2 minSize{0.0f};
    bool useMaxSize = false;
    glm::vec2 maxSize{0.0f};
    Platform::CHandle<Platform::CRectTransform> rectTrans;
    bool mainThreadAction = false;  // a resize is pending
    bool isInited = false;
    int textChangedListener = 0;
};
}  // namespace VelmoEngine
