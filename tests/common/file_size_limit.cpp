/*
 * Lowers the process's file size limit and sets how SIGXFSZ is handled, then puts both back on
 * destruction.
 */
#include "tests/common/file_size_limit.h"

#include <csignal>

namespace PexoraTest
{
CFileSizeLimit::CFileSizeLimit(std::uint64_t bytes, EOnFileSizeLimit onLimit)
{
    if (onLimit == EOnFileSizeLimit::Kill)
    {
        // No core file from the kill.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
    }
    m_previousHandler = std::signal(SIGXFSZ, onLimit == EOnFileSizeLimit::Kill ? SIG_DFL : SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Only the soft limit drops; keeping the hard one lets the destructor raise the limit again
    // without privileges.
    const rlimit limit{static_cast<rlim_t>(bytes), m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

CFileSizeLimit::~CFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}
}  // namespace PexoraTest
