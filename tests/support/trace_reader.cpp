/*
 * Turns trace lines into nlohmann json values and reads fields from them without throwing. Lookups
 * go through traceAt, which returns a reference to one static null value when a key or path is
 * absent, and number and integer turn anything that is not a usable number into NaN or INT_MIN.
 * traceTexts and traceParts build on these, so a malformed entry yields sentinel fields rather
 * than an exception.
 */
#include "trace_reader.h"

#include <fstream>
#include <limits>

namespace {

// Lives for the whole program, so references traceAt returns to it never dangle.
const Json kNull;

double number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    // true reads as 1 and false as 0.
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "inf") return std::numeric_limits<double>::infinity();
        if (text == "-inf") return -std::numeric_limits<double>::infinity();
    }
    // Null, objects, arrays and any other string all read as NaN.
    return std::numeric_limits<double>::quiet_NaN(); // "nan" too
}

int integer(const Json& value) {
    const double v = number(value);
    // The negated test is also true for NaN, so NaN and both infinities give INT_MIN; 3.9 becomes
    // 3 and -3.9 becomes -3.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string text(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

} // namespace

bool parseJson(const std::string& text, Json& value, std::string& error) {
    // Reset first, so a failed parse leaves a null value, which readTrace then stores for that
    // line.
    value = Json();
    try {
        value = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = e.what();
        return false;
    }
    return true;
}

std::vector<Json> readTrace(const std::string& path, std::string* errors) {
    std::vector<Json> lines;
    std::ifstream in(path);
    // A file that cannot be opened yields an empty vector; the message is only kept when errors is
    // given.
    if (!in && errors) *errors += "cannot open " + path + "\n";
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        Json value;
        std::string error;
        // The line is kept even when it fails, so entry i of the result is always line i + 1 of
        // the file.
        if (!parseJson(text, value, error) && errors)
            *errors += "line " + std::to_string(number) + ": " + error + "\n";
        lines.push_back(std::move(value));
    }
    return lines;
}

const Json& traceAt(const Json& line, const char* key) {
    if (!line.is_object()) return kNull;
    const auto found = line.find(key);
    return found == line.end() ? kNull : *found;
}

// Checked with contains first, so a missing path reads as kNull instead of throwing.
const Json& traceAt(const Json& line, const JsonPointer& at) { return line.contains(at) ? line[at] : kNull; }

int traceInt(const Json& line, const char* key) { return integer(traceAt(line, key)); }

int traceInt(const Json& line, const JsonPointer& at) { return integer(traceAt(line, at)); }

double traceNumber(const Json& line, const char* key) { return number(traceAt(line, key)); }

double traceNumber(const Json& line, const JsonPointer& at) { return number(traceAt(line, at)); }

std::vector<TraceText> traceTexts(const Json& line) {
    std::vector<TraceText> texts;
    // A line without "texts" gives kNull, and iterating a null json visits nothing, so the result
    // is empty.
    for (const Json& t : traceAt(line, "texts")) {
        TraceText drawn;
        drawn.x = traceInt(t, "x");
        drawn.y = traceInt(t, "y");
        const Json& rgb = traceAt(t, "rgb");
        // The colour is an array read by index; a missing component becomes INT_MIN.
        drawn.r = traceInt(rgb, "/0"_json_pointer);
        drawn.g = traceInt(rgb, "/1"_json_pointer);
        drawn.b = traceInt(rgb, "/2"_json_pointer);
        drawn.text = text(traceAt(t, "text"));
        texts.push_back(drawn);
    }
    return texts;
}

const TraceText* findText(const std::vector<TraceText>& texts, const std::string& text) {
    for (const TraceText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

bool hasTextStartingWith(const Json& line, const std::string& prefix) {
    for (const Json& t : traceAt(line, "texts"))
        if (text(traceAt(t, "text")).compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

std::vector<TracePart> traceParts(const Json& line) {
    std::vector<TracePart> parts;
    for (const Json& p : traceAt(line, "parts")) {
        TracePart part;
        part.life = static_cast<float>(traceNumber(p, "life"));
        part.x = static_cast<float>(traceNumber(p, "x"));
        part.y = static_cast<float>(traceNumber(p, "y"));
        part.vx = static_cast<float>(traceNumber(p, "vx"));
        part.vy = static_cast<float>(traceNumber(p, "vy"));
        part.parent = traceInt(p, "parent");
        part.srcX = static_cast<float>(traceNumber(p, "srcX"));
        part.srcY = static_cast<float>(traceNumber(p, "srcY"));
        part.width = static_cast<float>(traceNumber(p, "width"));
        part.height = static_cast<float>(traceNumber(p, "height"));
        part.hold = traceInt(p, "hold");
        parts.push_back(part);
    }
    return parts;
}
