/*
 * Fades an image from startColor to endColor. Init finds the image on the tweener's object,
 * StartTween saves its colour before animating, and Reset puts that colour back.
 */
#include "engine/presentation/tweens/color_tween.h"

#include "engine/presentation/tweens/tweener.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"

namespace VelmoEngine
{
void CColorTween::Init(CTweener& pTweener)
{
    SimpleTween::Init(pTweener);
    m_tweenerImage = pTweener.GetComponent<Platform::CImage>();
}

Platform::CTweenHandle CColorTween::StartTween(Platform::CObject& target)
{
    Platform::CImage* image = m_tweenerImage.Get();
    if (image == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Colour tween on {0} has no image to tint", target.Name()),
                              &target);
        // An empty handle tells the caller that nothing was started.
        return {};
    }
    // Read before startColor overwrites it, or Reset would restore the wrong colour.
    m_originalColor = image->Color();
    image->SetColor(startColor);
    Platform::CTweenHandle tween = Platform::CTweenManager::Current().To(
        [image] { return image->Color(); }, [image](const glm::vec4& color) { image->SetColor(color); },
        endColor, TimeSeconds());
    // The lambdas hold a raw image pointer, so the tween is tied to the image's lifetime.
    tween.SetLink(image->LifeToken());
    return Configure(tween, ease, repeatCount, pingPong);
}

void CColorTween::Reset()
{
    if (Platform::CImage* image = m_tweenerImage.Get())
        image->SetColor(m_originalColor);
}
}  // namespace VelmoEngine
