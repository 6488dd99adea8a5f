/*
 * Turns layout data into set-up sheet particle components. Registration ties each type name to a
 * bind function, which reads the component's fields, checks them and passes them to the component.
 * Optional fields that are absent keep the default already in the variable being filled, while bad
 * values are reported through Fail.
 */
#include "game/interface/particles/sheet_particle_layout_binders.h"

#include <string>
#include <vector>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/particles/ui_sheet_image.h"
#include "engine/presentation/particles/ui_sheet_particle.h"
#include "engine/presentation/particles/ui_sheet_particle_module.h"
#include "platform/object/world.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

constexpr const char* kTypes[] = {"CUiSheetParticleModule", "CUiSheetParticle", "CUiSheetImage"};

// [min, max]; absent keeps the default.
void Range(const CLayoutFields& f, std::string_view key, VelmoEngine::SMinMax& out)
{
    glm::vec2 range{out.Min, out.Max};
    if (!f.Field(key, range))
        return;
    // Equal ends pass, so [0.5, 0.5] gives a fixed value while [2, 1] fails.
    if (range.x > range.y)
        f.Fail(Platform::Format("\"{0}\" must list its smaller end first", key));
    out = {range.x, range.y};
}

// A list of curves, each a list of keys [time, value] or [time, value, inTangent, outTangent].
void Curves(const CLayoutFields& f, std::string_view key, std::vector<Platform::CCurve>& out)
{
    // An absent key keeps the curves already in out; a present but empty list clears them.
    const nlohmann::json* curves = f.Raw(key);
    if (curves == nullptr)
        return;
    // The lines after each bad() read the data without another check, so they rely on Fail not
    // returning.
    const auto bad = [&f, key] {
        f.Fail(
            Platform::Format("\"{0}\" must list curves of keys [time, value(, inTangent, outTangent)]", key));
    };
    if (!curves->is_array())
        bad();
    out.clear();
    for (const nlohmann::json& curve : *curves)
    {
        // A curve needs at least one key, though the outer list may be empty.
        if (!curve.is_array() || curve.empty())
            bad();
        std::vector<Platform::SKeyframe> keys;
        for (const nlohmann::json& entry : curve)
        {
            // Tangents come as a pair or not at all: [0, 1] and [0, 1, 0, 2] pass, three numbers
            // fail.
            if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4))
                bad();
            // Checked before the get calls below, since nlohmann's get throws its own error on a
            // string.
            for (const nlohmann::json& number : entry)
                if (!number.is_number())
                    bad();
            Platform::SKeyframe frame{entry[0].get<float>(), entry[1].get<float>()};
            if (entry.size() == 4)
            {
                frame.InTangent = entry[2].get<float>();
                frame.OutTangent = entry[3].get<float>();
            }
            keys.push_back(frame);
        }
        out.emplace_back(std::move(keys));
    }
}

void BindModule(VelmoEngine::CUiSheetParticleModule& module, const CLayoutFields& f)
{
    std::string particle;
    f.Required("template", particle);
    bool useTimescale = true;
    f.Field("useTimescale", useTimescale);
    module.SetUseTimescale(useTimescale);
    // The name is captured by value because the function may run after this local string is gone.
    // Each call instantiates a particle by that name under the given parent.
    module.SetTemplate(
        [particle](Platform::CObject& parent)
        { return parent.World().InstantiateWith<VelmoEngine::CUiSheetParticle>(particle, &parent); });
}

void BindParticle(VelmoEngine::CUiSheetParticle& particle, const CLayoutFields& f)
{
    // A fresh settings object: fields the layout omits take these defaults, not what the particle
    // had before.
    VelmoEngine::SUiSheetParticleSettings settings;
    Range(f, "popDuration", settings.popDurationMinMax);
    Range(f, "stayTime", settings.stayTimeMinMax);
    Range(f, "moveDuration", settings.moveDurationMinMax);
    Range(f, "stayDistance", settings.stayDistanceMinMax);
    Range(f, "initialRotation", settings.initialRotationMinMax);
    Range(f, "popTargetRotation", settings.popTargetRotationMinMax);
    Curves(f, "popMoveSpeedCurves", settings.popMoveSpeedCurves);
    Curves(f, "popScaleCurves", settings.popScaleCurves);
    Curves(f, "popAlphaCurves", settings.popAlphaCurves);
    Curves(f, "popPerlinCurves", settings.popPerlinCurves);
    Curves(f, "stayPerlinCurves", settings.stayPerlinCurves);
    Curves(f, "moveSpeedCurves", settings.moveSpeedCurves);
    Curves(f, "moveScaleCurves", settings.moveScaleCurves);
    Curves(f, "movePerlinCurves", settings.movePerlinCurves);
    f.Field("usePerlin", settings.usePerlin);
    f.Field("popPerlinMagnitude", settings.popPerlinMagnitude);
    f.Field("popPerlinSpeed", settings.popPerlinSpeed);
    f.Field("stayPerlinMagnitude", settings.stayPerlinMagnitude);
    f.Field("stayPerlinSpeed", settings.stayPerlinSpeed);
    f.Field("movePerlinMagnitude", settings.movePerlinMagnitude);
    f.Field("movePerlinSpeed", settings.movePerlinSpeed);
    f.Field("columns", settings.columns);
    f.Field("rows", settings.rows);
    f.Field("rowToDisplay", settings.rowToDisplay);
    f.Field("fps", settings.fps);
    f.Field("updateUvs", settings.updateUvs);
    f.Field("useAtlas", settings.useAtlas);
    f.Field("useLookat", settings.useLookat);
    f.Field("lerpSpeed", settings.lerpSpeed);
    // Rows to display count from 1: with 4 rows, 1 to 4 pass and 0 or 5 fail.
    if (settings.columns < 1 || settings.rows < 1 || settings.rowToDisplay < 1 ||
        settings.rowToDisplay > settings.rows)
        f.Fail("the sheet needs a column and a row or more, and a row to display among them");
    // Handed over as a whole, once everything has been read and checked.
    particle.SetSettings(std::move(settings));
}

void BindImage(VelmoEngine::CUiSheetImage& image, const CLayoutFields& f)
{
    std::string name;
    f.Required("sprite", name);
    // An unknown name gives an empty optional, which must be refused before it is read below.
    const std::optional<uint32_t> sprite = Platform::FindPlaceholderSprite(name);
    if (!sprite)
        f.Fail(Platform::Format("no sprite is named \"{0}\"", name));
    image.SetSprite(*sprite);
    // Opaque white unless the layout gives a color.
    glm::vec4 color{1.0f};
    f.Field("color", color);
    image.SetColor(color);
    // A flying coin never takes a tap meant for what lies under it.
    image.SetRaycastTarget(false);
}
}  // namespace

void RegisterSheetParticleLayoutComponents()
{
    // A type registered here also needs its name in kTypes, which is what the unregister loop
    // walks.
    CLayoutComponentRegistry::Register<VelmoEngine::CUiSheetParticleModule>("CUiSheetParticleModule",
                                                                            BindModule);
    CLayoutComponentRegistry::Register<VelmoEngine::CUiSheetParticle>("CUiSheetParticle", BindParticle);
    CLayoutComponentRegistry::Register<VelmoEngine::CUiSheetImage>("CUiSheetImage", BindImage);
}

void UnregisterSheetParticleLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
