#pragma once

#include <string>

namespace VelmoEngine
{
// One encrypted text as stored in a save file.
struct SEncryptedTextAES
{
    std::string IV;             // base64 of the 16-byte initialisation vector
    std::string EncryptedText;  // base64 of the ciphertext
};
}  // namespace VelmoEngine
