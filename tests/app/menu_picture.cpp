/*
 * Tests a menu's picture by its pixels. Measuring needs the running game and turns a label's
 * layout and text colour into picture coordinates; the two counts need only RGBA bytes, so a
 * rectangle taken during a run can be held against pictures read afterwards, with or without that
 * menu.
 */
#include "tests/app/menu_picture.h"

#include <algorithm>
#include <cstdlib>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/presentation/menus/menu_base.h"
#include "game/interface/menu_manager.h"
#include "game/root/game_controller.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace PexoraTest
{
SPixelRect MeasureLabel(Pexora::CGameController& game, const SLabel& label)
{
    Pexora::CMenuManager& menus = *game.MenuManager();
    if (!menus.IsMenuActive(Pexora::ToInt(label.Menu)))
        return {};
    auto* menu = menus.GetMenu<VelmoEngine::CMenuBase>(Pexora::ToInt(label.Menu));
    Platform::CObject* node = menu != nullptr ? menu->Object().FindChild(label.Node) : nullptr;
    const Platform::CText* text = node != nullptr ? node->GetComponent<Platform::CText>() : nullptr;
    if (text == nullptr)
        return {};
    const Platform::CRectTransform& rect = Platform::CRectTransform::Of(*node);
    const glm::mat4 toScreen = rect.LocalToScreen();
    const glm::vec4 low = toScreen * glm::vec4(rect.Rect().Min, 0.0f, 1.0f);
    const glm::vec4 high = toScreen * glm::vec4(rect.Rect().Max, 0.0f, 1.0f);
    const float height = rect.RootCanvas() != nullptr ? rect.RootCanvas()->ScreenSize().y : 0.0f;
    // The interface counts up from the bottom, the picture's rows down from the top.
    const glm::vec4 colour = text->Color();
    // The flip swaps the edges: with height 800, a label from 100 to 140 above the bottom covers
    // rows 660 to 700. Adding 0.5 rounds the colour, so 0.5 becomes 128.
    return {{static_cast<int>(low.x), static_cast<int>(height - high.y)},
            {static_cast<int>(high.x), static_cast<int>(height - low.y)},
            glm::ivec3(glm::vec3(colour) * 255.0f + 0.5f)};
}

int LetterPixels(const Platform::SImage& image, const SPixelRect& rect)
{
    int count = 0;
    // Clamping keeps the index inside the image when the label reaches past its edge; Max is
    // exclusive, so an empty rectangle counts 0.
    for (int y = std::max(rect.Min.y, 0); y < std::min(rect.Max.y, image.Height); ++y)
        for (int x = std::max(rect.Min.x, 0); x < std::min(rect.Max.x, image.Width); ++x)
        {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * 4;
            bool letter = true;
            // Alpha is ignored; a label channel of 200 accepts 160 to 240.
            for (int channel = 0; channel < 3; ++channel)
                letter = letter && std::abs(image.Rgba[at + static_cast<size_t>(channel)] -
                                            rect.Colour[channel]) <= kLetterTolerance;
            count += letter;
        }
    return count;
}

double DifferentShare(const Platform::SImage& a, const Platform::SImage& b)
{
    // Two empty pictures also give 1, which avoids dividing by zero below.
    if (a.Rgba.size() != b.Rgba.size() || a.Rgba.empty())
        return 1.0;
    size_t different = 0;
    for (size_t i = 0; i + 3 < a.Rgba.size(); i += 4)
        different +=
            a.Rgba[i] != b.Rgba[i] || a.Rgba[i + 1] != b.Rgba[i + 1] || a.Rgba[i + 2] != b.Rgba[i + 2];
    return static_cast<double>(different) / static_cast<double>(a.Rgba.size() / 4);
}
}  // namespace PexoraTest
