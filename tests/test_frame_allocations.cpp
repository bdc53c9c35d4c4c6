// The frame loop allocates nothing once a screen is up: a title frame and a
// frame of play whose texts do not change reuse everything they drew with
// the frame before (only a text the cache has not seen allocates). Counted
// by replacing the global operator new in this test program.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "game_folder.h"
#include "title.h"

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class FrameAllocations : public GameFolderTest {
protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        start(5);
    }

    // Allocations made by `frames` calls of `frame`, after one to warm up.
    template <typename Frame>
    long allocationsOf(int frames, Frame frame) {
        frame();
        const long before = allocations;
        for (int i = 0; i < frames; ++i) frame();
        return allocations - before;
    }
};

TEST_F(FrameAllocations, TitleFramesAllocateNothing) {
    EXPECT_EQ(allocationsOf(20, [&] { titleFrame(game, mouse); }), 0);
}

TEST_F(FrameAllocations, FramesOfNormalPlayAllocateNothing) {
    game.gameMode = GameMode::Normal;
    mouse.mouseX = 300;
    mouse.mouseY = 300;
    EXPECT_EQ(allocationsOf(20,
                            [&] {
                                mouse.moveX = 3; // the hand moves, the figure runs
                                playFrame(game, mouse, keyState, 0);
                            }),
              0);
}

} // namespace
