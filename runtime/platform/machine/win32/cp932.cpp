// Shift-JIS (CP932) texts to UTF-8 with the system's code page 932; UTF-8
// and wide strings for the Windows API.
#include <windows.h>

#include "platform/machine.h"
#include "wide.h"

namespace platform {

// Two passes: the first call, with no buffer, measures the wide length, and the second fills a
// string of exactly that size; a failed measure (zero) gives an empty string.
std::wstring widen(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], n);
    return wide;
}

// Same two-pass measure-then-fill as widen, in the other direction; a zero length from the first
// call yields an empty string.
std::string narrow(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::string cp932ToUtf8(const std::string& text) {
    if (text.empty()) return text;
    const int n = MultiByteToWideChar(932, 0, text.data(), int(text.size()), nullptr, 0);
    // When code page 932 cannot convert the text, the original bytes come back unchanged.
    if (n <= 0) return text;
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(932, 0, text.data(), int(text.size()), &wide[0], n);
    // Code page 932 goes to UTF-16 first, and narrow then turns that into UTF-8.
    return narrow(wide);
}

} // namespace platform
