/*
 * Checks where the save password comes from and what happens without one. A non-empty environment
 * variable wins over the resources config; with neither, GetPassword returns an empty string and
 * the handler refuses to save or load. The variable and the resources root belong to the whole
 * process, so SavePasswordTest clears the variable first and restores both afterwards.
 * ConfiguredPassword reads the config on its own, which gives the tests a value to compare
 * GetPassword with.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/foundation/save/save_handler.h"
#include "platform/files/resource_files.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"
#include "tests/engine/foundation/save/save_handler_fixture.h"

namespace
{
using VelmoEngine::CSaveHandler;
using VelmoEngine::ESaveHandlerResult;
using namespace PexoraTest;

struct SPasswordConfig
{
    std::string Password;
};
PEXORA_JSON_RECORD(SPasswordConfig, Password)

// Runs with the password variable cleared and puts it and the resources folder back afterwards.
class SavePasswordTest : public SaveHandlerTest
{
protected:
    SavePasswordTest()
    {
        // Copied before unsetenv, because the pointer from getenv need not stay valid once the
        // environment changes.
        if (const char* value = std::getenv(CSaveHandler::PasswordVariable))
            m_savedVariable = value;
        unsetenv(CSaveHandler::PasswordVariable);
    }
    ~SavePasswordTest() override
    {
        // An empty optional means the variable was not set at all, which differs from being set to
        // empty text.
        if (m_savedVariable)
            setenv(CSaveHandler::PasswordVariable, m_savedVariable->c_str(), 1);
        else
            unsetenv(CSaveHandler::PasswordVariable);
        Platform::CResourceFiles::SetRoot({});
    }

    static std::string ConfiguredPassword()
    {
        std::string error;
        const auto text = Platform::CResourceFiles::ReadText(CSaveHandler::PasswordConfigPath);
        const auto config = text ? Platform::CJson::Read<SPasswordConfig>(*text, error) : std::nullopt;
        return config ? config->Password : std::string();
    }

    std::optional<std::string> m_savedVariable;
};

TEST_F(SavePasswordTest, ComesFromTheResourcesConfig)
{
    const std::string password = ConfiguredPassword();
    EXPECT_EQ(password.size(), 40u);
    EXPECT_EQ(CSaveHandler::GetPassword(), password);
}

TEST_F(SavePasswordTest, EnvironmentVariableOverridesTheConfig)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    setenv(CSaveHandler::PasswordVariable, "password from the environment", 1);
    EXPECT_EQ(CSaveHandler::GetPassword(), "password from the environment");

    std::string raw;
    // The file was encrypted under the configured password, so the new one cannot open it until
    // the record is saved again.
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem);
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    SSaveRecord loaded;
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(loaded, Sample());

    setenv(CSaveHandler::PasswordVariable, "", 1);  // empty counts as unset
    EXPECT_EQ(CSaveHandler::GetPassword(), ConfiguredPassword());
}

TEST_F(SavePasswordTest, MissingOrBrokenSettingRefusesToSaveOrLoadAndHidesTheText)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes before = ReadSave();
    const CTempFolder resources;
    Platform::CResourceFiles::SetRoot(resources.Path());
    std::filesystem::create_directories(resources.Path() / "Configs");

    const std::optional<std::string> configs[] = {
        std::nullopt,                                 // no file
        R"({"Password": ""})",                        // empty
        R"({"Other": "x"})",                          // no such field
        R"({"Password": "half-written secret text)",  // broken JSON
    };
    for (const auto& config : configs)
    {
        // The first round writes nothing, so the folder has no config; each later round overwrites
        // the file of the one before.
        if (config)
            std::ofstream(resources.Path() / "Configs" / "Save.json") << *config;
        // A new capture for each round, so a message from an earlier round cannot satisfy the
        // checks below.
        CLogCapture log;
        EXPECT_EQ(CSaveHandler::GetPassword(), "");
        EXPECT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::UnknownProblem);
        std::string raw;
        EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem);
        EXPECT_TRUE(log.Contains("save password is not set"));
        EXPECT_EQ(log.Count("secret"), 0u) << log.Lines().back();
    }
    EXPECT_EQ(ReadSave(), before);
}

TEST_F(SavePasswordTest, IsNeverLogged)
{
    const std::string password = ConfiguredPassword();
    CLogCapture log;
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    Bytes file = ReadSave();
    // Turns the last Base64 character into a byte above 127, outside the alphabet.
    file.back() ^= 0xFF;
    WriteSave(file);
    std::string raw;
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem);
    // A second kind of failure: the file is well formed but encrypted under a different key.
    const auto foreign = CSaveHandler::Encrypt("{}", "some other password");
    WriteSave(Compose(6, foreign.value()));
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem);

    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Count(password), 0u);
    // Only the first 32 bytes reach the key, so a log line with just those would give it away too.
    EXPECT_EQ(log.Count(password.substr(0, 32)), 0u);
}
}  // namespace
