/*
 * Builds the post-process stack of the game camera from a bloom, a colour grade, a composer and a
 * render input. Each call creates new objects, so changing one stack's settings leaves other
 * stacks alone.
 */
#include "game/model/graphics/post_process_stack_pexora.h"

#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_blur.h"
#include "engine/presentation/post_process/post_process_color_grade_simple.h"
#include "engine/presentation/post_process/post_process_stack.h"
#include "platform/render3d/material.h"

namespace Pexora
{
std::shared_ptr<VelmoEngine::CPostProcessStack> MakePostProcessStackPexora(
    CRenderInputPexora::SettingsSource settings)
{
    auto bloom = std::make_shared<VelmoEngine::CPostProcessBloom>();
    bloom->blur = std::make_shared<VelmoEngine::CPostProcessBlur>();
    // Only the near-white parts glow: the sky and the grounds stay as they are.
    bloom->softKnee = {true, 0.9f, 0.5f};
    bloom->bloomIntensity = 0.5f;

    auto grade = std::make_shared<VelmoEngine::CPostProcessColorGradeSimple>();
    grade->settings.saturation = 1.15f;
    grade->settings.contrast = 1.05f;

    auto stack = std::make_shared<VelmoEngine::CPostProcessStack>();
    stack->postProcesses = {bloom, grade};
    stack->composer = std::make_shared<VelmoEngine::CPostProcessComposerToBackbuffer>();
    // The source is moved into the render input and called later, from GetConfig, so whatever it
    // captures by reference must outlive the stack.
    stack->renderInput = std::make_shared<CRenderInputPexora>(std::move(settings));
    return stack;
}
}  // namespace Pexora
