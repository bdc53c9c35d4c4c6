// UTF-8 paths and texts to the wide strings of the Windows API and back;
// used by the Windows machine services.
#pragma once
#include <string>

namespace platform {

std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& wide);

} // namespace platform
