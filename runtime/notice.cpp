// Notices and the window's title (see notice.h).
#include "notice.h"

#include <cstring>
#include <string>

#include "font.h"
#include "platform/machine.h"
#include "platform/platform.h"

namespace {

// A notice keeps at most 159 bytes of text plus its terminator.
constexpr int kMaxNoticeBytes = 160;
constexpr int kMargin = 4;
constexpr int kLineHeight = 20;

struct Notice {
    char text[kMaxNoticeBytes] = {};
    uint32_t until = 0;
    bool shown = false;
};
Notice notices[kNoticeLines];
std::string titleShown;

// The unsigned difference is read as signed, so the test still holds when the tick counter wraps
// between showing and checking.
bool active(const Notice& notice) { return notice.shown && int32_t(notice.until - platform::ticks()) > 0; }

// A quarter of the brightness of each RGB565 channel: the band behind the
// text, dark enough for white letters over any sheet.
uint16_t darken(uint16_t pixel) { return uint16_t((pixel >> 2) & 0x39E7); }

// Each pixel is checked against the screen, so a band partly off the frame is darkened only where
// it lies on it.
void darkenBox(Surface& picture, int x, int y, int width, int height) {
    for (int ty = y; ty < y + height; ++ty) {
        if (ty < 0 || ty >= kScreenHeight) continue;
        for (int tx = x; tx < x + width && tx < kScreenWidth; ++tx)
            if (tx >= 0) picture.at(tx, ty) = darken(picture.at(tx, ty));
    }
}

// Only pixels whose mask byte is nonzero take the colour; the rest of the band keeps its darkened
// picture.
void stamp(Surface& picture, const TextMask& mask, int x, int y, uint16_t colour) {
    for (int row = 0; row < mask.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= kScreenHeight) continue;
        for (int col = 0; col < mask.width; ++col) {
            const int tx = x + col;
            if (tx >= 0 && tx < kScreenWidth && mask.bits[size_t(row) * mask.width + col])
                picture.at(tx, ty) = colour;
        }
    }
}

} // namespace

void showNotice(int line, const char* cp932) {
    if (line < 0 || line >= kNoticeLines) return;
    Notice& notice = notices[line];
    // strncpy stops at 159 bytes and the next line forces the terminator, since strncpy leaves
    // none when the text is that long.
    std::strncpy(notice.text, cp932, sizeof notice.text - 1);
    notice.text[sizeof notice.text - 1] = '\0';
    notice.until = platform::ticks() + kNoticeMs;
    notice.shown = true;
}

void clearNotice(int line) {
    if (line >= 0 && line < kNoticeLines) notices[line].shown = false;
}

void clearNotices() {
    for (int line = 0; line < kNoticeLines; ++line) clearNotice(line);
}

const char* noticeOnShow(int line) {
    if (line < 0 || line >= kNoticeLines || !active(notices[line])) return nullptr;
    return notices[line].text;
}

bool composeNotices(const Surface& frame, Surface& picture) {
    bool any = false;
    int y = kScreenHeight - kMargin;
    for (int line = 0; line < kNoticeLines; ++line) {
        const char* text = noticeOnShow(line);
        if (!text) continue;
        // The frame is copied only when the first active notice is found, so `picture` stays
        // untouched when no notice is active.
        if (!any) std::memcpy(picture.pixels, frame.pixels, sizeof picture.pixels);
        any = true;
        const TextMask& mask = renderText(text).mask;
        // Active lines stack upward from y 476: the first occupies rows 456 to 475, the next 436
        // to 455. An inactive line leaves no gap.
        y -= kLineHeight;
        // The band is the text's width plus a 4-pixel margin on each side, and the text is centred
        // vertically within its 20 rows.
        darkenBox(picture, 0, y, mask.width + 2 * kMargin, kLineHeight);
        stamp(picture, mask, kMargin, y + (kLineHeight - mask.height) / 2, rgb565(255, 255, 255));
    }
    return any;
}

const uint16_t* presentedPixels(const Surface& frame) {
    // Headless runs show nothing, so there is nothing to compose.
    if (!platform::showsFrames()) return frame.pixels;
    // One static picture is reused on every call, so the returned pointer is good only until the
    // next call.
    static Surface picture;
    return composeNotices(frame, picture) ? picture.pixels : frame.pixels;
}

void showWindowTitle(const char* cp932) {
    std::string utf8 = platform::cp932ToUtf8(cp932);
    // The converted title is compared with the one last set, so repeating a title never reaches
    // platform::setTitle.
    if (utf8 == titleShown) return;
    titleShown = std::move(utf8);
    platform::setTitle(titleShown.c_str());
}

const char* windowTitleShown() { return titleShown.c_str(); }
