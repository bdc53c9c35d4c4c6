// What the Windows build takes from here until the glyph file made for
// every machine reaches it: texts are not drawn (each renders as an empty
// mask). Temporary; the pictures' stand-ins are in runtime/platform/win32/.
#include "font.h"
#include "platform/platform.h"

const RenderedText& renderText(const char* cp932) {
    static RenderedText text;
    text.cp932 = cp932 ? cp932 : "";
    text.utf8 = platform::cp932ToUtf8(text.cp932);
    text.mask = TextMask();
    return text;
}
