#pragma once

#include <sys/resource.h>
#include <cstdint>

namespace PexoraTest
{
enum class EOnFileSizeLimit : std::int32_t
{
    None = 0,
    Fail = 1,  // the write fails (EFBIG), as on a full disk
    Kill = 2,  // the process is killed by SIGXFSZ in the middle of the write; for death tests only
};

// While it lives, no write may take a file past the given size.
class CFileSizeLimit
{
public:
    CFileSizeLimit(std::uint64_t bytes, EOnFileSizeLimit onLimit);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
}  // namespace PexoraTest
