/*
 * Writes a trace file of one JSON object per line, one line per frame. Each line is built in a
 * TraceLine whose needComma flag decides whether the next item needs a comma: keys clear it so the
 * value follows the colon, and values and closing brackets set it. Between lines, drawText records
 * its texts through traceDrawnText; writeTraceLine then writes the frame number, the mouse, those
 * texts, the parts of the body given to setTraceSource and whatever the hook adds, and empties the
 * text list. openTrace must come first, since tracing() and writeTraceLine check the open file.
 */
#include "trace.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "mouse.h"
#include "platform/machine.h"

namespace {

struct DrawnText {
    int32_t x, y;
    int red, green, blue;
    std::string utf8;
};

std::FILE* traceFile = nullptr;
// Set by setTraceSource and not owned; the body and the hook's context must outlive the calls to
// writeTraceLine.
const Body* traceBody = nullptr;
TraceHook traceHook = nullptr;
void* traceContext = nullptr;
// The texts drawn since the last line was written.
std::vector<DrawnText> frameTexts;

void separate(TraceLine& line) {
    // In {"frame":1,"mouse":{...}} the comma comes before "mouse" because the value 1 set the
    // flag.
    if (line.needComma) line.text += ',';
    line.needComma = true;
}

void open(TraceLine& line, char bracket) {
    separate(line);
    line.text += bracket;
    // Cleared so the first item inside the bracket has no comma.
    line.needComma = false;
}

void close(TraceLine& line, char bracket) {
    line.text += bracket;
    line.needComma = true;
}

void writeMouse(TraceLine& line) {
    traceKey(line, "mouse");
    traceBeginObject(line);
    traceField(line, "x", int64_t(mouse.mouseX));
    traceField(line, "y", int64_t(mouse.mouseY));
    traceField(line, "moveX", int64_t(mouse.moveX));
    traceField(line, "moveY", int64_t(mouse.moveY));
    traceField(line, "wheel", int64_t(mouse.wheel));
    traceField(line, "left", int64_t(mouse.leftButton));
    traceField(line, "right", int64_t(mouse.rightButton));
    traceField(line, "middle", int64_t(mouse.middleButton));
    traceEndObject(line);
}

void writeTexts(TraceLine& line) {
    traceKey(line, "texts");
    traceBeginArray(line);
    for (const DrawnText& t : frameTexts) {
        traceBeginObject(line);
        traceField(line, "x", int64_t(t.x));
        traceField(line, "y", int64_t(t.y));
        traceKey(line, "rgb");
        traceBeginArray(line);
        traceInt(line, t.red);
        traceInt(line, t.green);
        traceInt(line, t.blue);
        traceEndArray(line);
        traceKey(line, "text");
        traceString(line, t.utf8);
        traceEndObject(line);
    }
    traceEndArray(line);
}

void writePart(TraceLine& line, const BodyPart& p) {
    traceBeginObject(line);
    traceField(line, "life", p.life);
    traceField(line, "x", p.x);
    traceField(line, "y", p.y);
    traceField(line, "vx", p.vx);
    traceField(line, "vy", p.vy);
    traceField(line, "parent", int64_t(parentIndex(p)));
    traceField(line, "srcX", p.srcX);
    traceField(line, "srcY", p.srcY);
    traceField(line, "width", p.width);
    traceField(line, "height", p.height);
    traceField(line, "hold", int64_t(p.hold));
    traceEndObject(line);
}

void writeParts(TraceLine& line) {
    traceKey(line, "parts");
    traceBeginArray(line);
    // With no body set the array is written empty, so every line has the "parts" key.
    static const Body empty{};
    const Body& body = traceBody ? *traceBody : empty;
    for (const BodyPart& p : body.parts) writePart(line, p);
    traceEndArray(line);
}

} // namespace

void traceKey(TraceLine& line, const char* key) {
    separate(line);
    line.text += '"';
    line.text += key;
    line.text += "\":";
    line.needComma = false;
}

void traceBeginObject(TraceLine& line) { open(line, '{'); }
void traceEndObject(TraceLine& line) { close(line, '}'); }
void traceBeginArray(TraceLine& line) { open(line, '['); }
void traceEndArray(TraceLine& line) { close(line, ']'); }

void traceInt(TraceLine& line, int64_t value) {
    separate(line);
    line.text += std::to_string(value);
}

void traceBool(TraceLine& line, bool value) {
    separate(line);
    line.text += value ? "true" : "false";
}

void traceFloat(TraceLine& line, float value) {
    // JSON has no numbers for NaN or infinity, so they are written as strings.
    if (std::isnan(value)) return traceString(line, "nan");
    if (std::isinf(value)) return traceString(line, value > 0 ? "inf" : "-inf");
    char buffer[32];
    // Nine significant digits are enough to read every float back to the same value.
    std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
    separate(line);
    line.text += buffer;
}

void traceString(TraceLine& line, const std::string& utf8) {
    separate(line);
    line.text += '"';
    for (unsigned char c : utf8) {
        // Only quote, backslash and control bytes are escaped; bytes of 0x80 and above are copied
        // as they are, so the text must already be UTF-8 for valid JSON.
        if (c == '"' || c == '\\') {
            line.text += '\\';
            line.text += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            line.text += escape;
        } else {
            line.text += char(c);
        }
    }
    line.text += '"';
}

void traceField(TraceLine& line, const char* key, int value) { traceField(line, key, int64_t(value)); }
void traceField(TraceLine& line, const char* key, int64_t value) {
    traceKey(line, key);
    traceInt(line, value);
}
void traceField(TraceLine& line, const char* key, float value) {
    traceKey(line, key);
    traceFloat(line, value);
}
void traceField(TraceLine& line, const char* key, bool value) {
    traceKey(line, key);
    traceBool(line, value);
}

bool openTrace(const char* path) {
    traceFile = platform::openFile(path, "wb"); // \n alone on every machine
    return traceFile != nullptr;
}

bool tracing() { return traceFile != nullptr; }

void setTraceSource(const Body* body, TraceHook hook, void* context) {
    traceBody = body;
    traceHook = hook;
    traceContext = context;
}

void traceDrawnText(int32_t x, int32_t y, int red, int green, int blue, const std::string& utf8) {
    frameTexts.push_back({x, y, red, green, blue, utf8});
}

void writeTraceLine(int frame) {
    if (!traceFile) return;
    TraceLine line;
    traceBeginObject(line);
    traceField(line, "frame", int64_t(frame));
    writeMouse(line);
    writeTexts(line);
    writeParts(line);
    // The hook adds its fields inside the same object, after the parts and before the closing
    // brace.
    if (traceHook) traceHook(traceContext, line);
    traceEndObject(line);
    line.text += '\n';
    std::fputs(line.text.c_str(), traceFile);
    // Cleared only here, so texts drawn between two written lines go into the second.
    frameTexts.clear();
}

void closeTrace() {
    if (traceFile) std::fclose(traceFile);
    // Reset so that tracing() turns false and later writes are skipped.
    traceFile = nullptr;
}
