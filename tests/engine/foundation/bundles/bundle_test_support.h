/*
 * Gives the bundle tests a temporary folder that cleans up after itself and ready-made bundle
 * configs whose server, version and id are set in memory.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/foundation/bundles/bundle_config.h"

namespace PexoraTest
{
// A fresh folder below the system's temporary folder, removed with everything in it.
class CTempFolder
{
public:
    CTempFolder()
    {
        // The process id keeps parallel test runs apart and the counter keeps folders within one
        // run apart: process 4711 gets names ending in 4711_0, then 4711_1.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("pexora_bundles_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~CTempFolder()
    {
        // The overload with an error code does not throw, which matters because an exception
        // leaving a destructor ends the program.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would delete the same folder a second time, possibly while the other still uses it.
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline constexpr const char* kTestServer = "https://cdn.example/bundles";
inline constexpr const char* kTestHash = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kOtherHash = "fedcba9876543210fedcba9876543210";

// Works for plain and scene bundles alike by taking the base as a parameter. The fields are public
// so a test can change them after construction.
template <typename TBase>
class CTestBundleOf final : public TBase
{
public:
    int id = 0;
    std::string server = kTestServer;

    std::string bundleServerUrl() const override { return server; }
    std::string gameVersion() const override { return "v1"; }
    int Id() const override { return id; }
};
using CTestBundle = CTestBundleOf<VelmoEngine::CAssetBundleBase>;
using CTestSceneBundle = CTestBundleOf<VelmoEngine::CSceneAssetBundleBase>;

template <typename T = CTestBundle>
std::shared_ptr<T> MakeTestBundle(int id, std::string filename, int64_t sizeInKb = 100)
{
    auto bundle = std::make_shared<T>();
    bundle->id = id;
    bundle->filename = std::move(filename);
    bundle->currentHash128 = kTestHash;
    bundle->sizeInKb = sizeInKb;
    return bundle;
}
}  // namespace PexoraTest
