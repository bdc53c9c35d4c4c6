/*
 * Keeps each enemy's unsaved rectangles and moves them between the Body on show, a per-enemy store
 * in memory and recovery files on disk. The Body on show is compared with work.onFile, so
 * rectanglesMatchFile must follow every load or save. keepUnsavedRectangles must run before the
 * Body is replaced, and bringBackRectangles swaps with the loaded enemy's slot. takeRecoveryFile
 * fills an empty slot from disk, dropRecoveryFile marks it saved, and writeRecoveryFiles writes
 * whatever is still unsaved.
 */
#include "unsaved_work.h"

#include <cstdio>
#include <cstring>

#include "editor_state.h"
#include "model/files.h"

namespace {

// The four rectangle fields of a part: srcX, srcY, width, height.
void copyRectangle(BodyPart& to, const BodyPart& from) {
    // Only these four fields change; every other field of `to` stays as it was.
    to.srcX = from.srcX;
    to.srcY = from.srcY;
    to.width = from.width;
    to.height = from.height;
}

bool sameRectangle(const BodyPart& a, const BodyPart& b) {
    // Bits, not values: a NaN read from a damaged file equals itself here.
    return std::memcmp(&a.srcX, &b.srcX, sizeof(float)) == 0 &&
           std::memcmp(&a.srcY, &b.srcY, sizeof(float)) == 0 &&
           std::memcmp(&a.width, &b.width, sizeof(float)) == 0 &&
           std::memcmp(&a.height, &b.height, sizeof(float)) == 0;
}

// Every rectangle empty at the sheet's origin, as RESET leaves them: nothing
// an author would want back (RESET makes it again).
bool blank(const Body& body) {
    // Starts at Body::head, the same range every loop in this file walks.
    for (int i = Body::head; i < kPartCount; ++i) {
        const BodyPart& p = body.parts[i];
        // Values, not bits as in sameRectangle: -0.0 counts as empty here and a NaN does not.
        if (p.srcX != 0.0f || p.srcY != 0.0f || p.width != 0.0f || p.height != 0.0f) return false;
    }
    return true;
}

bool writeRecovery(int n, const Body& body) {
    unsigned char bytes[kEnemyFileSize];
    encodeBody(body, bytes);
    // The whole Body is encoded in the enemy file's layout; a failed write is only reported on
    // stderr and in the result.
    const std::string name = recoveryFileName(n);
    const bool written = writeFileAtomic(name.c_str(), bytes, sizeof bytes);
    if (written)
        std::fprintf(stderr, "editor: the unsaved rectangles of enemy %d are kept in %s\n", n,
                     nativePath(name.c_str()).c_str());
    else
        std::fprintf(stderr, "editor: could not keep the unsaved rectangles of enemy %d in %s\n", n,
                     nativePath(name.c_str()).c_str());
    return written;
}

} // namespace

std::string recoveryFileName(int n) { return enemyFileName(n) + ".unsaved"; }

bool rectanglesDiffer(const Body& a, const Body& b) {
    for (int i = Body::head; i < kPartCount; ++i)
        if (!sameRectangle(a.parts[i], b.parts[i])) return true;
    return false;
}

bool hasUnsavedRectangles(const EditorState& editor) {
    // False before the first load (loadedEnemy -1), so nothing is kept or written for no enemy.
    return editor.work.loadedEnemy >= 0 && rectanglesDiffer(editor.body, editor.work.onFile);
}

bool keepUnsavedRectangles(EditorState& editor) {
    // All-empty rectangles are never kept, so a RESET's result cannot overwrite an earlier kept
    // set; otherwise the kept set is replaced whole.
    if (!hasUnsavedRectangles(editor) || blank(editor.body)) return false;
    KeptRectangles& kept = editor.work.kept[editor.work.loadedEnemy];
    kept.body = editor.body;
    kept.held = true;
    kept.unsaved = true;
    return true;
}

void rectanglesMatchFile(EditorState& editor) { editor.work.onFile = editor.body; }

bool hasKeptRectangles(const EditorState& editor, int n) {
    return n >= 0 && editor.work.kept[n].held && editor.work.kept[n].unsaved;
}

bool bringBackRectangles(EditorState& editor) {
    const int n = editor.work.loadedEnemy;
    if (n < 0 || !editor.work.kept[n].held) return false;
    KeptRectangles& kept = editor.work.kept[n];
    // Read before the swap, because the rectangles on show become the kept ones and take their
    // unsaved state with them: rectangles equal to the file, swapped out, are kept with unsaved
    // false and not written at a stop.
    const bool onShowUnsaved = hasUnsavedRectangles(editor);
    for (int i = Body::head; i < kPartCount; ++i) {
        // Only rectangle fields are swapped, so the other part fields on show stay those of the
        // loaded enemy.
        BodyPart swapped = kept.body.parts[i];
        copyRectangle(kept.body.parts[i], editor.body.parts[i]);
        copyRectangle(editor.body.parts[i], swapped);
    }
    kept.unsaved = onShowUnsaved;
    return true;
}

bool takeRecoveryFile(EditorState& editor, int n) {
    KeptRectangles& kept = editor.work.kept[n];
    // Rectangles already kept in this run win over the recovery file.
    if (kept.held) return false;
    unsigned char bytes[kEnemyFileSize];
    const long got = readFilePrefix(recoveryFileName(n).c_str(), bytes, sizeof bytes);
    if (got <= 0) return false;
    // Seeded from the Body on show, so any field decodeBody leaves alone for the `got` bytes read
    // keeps the loaded enemy's value.
    kept.body = editor.body;
    decodeBody(kept.body, bytes, static_cast<std::size_t>(got));
    kept.held = true;
    kept.unsaved = true;
    return true;
}

void dropRecoveryFile(EditorState& editor, int n) {
    // `held` stays true: U can still swap these rectangles back, but a stop no longer writes them.
    editor.work.kept[n].unsaved = false;
    std::remove(nativePath(recoveryFileName(n).c_str()).c_str());
}

void writeRecoveryFiles(const EditorState& editor) {
    const UnsavedWork& work = editor.work;
    for (int n = 0; n < kEnemyCount; ++n) {
        // For the loaded enemy, unsaved and non-blank rectangles on show are written instead of
        // its kept set; otherwise any kept set not in a file is written.
        if (n == work.loadedEnemy && hasUnsavedRectangles(editor) && !blank(editor.body))
            writeRecovery(n, editor.body);
        else if (work.kept[n].held && work.kept[n].unsaved)
            writeRecovery(n, work.kept[n].body);
    }
}
