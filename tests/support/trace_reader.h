// Reading the JSON-lines trace of a headless run into nlohmann's json, with
// shorthands for the keys the tests look at (texts, parts, plain numbers).
// The shorthands never throw: a missing key reads as null, NaN or INT_MIN,
// never as a plausible 0 or -1. Used by the end-to-end tests of both
// programs and by the tests of the trace itself.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;
// A path into a line: "/mouse/y"_json_pointer, or built with a run-time
// index as JsonPointer("/parts") / head / "width".
using JsonPointer = Json::json_pointer;

namespace nlohmann {
// GoogleTest prints a json value in a failure message as its JSON text (it
// would otherwise walk it as a container of itself, without end).
inline void PrintTo(const json& value, std::ostream* out) { *out << value.dump(); }
} // namespace nlohmann

// False (with a message in `error`) when the text is not one JSON value.
bool parseJson(const std::string& text, Json& value, std::string& error);

// One value per line of the file. A line that does not parse becomes a null
// value and its message is appended to `errors` (when given).
std::vector<Json> readTrace(const std::string& path, std::string* errors = nullptr);

// The value under `key` or at `at`; a null value when there is none.
const Json& traceAt(const Json& line, const char* key);
const Json& traceAt(const Json& line, const JsonPointer& at);

// A number, truncated toward zero; INT_MIN for anything that is not a
// finite number in the int range (a missing key, a string, an object).
int traceInt(const Json& line, const char* key);
int traceInt(const Json& line, const JsonPointer& at);
// A number; the trace writes non-finite floats as the strings "nan", "inf"
// and "-inf", which read back as those values; anything else reads as NaN.
double traceNumber(const Json& line, const char* key);
double traceNumber(const Json& line, const JsonPointer& at);

struct TraceText {
    int x = 0, y = 0;
    int r = 0, g = 0, b = 0;
    std::string text; // UTF-8
};
std::vector<TraceText> traceTexts(const Json& line);
// The first text drawn with exactly this content, or null.
const TraceText* findText(const std::vector<TraceText>& texts, const std::string& text);
// True when some text starts with `prefix`.
bool hasTextStartingWith(const Json& line, const std::string& prefix);

struct TracePart {
    float life = 0, x = 0, y = 0, vx = 0, vy = 0;
    int parent = -1;
    float srcX = 0, srcY = 0, width = 0, height = 0;
    int hold = 0;
};
std::vector<TracePart> traceParts(const Json& line);
