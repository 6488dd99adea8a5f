/*
 * Checks the save's encryption against the openssl command line instead of the engine's own
 * Decrypt. The test saves the sample record, cuts the IV and the cipher text out of the file,
 * decodes both from Base64 and hands them to openssl with a key built here from the password. The
 * decrypted output must equal SampleJson, and the test skips itself where the tool is not found.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/crypto/base64.h"
#include "tests/common/temp_folder.h"
#include "tests/engine/foundation/save/save_handler_fixture.h"

namespace
{
using VelmoEngine::CSaveHandler;
using VelmoEngine::ESaveHandlerResult;
using namespace PexoraTest;

std::string Hex(const Bytes& bytes)
{
    std::string hex;
    // Two hex digits and the terminating zero.
    char digits[3];
    for (const std::uint8_t byte : bytes)
    {
        std::snprintf(digits, sizeof(digits), "%02x", byte);
        hex += digits;
    }
    return hex;
}

// The save is plain AES-256-CBC: a standard tool reads it with the key and the IV.
TEST_F(SaveHandlerTest, SaveDecryptsWithTheOpensslTool)
{
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "openssl is not on PATH";

    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes file = ReadSave();
    const std::int32_t ivLength = Int32At(file, CSaveHandler::SaveIndexIVLength);
    const Bytes iv = Platform::CBase64::Decode(TextAt(file, CSaveHandler::SaveIndexIV, ivLength)).value();
    const Bytes cipher =
        Platform::CBase64::Decode(TextAt(file, CSaveHandler::SaveIndexIV + ivLength)).value();
    // The handler's key rule, repeated by hand: a password under 32 bytes is padded with zeros, a
    // longer one is cut.
    Bytes key(32, 0);
    const std::string password = CSaveHandler::GetPassword();
    std::copy_n(password.begin(), std::min<std::size_t>(password.size(), 32), key.begin());

    const CTempFolder work;
    const auto in = work.Path() / "cipher.bin";
    const auto out = work.Path() / "plain.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // openssl opens it.
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    const std::string command = "openssl enc -d -aes-256-cbc -K " + Hex(key) + " -iv " + Hex(iv) + " -in '" +
                                in.string() + "' -out '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::stringstream plain;
    plain << std::ifstream(out, std::ios::binary).rdbuf();
    EXPECT_EQ(plain.str(), SampleJson());
}
}  // namespace
