/*
 * Holds the editor's two text tables, Japanese and English, given in EditorTexts field order: the
 * menu rows in menu_rows order (SAVE, LOAD, RESET, the parts from kFirstPartRow, TEST last), the
 * cursor, the three readout formats, the hint, then the notices in EditorNoticeTexts order.
 * editorTextsFor picks one at start-up. Row texts double as part names in the notices, since
 * partName reads rows through rowOfPart, so reordering rows renames parts there too.
 */
#include "editor_texts.h"

// The Shift-JIS strings are split into adjacent literals wherever the byte after a hex escape is
// itself a hex digit: "\x83" "C" stays two bytes, while "\x83C" would read as one escape. Keep the
// splits when editing. Each format must take the same conversions, in the same order, as its
// English counterpart, because callers pass one argument list to both: title takes a string, an
// int and a string; keptOther two ints; overlap two strings; soul two doubles.
const EditorTexts kJapaneseEditorTexts = {
    {
        "SAVE",
        "LOAD",
        "RESET",
        "\x93\xaa",                                         // 頭
        "\x93\xb7\x91\xcc",                                 // 胴体
        "\x8c\xd2",                                         // 股
        "\x89\x45\x82\xcc\x98\x72\x81\x69\x8f\xe3\x81\x6a", // 右の腕（上）
        "\x81\x56\x82\xcc\x8e\xe8",                         // 〃の手
        "\x8d\xb6\x82\xcc\x98\x72",                         // 左の腕
        "\x81\x56\x82\xcc\x8e\xe8",                         // 〃の手
        "\x89\x45\x82\xcc\x8b\x72",                         // 右の脚
        "\x81\x56\x82\xcc\x91\xab",                         // 〃の足
        "\x8d\xb6\x82\xcc\x8b\x72",                         // 左の脚
        "\x81\x56\x82\xcc\x91\xab",                         // 〃の足
        "TEST",
    },
    "->",
    "x=%d",
    "y=%d",
    "soul x y=%.0f %.0f",
    "\x96\xee\x88\xf3\x82\xc5\x93\x47\x89\xe6\x91\x9c\x95\xcf\x8d\x58", // 矢印で敵画像変更 (arrows change the
                                                                        // enemy)
    {
        "%s  \x93G %d%s", // %s  敵 %d%s
        " *",
        "\x93G %d", // 敵 %d
        // 敵 %d: %s はまだありません (SAVEで作られます)
        "\x93G %d: %s \x82\xcd\x82\xdc\x82\xbe\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1 (SAVE\x82\xc5\x8d\xec"
        "\x82\xe7\x82\xea\x82\xdc\x82\xb7)",
        "%s \x82\xc9\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb5\x82\xbd", // %s に保存しました
        // %s に保存できませんでした (元のファイルはそのままです)
        "%s \x82\xc9\x95\xdb\x91\xb6\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd "
        "(\x8c\xb3"
        "\x82\xcc\x83t\x83@\x83"
        "C\x83\x8b\x82\xcd\x82\xbb\x82\xcc\x82\xdc\x82\xdc\x82\xc5\x82\xb7)",
        "%s \x82\xf0\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x82\xdc\x82\xb5\x82\xbd", // %s を読み込みました
        // %s がないので読み込めません
        "%s \x82\xaa\x82\xc8\x82\xa2\x82\xcc\x82\xc5\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1",
        // リセットしました: 残すにはSAVE
        "\x83\x8a\x83Z\x83"
        "b\x83g\x82\xb5\x82\xdc\x82\xb5\x82\xbd: \x8e"
        "c\x82\xb7\x82\xc9\x82\xcdSAVE",
        // 保存していない矩形を取っておきました: Uで戻せます
        "\x95\xdb\x91\xb6\x82\xb5\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x8b\xe9\x8c`"
        "\x82\xf0\x8e\xe6\x82\xc1\x82\xc4"
        "\x82\xa8\x82\xab\x82\xdc\x82\xb5\x82\xbd: U\x82\xc5\x96\xdf\x82\xb9\x82\xdc\x82\xb7",
        // 敵 %d の保存していない矩形を取っておきました: 敵 %d でUを押すと戻ります
        "\x93G %d "
        "\x82\xcc\x95\xdb\x91\xb6\x82\xb5\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x8b\xe9\x8c`\x82\xf0\x8e\xe6"
        "\x82\xc1\x82\xc4\x82\xa8\x82\xab\x82\xdc\x82\xb5\x82\xbd: \x93G %d "
        "\x82\xc5U\x82\xf0\x89\x9f\x82\xb7\x82\xc6"
        "\x96\xdf\x82\xe8\x82\xdc\x82\xb7",
        // 前回保存しなかった矩形があります (%s): Uで戻せます
        "\x91O\x89\xf1\x95\xdb\x91\xb6\x82\xb5\x82\xc8\x82\xa9\x82\xc1\x82\xbd\x8b\xe9\x8c`"
        "\x82\xaa\x82\xa0\x82\xe8"
        "\x82\xdc\x82\xb7 (%s): U\x82\xc5\x96\xdf\x82\xb9\x82\xdc\x82\xb7",
        // 矩形を戻しました: もう一度Uで入れ替わります
        "\x8b\xe9\x8c`\x82\xf0\x96\xdf\x82\xb5\x82\xdc\x82\xb5\x82\xbd: "
        "\x82\xe0\x82\xa4\x88\xea\x93xU\x82\xc5\x93\xfc"
        "\x82\xea\x91\xd6\x82\xed\x82\xe8\x82\xdc\x82\xb7",
        // 敵 %d には戻せる矩形がありません
        "\x93G %d "
        "\x82\xc9\x82\xcd\x96\xdf\x82\xb9\x82\xe9\x8b\xe9\x8c`"
        "\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1",
        // 胴体の矩形が空か逆向きです: ゲームでは引きちぎれません
        "\x93\xb7\x91\xcc\x82\xcc\x8b\xe9\x8c`\x82\xaa\x8b\xf3\x82\xa9\x8bt\x8c\xfc\x82\xab\x82\xc5\x82\xb7: "
        "\x83Q\x81["
        "\x83\x80\x82\xc5\x82\xcd\x88\xf8\x82\xab\x82\xbf\x82\xac\x82\xea\x82\xdc\x82\xb9\x82\xf1",
        "%s: \x8b\xe9\x8c`\x82\xaa\x8b\xf3\x82\xc5\x82\xb7",              // %s: 矩形が空です
        "%s: \x8b\xe9\x8c`\x82\xaa\x8bt\x8c\xfc\x82\xab\x82\xc5\x82\xb7", // %s: 矩形が逆向きです
        // %s が %s と重なっています
        "%s \x82\xaa %s \x82\xc6\x8f"
        "d\x82\xc8\x82\xc1\x82\xc4\x82\xa2\x82\xdc\x82\xb7",
    },
};

// The menu is 140 pixels wide: every row and the hint fit in 17 characters.
const EditorTexts kEnglishEditorTexts = {
    {
        "SAVE",
        "LOAD",
        "RESET",
        "head",
        "torso",
        "hips",
        "right arm",
        "right hand",
        "left arm",
        "left hand",
        "right leg",
        "right foot",
        "left leg",
        "left foot",
        "TEST",
    },
    "->",
    "x=%d",
    "y=%d",
    "soul x y=%.0f %.0f",
    "arrows: enemy",
    {
        "%s  enemy %d%s",
        " *",
        "enemy %d",
        "enemy %d: no %s yet (SAVE makes it)",
        "saved %s",
        "could not save %s (the file on disk is unchanged)",
        "loaded %s",
        "nothing loaded: %s is missing",
        "reset: SAVE to keep it",
        "unsaved rectangles kept: U brings them back",
        "enemy %d's unsaved rectangles kept: U on enemy %d brings them back",
        "unsaved rectangles of an earlier run (%s): U brings them back",
        "rectangles brought back: U again swaps them",
        "nothing to bring back for enemy %d",
        "torso empty or backwards: the game cannot tear it off",
        "%s: empty rectangle",
        "%s: backwards rectangle",
        "%s overlaps %s",
    },
};

// Only Language::English selects the English table; every other value gets the Japanese one.
const EditorTexts& editorTextsFor(Language language) {
    return language == Language::English ? kEnglishEditorTexts : kJapaneseEditorTexts;
}
