/*
 * Writes layout files into a temporary resource root and checks which templates a load registers
 * and which error it returns. LoadAll hands back an error or nothing, so a false result means
 * success. The resource root and the template registry are static and outlive a test, so TearDown
 * resets both.
 */
#include "engine/presentation/layout/layout_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/resource_files.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
class LayoutLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { Platform::CResourceFiles::SetRoot(folder.Path()); }
    void TearDown() override
    {
        Platform::CResourceFiles::SetRoot({});
        // Runs after every test, including one that registered neither name.
        Platform::CTemplateRegistry::Unregister("Hud/Coins");
        Platform::CTemplateRegistry::Unregister("Menus/World");
    }
    void Write(const std::string& path, const std::string& text)
    {
        // A file stream does not create folders, and a failed open would go unnoticed here. The
        // temporary stream closes at the end of its statement, so the text is on disk before a
        // load reads it.
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path) << text;
    }

    PexoraTest::CTempFolder folder;
    PexoraTest::CLogCapture log;
};

TEST_F(LayoutLibraryTest, RegistersEveryLayoutBelowTheFolderUnderItsPath)
{
    EXPECT_FALSE(VelmoEngine::CLayoutLibrary::LoadAll()) << "no layouts at all is no error";
    Write("Layouts/Hud/Coins.json", R"({"root": {"name": "Coins"}})");
    Write("Layouts/Menus/World.json", R"({"root": {"name": "World"}})");
    // This text is not JSON, so the load can only succeed if the file is skipped.
    Write("Layouts/Menus/Notes.txt", "not a layout");
    EXPECT_FALSE(VelmoEngine::CLayoutLibrary::LoadAll());
    EXPECT_TRUE(Platform::CTemplateRegistry::Has("Hud/Coins"));
    EXPECT_TRUE(Platform::CTemplateRegistry::Has("Menus/World"));
}

TEST_F(LayoutLibraryTest, FirstBadLayoutStopsTheLoadWithItsFileAndNode)
{
    Write("Layouts/Menus/World.json",
          R"({"root": {"name": "World", "children": [{"name": "Play", "actve": true}]}})");
    const auto error = VelmoEngine::CLayoutLibrary::LoadAll();
    ASSERT_TRUE(error);
    // The file is named relative to the resource root, and the node by its path from the layout's
    // root.
    EXPECT_EQ(*error, "Layouts/Menus/World.json: node World/Play: unknown field \"actve\"");
    EXPECT_FALSE(Platform::CTemplateRegistry::Has("Menus/World"));
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
}
}  // namespace
