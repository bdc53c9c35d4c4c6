/*
 * Builds repeatable input scripts, one "frame event" line per input, from a small seeded
 * generator. Writer keeps the current frame, a rough estimate of the hand's position and the text
 * so far, and the action functions add mouse and key gestures chosen by percentage rolls.
 * gameScript starts a mode with one click and, in score attack, restarts after each run;
 * editorScript only repeats actions. Every random choice comes from the Writer's own Dice, so the
 * seed alone fixes the script.
 */
#include "plausible_script.h"

#include <algorithm>
#include <string>

namespace {

// A small generator of our own, so scripts never depend on the library's.
struct Dice {
    // The whole generator state; each next() advances it by one 64-bit multiply-and-add that wraps
    // on overflow, and returns its upper 31 bits.
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(state >> 33);
    }
    // Inclusive at both ends: range(-2, 2) takes next() % 5 and yields -2 to 2. high must not be
    // below low.
    int range(int low, int high) { return low + int(next() % uint32_t(high - low + 1)); }
    // Compares range(1, 100) with percent, so chance(0) never fires and chance(100) always does.
    bool chance(int percent) { return range(1, 100) <= percent; }
};

class Writer {
public:
    // The seed goes through a multiply-add into the starting state; seed 0 still starts from
    // 12345.
    explicit Writer(uint32_t seed) : dice_{seed * 2654435761ULL + 12345} {}

    // Each event is stamped with the frame reached by earlier waits; several lines can share a
    // frame.
    void line(const std::string& event) { text_ += std::to_string(frame_) + " " + event + "\n"; }
    void wait(int frames) { frame_ += frames; }
    int frame() const { return frame_; }
    Dice& dice() { return dice_; }
    const std::string& text() const { return text_; }

    // One frame of movement towards (tx, ty), in counts of the mouse; the
    // hand's own position is followed roughly (1.5 pixels a count).
    void stepTowards(int tx, int ty, int speed) {
        // Half the remaining distance, capped at speed, plus up to 2 counts of jitter: from x 200
        // towards 600 at speed 12 this is 12 plus jitter, 10 to 14.
        const int dx = std::clamp((tx - x_) / 2, -speed, speed) + dice_.range(-2, 2);
        const int dy = std::clamp((ty - y_) / 2, -speed, speed) + dice_.range(-2, 2);
        line("move " + std::to_string(dx) + " " + std::to_string(dy));
        // The estimate alone moves: a count is taken as 1.5 pixels (dx 10 moves 15), kept on the
        // 640x480 screen; the script never learns where the hand really is.
        x_ = std::clamp(x_ + dx * 3 / 2, 0, 640);
        y_ = std::clamp(y_ + dy * 3 / 2, 0, 480);
        wait(1);
    }
    void wander(int frames, int speed) {
        // One target per call, anywhere on the screen; all steps of this call head for it.
        const int tx = dice_.range(0, 640), ty = dice_.range(0, 480);
        for (int i = 0; i < frames; ++i) stepTowards(tx, ty, speed);
    }
    void tap(const std::string& press, const std::string& release, int hold) {
        line(press);
        wait(hold);
        line(release);
    }

private:
    Dice dice_;
    std::string text_;
    int frame_ = 0;
    int x_ = 200, y_ = 200;
};

// Press over whatever is under the hand, then tug it about.
void grabAndPull(Writer& w) {
    Dice& d = w.dice();
    w.line("press left");
    w.wait(1);
    const int frames = d.range(2, 25);
    for (int i = 0; i < frames; ++i) {
        w.line("move " + std::to_string(d.range(-6, 6)) + " " + std::to_string(d.range(-6, 6)));
        w.wait(1);
    }
    w.line("release left");
    w.wait(1);
}

void sweep(Writer& w) {
    w.line("press left");
    w.wait(1);
    w.wander(w.dice().range(3, 15), 12);
    w.line("release left");
    w.wait(1);
}

void gameAction(Writer& w) {
    Dice& d = w.dice();
    // The roll shares out the actions: 1-35 wander, 36-60 grab, 61-70 sweep, 71-80 right click,
    // 81-85 B or space, 86-88 wheel, the rest idle frames.
    const int roll = d.range(1, 100);
    if (roll <= 35) {
        w.wander(d.range(2, 20), d.range(3, 25));
    } else if (roll <= 60) {
        grabAndPull(w);
    } else if (roll <= 70) {
        sweep(w);
    } else if (roll <= 80) {
        w.tap("press right", "release right", d.range(1, 4)); // next enemy, or the readouts
        w.wait(1);
    } else if (roll <= 85) {
        // Press and release pick their key independently, so a keydown B may be followed by keyup
        // SPACE.
        w.tap(d.chance(50) ? "keydown B" : "keydown SPACE", d.chance(50) ? "keyup B" : "keyup SPACE",
              d.range(1, 3));
        w.wait(1);
    } else if (roll <= 88) {
        // Multiples of 120 from -240 to 240, zero included.
        w.line("wheel " + std::to_string(d.range(-2, 2) * 120));
        w.wait(1);
    } else {
        w.wait(d.range(1, 12));
    }
}

std::string gameScript(uint32_t seed, int frames, bool scoreAttack) {
    Writer w(seed);
    const std::string button = scoreAttack ? "right" : "left";
    // After two idle frames, one click chooses the mode: left for normal play, right for score
    // attack.
    w.wait(2);
    w.tap("press " + button, "release " + button, 1);
    int runStart = w.frame();
    // The loop only checks before each action, and an action can run past frames, so the last
    // lines may lie beyond it.
    while (w.frame() < frames) {
        gameAction(w);
        // A score attack is over after 600 frames: close it and start again.
        if (scoreAttack && w.frame() - runStart > 610) {
            // Space closes the finished run and, two frames on, a right click starts the next; the
            // run's frame count then restarts from here.
            w.tap("keydown SPACE", "keyup SPACE", 1);
            w.wait(2);
            w.tap("press right", "release right", 1);
            runStart = w.frame();
        }
    }
    return w.text();
}

void editorAction(Writer& w) {
    Dice& d = w.dice();
    // The roll shares out the actions: 1-30 wander, 31-45 up or down (down 60%), 46-52 right or
    // left, 53-72 a drag with either button, 73-78 hold B, the rest idle frames.
    const int roll = d.range(1, 100);
    if (roll <= 30) {
        w.wander(d.range(2, 15), d.range(3, 30));
    } else if (roll <= 45) {
        const bool down = d.chance(60);
        w.tap(down ? "keydown DOWN" : "keydown UP", down ? "keyup DOWN" : "keyup UP", 1);
        w.wait(1);
    } else if (roll <= 52) {
        const bool right = d.chance(55);
        w.tap(right ? "keydown RIGHT" : "keydown LEFT", right ? "keyup RIGHT" : "keyup LEFT", d.range(1, 2));
        w.wait(1);
    } else if (roll <= 72) {
        const std::string button = d.chance(50) ? "left" : "right";
        w.line("press " + button);
        w.wander(d.range(1, 8), 10);
        w.line("release " + button);
        w.wait(1);
    } else if (roll <= 78) {
        w.tap("keydown B", "keyup B", d.range(1, 3));
        w.wait(1);
    } else {
        w.wait(d.range(1, 10));
    }
}

std::string editorScript(uint32_t seed, int frames) {
    Writer w(seed);
    // One idle frame, then actions only; no mode click is needed.
    w.wait(1);
    while (w.frame() < frames) editorAction(w);
    return w.text();
}

} // namespace

std::string plausibleScript(ScriptProgram program, uint32_t seed, int frames, bool scoreAttack) {
    // scoreAttack only shapes game scripts; editor scripts ignore it.
    return program == ScriptProgram::Game ? gameScript(seed, frames, scoreAttack)
                                          : editorScript(seed, frames);
}
