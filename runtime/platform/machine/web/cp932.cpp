// Shift-JIS texts to UTF-8 in the browser and under node: their own
// TextDecoder('shift_jis') decodes code page 932 (the C library here has no
// such converter). An invalid sequence becomes U+FFFD, as the contract
// asks (the decoder is not fatal).
#include <emscripten.h>

#include <cstdlib>

#include "platform/machine.h"

// clang-format off
EM_JS(char*, qmx_decode_cp932, (const unsigned char* bytes, int length), {
    const text = new TextDecoder("shift_jis").decode(HEAPU8.subarray(bytes, bytes + length));
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

namespace platform {

std::string cp932ToUtf8(const std::string& text) {
    if (text.empty()) return text;
    char* decoded = qmx_decode_cp932(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    std::string out(decoded);
    std::free(decoded);
    return out;
}

} // namespace platform
