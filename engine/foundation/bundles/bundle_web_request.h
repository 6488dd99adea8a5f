#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/foundation/bundles/bundle_archive.h"
#include "engine/foundation/bundles/bundle_cache.h"
#include "engine/foundation/bundles/bundle_downloader.h"

namespace VelmoEngine
{
// A bundle fetched by address and version: the cached version when there is one, otherwise a
// download that is checked (header, CRC, entries) and only then stored in the cache and used.
class CBundleWebRequest
{
public:
    CBundleWebRequest(const CBundleCache& cache, IBundleDownloader* downloader, std::string url,
                      std::string filename, SHash128 hash, uint32_t crc);

    void Send();
    // Advances the request; true once it is finished, successfully or not.
    bool Poll();
    bool IsDone() const { return m_done; }
    float Progress() const;
    void Abort();

    bool ConnectionError() const { return m_connectionError; }
    bool ProtocolError() const { return m_protocolError; }
    // Empty on success.
    const std::string& Error() const { return m_error; }
    // The opened bundle once done without error.
    const std::shared_ptr<const CBundleArchive>& Archive() const { return m_archive; }

private:
    void Finish(std::shared_ptr<const CBundleArchive> archive, std::string error);

    const CBundleCache& m_cache;
    IBundleDownloader* m_downloader;
    std::string m_url;
    std::string m_filename;
    SHash128 m_hash;
    uint32_t m_crc;
    std::shared_ptr<IBundleDownload> m_download;
    bool m_done = false;
    bool m_connectionError = false;
    bool m_protocolError = false;
    std::string m_error;
    std::shared_ptr<const CBundleArchive> m_archive;
};
}  // namespace VelmoEngine
