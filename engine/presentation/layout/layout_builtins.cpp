/*
 * Maps the type names of the engine's own components to functions that read their fields from a
 * layout and add them to an object. The same functions serve the checking walk, where the object
 * is null: they read and check their fields first, and create or configure a component just when
 * there is an object. A new function must keep that order, or mistakes in a layout would show up
 * in Build instead of Parse. The starting values of the locals are the defaults for fields a
 * layout leaves out. The one piece of shared state that changes is the translation hook used for
 * texts with a key.
 */
#include "engine/presentation/layout/layout_builtins.h"

#include <array>
#include <map>
#include <memory>

#include "engine/presentation/layout/layout_text_translation.h"
#include "engine/presentation/tweens/color_tween.h"
#include "engine/presentation/tweens/move_tween.h"
#include "engine/presentation/tweens/rotate_tween.h"
#include "engine/presentation/tweens/rotate_tween_one_dimensional.h"
#include "engine/presentation/tweens/scale_tween.h"
#include "engine/presentation/tweens/tweener.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/safe_area_fitter.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace VelmoEngine
{
namespace
{
using Platform::CObject;
using Platform::EAlignment;

// Kept inside a function so that it is constructed on first use, whatever order other static
// objects start up in. The reference lets SetTextTranslation replace it.
CLayoutBuiltins::TextTranslation& Translation()
{
    static CLayoutBuiltins::TextTranslation translation;
    return translation;
}

// The caller passes its default in through out: middle centre for text, upper left for the layout
// groups.
void Alignment(const CLayoutFields& f, std::string_view key, EAlignment& out)
{
    f.Enum(key, out,
           {{"UpperLeft", EAlignment::UpperLeft},
            {"UpperCenter", EAlignment::UpperCenter},
            {"UpperRight", EAlignment::UpperRight},
            {"MiddleLeft", EAlignment::MiddleLeft},
            {"MiddleCenter", EAlignment::MiddleCenter},
            {"MiddleRight", EAlignment::MiddleRight},
            {"LowerLeft", EAlignment::LowerLeft},
            {"LowerCenter", EAlignment::LowerCenter},
            {"LowerRight", EAlignment::LowerRight}});
}

void Sprite(const CLayoutFields& f, uint32_t& out)
{
    std::string name;
    // Without the field out keeps the caller's value, which for an image is kNoSprite.
    if (!f.Field("sprite", name))
        return;
    const std::optional<uint32_t> sprite = Platform::FindPlaceholderSprite(name);
    // A misspelt name stops the layout here instead of leaving an image without its sprite.
    if (!sprite)
        f.Fail(Platform::Format("no sprite is named \"{0}\"", name));
    out = *sprite;
}

// Reads the fields that images and texts share. It is called with a null graphic while checking,
// so that a bad colour is found then as well. The default is opaque white that takes raycasts.
void Graphic(const CLayoutFields& f, Platform::CGraphic* graphic)
{
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
    if (graphic != nullptr)
    {
        graphic->SetColor(color);
        graphic->SetRaycastTarget(raycastTarget);
    }
}

void Image(const CLayoutFields& f, CObject* object)
{
    uint32_t sprite = Platform::kNoSprite;
    auto type = Platform::EImageType::Simple;
    auto method = Platform::EFillMethod::Horizontal;
    auto origin = Platform::EFillOrigin::None;
    float fill = 1.0f;
    bool clockwise = true;
    Sprite(f, sprite);
    f.Enum("imageType", type,
           {{"Simple", Platform::EImageType::Simple},
            {"Sliced", Platform::EImageType::Sliced},
            {"Filled", Platform::EImageType::Filled}});
    // The fill fields are read whatever imageType says, so they are checked and stored even for a
    // Simple or Sliced image.
    f.Enum("fillMethod", method,
           {{"Horizontal", Platform::EFillMethod::Horizontal},
            {"Vertical", Platform::EFillMethod::Vertical},
            {"Radial360", Platform::EFillMethod::Radial360}});
    f.Enum("fillOrigin", origin,
           {{"Left", Platform::EFillOrigin::Left},
            {"Right", Platform::EFillOrigin::Right},
            {"Bottom", Platform::EFillOrigin::Bottom},
            {"Top", Platform::EFillOrigin::Top}});
    f.Ranged("fillAmount", fill, 0.0f, 1.0f);
    f.Field("fillClockwise", clockwise);
    // Created ahead of the shared fields, unlike in most of the functions here, because Graphic
    // writes straight to the component. The null test has to wait until Graphic has read its
    // fields.
    auto* image = object != nullptr ? object->AddComponent<Platform::CImage>() : nullptr;
    Graphic(f, image);
    if (image == nullptr)
        return;
    image->SetSprite(sprite);
    image->SetType(type);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillAmount(fill);
    image->SetFillClockwise(clockwise);
}

void Text(const CLayoutFields& f, CObject* object)
{
    std::string key;
    std::string literal;
    float size = 36.0f;
    auto alignment = EAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    const bool hasKey = f.Field("key", key);
    const bool hasText = f.Field("text", literal);
    // Equal flags mean that both fields were given or neither was, and either case is an error.
    // Past this point exactly one of them is present.
    if (hasKey == hasText)
        f.Fail("give either \"key\" (a localisation key) or \"text\" (shown as written)");
    if (hasKey && key.empty())
        f.Fail("\"key\" must not be empty");
    f.Ranged("fontSize", size, 1.0f, 1000.0f);
    Alignment(f, "alignment", alignment);
    f.Field("wrap", wrap);
    f.Field("richText", richText);
    auto* text = object != nullptr ? object->AddComponent<Platform::CText>() : nullptr;
    Graphic(f, text);
    if (text == nullptr)
        return;
    // For a text with a key the literal is still empty here; the words are supplied by the
    // translation step at the end.
    text->SetText(literal);
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetWrap(wrap);
    text->SetRichText(richText);
    if (!hasKey)
        return;
    // A hook that has been set takes charge of the key; otherwise a component is attached to carry
    // it. This comes after the text is added and configured, so the hook receives an object that
    // already has its text.
    if (Translation())
        Translation()(*object, key);
    else
        object->AddComponent<CLayoutTextTranslation>()->SetKey(key);
}

void Button(const CLayoutFields& f, CObject* object)
{
    Platform::SColorBlock colors;
    bool interactable = true;
    // A colour left out of the block keeps the value SColorBlock starts with, so a layout can
    // change the pressed colour alone.
    f.Object("colors",
             [&](const CLayoutFields& c)
             {
                 c.Field("normal", colors.Normal);
                 c.Field("highlighted", colors.Highlighted);
                 c.Field("pressed", colors.Pressed);
                 c.Field("disabled", colors.Disabled);
                 c.Field("selected", colors.Selected);
                 c.Ranged("colorMultiplier", colors.ColorMultiplier, 1.0f, 5.0f);
                 c.Ranged("fadeDuration", colors.FadeDuration, 0.0f, 10.0f);
             });
    f.Field("interactable", interactable);
    if (object == nullptr)
        return;
    // Adds just the clickable part. An image or a label has to be listed in the layout as a
    // component of its own.
    auto* button = object->AddComponent<Platform::CClickable>();
    button->SetColors(colors);
    button->SetInteractable(interactable);
}

void Canvas(const CLayoutFields& f, CObject* object)
{
    int sortOrder = 0;
    bool overrideSorting = false;
    // Without the field a canvas shares the platform's reference resolution, so canvases agree
    // unless a layout says otherwise.
    glm::vec2 resolution = Platform::CCanvas::kReferenceResolution;
    float match = 0.0f;
    f.Field("sortOrder", sortOrder);
    f.Field("overrideSorting", overrideSorting);
    f.Field("referenceResolution", resolution);
    f.Ranged("matchWidthOrHeight", match, 0.0f, 1.0f);
    if (object == nullptr)
        return;
    auto* canvas = object->AddComponent<Platform::CCanvas>();
    canvas->SetSortOrder(sortOrder);
    canvas->SetOverrideSorting(overrideSorting);
    canvas->SetReferenceResolution(resolution);
    canvas->SetMatchWidthOrHeight(match);
}

void CanvasGroup(const CLayoutFields& f, CObject* object)
{
    // With no fields given, the group is fully opaque, interactable and blocks raycasts.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    f.Ranged("alpha", alpha, 0.0f, 1.0f);
    f.Field("interactable", interactable);
    f.Field("blocksRaycasts", blocksRaycasts);
    if (object == nullptr)
        return;
    auto* group = object->AddComponent<Platform::CCanvasGroup>();
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

// Shared by the linear and grid groups. Sides that are not given keep the values SPadding starts
// with. It reads fields and touches no object, so it can run before the null test.
Platform::SPadding Padding(const CLayoutFields& f)
{
    Platform::SPadding padding;
    f.Object("padding",
             [&](const CLayoutFields& p)
             {
                 p.Field("left", padding.Left);
                 p.Field("right", padding.Right);
                 p.Field("top", padding.Top);
                 p.Field("bottom", padding.Bottom);
             });
    return padding;
}

// One body for the horizontal and the vertical group, chosen by the rows in Builtins. It works for
// a group class that has these five setters.
template <typename TGroup>
void LinearLayout(const CLayoutFields& f, CObject* object)
{
    const Platform::SPadding padding = Padding(f);
    float spacing = 0.0f;
    auto alignment = EAlignment::UpperLeft;
    // Unless the layout asks for it, the group is told not to control the width or height of its
    // children.
    bool controlWidth = false;
    bool controlHeight = false;
    f.Field("spacing", spacing);
    Alignment(f, "childAlignment", alignment);
    f.Field("childControlWidth", controlWidth);
    f.Field("childControlHeight", controlHeight);
    if (object == nullptr)
        return;
    auto* group = object->AddComponent<TGroup>();
    group->SetPadding(padding);
    group->SetSpacing(spacing);
    group->SetChildAlignment(alignment);
    group->SetChildControlWidth(controlWidth);
    group->SetChildControlHeight(controlHeight);
}

void GridLayout(const CLayoutFields& f, CObject* object)
{
    const Platform::SPadding padding = Padding(f);
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    auto alignment = EAlignment::UpperLeft;
    auto constraint = Platform::EGridConstraint::Flexible;
    int count = 1;
    f.Field("cellSize", cellSize);
    f.Field("spacing", spacing);
    Alignment(f, "childAlignment", alignment);
    f.Enum("constraint", constraint,
           {{"Flexible", Platform::EGridConstraint::Flexible},
            {"FixedColumnCount", Platform::EGridConstraint::FixedColumnCount},
            {"FixedRowCount", Platform::EGridConstraint::FixedRowCount}});
    // There is a lower limit but no upper one, so the test is written out instead of using Ranged.
    // It applies to a given count even when the constraint is Flexible.
    if (f.Field("constraintCount", count) && count < 1)
        f.Fail("\"constraintCount\" must be 1 or more");
    if (object == nullptr)
        return;
    auto* grid = object->AddComponent<Platform::CGridLayoutGroup>();
    grid->SetPadding(padding);
    grid->SetCellSize(cellSize);
    grid->SetSpacing(spacing);
    grid->SetChildAlignment(alignment);
    grid->SetConstraint(constraint, count);
}

void LayoutElement(const CLayoutFields& f, CObject* object)
{
    constexpr float kLargest = 100000.0f;  // [Units: canvas units]
    // The order matters: width and height alternate within minimum, preferred and flexible, so a
    // value sits at twice its kind plus its axis. The loop below depends on this.
    const std::array<const char*, 6> keys = {"minWidth",        "minHeight",     "preferredWidth",
                                             "preferredHeight", "flexibleWidth", "flexibleHeight"};
    std::array<float, 6> values;
    // Fields the layout leaves out reach the element as kUnset, which keeps them distinct from a
    // given size of 0.
    values.fill(Platform::CLayoutElement::kUnset);
    for (size_t i = 0; i < keys.size(); ++i)
        f.Ranged(keys[i], values[i], 0.0f, kLargest);
    if (object == nullptr)
        return;
    auto* element = object->AddComponent<Platform::CLayoutElement>();
    // Axis 0 is the width and axis 1 the height. For axis 1 the indexes are 1, 3 and 5: minHeight,
    // preferredHeight and flexibleHeight.
    for (int axis = 0; axis < 2; ++axis)
    {
        element->SetMinSize(axis, values[static_cast<size_t>(axis)]);
        element->SetPreferredSize(axis, values[static_cast<size_t>(2 + axis)]);
        element->SetFlexibleSize(axis, values[static_cast<size_t>(4 + axis)]);
    }
}

void ContentSizeFitter(const CLayoutFields& f, CObject* object)
{
    auto horizontal = Platform::EFitMode::Unconstrained;
    auto vertical = Platform::EFitMode::Unconstrained;
    // Both axes accept the same names. The pair is copied on each turn but carries a pointer, so
    // Enum still writes to the local variable behind it.
    for (auto [key, mode] : {std::pair{"horizontal", &horizontal}, std::pair{"vertical", &vertical}})
        f.Enum(key, *mode,
               {{"Unconstrained", Platform::EFitMode::Unconstrained},
                {"MinSize", Platform::EFitMode::MinSize},
                {"PreferredSize", Platform::EFitMode::PreferredSize}});
    if (object == nullptr)
        return;
    auto* fitter = object->AddComponent<Platform::CContentSizeFitter>();
    fitter->SetHorizontalFit(horizontal);
    fitter->SetVerticalFit(vertical);
}

// Passes null through, so a lookup that gave no object can be handed on as a null rectangle.
Platform::CRectTransform* RectOf(CObject* object)
{
    return object != nullptr ? &Platform::CRectTransform::Of(*object) : nullptr;
}

void ScrollView(const CLayoutFields& f, CObject* object)
{
    // The content may be a node anywhere in the tree, even a later one or a child of this one,
    // because the walk makes all the objects before it reads the first component.
    CObject* content = f.Node("content", true);
    CObject* viewport = f.Node("viewport");
    // A view scrolls up and down by default; sideways scrolling has to be asked for.
    bool horizontal = false;
    bool vertical = true;
    auto movement = Platform::EScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float deceleration = 0.135f;
    f.Field("horizontal", horizontal);
    f.Field("vertical", vertical);
    f.Enum("movement", movement,
           {{"Unrestricted", Platform::EScrollMovement::Unrestricted},
            {"Elastic", Platform::EScrollMovement::Elastic},
            {"Clamped", Platform::EScrollMovement::Clamped}});
    f.Ranged("elasticity", elasticity, 0.0f, 10.0f);
    f.Field("inertia", inertia);
    f.Ranged("decelerationRate", deceleration, 0.0f, 1.0f);
    if (object == nullptr)
        return;
    auto* scroll = object->AddComponent<Platform::CScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(viewport));
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(vertical);
    scroll->SetMovement(movement);
    scroll->SetElasticity(elasticity);
    scroll->SetInertia(inertia);
    scroll->SetDecelerationRate(deceleration);
}

void Slider(const CLayoutFields& f, CObject* object)
{
    CObject* fill = f.Node("fillRect");
    CObject* handle = f.Node("handleRect");
    auto direction = Platform::ESliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    f.Enum("direction", direction,
           {{"LeftToRight", Platform::ESliderDirection::LeftToRight},
            {"RightToLeft", Platform::ESliderDirection::RightToLeft},
            {"BottomToTop", Platform::ESliderDirection::BottomToTop},
            {"TopToBottom", Platform::ESliderDirection::TopToBottom}});
    f.Field("minValue", minValue);
    f.Field("maxValue", maxValue);
    // Tested before the value is read, since the two limits become its range: a minimum of 5 with
    // a maximum of 3 stops here. Equal limits are accepted.
    if (maxValue < minValue)
        f.Fail("\"maxValue\" must not be below \"minValue\"");
    f.Ranged("value", value, minValue, maxValue);
    f.Field("wholeNumbers", wholeNumbers);
    f.Field("interactable", interactable);
    if (object == nullptr)
        return;
    auto* slider = object->AddComponent<Platform::CSlider>();
    slider->SetFillRect(RectOf(fill));
    slider->SetHandleRect(RectOf(handle));
    slider->SetDirection(direction);
    slider->SetRange(minValue, maxValue);
    slider->SetWholeNumbers(wholeNumbers);
    // Set after the range and the whole-number mode, so the slider already has its limits when the
    // value arrives.
    slider->SetValueWithoutNotify(value);
    slider->SetInteractable(interactable);
}

// For components without settings: mask, rectMask and safeArea. It reads no fields, so the walk's
// unknown-field check afterwards rejects anything given besides the type.
template <typename T>
void Plain(const CLayoutFields&, CObject* object)
{
    if (object != nullptr)
        object->AddComponent<T>();
}

// Linear unless the preset names another curve. The Color, Move and Scale presets use it; the two
// rotating ones do not read an ease.
Platform::EEase Ease(const CLayoutFields& f)
{
    using Platform::EEase;
    auto ease = EEase::Linear;
    f.Enum("ease", ease, {{"Linear", EEase::Linear},          {"InSine", EEase::InSine},
                          {"OutSine", EEase::OutSine},        {"InOutSine", EEase::InOutSine},
                          {"InQuad", EEase::InQuad},          {"OutQuad", EEase::OutQuad},
                          {"InOutQuad", EEase::InOutQuad},    {"InCubic", EEase::InCubic},
                          {"OutCubic", EEase::OutCubic},      {"InOutCubic", EEase::InOutCubic},
                          {"InQuart", EEase::InQuart},        {"OutQuart", EEase::OutQuart},
                          {"InOutQuart", EEase::InOutQuart},  {"InQuint", EEase::InQuint},
                          {"OutQuint", EEase::OutQuint},      {"InOutQuint", EEase::InOutQuint},
                          {"InExpo", EEase::InExpo},          {"OutExpo", EEase::OutExpo},
                          {"InOutExpo", EEase::InOutExpo},    {"InCirc", EEase::InCirc},
                          {"OutCirc", EEase::OutCirc},        {"InOutCirc", EEase::InOutCirc},
                          {"InBack", EEase::InBack},          {"OutBack", EEase::OutBack},
                          {"InOutBack", EEase::InOutBack},    {"InElastic", EEase::InElastic},
                          {"OutElastic", EEase::OutElastic},  {"InOutElastic", EEase::InOutElastic},
                          {"InBounce", EEase::InBounce},      {"OutBounce", EEase::OutBounce},
                          {"InOutBounce", EEase::InOutBounce}});
    return ease;
}

// The fields every looping preset shares.
template <typename T>
void Loops(const CLayoutFields& f, T& preset)
{
    // Up to an hour per run. A field that is left out keeps the preset's own starting value.
    f.Ranged("timeSeconds", preset.timeSeconds, 0.0f, 3600.0f);
    f.Field("repeatCount", preset.repeatCount);
    // Decided at compile time: a preset class without a pingPong member still compiles and skips
    // both fields. The test looks at pingPong alone, so a class that has it must have resetOnEnd
    // too.
    if constexpr (requires { preset.pingPong; })
    {
        f.Field("pingPong", preset.pingPong);
        f.Field("resetOnEnd", preset.resetOnEnd);
    }
}

// The type picks the class to create, and the rest of the fields are read straight into it. Unlike
// the components, a preset is made during checking as well, as it needs no object. It is returned
// as const, so whoever holds it can share it without changing it.
std::shared_ptr<const CTween> Preset(const CLayoutFields& f)
{
    std::string type;
    f.Required("type", type);
    if (type == "Color")
    {
        auto preset = std::make_shared<CColorTween>();
        f.Field("startColor", preset->startColor);
        f.Field("endColor", preset->endColor);
        preset->ease = Ease(f);
        Loops(f, *preset);
        return preset;
    }
    if (type == "Move")
    {
        auto preset = std::make_shared<CMoveTween>();
        f.Field("startPositionOffset", preset->startPositionOffset);
        f.Field("endPositionOffset", preset->endPositionOffset);
        preset->ease = Ease(f);
        Loops(f, *preset);
        return preset;
    }
    if (type == "Rotate")
    {
        auto preset = std::make_shared<CRotateTween>();
        f.Field("startRotation", preset->startRotation);
        f.Field("endRotation", preset->endRotation);
        Loops(f, *preset);
        return preset;
    }
    if (type == "RotateOneDimensional")
    {
        auto preset = std::make_shared<CRotateTweenOneDimensional>();
        f.Field("startRotation", preset->startRotation);
        f.Field("rotationSpeed", preset->rotationSpeed);
        Loops(f, *preset);
        return preset;
    }
    if (type == "Scale")
    {
        auto preset = std::make_shared<CScaleTween>();
        f.Field("startScale", preset->startScale);
        f.Field("endScale", preset->endScale);
        preset->ease = Ease(f);
        Loops(f, *preset);
        return preset;
    }
    // Relies on Fail not returning, as there is no preset to give back. A new preset type needs
    // its name added to this list too.
    f.Fail(Platform::Format("unknown tween preset \"{0}\" (Color, Move, Rotate, RotateOneDimensional, Scale)",
                            type));
}

void Tweener(const CLayoutFields& f, CObject* object)
{
    std::shared_ptr<const CTween> preset;
    bool autoActive = true;
    bool pauseWhenMenuCloses = true;
    f.Object("preset", [&](const CLayoutFields& p) { preset = Preset(p); });
    // The lambda above is the one place that fills the pointer, so a null here means that it never
    // ran.
    if (preset == nullptr)
        f.Fail("the field \"preset\" is missing");
    f.Field("autoActive", autoActive);
    f.Field("pauseTweenWhenMenuCloses", pauseWhenMenuCloses);
    if (object == nullptr)
        return;
    // Filled in before it is attached, unlike the other components here, so the tween and its
    // flags are in place by the time the object receives it.
    auto tweener = std::make_unique<CTweener>();
    tweener->tween = std::move(preset);
    tweener->autoActive = autoActive;
    tweener->pauseTweenWhenMenuCloses = pauseWhenMenuCloses;
    object->AddComponent(std::move(tweener));
}

using Apply = void (*)(const CLayoutFields&, CObject*);

// The table of names a layout can use, matched exactly, capitals included. A new component takes
// one function and one row. The walk looks here before it asks the registry of game components, so
// a game class registered under one of these names would not be reached. The transparent comparer
// lets a string_view be looked up directly.
const std::map<std::string, Apply, std::less<>>& Builtins()
{
    static const std::map<std::string, Apply, std::less<>> builtins = {
        {"image", Image},
        {"text", Text},
        {"button", Button},
        {"canvas", Canvas},
        {"canvasGroup", CanvasGroup},
        {"horizontalLayout", LinearLayout<Platform::CHorizontalLayoutGroup>},
        {"verticalLayout", LinearLayout<Platform::CVerticalLayoutGroup>},
        {"gridLayout", GridLayout},
        {"layoutElement", LayoutElement},
        {"contentSizeFitter", ContentSizeFitter},
        {"mask", Plain<Platform::CMask>},
        {"rectMask", Plain<Platform::CRectMask2D>},
        {"scrollView", ScrollView},
        {"slider", Slider},
        {"safeArea", Plain<Platform::CSafeAreaFitter>},
        {"tweener", Tweener},
    };
    return builtins;
}
}  // namespace

bool CLayoutBuiltins::IsBuiltin(std::string_view type)
{
    return Builtins().find(type) != Builtins().end();
}

// Call this with a type that IsBuiltin has accepted, as the walk does, because the result of the
// lookup is used without a test. A null object means check the fields without building.
void CLayoutBuiltins::Apply(std::string_view type, const CLayoutFields& fields, CObject* object)
{
    Builtins().find(type)->second(fields, object);
}

// Applies to texts with a key that are built from now on; those already built keep what they were
// given. Passing an empty hook brings back the attached translation component.
void CLayoutBuiltins::SetTextTranslation(TextTranslation translation)
{
    Translation() = std::move(translation);
}
}  // namespace VelmoEngine
