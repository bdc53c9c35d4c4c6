// renderText where no font can be had (the browser build until it draws
// from a glyph file of its own): every text keeps its UTF-8 form for the
// trace and draws nothing, as a desktop without a Japanese font does.
#include <cstdio>
#include <unordered_map>

#include "font.h"
#include "platform/platform.h"

const RenderedText& renderText(const char* cp932) {
    static std::unordered_map<std::string, RenderedText> cache;
    auto found = cache.find(cp932);
    if (found != cache.end()) return found->second;
    static bool warned = false;
    if (!warned) std::fprintf(stderr, "warning: no Japanese-capable font found; texts are not drawn\n");
    warned = true;
    if (cache.size() >= 512) cache.clear(); // numbers that keep changing
    RenderedText& text = cache[cp932];
    text.cp932 = cp932;
    text.utf8 = platform::cp932ToUtf8(text.cp932);
    return text;
}
