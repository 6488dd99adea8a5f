#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace PexoraTest
{
// Counts the files the storage writes, by file name, while it lives.
class CStorageWriteCounter
{
public:
    CStorageWriteCounter();
    ~CStorageWriteCounter();
    CStorageWriteCounter(const CStorageWriteCounter&) = delete;
    CStorageWriteCounter& operator=(const CStorageWriteCounter&) = delete;

    int Writes(const std::string& fileName) const;

private:
    std::map<std::string, int> m_writes;
};
}  // namespace PexoraTest
