#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/foundation/core/utils.h"
#include "engine/foundation/pools/simple_pool.h"
#include "engine/presentation/effects/floating_text_part_base.h"
#include "platform/camera/camera.h"
#include "platform/object/component.h"
#include "platform/ui/canvas.h"

namespace VelmoEngine
{
// Shows short texts that pop out of world points, pooled per part id: each id has a template
// and its own free and running parts, and parts are never destroyed.
class CFloatingTextControllerBase : public Platform::CComponent
{
public:
    // One builder per part id; it makes a part under the given parent. The first part built is
    // the id's template and stays hidden; shown parts are further builds under its parent.
    using SPartTemplate = SSimplePoolTemplate<CFloatingTextPartBase>;

    // Builds the templates and readies one part per id.
    virtual void Init();
    // Nothing is shown for an id without a template.
    void AddText(int pId, std::string_view pText, const glm::vec3& pPosition);
    // A free part, or a new one; recorded as running but not yet shown. Null for an unknown id.
    CFloatingTextPartBase* GetPart(int pPartId);
    void ReturnPart(CFloatingTextPartBase* pPart);
    void DiscardAll();

    Platform::CCamera* Camera() const { return cam.Get(); }
    // The nearest canvas above the controller, found by Init.
    Platform::CCanvas* Canvas() const { return canvas.Get(); }
    size_t RunningCount(int pPartId) const;
    size_t FreeCount(int pPartId) const;

    std::vector<SPartTemplate> partTemplates;
    Platform::CHandle<Platform::CCamera> cam;

protected:
    void LateTick() override;

private:
    struct STemplate
    {
        CFloatingTextPartBase* Part = nullptr;
        SPartTemplate Builder;
    };
    template <typename T>
    using PartMap = std::unordered_map<int, T, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>;

    static size_t CountIn(const PartMap<std::vector<CFloatingTextPartBase*>>& parts, int pPartId);

    Platform::CHandle<Platform::CCanvas> canvas;
    PartMap<std::vector<CFloatingTextPartBase*>> runningParts;
    PartMap<std::vector<CFloatingTextPartBase*>> freeParts;
    PartMap<STemplate> templateDb;
};
}  // namespace VelmoEngine
