/*
 * Runs one bundle fetch in steps: Send either finishes at once from the cache or starts a
 * download, and Poll, called repeatedly, turns the finished response into an opened archive. Every
 * ending goes through Finish, which sets the done flag that Poll, Progress and Abort test first.
 * The request does not own the cache or the downloader, so both must stay alive while Send and
 * Poll use them.
 */
#include "engine/foundation/bundles/bundle_web_request.h"

namespace VelmoEngine
{
CBundleWebRequest::CBundleWebRequest(const CBundleCache& cache, IBundleDownloader* downloader,
                                     std::string url, std::string filename, SHash128 hash, uint32_t crc)
    : m_cache(cache),
      m_downloader(downloader),
      m_url(std::move(url)),
      m_filename(std::move(filename)),
      m_hash(hash),
      m_crc(crc)
{
}

void CBundleWebRequest::Send()
{
    if (m_cache.IsVersionCached(m_filename, m_hash))
    {
        const std::optional<std::vector<uint8_t>> bytes = m_cache.Read(m_filename, m_hash);
        SBundleOpenResult opened = bytes ? CBundleArchive::Open(*bytes, m_crc)
                                         : SBundleOpenResult{nullptr, "the cached file cannot be read"};
        // A damaged cached version is dropped so that the next attempt downloads it again.
        if (!opened.Archive)
            m_cache.Remove(m_filename, m_hash);
        Finish(std::move(opened.Archive), opened.Error.empty() ? "" : "cached bundle: " + opened.Error);
        return;
    }
    if (m_downloader == nullptr)
    {
        // A missing downloader counts as a connection error, just like a download that does not
        // start.
        m_connectionError = true;
        Finish(nullptr, "no bundle downloader is set");
        return;
    }
    m_download = m_downloader->Download(m_url);
    if (!m_download)
    {
        m_connectionError = true;
        Finish(nullptr, "the download could not be started");
    }
}

bool CBundleWebRequest::Poll()
{
    // Before Send and while the download runs this gives false; after Finish it gives true without
    // handling the response again.
    if (m_done || !m_download || !m_download->IsDone())
        return m_done;
    const SBundleDownloadResponse& response = m_download->Response();
    m_connectionError = response.ConnectionError;
    m_protocolError = response.ProtocolError;
    if (m_connectionError || m_protocolError || !response.Error.empty())
    {
        // The error parameter is taken by value, so the text is copied before Finish releases the
        // download that response may refer into.
        Finish(nullptr, response.Error);
        return true;
    }
    SBundleOpenResult opened = CBundleArchive::Open(response.Body, m_crc);
    if (!opened.Archive)
    {
        Finish(nullptr, "downloaded bundle: " + opened.Error);
        return true;
    }
    // A bundle that cannot be cached is still good to use; Store logged why, and the next run downloads it
    // again.
    m_cache.Store(m_filename, m_hash, response.Body);
    Finish(std::move(opened.Archive), {});
    return true;
}

float CBundleWebRequest::Progress() const
{
    if (m_done)
        return 1.0f;
    return m_download ? m_download->Progress() : 0.0f;
}

void CBundleWebRequest::Abort()
{
    if (m_done)
        return;
    if (m_download)
        m_download->Abort();
    // Both error flags are still false here, so only the error text tells an aborted request from
    // other failures.
    Finish(nullptr, "aborted");
}

void CBundleWebRequest::Finish(std::shared_ptr<const CBundleArchive> archive, std::string error)
{
    m_done = true;
    m_download.reset();
    m_archive = std::move(archive);
    m_error = std::move(error);
}
}  // namespace VelmoEngine
