/*
 * Drives one web request from start to opened bundle. StartDownload creates and sends it,
 * UpdateDownload polls it once a frame and turns its outcome into a result, and Abort ends it
 * early.
 */
#include "engine/foundation/bundles/bundle_loader_web.h"

#include "engine/foundation/bundles/bundle_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
namespace
{
const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}
}  // namespace

CLoadingBundleWeb::CLoadingBundleWeb(CBundleInfo& info, CBundleManagerBase& manager, std::string url)
    : CLoadingBundleBase(info, manager), downloadUrl(std::move(url))
{
}

float CLoadingBundleWeb::DownloadProgress() const
{
    return webRequest ? webRequest->Progress() : 0.0f;
}

// The request doubles as the started mark, so a second call sends nothing. After an Abort that
// came before the start, Failed() holds and no request is made.
void CLoadingBundleWeb::StartDownload()
{
    SetResult(EBundleLoadResult::Running);
    if (webRequest || Failed())
        return;
    // The manager admits only configs whose hash parses.
    const SHash128 hash = VelmoBundle().Hash128().value_or(SHash128{});
    webRequest =
        std::make_unique<CBundleWebRequest>(bundleManager.Cache(), bundleManager.Downloader(), downloadUrl,
                                            VelmoBundle().filename, hash, VelmoBundle().crc);
    webRequest->Send();
}

Platform::CRoutine CLoadingBundleWeb::UpdateDownload()
{
    while (webRequest && !webRequest->Poll())
        co_await Platform::NextFrame();
    // Not started, aborted or already failed.
    if (!webRequest || Result() != EBundleLoadResult::Running)
        co_return;
    if (webRequest->ConnectionError() || webRequest->ProtocolError())
    {
        Platform::CLog::Error(Platform::Format("Error when loading bundle from {0} e:'{1} | {2} | {3}'",
                                               VelmoBundle().DownloadPath(),
                                               TrueFalse(webRequest->ConnectionError()),
                                               TrueFalse(webRequest->ProtocolError()), webRequest->Error()));
        SetResult(EBundleLoadResult::NetworkError, webRequest->Error());
        co_return;
    }
    // No frame passes between Downloaded and the result of OpenBundle, so other routines see only
    // the latter.
    SetResult(EBundleLoadResult::Downloaded);
    OpenBundle(webRequest->Archive(), webRequest->Error());
    isBundleLoaded = Result() == EBundleLoadResult::Done;
}

// Only a Running load can be aborted; a finished one keeps its result and its opened bundle.
// Aborted counts as a failure, which also makes a waiting UpdateDownload leave without opening
// anything.
void CLoadingBundleWeb::Abort()
{
    if (Result() != EBundleLoadResult::Running)
        return;
    if (webRequest)
        webRequest->Abort();
    SetResult(EBundleLoadResult::Aborted);
}
}  // namespace VelmoEngine
