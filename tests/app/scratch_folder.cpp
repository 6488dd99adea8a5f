/*
 * Creates a uniquely named temporary folder and deletes its whole tree when the owner goes.
 */
#include "tests/app/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace PexoraTest
{
CScratchFolder::CScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pexora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    // Only now is the name final: mkdtemp replaced the X's in place.
    m_path = pattern;
}

CScratchFolder::~CScratchFolder()
{
    // With an error code remove_all reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
}  // namespace PexoraTest
