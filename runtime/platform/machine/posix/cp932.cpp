// Shift-JIS (CP932) texts to UTF-8 with the C library's iconv.
#include <iconv.h>

#include <cerrno>

#include "platform/machine.h"

namespace platform {

std::string cp932ToUtf8(const std::string& text) {
    static iconv_t cd = iconv_open("UTF-8", "CP932");
    std::string out;
    if (cd == (iconv_t)-1) return text;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char buffer[256];
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, to);
        if (r != (size_t)-1 || errno == E2BIG) continue;
        // An invalid or cut-off sequence: mark it and go on after its byte.
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
    }
    return out;
}

} // namespace platform
