/*
 * Checks how resource files are found and read: which endings are tried, which paths are refused,
 * and where the root folder is looked for. The root is static state shared by the whole process,
 * so tests that change it set it back to empty, which means the default search.
 */
#include "platform/files/resource_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
using Platform::CResourceFiles;

class ResourceFilesTest : public ::testing::Test
{
protected:
    ResourceFilesTest() { CResourceFiles::SetRoot(m_root.Path()); }
    ~ResourceFilesTest() override { CResourceFiles::SetRoot({}); }

    // Creates the parent folders first, since opening a file for writing does not. The stream
    // closes at the end of its statement, so the text is on disk when Put returns.
    void Put(const std::string& relative, const std::string& text)
    {
        const auto path = m_root.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    PexoraTest::CTempFolder m_root;
};

TEST_F(ResourceFilesTest, TriesThePathAsGivenThenWithTxtThenWithJson)
{
    Put("Localizations/en.txt", "Hello=Ahoj");
    Put("Configs/Units.json", "{}");
    Put("Configs/Both", "plain");
    Put("Configs/Both.txt", "txt");

    // The exact name is tried first, so Both gives "plain" although Both.txt exists too.
    EXPECT_EQ(CResourceFiles::ReadText("Localizations/en"), "Hello=Ahoj");
    EXPECT_EQ(CResourceFiles::ReadText("Configs/Units"), "{}");
    EXPECT_EQ(CResourceFiles::ReadText("Configs/Units.json"), "{}");
    EXPECT_EQ(CResourceFiles::ReadText("Configs/Both"), "plain");
    EXPECT_FALSE(CResourceFiles::ReadText("Localizations/de"));
    EXPECT_FALSE(CResourceFiles::ReadText("Configs"));  // a folder is no text
}

TEST_F(ResourceFilesTest, RefusesPathsThatLeaveTheFolder)
{
    Put("inside.txt", "ok");
    const PexoraTest::CTempFolder outside;
    // The file really exists and the paths below leave out .txt, so an absolute path that got
    // through would find it by the added ending.
    std::ofstream(outside.Path() / "secret.txt") << "secret";

    const std::string cases[] = {
        "", "../secret", "Configs/../../secret", "..", (outside.Path() / "secret").string(), "/etc/hostname",
    };
    for (const std::string& path : cases)
    {
        // A fresh capture for each path makes the check mean exactly one error per refusal, not a
        // running total.
        PexoraTest::CLogCapture log;
        EXPECT_FALSE(CResourceFiles::ReadText(path)) << path;
        EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u) << path;
    }
    EXPECT_EQ(CResourceFiles::ReadText("inside"), "ok");
}

TEST(ResourceFilesRoot, DefaultsToTheSourceTreeForATestInTheBuildTree)
{
    CResourceFiles::SetRoot({});
    EXPECT_EQ(CResourceFiles::GetRoot(), std::filesystem::path(PEXORA_RESOURCES_DIR));
    EXPECT_EQ(CResourceFiles::Find(), std::filesystem::path(PEXORA_RESOURCES_DIR));
}

TEST(ResourceFilesRoot, FindsTheFolderSetOnlyWhenItIsThere)
{
    const PexoraTest::CTempFolder folder;
    CResourceFiles::SetRoot(folder.Path());
    EXPECT_EQ(CResourceFiles::Find(), folder.Path());
    CResourceFiles::SetRoot(folder.Path() / "missing");
    // A root that was set but does not exist gives no result; the search does not fall back to the
    // default folders.
    EXPECT_EQ(CResourceFiles::Find(), std::nullopt);
    // There is no fixture here to reset the root, so the test does it before its temporary folder
    // goes away.
    CResourceFiles::SetRoot({});
}

TEST(ResourceFilesRoot, SearchesBesideTheExecutableAndTheSourceTreeOnlyFromTheBuildTree)
{
    const std::filesystem::path source(PEXORA_RESOURCES_DIR);
    const std::filesystem::path buildApp = std::filesystem::path(PEXORA_BUILD_DIR) / "app";
    struct SCase
    {
        const char* Name;
        std::filesystem::path ExecutableFolder;
        std::vector<std::filesystem::path> Expected;
    };
    // The last folder begins with the same text as the build folder but lies beside it. Comparing
    // plain strings would take it for part of the build tree and wrongly add the source folder.
    const SCase cases[] = {
        {"installed", "/opt/pexora/bin", {"/opt/pexora/share/pexora/resources"}},
        {"in the build tree",
         buildApp,
         {(buildApp / "../share/pexora/resources").lexically_normal(), source}},
        {"beside the build tree",
         std::string(PEXORA_BUILD_DIR) + "-other/bin",
         {std::filesystem::path(std::string(PEXORA_BUILD_DIR) + "-other/share/pexora/resources")}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CResourceFiles::SearchedFolders(c.ExecutableFolder), c.Expected);
    }
}
}  // namespace
