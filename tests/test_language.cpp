// The text tables of both programs and of the runtime: the language names
// of --lang, and for every text its English stand-in takes the same printf
// arguments, is plain ASCII (the tables hold Shift-JIS bytes), and fits
// where it is drawn.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "editor_texts.h"
#include "formats/glyph_file.h"
#include "game_texts.h"
#include "language.h"
#include "platform/machine.h"
#include "platform/platform.h"

namespace {

// The conversions of a printf format, e.g. "%4.2f%d" -> {"f", "d"}.
std::vector<std::string> conversions(const char* format) {
    std::vector<std::string> out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        while (*p && std::strchr("-+ #0123456789.*hlLzjt", *p)) ++p;
        if (!*p) break;
        if (*p != '%') out.push_back(std::string(1, *p));
    }
    return out;
}

bool isAscii(const char* text) {
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// A text and its stand-in in the other language.
struct TextPair {
    const char* name;
    const char* japanese;
    const char* english;
};

std::vector<TextPair> allPairs() {
    const GameTexts& gj = kJapaneseGameTexts;
    const GameTexts& ge = kEnglishGameTexts;
    std::vector<TextPair> pairs = {
        {"hello", gj.hello, ge.hello},
        {"normalMode", gj.normalMode, ge.normalMode},
        {"scoreAttackMode", gj.scoreAttackMode, ge.scoreAttackMode},
        {"highScore", gj.highScore, ge.highScore},
        {"clickR", gj.clickR, ge.clickR},
        {"stage", gj.stage, ge.stage},
        {"fps", gj.fps, ge.fps},
        {"soul", gj.soul, ge.soul},
        {"score", gj.score, ge.score},
        {"remaining", gj.remaining, ge.remaining},
        {"finished", gj.finished, ge.finished},
    };
    const EditorTexts& ej = kJapaneseEditorTexts;
    const EditorTexts& ee = kEnglishEditorTexts;
    for (int row = 0; row < kMenuRows; ++row) pairs.push_back({"editor row", ej.rows[row], ee.rows[row]});
    pairs.push_back({"editor cursor", ej.cursor, ee.cursor});
    pairs.push_back({"editor pointerX", ej.pointerX, ee.pointerX});
    pairs.push_back({"editor pointerY", ej.pointerY, ee.pointerY});
    pairs.push_back({"editor soul", ej.soul, ee.soul});
    pairs.push_back({"editor hint", ej.hint, ee.hint});
    setLanguage(Language::Japanese);
    const RuntimeTexts rj = runtimeTexts();
    setLanguage(Language::English);
    const RuntimeTexts re = runtimeTexts();
    setLanguage(Language::Japanese);
    pairs.push_back({"fileNotFound", rj.fileNotFound, re.fileNotFound});
    pairs.push_back({"noDisplay", rj.noDisplay, re.noDisplay});
    return pairs;
}

TEST(Language, NamesOfTheCommandLine) {
    const struct {
        const char* name;
        bool ok;
        Language language;
    } cases[] = {
        {"ja", true, Language::Japanese},  {"en", true, Language::English},
        {"EN", false, Language::Japanese}, {"", false, Language::Japanese},
        {"de", false, Language::Japanese},
    };
    for (const auto& c : cases) {
        Language language = Language::Japanese;
        EXPECT_EQ(parseLanguage(c.name, language), c.ok) << c.name;
        EXPECT_EQ(language, c.language) << c.name;
    }
}

TEST(Language, EveryEnglishTextTakesTheArgumentsOfItsJapaneseOne) {
    for (const TextPair& p : allPairs()) {
        EXPECT_EQ(conversions(p.japanese), conversions(p.english)) << p.name << ": " << p.english;
        EXPECT_TRUE(isAscii(p.english)) << p.name << ": " << p.english;
    }
    EXPECT_EQ(conversions("%4.2f%%x=%d"), (std::vector<std::string>{"f", "d"}));
}

TEST(Language, EnglishMenuFitsBesideTheSheet) {
    // The menu starts at x = 500; the font's Latin letters are 8 pixels wide.
    for (const char* row : kEnglishEditorTexts.rows) EXPECT_LE(8 * std::strlen(row), 140u) << row;
    EXPECT_LE(8 * std::strlen(kEnglishEditorTexts.hint), 140u);
}

TEST(Language, EachProgramTakesTheTableOfItsLanguage) {
    EXPECT_EQ(&gameTextsFor(Language::Japanese), &kJapaneseGameTexts);
    EXPECT_EQ(&gameTextsFor(Language::English), &kEnglishGameTexts);
    EXPECT_EQ(&editorTextsFor(Language::Japanese), &kJapaneseEditorTexts);
    EXPECT_EQ(&editorTextsFor(Language::English), &kEnglishEditorTexts);
}

// The code points of a UTF-8 text.
std::vector<uint32_t> codePoints(const std::string& utf8) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i++];
        uint32_t cp = c;
        if (c >= 0x80) {
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            cp = c & (0x3F >> extra);
            for (int k = 0; k < extra && i < utf8.size(); ++k) cp = (cp << 6) | (utf8[i++] & 0x3F);
        }
        points.push_back(cp);
    }
    return points;
}

// Every character a program can draw has its own glyph in the glyph file the
// build makes (tools/glyphgen/characters.txt lists those beyond ASCII): the
// texts of both languages, the runtime's messages, and whatever a number
// formats into (ASCII).
TEST(Language, EveryCharacterOfEveryTextHasItsGlyph) {
    const std::vector<unsigned char> bytes = readBytes(QMX_GLYPH_FILE);
    GlyphSet glyphs;
    ASSERT_TRUE(parseGlyphFile(bytes.data(), bytes.size(), glyphs)) << QMX_GLYPH_FILE;
    std::vector<std::string> texts = {"PAUSED", platform::cp932ToUtf8("\xff")}; // U+FFFD
    for (const TextPair& pair : allPairs()) {
        const bool runtimeMessage =
            std::strcmp(pair.name, "fileNotFound") == 0 || std::strcmp(pair.name, "noDisplay") == 0;
        for (const char* text : {pair.japanese, pair.english})
            texts.push_back(runtimeMessage ? std::string(text) : platform::cp932ToUtf8(text));
    }
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii += c;
    texts.push_back(ascii);
    for (const std::string& text : texts)
        for (uint32_t cp : codePoints(text))
            EXPECT_EQ(glyphFor(glyphs, cp).codePoint, cp)
                << "U+" << std::hex << cp << " of \"" << text << "\"";
}

} // namespace
