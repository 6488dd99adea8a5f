#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/interface/menu_id.h"
#include "platform/render3d/image.h"

namespace Pexora
{
class CGameController;
}

namespace PexoraTest
{
// A label the layout places, to look for in the picture.
struct SLabel
{
    Pexora::EMenuId Menu = Pexora::EMenuId::None;
    const char* Node = "";  // below the menu's root
};

// Where the label's rectangle lies in the picture, in pixel rows from the top, and its letters' colour.
struct SPixelRect
{
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};
    glm::ivec3 Colour{0};
};

// A picture of a scene has many colours; a blank or one-colour window has one or two.
inline constexpr size_t kSceneColours = 48;
// Share of pixels in which a menu's picture differs from the bare arena at least.
inline constexpr double kDifferentShare = 0.02;
// A pixel this close to the label's colour in every channel belongs to its letters.
inline constexpr int kLetterTolerance = 40;
inline constexpr int kLetterPixels = 20;

// The label's rectangle as the interface lays it out now; empty when its menu or node is not there.
SPixelRect MeasureLabel(Pexora::CGameController& game, const SLabel& label);
// Pixels of the label's colour inside the rectangle.
int LetterPixels(const Platform::SImage& image, const SPixelRect& rect);
// Share of pixels that differ between two pictures of one size; 1 for pictures of different sizes.
double DifferentShare(const Platform::SImage& a, const Platform::SImage& b);
}  // namespace PexoraTest
