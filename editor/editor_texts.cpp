#include "editor_texts.h"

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
};

const EditorTexts& editorTextsFor(Language language) {
    return language == Language::English ? kEnglishEditorTexts : kJapaneseEditorTexts;
}
