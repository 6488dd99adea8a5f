/*
 * Drives store updates as coroutines: each flow requests the update info, waits for the answer and
 * branches on its availability. Init has to run before TryUpdate, since it supplies the service
 * pointer both flows use. The flexible flow hands over to the immediate one when an update is
 * already in progress. A flow ends either by answering the handler or, for a finished background
 * download, by raising the ready event.
 */
#include "services/in_app_update.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/services/device_services.h"
#include "services/analytics.h"

namespace Pexora
{
namespace
{
using Platform::EAppUpdateStatus;
using Platform::EAppUpdateType;
using Platform::EUpdateAvailability;
using Platform::SAppUpdateInfoResult;

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// The short circuit matters: Result() is read only once Failed() has been ruled out.
bool IsSuccessful(const Platform::CTask<SAppUpdateInfoResult>& request)
{
    return !request.Failed() && request.Result().IsSuccessful;
}
}  // namespace

void CInAppUpdate::Init()
{
    appUpdateManager = &Platform::CDeviceServices::AppUpdate();
}

void CInAppUpdate::TryUpdate(bool flexible, CompleteHandler onComplete)
{
    // Without the service no routine starts, and the handler is answered before TryUpdate returns.
    if (appUpdateManager == nullptr)
    {
        Platform::CLog::Error("App update failed - the update check was not initialised");
        if (onComplete)
            onComplete(false);
        return;
    }
    // Only the chosen branch of the conditional is evaluated, so the handler is moved exactly
    // once.
    StartRoutine(flexible ? FlexibleUpdate(std::move(onComplete)) : ImmediateUpdate(std::move(onComplete)));
}

void CInAppUpdate::TryFinishFlexibleUpdate()
{
    if (appUpdateManager != nullptr)
        appUpdateManager->CompleteUpdate();
}

void CInAppUpdate::OnTeardown()
{
    OnFlexibleUpdateReadyToInstall.RemoveAllListeners();
}

Platform::CRoutine CInAppUpdate::ImmediateUpdate(CompleteHandler onComplete)
{
    const Platform::CTask<SAppUpdateInfoResult> infoRequest = appUpdateManager->RequestUpdateInfo();
    // The lambda holds its own copy of the task and polls that while the routine is suspended.
    auto answered = [infoRequest] { return infoRequest.IsDone(); };
    co_await Platform::WaitUntil(answered);

    const bool successful = IsSuccessful(infoRequest);
    if (!successful)
        Platform::CLog::Error(Platform::Format("App update failed {0}", BoolText(successful)));
    else if (!infoRequest.Result().Info)
        Platform::CLog::Error("App update failed appUpdateInfoResult is null");
    else
    {
        const Platform::SAppUpdateInfo info = *infoRequest.Result().Info;
        // The in-progress state has to be accepted too: FlexibleUpdate delegates here in exactly
        // that state, and refusing it would end the resumed update with an error.
        if (info.Availability == EUpdateAvailability::UpdateAvailable ||
            info.Availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress)
        {
            CAnalytics::InAppUpdate(EInAppUpdateState::Start);
            const Platform::CTask<EAppUpdateStatus> update =
                appUpdateManager->StartUpdate(info, EAppUpdateType::Immediate);
            CAnalytics::InAppUpdate(EInAppUpdateState::Done);
            auto finished = [update] { return update.IsDone(); };
            co_await Platform::WaitUntil(finished);
        }
        else
            Platform::CLog::Error(
                Platform::Format("App update failed {0}", Platform::ToString(info.Availability)));
    }
    // Every branch above falls through to here, so a flow that runs to its end answers the handler
    // once.
    if (onComplete)
        onComplete(false);
}

Platform::CRoutine CInAppUpdate::FlexibleUpdate(CompleteHandler onComplete)
{
    const Platform::CTask<SAppUpdateInfoResult> infoRequest = appUpdateManager->RequestUpdateInfo();
    auto answered = [infoRequest] { return infoRequest.IsDone(); };
    co_await Platform::WaitUntil(answered);

    const bool successful = IsSuccessful(infoRequest);
    // A failed request and an answer without info both become None. The later branches may
    // therefore dereference Info without testing it again, because any other availability proves
    // it is there.
    const EUpdateAvailability availability = successful && infoRequest.Result().Info
                                                 ? infoRequest.Result().Info->Availability
                                                 : EUpdateAvailability::None;
    if (!successful)
        Platform::CLog::Info(Platform::Format("App update failed {0}", BoolText(successful)));
    else if (availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress)
    {
        // An update started earlier is still running: the store only lets it go on in its own screen.
        Platform::CRoutine immediate = ImmediateUpdate(std::move(onComplete));
        co_await immediate;
        // The handler has been moved into the immediate flow, which answers it; going on from here
        // would use a moved-from function.
        co_return;
    }
    else if (availability == EUpdateAvailability::UpdateAvailable)
    {
        const Platform::SAppUpdateInfo info = *infoRequest.Result().Info;
        const bool allowed = info.IsUpdateTypeAllowed(EAppUpdateType::Flexible);
        if (allowed)
        {
            const Platform::CTask<EAppUpdateStatus> update =
                appUpdateManager->StartUpdate(info, EAppUpdateType::Flexible);
            auto finished = [update] { return update.IsDone(); };
            co_await Platform::WaitUntil(finished);
            // A failed task is mapped to the Failed status instead of asking for its result, so
            // one log line below covers failures and every status other than Downloaded.
            const EAppUpdateStatus status = update.Failed() ? EAppUpdateStatus::Failed : update.Result();
            if (status == EAppUpdateStatus::Downloaded)
            {
                // The handler is deliberately left unanswered on this path: the download still
                // waits to be installed, and the listeners of this event learn that instead.
                OnFlexibleUpdateReadyToInstall.Invoke();
                co_return;
            }
            Platform::CLog::Info(
                Platform::Format("App update failed - status {0}", Platform::ToString(status)));
        }
        else
            Platform::CLog::Info(Platform::Format("App update failed - not allowed {0}", BoolText(allowed)));
    }
    if (onComplete)
        onComplete(false);
}
}  // namespace Pexora
