#pragma once

#include <string>

namespace VelmoEngine
{
// Cache of number texts so that labels showing counts do not allocate once a value was seen.
// Texts of 0 to 100 are made at first use. The answered texts live for the whole run.
class CNumbers
{
public:
    // The exact decimal text of the integer.
    static const std::string& Get(int value);
    // The text of the value rounded to one decimal (ties to even), in its shortest form: 7, 12.5.
    static const std::string& Get(float value);
    // Makes, stores and answers the text of the value rounded to one decimal.
    static const std::string& Add(float value);
};
}  // namespace VelmoEngine
