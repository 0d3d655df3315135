#pragma once

#include <string>

// The folder that holds the program's executable, without a trailing separator.
std::wstring ProgramFolder();
