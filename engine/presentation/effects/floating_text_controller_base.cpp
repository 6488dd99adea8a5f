/*
 * Pools floating text parts by id, with one list of free parts and one of running parts. Init
 * registers a template per id and builds one spare. AddText takes a part through GetPart and
 * invokes it; LateTick updates it until its animation time is up, and ReturnPart then hides it and
 * makes it free again.
 */
#include "engine/presentation/effects/floating_text_controller_base.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CFloatingTextControllerBase::Init()
{
    canvas = Object().GetComponentInParent<Platform::CCanvas>();
    if (!canvas)
        Platform::CLog::Error(
            Platform::Format("CFloatingTextControllerBase: no canvas above {0} - texts fly unscaled", Name()),
            &Object());
    for (const SPartTemplate& builder : partTemplates)
    {
        CFloatingTextPartBase* part = builder.Make ? builder.Make(builder.Parent) : nullptr;
        if (part == nullptr)
        {
            Platform::CLog::Error(
                Platform::Format("CFloatingTextControllerBase: a part template of {0} made no part", Name()),
                &Object());
            continue;
        }
        const int id = part->Id();
        // Stored before GetPart below, which looks the template up here. The part's actual parent
        // is kept, so later copies are made under the same parent. A second template with the same
        // id replaces the first.
        templateDb[id] = {part, {builder.Make, part->Object().Parent()}};
        part->Init(this);
        part->SetActive(false);
        freeParts[id].clear();
        runningParts[id].clear();
        // Builds one spare and frees it at once, so the first text of this id need not create a
        // part. The template itself enters neither list. If no part could be made, ReturnPart
        // ignores the null.
        ReturnPart(GetPart(id));
    }
}

void CFloatingTextControllerBase::AddText(int pId, std::string_view pText, const glm::vec3& pPosition)
{
    if (CFloatingTextPartBase* part = GetPart(pId))
        part->Invoke(pText, pPosition);
}

CFloatingTextPartBase* CFloatingTextControllerBase::GetPart(int pPartId)
{
    const auto found = templateDb.find(pPartId);
    if (found == templateDb.end())
    {
        Platform::CLog::Error(
            Platform::Format("CFloatingTextControllerBase: no template for part id {0}", pPartId), &Object());
        return nullptr;
    }
    // The list grows on demand: a new part is built only when none is free, so there is no upper
    // limit on running texts.
    std::vector<CFloatingTextPartBase*>& free = freeParts[pPartId];
    CFloatingTextPartBase* part = nullptr;
    if (free.empty())
    {
        const SPartTemplate& builder = found->second.Builder;
        part = builder.Make(builder.Parent);
        if (part == nullptr)
            return nullptr;
        part->Init(this);
        part->SetActive(false);  // as hidden as the template it copies, until Invoke shows it
    }
    else
    {
        // Takes the part that has been free the longest, as returned parts are added at the back.
        part = free.front();
        free.erase(free.begin());
    }
    runningParts[pPartId].push_back(part);
    return part;
}

void CFloatingTextControllerBase::ReturnPart(CFloatingTextPartBase* pPart)
{
    if (pPart == nullptr)
        return;
    // Looked up by the part's own id, so Make must produce parts with the same id as their
    // template; otherwise they would not be found among the running ones.
    const auto running = runningParts.find(pPart->Id());
    if (running == runningParts.end())
        return;
    std::vector<CFloatingTextPartBase*>& parts = running->second;
    const auto it = std::find(parts.begin(), parts.end(), pPart);
    if (it == parts.end())
        return;  // not out: it is free already
    parts.erase(it);
    freeParts[pPart->Id()].push_back(pPart);
    pPart->SetActive(false);
}

void CFloatingTextControllerBase::DiscardAll()
{
    for (auto& [id, parts] : runningParts)
        for (size_t i = parts.size(); i-- > 0;)
            ReturnPart(parts[i]);
}

void CFloatingTextControllerBase::LateTick()
{
    const double now = World().Clock().Time();
    for (auto& [id, parts] : runningParts)
        for (size_t i = parts.size(); i-- > 0;)
        {
            CFloatingTextPartBase* part = parts[i];
            // A part of length 1.5 started at 10 still updates at 11.4 and is returned at 11.5,
            // since equality counts as finished. Returning erases from the list being walked,
            // hence the backward loop.
            if (part->CurrentAnimData().animLenght > now - part->StartTime())
                part->CustomLateUpdate();
            else
                ReturnPart(part);
        }
}

size_t CFloatingTextControllerBase::CountIn(const PartMap<std::vector<CFloatingTextPartBase*>>& parts,
                                            int pPartId)
{
    // Uses find, so asking for an unknown id answers 0 without adding an empty entry.
    const auto found = parts.find(pPartId);
    return found != parts.end() ? found->second.size() : 0;
}

size_t CFloatingTextControllerBase::RunningCount(int pPartId) const
{
    return CountIn(runningParts, pPartId);
}

size_t CFloatingTextControllerBase::FreeCount(int pPartId) const
{
    return CountIn(freeParts, pPartId);
}
}  // namespace VelmoEngine
