/*
 * Creation lets the derived class choose the subject first, because attaching reads that pointer
 * and only logs when it is null.
 */
#include "engine/foundation/events/observer.h"

namespace VelmoEngine
{
void CObserver::OnCreate()
{
    InitSubject();
    AttachMe();
}

void CObserver::AttachMe()
{
    if (subject == nullptr)
    {
        Platform::CLog::Error("Subject neni definovany.", &Object());
        return;
    }
    subject->Attach(this);
}
}  // namespace VelmoEngine
