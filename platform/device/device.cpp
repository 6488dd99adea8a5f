/*
 * Keeps the shared device state and carries out the requests made of the desktop. The constructor
 * goes through Reset, so a new device and a reset one are filled by the same steps from the
 * environment, the system and fixed defaults. OpenUrl checks the address first, then records it
 * when headless or hands it to the opener program.
 */
#include "platform/device/device.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/process_launch.h"

namespace Platform
{
namespace
{
constexpr long long kBytesPerMb = 1024LL * 1024LL;

int ReadSystemMemoryMb()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot tell, which ends up as the "unknown" 0.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before multiplying so the byte count fits: 4194304 pages of 4096 bytes give 16384
    // MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / kBytesPerMb);
}

bool IsControl(char c)
{
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters without this cast.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
}

// Outside text goes into the log on one line.
std::string Printable(std::string_view text)
{
    std::string out(text);
    std::replace_if(out.begin(), out.end(), IsControl, '?');
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}
}  // namespace

CDevice& CDevice::Get()
{
    static CDevice device;
    return device;
}

CDevice::CDevice(EnvironmentLookup environment) : m_environment(std::move(environment))
{
    Reset();
}

// The environment lookup given to the constructor is kept, so a reset reads the locale from the
// same source.
void CDevice::Reset()
{
    m_locale = LocaleFromEnvironment(m_environment);
    m_systemMemoryMb = ReadSystemMemoryMb();
    m_screenDpi = kDefaultScreenDpi;
    m_reachability = ENetworkReachability::ReachableViaLocalAreaNetwork;
    m_apiLevel = 0;
    m_installerId.clear();
    m_headless = true;
    m_keepScreenAwake = false;
    m_urlOpener = kDefaultUrlOpener;
    m_recordedUrls.clear();
    m_moveToBackground = nullptr;
    m_backgroundRequests = 0;
}

EOpenUrlResult CDevice::OpenUrl(std::string_view url)
{
    // Checked before the headless branch, so a refused address is not recorded either.
    if (!IsWebUrl(url))
    {
        CLog::Warning(
            Format("Refused to open \"{0}\": only http and https addresses are opened", Printable(url)));
        return EOpenUrlResult::Rejected;
    }
    if (m_headless)
    {
        m_recordedUrls.emplace_back(url);
        return EOpenUrlResult::Recorded;
    }
    if (!LaunchDetached(m_urlOpener, std::string(url)))
    {
        CLog::Error(Format("Could not start {0} to open {1}", m_urlOpener, url));
        return EOpenUrlResult::Failed;
    }
    return EOpenUrlResult::Launched;
}

void CDevice::MoveToBackground()
{
    // Counted before the hook runs, so a hook that reads the count finds its own request in it.
    ++m_backgroundRequests;
    if (m_moveToBackground)
        m_moveToBackground();
}

bool IsWebUrl(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return c == ' ' || IsControl(c); });
}
}  // namespace Platform
