/*
 * Gives localisation tests a world, a temporary resource folder with a build list and two small
 * tables, and a device set to a Czech locale. SetUp changes the process-wide resource root and
 * device, and TearDown puts both back, so a derived fixture that overrides either must call it.
 * Tests edit the files during a run through WriteAsset and RemoveAsset.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/foundation/localisation/translation.h"
#include "platform/device/device.h"
#include "platform/files/resource_files.h"
#include "platform/object/world.h"
#include "tests/common/temp_folder.h"

namespace PexoraTest
{
// A world, a device in a Czech locale and a resources folder of its own holding small tables.
class TranslationFixture : public testing::Test
{
protected:
    static constexpr const char* kEnglish =
        "\"Menu.Title\":\"\":\"\":\"Ants\"\n"
        "\"Menu.Play\":\"\":\"\":\"Play\"\n"
        "\"Coins\":\"\":\"\":\"{0} coins from {1}\"\n"
        "\"OnlyEnglish\":\"\":\"\":\"English only\"\n"
        "\"Fresh\":\"\":\"\":\"Fresh in English\"\n";
    // Differs from the English table on purpose: Menu.Play is empty, Fresh is untranslated,
    // OnlyEnglish is absent, and Alias and OnlyCzech have no English entry.
    static constexpr const char* kCzech =
        "\"Menu.Title\":\"\":\"\":\"Mravenci\"\n"
        "\"Menu.Play\":\"\":\"\":\"\"\n"
        "\"Coins\":\"\":\"\":\"{0} mincí z {1}\"\n"
        "\"Fresh\":\"\":\"\":\"<new>Nové\"\n"
        "\"Alias\":\"\":\"\":\"<key>Menu.Title\"\n"
        "\"OnlyCzech\":\"\":\"\":\"Jen česky\"\n";

    void SetUp() override
    {
        Platform::CResourceFiles::SetRoot(m_resources.Path());
        WriteAsset("Localizations/build", "en\ncs");
        WriteAsset("Localizations/en", kEnglish);
        WriteAsset("Localizations/cs", kCzech);
        // Makes "cs" the system language for tests that name none.
        Platform::CDevice::Get().SetDefaultLocale(Platform::ParseLocale("cs_CZ.UTF-8"));
    }

    void TearDown() override
    {
        Platform::CResourceFiles::SetRoot({});
        Platform::CDevice::Get().Reset();
    }

    void WriteAsset(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = m_resources.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream replaces an existing file, and binary mode keeps line ends such as
        // "\r\n" as written.
        std::ofstream(file, std::ios::binary) << text;
    }
    void RemoveAsset(const std::string& path) { std::filesystem::remove(m_resources.Path() / path); }

    // Declared before the world, so the folder is still there while the world is destroyed.
    CTempFolder m_resources;
    Platform::CWorld m_world;
};
}  // namespace PexoraTest
