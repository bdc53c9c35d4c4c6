// Shift-JIS texts to UTF-8 with the system's own converter.
#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace platform {

#ifdef _WIN32

std::string cp932ToUtf8(const std::string& text) {
    // An empty text comes back as it is, without the sizing calls.
    if (text.empty()) return text;
    // Each conversion runs twice: first with no buffer to learn the length, then into a buffer of
    // that length. The explicit lengths mean no terminator is counted.
    const int n = MultiByteToWideChar(932, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(932, 0, text.data(), int(text.size()), &wide[0], n);
    const int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
    std::string out(m, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
    return out;
}

#else

std::string cp932ToUtf8(const std::string& text) {
    // The converter is opened once and shared by every call. If it cannot be opened, the bytes
    // come back unconverted.
    static iconv_t cd = iconv_open("UTF-8", "CP932");
    std::string out;
    if (cd == (iconv_t)-1) return text;
    // Resets the shared converter's shift state before each text.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char buffer[256];
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, to);
        // E2BIG only means the 256-byte buffer is full: its part is already appended, and the loop
        // goes on with a fresh buffer.
        if (r != (size_t)-1 || errno == E2BIG) continue;
        // An invalid or cut-off sequence: mark it and go on after its byte.
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
    }
    return out;
}

#endif

} // namespace platform
