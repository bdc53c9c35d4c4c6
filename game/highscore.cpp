/*
 * Converts the score record to and from the 44-byte little-endian image of the file, and settles
 * the best score after a score attack. Reading starts from the record's own image, so a short file
 * replaces only its leading bytes. Writing goes through an atomic replace and only reports a
 * failure.
 */
#include "highscore.h"

#include <cstdio>
#include <cstring>

#include "formats/le_bytes.h"
#include "model/data_files.h"
#include "model/files.h"

namespace {

constexpr std::size_t kRecordBytes = sizeof(ScoreRecord);

// The file's little-endian byte image of the record, and back.
void encodeScore(const ScoreRecord& record, unsigned char out[kRecordBytes]) {
    // The three floats sit at offsets 0, 4 and 8; bytes 12 to 43 are copied as they are.
    writeLeFloat(out, record.score);
    writeLeFloat(out + 4, record.elapsed);
    writeLeFloat(out + 8, record.timeUp);
    std::memcpy(out + 12, record.rest, sizeof record.rest);
}

void decodeScore(ScoreRecord& record, const unsigned char in[kRecordBytes]) {
    record.score = readLeFloat(in);
    record.elapsed = readLeFloat(in + 4);
    record.timeUp = readLeFloat(in + 8);
    std::memcpy(record.rest, in + 12, sizeof record.rest);
}

} // namespace

void readHighScore(ScoreRecord& record) {
    // A short file replaces only the bytes it has.
    unsigned char image[kRecordBytes];
    // Encoding first keeps the current values for bytes the file lacks. An 8-byte file sets score
    // and elapsed and leaves timeUp and rest untouched.
    encodeScore(record, image);
    unsigned char bytes[kRecordBytes];
    const long got = readFilePrefix(kHighScoreFile, bytes, sizeof bytes);
    // A result of zero or less leaves the record as it was.
    if (got <= 0) return;
    std::memcpy(image, bytes, static_cast<std::size_t>(got));
    decodeScore(record, image);
}

void writeHighScore(const ScoreRecord& record) {
    unsigned char image[kRecordBytes];
    encodeScore(record, image);
    if (writeFileAtomic(kHighScoreFile, image, sizeof image)) return;
    std::fprintf(stderr, "game: could not save %s; the file on disk is unchanged\n",
                 nativePath(kHighScoreFile).c_str());
}

void settleBestScore(GameState& game) {
    ScoreRecord& run = game.scoreRecord;
    // A float equals itself unless it is not a number.
    const bool bestIsNumber = game.bestScore == game.bestScore;
    const bool runIsNumber = run.score == run.score;
    // With a best of 1200 and a run of 900, the run's score becomes 1200. With a best that is not
    // a number and a run of 900, the best becomes 900. An equal score takes the else branch and
    // changes nothing.
    if (run.score > game.bestScore || (!bestIsNumber && runIsNumber))
        game.bestScore = run.score;
    else
        run.score = game.bestScore;
}
