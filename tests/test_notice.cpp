// Notices over the picture: drawn on a copy only (the frame stays as drawn),
// a band behind the text at the lower left, one line per kind, gone after
// two seconds; and the window's title, passed on only when it changes.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "notice.h"
#include "platform/platform.h"

namespace {

// Lets `ms` of the headless virtual clock pass.
void wait(uint32_t ms) {
    platform::Event event;
    EXPECT_FALSE(platform::waitEvent(event, ms));
}

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::useHeadless({});
        clearNotices();
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) frame->pixels[i] = uint16_t(0x8410 + i % 7);
    }
    std::unique_ptr<Surface> frame = std::make_unique<Surface>();
    std::unique_ptr<Surface> picture = std::make_unique<Surface>();
};

int changedRowsAbove(const Surface& a, const Surface& b, int* lowest) {
    int count = 0;
    *lowest = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        if (std::memcmp(&a.pixels[y * kScreenWidth], &b.pixels[y * kScreenWidth], kScreenWidth * 2) != 0) {
            ++count;
            *lowest = y;
        }
    }
    return count;
}

} // namespace

TEST_F(NoticeTest, DrawnOverACopyNeverOnTheFrame) {
    const std::unique_ptr<Surface> before = std::make_unique<Surface>(*frame);
    EXPECT_FALSE(composeNotices(*frame, *picture));
    // Headless: the display is shown nothing, the frame is handed on as is.
    EXPECT_EQ(presentedPixels(*frame), frame->pixels);

    showNotice(0, "saved body/QMXD_ene 2.dat");
    ASSERT_TRUE(composeNotices(*frame, *picture));
    EXPECT_EQ(std::memcmp(before->pixels, frame->pixels, sizeof frame->pixels), 0);
    int lowest = 0;
    const int rows = changedRowsAbove(*frame, *picture, &lowest);
    // One band of 20 rows, 4 pixels above the bottom edge, from the left.
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(lowest, kScreenHeight - 5);
    EXPECT_NE(picture->at(1, lowest), frame->at(1, lowest));
    EXPECT_EQ(picture->at(kScreenWidth - 1, lowest), frame->at(kScreenWidth - 1, lowest));
    EXPECT_EQ(presentedPixels(*frame), frame->pixels);
}

TEST_F(NoticeTest, EachLineItsOwnBandAndTimeThenGone) {
    showNotice(0, "enemy 3");
    showNotice(2, "head: empty rectangle");
    ASSERT_TRUE(composeNotices(*frame, *picture));
    int lowest = 0;
    EXPECT_EQ(changedRowsAbove(*frame, *picture, &lowest), 40);
    EXPECT_STREQ(noticeOnShow(0), "enemy 3");
    EXPECT_EQ(noticeOnShow(1), nullptr);
    EXPECT_STREQ(noticeOnShow(2), "head: empty rectangle");

    wait(1500);
    showNotice(0, "enemy 3"); // shown again: kept on for two more seconds
    wait(1000);
    EXPECT_STREQ(noticeOnShow(0), "enemy 3");
    EXPECT_EQ(noticeOnShow(2), nullptr);
    wait(1000);
    EXPECT_EQ(noticeOnShow(0), nullptr);
    EXPECT_FALSE(composeNotices(*frame, *picture));

    showNotice(1, "reset: SAVE to keep it");
    clearNotice(1);
    EXPECT_EQ(noticeOnShow(1), nullptr);
    showNotice(kNoticeLines, "no such line"); // ignored
    showNotice(-1, "no such line");
    EXPECT_FALSE(composeNotices(*frame, *picture));
}

TEST_F(NoticeTest, LongTextIsCutNotOverrun) {
    std::string longText(1000, 'x');
    showNotice(0, longText.c_str());
    ASSERT_NE(noticeOnShow(0), nullptr);
    EXPECT_LT(std::strlen(noticeOnShow(0)), 200u);
    EXPECT_TRUE(composeNotices(*frame, *picture));
}

TEST(WindowTitle, ShiftJisShownAsUtf8) {
    platform::useHeadless({});
    showWindowTitle("ubek_XQ  \x93G 2 *"); // 敵
    EXPECT_STREQ(windowTitleShown(), "ubek_XQ  敵 2 *");
}
