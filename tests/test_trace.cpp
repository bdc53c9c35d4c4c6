// The trace: values written so that every line is valid JSON and floats
// read back exactly, and the runtime's part of a frame's line.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "model/body.h"
#include "mouse.h"
#include "temp_dir.h"
#include "trace.h"
#include "trace_reader.h"
#include "video.h"

namespace {

// Writes one float into a fresh TraceLine and returns just its text.
std::string floatText(float value) {
    TraceLine line;
    traceFloat(line, value);
    return line.text;
}

TEST(Trace, FloatsReadBackAsTheSameFloat) {
    const float values[] = {
        0.0f,          1.0f,       -2.5f,   0.1f,    1.0f / 3.0f, 480.0f - 123.456f,
        16777217.0f,   1e30f,      -1e-30f, FLT_MAX, FLT_MIN,     std::numeric_limits<float>::denorm_min(),
        3.4028233e38f, 0.30000001f};
    for (float v : values) {
        const std::string text = floatText(v);
        SCOPED_TRACE(text);
        // strtof and memcmp compare the bit patterns, so the text must round-trip exactly, not
        // just approximately. Each text must also parse as JSON.
        const float back = std::strtof(text.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
        Json json;
        std::string error;
        EXPECT_TRUE(parseJson(text, json, error)) << error;
    }
    // The text keeps nine significant digits (0.1f), and a whole number is written without a
    // decimal point (4.0f).
    EXPECT_EQ(floatText(0.1f), "0.100000001");
    EXPECT_EQ(floatText(4.0f), "4");
}

TEST(Trace, NonFiniteFloatsBecomeStrings) {
    // JSON has no literal for these, so they are written as strings. The sign of a NaN is dropped;
    // the sign of an infinity is kept.
    EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "\"nan\"");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::quiet_NaN()), "\"nan\"");
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "\"inf\"");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::infinity()), "\"-inf\"");
}

TEST(Trace, StringsAreEscaped) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"body\\ene0.bmp", "\"body\\\\ene0.bmp\""},
        {"a\nb\tc\x01", "\"a\\u000ab\\u0009c\\u0001\""},
        {"\xE9\xA0\xAD", "\"\xE9\xA0\xAD\""}, // UTF-8 passes unchanged
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        TraceLine line;
        traceString(line, c.in);
        EXPECT_EQ(line.text, c.out);
        Json json;
        std::string error;
        ASSERT_TRUE(parseJson(line.text, json, error)) << error;
        // Parsing the written text must give back the original string, so the escaping is
        // lossless.
        EXPECT_EQ(json, Json(c.in));
    }
}

// A comma goes before every value but the first at each nesting level, including after empty
// containers and after a key written with traceKey.
TEST(Trace, CommasArePlacedBetweenValues) {
    TraceLine line;
    traceBeginObject(line);
    traceField(line, "a", 1);
    traceKey(line, "list");
    traceBeginArray(line);
    traceInt(line, -2);
    traceBool(line, true);
    traceBeginObject(line);
    traceEndObject(line);
    traceBeginArray(line);
    traceEndArray(line);
    traceEndArray(line);
    traceField(line, "f", 1.5f);
    traceField(line, "b", false);
    // 2^40 checks that the int64 overload writes values beyond 32 bits.
    traceField(line, "big", int64_t(1) << 40);
    traceEndObject(line);
    EXPECT_EQ(line.text, "{\"a\":1,\"list\":[-2,true,{},[]],\"f\":1.5,\"b\":false,\"big\":1099511627776}");
}

// The program's callback: its context points to an int, which is appended to the line as "stage".
void gameKeys(void* context, TraceLine& line) { traceField(line, "stage", *static_cast<int*>(context)); }

TEST(Trace, FrameLineHoldsFrameMouseTextsAndParts) {
    const TempDir dir("qmx_trace_");
    const std::string path = dir.file("t.jsonl");
    // openTrace returns false when the file cannot be made, as the last test shows; tracing()
    // reports whether a trace is open.
    ASSERT_TRUE(openTrace(path.c_str()));
    ASSERT_TRUE(tracing());

    Body body{};
    // srcX differs for every part, so each part's record can be told apart.
    for (int i = 0; i < kPartCount; ++i) body.parts[i].srcX = 10.0f * i;
    linkBody(body);
    // Overrides the parent that linkBody gave; the line must show it as -1.
    body.parts[Body::rightHand].parent = kNoParent;
    body.parts[Body::leftArm].life = std::numeric_limits<float>::quiet_NaN();
    body.parts[Body::head].vx = 0.1f;
    int stage = 3;
    // The trace source gives each line a Body and the callback with its context.
    setTraceSource(&body, gameKeys, &stage);
    resetMouseDevice();
    // The mouse's y is left as resetMouseDevice sets it, which the line reports as 200.
    mouse.mouseX = -3;
    mouse.moveY = 9;
    mouse.leftButton = 2;

    traceDrawnText(5, 6, 255, 128, 0, "say \"\xE9\xA0\xAD\"");
    Surface* scratch = &sheetSurface;
    // drawText also records its text for the trace. The text is passed in the program's byte
    // encoding and is read back as UTF-8 below.
    drawText(*scratch, 1, 2, "\x93\xaa", 1, 2, 3); // drawText feeds the trace, decoded
    writeTraceLine(7);
    // The texts are gathered for frame 7 only; frame 8's line must have none.
    writeTraceLine(8); // the texts belong to one frame only
    setTraceSource(nullptr, nullptr, nullptr);
    // With no source, the line still holds twelve parts but no program keys.
    writeTraceLine(9);
    closeTrace();
    EXPECT_FALSE(tracing());
    // After closeTrace nothing is written, so only three lines are read.
    writeTraceLine(10); // after closing: nothing, no crash

    std::string errors;
    // readTrace collects any parse errors into the string.
    const std::vector<Json> lines = readTrace(path, &errors);
    EXPECT_EQ(errors, "");
    ASSERT_EQ(lines.size(), 3u);
    const Json& l = lines[0];
    EXPECT_EQ(traceInt(l, "frame"), 7);
    EXPECT_EQ(traceInt(l, "/mouse/x"_json_pointer), -3);
    EXPECT_EQ(traceInt(l, "/mouse/y"_json_pointer), 200);
    EXPECT_EQ(traceInt(l, "/mouse/moveY"_json_pointer), 9);
    EXPECT_EQ(traceInt(l, "/mouse/left"_json_pointer), 2);
    for (const char* key : {"moveX", "wheel", "right", "middle"})
        EXPECT_TRUE(traceAt(l, "mouse").contains(key)) << key;

    const std::vector<TraceText> texts = traceTexts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "say \"\xE9\xA0\xAD\"");
    EXPECT_EQ(texts[0].x, 5);
    EXPECT_EQ(texts[0].g, 128);
    EXPECT_EQ(texts[1].text, "\xE9\xA0\xAD");
    EXPECT_EQ(texts[1].b, 3);

    const std::vector<TracePart> parts = traceParts(l);
    ASSERT_EQ(parts.size(), 12u);
    // The soul has no parent; linkBody joins each hand to its arm and each foot to its leg.
    EXPECT_EQ(parts[Body::soul].parent, -1);
    EXPECT_EQ(parts[Body::soul].hold, 1000);
    EXPECT_EQ(parts[Body::rightHand].parent, -1);
    EXPECT_EQ(parts[Body::leftHand].parent, Body::leftArm);
    EXPECT_EQ(parts[Body::leftFoot].parent, Body::leftLeg);
    // The NaN life was written as the string "nan" and reads back as NaN.
    EXPECT_TRUE(std::isnan(parts[Body::leftArm].life));
    EXPECT_EQ(parts[Body::head].vx, 0.1f);
    EXPECT_EQ(parts[Body::torso].x, 10.0f);
    for (const char* key :
         {"life", "x", "y", "vx", "vy", "parent", "srcX", "srcY", "width", "height", "hold"})
        EXPECT_TRUE(traceAt(l, "/parts/3"_json_pointer).contains(key)) << key;
    EXPECT_EQ(traceInt(l, "stage"), 3) << "the program's own keys follow";

    EXPECT_EQ(traceTexts(lines[1]).size(), 0u);
    EXPECT_EQ(traceInt(lines[1], "frame"), 8);
    ASSERT_EQ(traceParts(lines[2]).size(), 12u) << "twelve parts even without a Body";
    EXPECT_FALSE(lines[2].contains("stage"));
}

TEST(Trace, OpenFailsForAPathThatCannotBeCreated) {
    // The folder does not exist, so opening fails and tracing stays off.
    EXPECT_FALSE(openTrace("/nonexistent-folder/qmx/t.jsonl"));
    EXPECT_FALSE(tracing());
}

} // namespace
