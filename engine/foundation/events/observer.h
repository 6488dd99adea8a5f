#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/events/observer_interfaces.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
// A scene component that refreshes when its subject says so; it finds its subject and attaches
// itself when it is created.
class CObserver : public Platform::CComponent, public IObserver
{
public:
    // Attaches to the subject; without one, reports it.
    void AttachMe();

    // Takes the subject from the component T of the active object with this tag.
    template <typename T = ISubject>
    bool LoadSubjectByTag(std::string_view tagName)
    {
        Platform::CObject* tagged = World().FindObjectWithTag(tagName);
        if (tagged == nullptr)
        {
            Platform::CLog::Error("Zadany nazev stitku(" + std::string(tagName) + ") nenalezen", &Object());
            return false;
        }
        ISubject* found = dynamic_cast<ISubject*>(tagged->GetComponent<T>());
        if (found == nullptr)
        {
            Platform::CLog::Error("Nebyl nalezen subject na zadanem objektu.", &Object());
            return false;
        }
        subject = found;
        return true;
    }

protected:
    // Sets subject.
    virtual void InitSubject() = 0;
    void OnCreate() override;

    ISubject* subject = nullptr;
};
}  // namespace VelmoEngine
