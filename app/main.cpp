/*
 * Hands the arguments, less the program name, to PexoraMain.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/pexora_main.h"

int main(int argc, char** argv)
{
    return Pexora::PexoraMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
