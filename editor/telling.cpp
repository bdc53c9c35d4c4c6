/*
 * Turns the editor's state into notices and the window title. Every message is formatted into one
 * shared 256-byte buffer, so a formatted text is valid only until the next format call, then
 * handed to showNotice on the status, kept or mistake line. tellAuthor runs once per frame: the
 * undo key on its press, then the title when the enemy or its unsaved mark changed, then the
 * selected part's mistake. The load, save, reset and enemy-load notices are sent by the commands
 * and loadEnemyIfNeeded.
 */
#include "telling.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "model/files.h"
#include "notice.h"
#include "window.h"

namespace {

char noticeBuffer[256];

// The printf format filled into the one notice buffer.
const char* format(const char* text, ...) {
    va_list args;
    va_start(args, text);
    // Longer results are cut to 255 bytes plus the terminator.
    std::vsnprintf(noticeBuffer, sizeof noticeBuffer, text, args);
    va_end(args);
    return noticeBuffer;
}

const EditorNoticeTexts& noticeTexts(const EditorState& editor) { return editor.texts->notices; }

std::string enemyFile(int n) { return nativePath(enemyFileName(n).c_str()); }

const char* partName(const EditorState& editor, int part) { return editor.texts->rows[rowOfPart(part)]; }

bool overlap(const BodyPart& a, const BodyPart& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap, as for x 0 width 10
    // against x 10, where 10 < 10 fails.
    return a.srcX < b.srcX + b.width && b.srcX < a.srcX + a.width && a.srcY < b.srcY + b.height &&
           b.srcY < a.srcY + a.height;
}

// The selected part's mistake, or nullptr: an empty rectangle, one dragged
// backwards, one that overlaps another part's (and so cuts a strip of it).
const char* mistakeOf(const EditorState& editor, int part) {
    const EditorNoticeTexts& texts = noticeTexts(editor);
    const BodyPart& p = editor.body.parts[part];
    if (!hasArea(p)) {
        // Any negative size counts as backwards; otherwise a zero width or height counts as empty.
        const bool backwards = p.width < 0.0f || p.height < 0.0f;
        return format(backwards ? texts.backwardsRect : texts.emptyRect, partName(editor, part));
    }
    // Only the first overlapping part in index order is named, and parts without area are skipped.
    for (int other = Body::head; other < kPartCount; ++other) {
        const BodyPart& q = editor.body.parts[other];
        if (other != part && hasArea(q) && overlap(p, q))
            return format(texts.overlap, partName(editor, part), partName(editor, other));
    }
    return nullptr;
}

void tellMistake(EditorState& editor) {
    const int part = selectedPart(editor);
    // selectedPart gives -1 off the part rows, so those rows have no mistake.
    const char* mistake = part > 0 ? mistakeOf(editor, part) : nullptr;
    if (mistake) {
        showNotice(kMistakeLine, mistake);
        editor.mistakeOnShow = true;
    } else if (editor.mistakeOnShow) {
        clearNotice(kMistakeLine);
        editor.mistakeOnShow = false;
    }
}

void tellTitle(EditorState& editor) {
    const int n = editor.work.loadedEnemy;
    const bool marked = hasUnsavedRectangles(editor);
    // Before the first load n is -1 and the title waits; afterwards it is rewritten only when the
    // enemy or the mark changes.
    if (n < 0 || (n == editor.titleEnemy && marked == editor.titleMarked)) return;
    editor.titleEnemy = n;
    editor.titleMarked = marked;
    const EditorNoticeTexts& texts = noticeTexts(editor);
    showWindowTitle(format(texts.title, mainWindowTitle(), n, marked ? texts.unsavedMark : ""));
}

void undoOnPress(EditorState& editor, const KeyState& keys) {
    const bool down = keys[kUndoKey] != 0;
    // Edge detection: U held for many frames acts once. The last state is stored before the
    // enemyLoaded check, so a press made during a pending load is not replayed later.
    const bool pressed = down && !editor.undoKeyWasDown;
    editor.undoKeyWasDown = down;
    if (!pressed || !editor.enemyLoaded) return;
    const EditorNoticeTexts& texts = noticeTexts(editor);
    if (bringBackRectangles(editor))
        showNotice(kStatusLine, texts.broughtBack);
    else
        showNotice(kStatusLine, format(texts.nothingToBringBack, editor.work.loadedEnemy));
}

} // namespace

int beforeEnemyLoad(EditorState& editor) {
    const int left = editor.work.loadedEnemy;
    keepUnsavedRectangles(editor);
    // The number is returned only when rectangles were actually kept for the leaving enemy;
    // otherwise -1.
    return hasKeptRectangles(editor, left) ? left : -1;
}

void afterEnemyLoad(EditorState& editor, int n, int keptFor) {
    // At start the title alone names the enemy.
    const bool first = editor.work.loadedEnemy < 0;
    editor.work.loadedEnemy = n;
    rectanglesMatchFile(editor);
    const EditorNoticeTexts& texts = noticeTexts(editor);
    // A missing file is told even on the first load; an existing one only after the first.
    if (fileStamp(enemyFileName(n).c_str()).exists) {
        if (!first) showNotice(kStatusLine, format(texts.enemy, n));
    } else
        showNotice(kStatusLine, format(texts.enemyNoFile, n, enemyFile(n).c_str()));
    // Only one kept notice: rectangles kept from the enemy just left come first, then a recovery
    // file from an earlier run, then rectangles kept earlier for this enemy.
    if (keptFor >= 0) {
        showNotice(kKeptLine, format(texts.keptOther, keptFor, keptFor));
    } else if (takeRecoveryFile(editor, n)) {
        showNotice(kKeptLine, format(texts.earlierRun, nativePath(recoveryFileName(n).c_str()).c_str()));
    } else if (hasKeptRectangles(editor, n)) {
        showNotice(kKeptLine, texts.keptHere);
    }
}

void tellSave(const EditorState& editor, int n, bool saved) {
    const EditorNoticeTexts& texts = noticeTexts(editor);
    showNotice(kStatusLine, format(saved ? texts.saved : texts.saveFailed, enemyFile(n).c_str()));
    // It still saves: the author may be half way.
    if (!hasArea(editor.body.parts[Body::torso])) showNotice(kMistakeLine, texts.noTorso);
}

// kept is true only when LOAD replaced unsaved rectangles and they were kept.
void tellLoad(const EditorState& editor, int n, bool loaded, bool kept) {
    const EditorNoticeTexts& texts = noticeTexts(editor);
    showNotice(kStatusLine, format(loaded ? texts.loaded : texts.nothingToLoad, enemyFile(n).c_str()));
    if (kept) showNotice(kKeptLine, texts.keptHere);
}

void tellReset(const EditorState& editor, bool kept) {
    const EditorNoticeTexts& texts = noticeTexts(editor);
    showNotice(kStatusLine, texts.reset);
    if (kept) showNotice(kKeptLine, texts.keptHere);
}

void tellAuthor(EditorState& editor, const KeyState& keys) {
    undoOnPress(editor, keys);
    tellTitle(editor);
    tellMistake(editor);
}

// The pointer is the EditorState that startEditor passed to setStopHook.
void keepWorkOnStop(void* editor) { writeRecoveryFiles(*static_cast<const EditorState*>(editor)); }
