/*
 * Creates a uniquely named folder with mkdtemp, which replaces the X's in place, and deletes it on
 * destruction.
 */
#include "tests/common/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace PexoraTest
{
CTempFolder::CTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pexora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

CTempFolder::~CTempFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}
}  // namespace PexoraTest
