/*
 * Draws the interface's sprites from formulas instead of image files. Each shape is a signed
 * distance function, which Rasterise samples at the pixel centres and turns into colour and
 * soft-edged alpha. Shapes combine by arithmetic: min joins two, max keeps their overlap, max with
 * a negated distance cuts one out, and abs minus a width leaves an outline. Sprites are reached by
 * a short name with an enum id or by a path whose id is computed from the text, and
 * FindPlaceholderSprite and AddPlaceholderSprites must derive those ids in the same way.
 */
#include "platform/ui_render/placeholder_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
namespace
{
constexpr int kSliceSize = 64;         // panels and buttons [Units: px]
// Has to be larger than the corner radii used with it (20 and 18, plus a one pixel margin), so
// that stretching leaves the rounded corners undistorted.
constexpr float kSliceBorder = 24.0f;  // unstretched edge of panels and buttons [Units: px]
constexpr int kIconSize = 128;         // round shapes and icons [Units: px]

// Signed distances in pixels, negative inside.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius)
{
    // Half is the full half extent, corners included, and must not be smaller than radius. With
    // centre 32, half 31 and radius 20, the point (63, 32) gives q = (20, -11), so the result is
    // 20 + 0 - 20 = 0, exactly on the edge.
    const glm::vec2 q = glm::abs(p - centre) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Disc(glm::vec2 p, glm::vec2 centre, float radius)
{
    return glm::length(p - centre) - radius;
}

// Close enough for the small ellipses of an icon.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii)
{
    // The normalised distance is scaled back to pixels by the smaller radius. For radii (11, 15),
    // a point 22 px to the side gives 11, which is exact, while one 30 px below also gives 11
    // where the true distance is 15.
    return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius)
{
    const glm::vec2 ab = b - a;
    // The position of the nearest point along the segment, clamped so that the ends become round
    // caps. The points a and b must differ, because their squared distance is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

float Rhombus(glm::vec2 p, glm::vec2 centre, glm::vec2 half)
{
    // Folding into one quadrant leaves a single edge to measure, and the division by the length of
    // half turns the result into pixels. For half (48, 60) the centre gives -2880 / 76.8, about
    // -37.5. Beyond a corner the value is smaller than the true distance.
    const glm::vec2 q = glm::abs(p - centre);
    return (q.x * half.y + q.y * half.x - half.x * half.y) / glm::length(half);
}

// Values outside 0..1 are clamped, so callers may pass a raw coverage such as 0.5 - distance. The
// colour is not multiplied by alpha.
uint32_t Pack(glm::vec3 colour, float alpha)
{
    const auto byte = [](float v)
    { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Bytes in memory R, G, B, A on a little-endian machine.
    return byte(colour.r) | byte(colour.g) << 8 | byte(colour.b) << 16 | byte(alpha) << 24;
}

// Shape gives the signed distance at a pixel centre (y down from the top row) and the colour there.
template <typename Shape>
SSprite Rasterise(int size, float border, Shape&& shape)
{
    SSprite sprite;
    sprite.Size = {size, size};
    sprite.Border = glm::vec4(border);
    sprite.Rgba.resize(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // White unless the shape sets something else, so such a sprite takes on the tint it is
            // drawn with.
            glm::vec3 colour(1.0f);
            const float distance = shape(glm::vec2(x + 0.5f, y + 0.5f), colour);
            // The edge fades over one pixel: a distance of -0.5 or less is opaque, 0 gives alpha
            // 128 and 0.5 or more is transparent. Transparent pixels keep their colour, so
            // filtering at the edge does not blend in black.
            sprite.Rgba[static_cast<size_t>(y * size + x)] = Pack(colour, 0.5f - distance);
        }
    return sprite;
}

SSprite Panel()
{
    constexpr glm::vec2 kCentre(kSliceSize * 0.5f);
    // A half extent of 31 in a 64 px image leaves one pixel free on each side for the soft edge.
    return Rasterise(kSliceSize, kSliceBorder,
                     [&](glm::vec2 p, glm::vec3&) { return RoundedBox(p, kCentre, kCentre - 1.0f, 20.0f); });
}

SSprite Button()
{
    constexpr glm::vec2 kCentre(kSliceSize * 0.5f);
    // The lip begins at row 54, inside the unstretched bottom border that begins at row 40, so it
    // keeps its height when the button is stretched.
    constexpr float kLipTop = kSliceSize - 10.0f;  // the shaded lower edge starts here
    return Rasterise(kSliceSize, kSliceBorder,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         // The shades are grey levels, so they multiply with the button's tint:
                         // the lip shows 72% of whatever colour is chosen.
                         colour = glm::vec3(p.y > kLipTop ? 0.72f : 1.0f);
                         return RoundedBox(p, kCentre, kCentre - 1.0f, 18.0f);
                     });
}

SSprite Circle()
{
    constexpr glm::vec2 kCentre(kIconSize * 0.5f);
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3&) { return Disc(p, kCentre, kIconSize * 0.5f - 1.0f); });
}

SSprite Coin()
{
    constexpr glm::vec2 kCentre(kIconSize * 0.5f);
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         const bool face = Disc(p, kCentre, 48.0f) < 0.0f;
                         const bool mark = RoundedBox(p, kCentre, {7.0f, 28.0f}, 5.0f) < 0.0f;
                         // The mark lies within the face, so it has to be tested first. What is in
                         // neither is the rim, a band from radius 48 to 62.
                         colour = mark   ? glm::vec3(1.0f, 0.93f, 0.55f)
                                  : face ? glm::vec3(1.0f, 0.8f, 0.25f)
                                         : glm::vec3(0.82f, 0.56f, 0.1f);
                         return Disc(p, kCentre, kIconSize * 0.5f - 2.0f);
                     });
}

SSprite Crystal()
{
    constexpr glm::vec2 kCentre(kIconSize * 0.5f);
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         // Three facets: a light crown, a lit left side and a shaded right side.
                         const bool crown = p.y < kCentre.y - 20.0f;
                         colour = crown             ? glm::vec3(0.7f, 0.92f, 1.0f)
                                  : p.x < kCentre.x ? glm::vec3(0.4f, 0.78f, 1.0f)
                                                    : glm::vec3(0.2f, 0.5f, 0.95f);
                         return Rhombus(p, kCentre, {48.0f, 60.0f});
                     });
}

SSprite UnitIcon()
{
    constexpr float kMid = kIconSize * 0.5f;
    return Rasterise(
        kIconSize, 0.0f,
        [&](glm::vec2 p, glm::vec3& colour)
        {
            colour = glm::vec3(0.28f, 0.16f, 0.08f);
            // The body parts and limbs are joined by keeping the smallest distance so far. The
            // single colour set above applies to all of them.
            float d = Disc(p, {kMid, 28.0f}, 14.0f);
            d = std::min(d, Ellipse(p, {kMid, 56.0f}, {11.0f, 15.0f}));
            d = std::min(d, Ellipse(p, {kMid, 92.0f}, {21.0f, 27.0f}));
            for (const float side : {-1.0f, 1.0f})
            {
                d = std::min(d, Capsule(p, {kMid, 20.0f}, {kMid + side * 18.0f, 4.0f}, 2.0f));
                // The legs fan out from the middle pair: those starting at y 48, 56 and 64 end at
                // 28, 56 and 84.
                for (const float y : {48.0f, 56.0f, 64.0f})
                    d = std::min(d,
                                 Capsule(p, {kMid, y}, {kMid + side * 44.0f, y + (y - 56.0f) * 2.5f}, 2.5f));
            }
            return d;
        });
}
// The segment's edges run 30 degrees either side of straight up from the centre.
SSprite WheelSegment()
{
    constexpr glm::vec2 kCentre(kIconSize * 0.5f);
    constexpr float kHalfAngle = 3.14159265f / 6.0f;  // [Units: radians]
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         const glm::vec2 d(p.x - kCentre.x, kCentre.y - p.y);  // y up
                         // With x passed first, atan2 measures from straight up instead of from
                         // the right, and abs folds both sides onto one edge.
                         const float angle = std::abs(std::atan2(d.x, d.y));
                         // The angle beyond the edge times the radius is an arc length in pixels,
                         // which keeps the edge equally soft along its length. At radius 50 and 40
                         // degrees it is 0.1745 * 50, about 8.7 px outside.
                         const float toEdge = (angle - kHalfAngle) * glm::length(d);
                         colour = glm::vec3(glm::length(d) > kIconSize * 0.5f - 8.0f ? 0.85f : 1.0f);
                         // Taking the larger distance keeps what lies within both the disc and the
                         // angle. The segment covers 60 degrees, so six of them fill a circle.
                         return std::max(Disc(p, kCentre, kIconSize * 0.5f - 1.0f), toEdge);
                     });
}

SSprite WheelArrow()
{
    constexpr float kMid = kIconSize * 0.5f;
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         colour = p.y < 40.0f ? glm::vec3(0.85f, 0.2f, 0.15f) : glm::vec3(1.0f, 0.35f, 0.25f);
                         // A downward triangle: a rhombus cut off above its middle row.
                         return std::max(Rhombus(p, {kMid, 24.0f}, {30.0f, 76.0f}), 24.0f - p.y);
                     });
}

SSprite UnitCard()
{
    constexpr glm::vec2 kCentre(kSliceSize * 0.5f);
    return Rasterise(kSliceSize, kSliceBorder,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         // The face's half extent is 25 against 31 outside, and its radius 14
                         // against 20. Both differ by 6, so the grey frame is equally wide along
                         // the sides and around the corners.
                         const bool face = RoundedBox(p, kCentre, kCentre - 7.0f, 14.0f) < 0.0f;
                         colour = face ? glm::vec3(1.0f) : glm::vec3(0.55f);
                         return RoundedBox(p, kCentre, kCentre - 1.0f, 20.0f);
                     });
}

SSprite PointingHand()
{
    return Rasterise(kIconSize, 0.0f,
                     [&](glm::vec2 p, glm::vec3& colour)
                     {
                         colour = glm::vec3(1.0f, 0.86f, 0.72f);
                         // A raised index finger over a closed palm.
                         const float finger = Capsule(p, {52.0f, 14.0f}, {52.0f, 70.0f}, 11.0f);
                         // The palm starts at y = 64, above the finger's lower end at 70, so the
                         // two overlap and no gap shows between them.
                         const float palm = RoundedBox(p, {68.0f, 92.0f}, {30.0f, 28.0f}, 14.0f);
                         return std::min(finger, palm);
                     });
}

// Every second pixel of every second row, so the many named icons fit the atlas together.
SSprite Half(const SSprite& full)
{
    // Border is not copied from the full sprite. The sprites passed in here are all rasterised
    // with a border of 0, and a stretchable one would lose its edges.
    SSprite sprite;
    sprite.Size = full.Size / 2;
    sprite.Rgba.resize(static_cast<size_t>(sprite.Size.x * sprite.Size.y));
    // Pixels are picked, not averaged: with a 128 px source, pixel (10, 5) is read from (20, 10).
    // The one pixel soft edge therefore becomes about half as wide.
    for (int y = 0; y < sprite.Size.y; ++y)
        for (int x = 0; x < sprite.Size.x; ++x)
            sprite.Rgba[static_cast<size_t>(y * sprite.Size.x + x)] =
                full.Rgba[static_cast<size_t>(2 * y * full.Size.x + 2 * x)];
    return sprite;
}

// An ant of a family, lighter the higher its rank.
SSprite Ant(glm::vec3 familyColour, int rank)
{
    constexpr int kTopRank = 20;
    // The highlight's share grows linearly with rank: 0.03 at rank 1, 0.3 at rank 10 and 0.6 at
    // rank 20, so the family colour still shows at the top.
    const glm::vec3 colour =
        glm::mix(familyColour, glm::vec3(1.0f, 0.9f, 0.5f), 0.6f * float(rank) / kTopRank);
    SSprite sprite = Half(UnitIcon());
    // Each pixel keeps its alpha in the top byte and gets a new colour below it. Packing with
    // alpha 0 leaves that byte empty, so the two halves can simply be combined.
    for (uint32_t& pixel : sprite.Rgba)
        pixel = Pack(colour, 0.0f) | (pixel & 0xFF000000u);
    return sprite;
}

// A boss: the ant's outline at full size, widened into a bulky bug of its own colour.
SSprite Boss(glm::vec3 colour)
{
    constexpr float kMid = kIconSize * 0.5f;
    return Half(
        Rasterise(kIconSize, 0.0f,
                  [&](glm::vec2 p, glm::vec3& out)
                  {
                      out = colour;
                      float d = Ellipse(p, {kMid, 78.0f}, {34.0f, 40.0f});
                      d = std::min(d, Disc(p, {kMid, 30.0f}, 18.0f));
                      // The legs end 58 px from the middle and have a radius of 3, so they reach x
                      // = 3 and 125 and stay within the image.
                      for (const float side : {-1.0f, 1.0f})
                          for (const float y : {60.0f, 78.0f, 96.0f})
                              d = std::min(d, Capsule(p, {kMid, y}, {kMid + side * 58.0f, y + 10.0f}, 3.0f));
                      return d;
                  }));
}

float Heart(glm::vec2 p)
{
    const float lobes = std::min(Disc(p, {44.0f, 48.0f}, 24.0f), Disc(p, {84.0f, 48.0f}, 24.0f));
    return std::min(lobes, Rhombus(p, {64.0f, 66.0f}, {42.0f, 46.0f}));
}

float Sword(glm::vec2 p)
{
    // The blade's round end reaches y = 92 and the guard covers 82 to 94, so the parts overlap.
    const float blade = Capsule(p, {64.0f, 14.0f}, {64.0f, 84.0f}, 8.0f);
    const float guard = Capsule(p, {42.0f, 88.0f}, {86.0f, 88.0f}, 6.0f);
    return std::min({blade, guard, Capsule(p, {64.0f, 90.0f}, {64.0f, 114.0f}, 6.0f)});
}

float Arrow(glm::vec2 p)
{
    const float shaft = Capsule(p, {24.0f, 104.0f}, {92.0f, 36.0f}, 5.0f);
    return std::min(shaft, Rhombus(p, {96.0f, 32.0f}, {18.0f, 18.0f}));
}

float Fist(glm::vec2 p)
{
    const float palm = RoundedBox(p, {64.0f, 72.0f}, {34.0f, 28.0f}, 12.0f);
    // The knuckles end at y = 48 and the palm begins at 44. The four shared pixels join them into
    // one outline.
    return std::min(palm, RoundedBox(p, {64.0f, 38.0f}, {34.0f, 10.0f}, 9.0f));
}

float Crown(glm::vec2 p)
{
    float d = RoundedBox(p, {64.0f, 86.0f}, {44.0f, 16.0f}, 4.0f);
    for (const float x : {26.0f, 64.0f, 102.0f})
    {
        // Each spike runs from y 36 to 88, so its lower half sinks into the band that starts at
        // 70. The ball above it reaches down to 38 and covers the tip.
        d = std::min(d, Rhombus(p, {x, 62.0f}, {14.0f, 26.0f}));
        d = std::min(d, Disc(p, {x, 30.0f}, 8.0f));
    }
    return d;
}

float Clock(glm::vec2 p)
{
    // The ring covers radii 39 to 53: a point 50 px from the centre gives |50 - 46| - 7 = -3,
    // which is inside.
    const float ring = std::abs(Disc(p, {64.0f, 64.0f}, 46.0f)) - 7.0f;
    const float hands = std::min(Capsule(p, {64.0f, 64.0f}, {64.0f, 32.0f}, 5.0f),
                                 Capsule(p, {64.0f, 64.0f}, {88.0f, 64.0f}, 5.0f));
    return std::min(ring, hands);
}

// A screen with a play mark, for buttons that play a video.
float AdMark(glm::vec2 p)
{
    // Taking abs of the box distance leaves just its outline, 6 px to either side of the edge.
    const float screen = std::abs(RoundedBox(p, {64.0f, 64.0f}, {48.0f, 36.0f}, 10.0f)) - 6.0f;
    return std::min(screen, Rhombus(p, {68.0f, 64.0f}, {14.0f, 18.0f}));
}

float Lock(glm::vec2 p)
{
    const float body = RoundedBox(p, {64.0f, 80.0f}, {38.0f, 28.0f}, 6.0f);
    // A ring of radii 17 to 31, cut off below y = 56. The body starts at 52, so the ends of the
    // shackle disappear into it.
    const float shackle = std::max(std::abs(Disc(p, {64.0f, 50.0f}, 24.0f)) - 7.0f, p.y - 56.0f);
    return std::min(body, shackle);
}

float House(glm::vec2 p)
{
    // The roof is a whole rhombus whose lower half tapers into the walls. Where they begin, at y =
    // 56, it is 30 px to each side, less than their 32, so nothing sticks out below.
    const float roof = Rhombus(p, {64.0f, 44.0f}, {50.0f, 30.0f});
    return std::min(roof, RoundedBox(p, {64.0f, 82.0f}, {32.0f, 26.0f}, 3.0f));
}

// A wrapped box with a bow.
float Gift(glm::vec2 p)
{
    const float box = RoundedBox(p, {64.0f, 80.0f}, {40.0f, 32.0f}, 5.0f);
    const float lid = RoundedBox(p, {64.0f, 44.0f}, {46.0f, 9.0f}, 4.0f);
    const float bow =
        std::min(Ellipse(p, {50.0f, 28.0f}, {14.0f, 9.0f}), Ellipse(p, {78.0f, 28.0f}, {14.0f, 9.0f}));
    const float ribbon = std::abs(p.x - 64.0f) - 5.0f;
    // The ribbon is not painted but cut out: on the line x = 64 it is -5, so its negation 5 wins
    // and the pixel is transparent. The slot runs from x 59 to 69 through bow, lid and box.
    return std::max(std::min(std::min(box, lid), bow), -ribbon);
}

// A downward pointer.
float PointerDown(glm::vec2 p)
{
    const float stem = RoundedBox(p, {64.0f, 40.0f}, {14.0f, 26.0f}, 4.0f);
    const glm::vec2 q{std::abs(p.x - 64.0f), p.y - 60.0f};
    // The factors 0.8 and 0.6 form a unit normal, so the slanted edge is measured in pixels. The
    // head is 33 px to each side at y = 60, since 33 * 0.8 = 44 * 0.6, and narrows to a point at y
    // = 104. The -q.y term cuts it off above.
    const float head = std::max(q.x * 0.8f + (q.y - 44.0f) * 0.6f, -q.y);
    return std::min(stem, head);
}

float Check(glm::vec2 p)
{
    // Both strokes share the end point (54, 92), where their round caps form the elbow.
    return std::min(Capsule(p, {30.0f, 66.0f}, {54.0f, 92.0f}, 9.0f),
                    Capsule(p, {54.0f, 92.0f}, {100.0f, 36.0f}, 9.0f));
}

// An icon of one flat colour shaped by the signed distance.
template <typename Shape>
SSprite Glyph(glm::vec3 colour, Shape shape)
{
    // Drawn at 128 px and reduced to 64, so shape functions work in coordinates from 0 to 128.
    return Half(Rasterise(kIconSize, 0.0f,
                          [&](glm::vec2 p, glm::vec3& out)
                          {
                              out = colour;
                              return shape(p);
                          }));
}

// Two hills under a sun, for the pictures of the arena locations.
float Landscape(glm::vec2 p)
{
    // The hills are discs that extend past the image's bottom edge, which cuts them flat.
    const float hills = std::min(Disc(p, {40.0f, 118.0f}, 52.0f), Disc(p, {96.0f, 124.0f}, 44.0f));
    return std::min(hills, Disc(p, {92.0f, 34.0f}, 16.0f));
}

// A cog: a ring with four teeth.
float Cog(glm::vec2 p)
{
    const float ring = std::abs(Disc(p, {64.0f, 64.0f}, 30.0f)) - 10.0f;
    // The teeth are two crossed bars reaching 50 px from the centre, 10 beyond the ring's outer
    // radius of 40.
    const float teeth = std::min(RoundedBox(p, {64.0f, 64.0f}, {50.0f, 9.0f}, 3.0f),
                                 RoundedBox(p, {64.0f, 64.0f}, {9.0f, 50.0f}, 3.0f));
    // The bars also cross the middle, so the hole of radius 16 has to be cut out after everything
    // is joined.
    return std::max(std::min(ring, teeth), -Disc(p, {64.0f, 64.0f}, 16.0f));
}

// Three dots joined by two lines, the usual share mark.
float ShareMark(glm::vec2 p)
{
    // The dots sit on the end points of the lines below and, with radius 14 against 5, hide their
    // caps.
    const float dots = std::min(std::min(Disc(p, {40.0f, 64.0f}, 14.0f), Disc(p, {88.0f, 36.0f}, 14.0f)),
                                Disc(p, {88.0f, 92.0f}, 14.0f));
    const float lines = std::min(Capsule(p, {40.0f, 64.0f}, {88.0f, 36.0f}, 5.0f),
                                 Capsule(p, {40.0f, 64.0f}, {88.0f, 92.0f}, 5.0f));
    return std::min(dots, lines);
}

// Every sprite the designer data names by path, with how to draw it.
struct SNamedSprite
{
    std::string Name;
    // Drawing is deferred: looking up a name walks the table without producing any pixels.
    std::function<SSprite()> Draw;
};

void AddUnitSprites(std::vector<SNamedSprite>& sprites)
{
    constexpr int kRanks = 20;
    const struct
    {
        const char* Family;
        glm::vec3 Colour;
    } families[] = {{"Melee", {0.45f, 0.25f, 0.1f}}, {"Range", {0.2f, 0.45f, 0.2f}}};
    for (const auto& family : families)
        for (int rank = 1; rank <= kRanks; ++rank)
        {
            // Ranks are padded to two digits, as in Sprites/Units/Melee_07 and
            // Sprites/Units/Melee_12. Lookups compare the whole text, so the padding matters.
            const std::string name = std::string("Sprites/Units/") + family.Family +
                                     (rank < 10 ? "_0" : "_") + std::to_string(rank);
            const glm::vec3 colour = family.Colour;
            // The plain name and the _Icon name get separate ids but the same picture. The lambda
            // holds copies of colour and rank because it outlives this function's locals.
            for (const char* suffix : {"", "_Icon"})
                sprites.push_back({name + suffix, [colour, rank] { return Ant(colour, rank); }});
        }
    const char* bosses[] = {"01_Spider",    "02_Scorpion", "03_Mantis",           "04_StagBeetle",
                            "05_Centipede", "06_Hornet",   "07_Tarantula",        "08_Chameleon",
                            "09_Toad",      "10_Dragon",   "Tutorial_HornedDevil"};
    int index = 0;
    for (const char* boss : bosses)
    {
        // Hues around the wheel, so neighbouring bosses differ.
        const float hue = float(index++) * 0.61803f;
        // The offsets and amplitudes keep red within 0.1..0.9 and the other channels within
        // 0.05..0.65, so no channel is clamped.
        const glm::vec3 colour(0.5f + 0.4f * std::cos(6.2832f * hue),
                               0.35f + 0.3f * std::cos(6.2832f * (hue + 0.33f)),
                               0.35f + 0.3f * std::cos(6.2832f * (hue + 0.67f)));
        for (const char* suffix : {"", "_Icon"})
            sprites.push_back(
                {std::string("Sprites/Units/Boss_") + boss + suffix, [colour] { return Boss(colour); }});
    }
}

void AddCurrencySprites(std::vector<SNamedSprite>& sprites)
{
    // The four size names share one drawing at the full 128 px. The suffix changes the id, not the
    // picture.
    for (const char* size : {"", "_Small", "_Medium", "_Big"})
    {
        sprites.push_back({std::string("Sprites/Currency/Coin") + size, Coin});
        sprites.push_back({std::string("Sprites/Currency/Crystal") + size, Crystal});
    }
}

// Statistics are tinted by their records, so they are drawn white.
void AddBadgeSprites(std::vector<SNamedSprite>& sprites)
{
    constexpr glm::vec3 kWhite(1.0f);
    constexpr glm::vec3 kRed(0.93f, 0.3f, 0.3f);
    constexpr glm::vec3 kSteel(0.78f, 0.82f, 0.9f);
    constexpr glm::vec3 kGold(1.0f, 0.8f, 0.25f);
    constexpr glm::vec3 kGreen(0.45f, 0.85f, 0.4f);
    // Returns a drawing function for later use. It captures the colour and the function pointer by
    // value, so it stays valid after this function has returned.
    const auto glyph = [](glm::vec3 colour, float (*shape)(glm::vec2))
    { return [colour, shape] { return Glyph(colour, shape); }; };
    sprites.push_back({"Sprites/Statistics/Health", glyph(kWhite, Heart)});
    sprites.push_back({"Sprites/Statistics/Attack", glyph(kWhite, Sword)});
    sprites.push_back({"Sprites/UnitTypes/Melee", glyph(kSteel, Fist)});
    sprites.push_back({"Sprites/UnitTypes/Range", glyph(kGreen, Arrow)});
    sprites.push_back({"Sprites/UnitTypes/Boss", glyph(kGold, Crown)});
    sprites.push_back({"Sprites/Upgrades/UnitHealth", glyph(kRed, Heart)});
    sprites.push_back({"Sprites/Upgrades/UnitDamage", glyph(kSteel, Sword)});
    sprites.push_back({"Sprites/Upgrades/UnitSpeed", glyph(kGreen, Arrow)});
    sprites.push_back({"Sprites/Upgrades/BossWeakness", glyph(kGold, Crown)});
    sprites.push_back({"Sprites/Upgrades/OfflineEarnings", glyph(kSteel, Clock)});
    // A coin drawn at full size and then reduced, which matches the 64 px of the glyphs around it.
    sprites.push_back({"Sprites/Upgrades/LevelReward", [] { return Half(Coin()); }});
    sprites.push_back({"Sprites/Upgrades/UnitPrice", [] { return Half(Coin()); }});
}

void AddButtonSprites(std::vector<SNamedSprite>& sprites)
{
    constexpr glm::vec3 kWhite(1.0f);
    const auto glyph = [](glm::vec3 colour, float (*shape)(glm::vec2))
    { return [colour, shape] { return Glyph(colour, shape); }; };
    sprites.push_back({kAdSprite, glyph(kWhite, AdMark)});
    sprites.push_back({kLockSprite, glyph(kWhite, Lock)});
    sprites.push_back({kHomeSprite, glyph(kWhite, House)});
    // The marks of the world map's and the daily challenges' screens.
    constexpr glm::vec3 kRed(0.93f, 0.3f, 0.3f);
    constexpr glm::vec3 kGreen(0.45f, 0.85f, 0.4f);
    sprites.push_back({"Sprites/UI/Gift", glyph(kRed, Gift)});
    sprites.push_back({"Sprites/UI/GreenArrow", glyph(kGreen, PointerDown)});
    sprites.push_back({"Sprites/UI/Check", glyph(kGreen, Check)});
}

// The settings, share and tray marks and the pictures of the arena locations.
void AddPopupSprites(std::vector<SNamedSprite>& sprites)
{
    constexpr glm::vec3 kWhite(1.0f);
    const auto glyph = [](glm::vec3 colour, float (*shape)(glm::vec2))
    { return [colour, shape] { return Glyph(colour, shape); }; };
    sprites.push_back({"Sprites/UI/Settings", glyph(kWhite, Cog)});
    sprites.push_back({"Sprites/UI/Share", glyph(kWhite, ShareMark)});
    const std::pair<const char*, glm::vec3> locations[] = {
        {"Garden", {0.45f, 0.8f, 0.35f}},  {"City", {0.6f, 0.65f, 0.8f}},
        {"Sewer", {0.45f, 0.55f, 0.4f}},   {"Excavations", {0.75f, 0.6f, 0.4f}},
        {"Pyramid", {0.95f, 0.8f, 0.45f}}, {"LavaLand", {0.95f, 0.4f, 0.2f}},
    };
    // One landscape serves every location, and the flat colour alone tells them apart.
    for (const auto& [name, colour] : locations)
        sprites.push_back({std::string("Sprites/Locations/") + name, glyph(colour, Landscape)});
}

const std::vector<SNamedSprite>& NamedSprites()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and both users see the same entries.
    static const std::vector<SNamedSprite> sprites = []
    {
        std::vector<SNamedSprite> all;
        all.push_back({kPointingHandSprite, PointingHand});
        AddCurrencySprites(all);
        AddUnitSprites(all);
        AddBadgeSprites(all);
        AddButtonSprites(all);
        AddPopupSprites(all);
        return all;
    }();
    return sprites;
}
}  // namespace

// The short names are tried first, then the paths. Matching is exact and case-sensitive, and an
// unknown name gives an empty result.
std::optional<uint32_t> FindPlaceholderSprite(std::string_view name)
{
    // An enum sprite needs an entry here as well as an Add call in AddPlaceholderSprites. With the
    // entry alone, a name would resolve to an id whose picture was not added.
    static constexpr std::pair<std::string_view, EPlaceholderSprite> kNames[] = {
        {"Panel", EPlaceholderSprite::Panel},
        {"Button", EPlaceholderSprite::Button},
        {"Circle", EPlaceholderSprite::Circle},
        {"Coin", EPlaceholderSprite::Coin},
        {"Crystal", EPlaceholderSprite::Crystal},
        {"UnitIcon", EPlaceholderSprite::UnitIcon},
        {"WheelSegment", EPlaceholderSprite::WheelSegment},
        {"WheelArrow", EPlaceholderSprite::WheelArrow},
        {"UnitCard", EPlaceholderSprite::UnitCard},
    };
    for (const auto& [text, sprite] : kNames)
        if (text == name)
            return SpriteId(sprite);
    for (const SNamedSprite& named : NamedSprites())
        if (named.Name == name)
            return SpriteIdOf(name);
    return std::nullopt;
}

// Draws each sprite as it is added, so the whole cost of rasterising falls in this call.
void AddPlaceholderSprites(CSpriteCatalogue& catalogue)
{
    catalogue.Add(SpriteId(EPlaceholderSprite::Panel), Panel());
    catalogue.Add(SpriteId(EPlaceholderSprite::Button), Button());
    catalogue.Add(SpriteId(EPlaceholderSprite::Circle), Circle());
    catalogue.Add(SpriteId(EPlaceholderSprite::Coin), Coin());
    catalogue.Add(SpriteId(EPlaceholderSprite::Crystal), Crystal());
    catalogue.Add(SpriteId(EPlaceholderSprite::UnitIcon), UnitIcon());
    catalogue.Add(SpriteId(EPlaceholderSprite::WheelSegment), WheelSegment());
    catalogue.Add(SpriteId(EPlaceholderSprite::WheelArrow), WheelArrow());
    catalogue.Add(SpriteId(EPlaceholderSprite::UnitCard), UnitCard());
    for (const SNamedSprite& named : NamedSprites())
        catalogue.Add(SpriteIdOf(named.Name), named.Draw());
}
}  // namespace Platform
