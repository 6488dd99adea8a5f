/*
 * Gathers resize requests in one flag and serves them in Tick, which puts the component back to
 * rest. Init takes the rectangle, and a text listener, held from the start of opening until
 * closing ends or teardown, asks again when the target label changes.
 */
#include "engine/presentation/widgets/ui_resizable_text_bg.h"

#include <algorithm>
#include <limits>

namespace VelmoEngine
{
void CUiResizableTextBg::Resize()
{
    mainThreadAction = true;
    SetEnabled(true);
}

void CUiResizableTextBg::OnMenuOpenStart()
{
    // An id of 0 means not listening, so opening twice does not register a second listener.
    if (textChangedListener == 0)
        textChangedListener = Platform::CText::OnAnyTextChanged().AddListener(
            [this](Platform::CText& text)
            {
                // The event covers all labels, so the others are filtered out.
                if (&text == targetText.Get())
                    Resize();
            });
    Resize();
}

void CUiResizableTextBg::OnMenuCloseEnd()
{
    StopListening();
}

// One frame's work, then rest: a background not yet set up by its menu waits for its Init, which
// asks again.
void CUiResizableTextBg::Tick()
{
    // Disabling and clearing the flag come before the work, so a request made during it enables
    // the component again and is not lost.
    SetEnabled(false);
    if (!isInited || !mainThreadAction)
        return;
    mainThreadAction = false;
    ResizeNow();
}

void CUiResizableTextBg::Init()
{
    if (isInited)
        return;
    isInited = true;
    rectTrans = &Platform::CRectTransform::Of(Object());
    Resize();
}

void CUiResizableTextBg::ResizeNow()
{
    Platform::CText* text = targetText.Get();
    Platform::CRectTransform* rect = rectTrans.Get();
    if (text == nullptr || rect == nullptr)
        return;
    const glm::vec2 lower = useMinSize ? minSize : glm::vec2(0.0f);
    const glm::vec2 upper = useMaxSize ? maxSize : glm::vec2(std::numeric_limits<float>::max());
    // Padding is added after the clamp: a label 400 wide with a maximum of 300 and padding of 20
    // gives 320.
    rect->SetSize(glm::clamp(text->PreferredSize(), lower, upper) + padding);
}

void CUiResizableTextBg::StopListening()
{
    if (textChangedListener == 0)
        return;
    Platform::CText::OnAnyTextChanged().RemoveListener(textChangedListener);
    textChangedListener = 0;
}
}  // namespace VelmoEngine
