/*
 * Paints every ground, enemy sheet, sprite and sound, and writes them into the data folder through
 * one Writer, which counts each failed write. Grounds are painted once and reused as backdrops for
 * the enemy previews. Enemy files are written only where none exists, and desktop icons are added
 * when an icon folder is set.
 */
#include "generate.h"
#include <cstdio>
#include <filesystem>
#include <string>
#include "creatures.h"
#include "enemy_record.h"
#include "formats/bmp_writer.h"
#include "formats/wav_writer.h"
#include "grounds.h"
#include "icons.h"
#include "model/data_files.h"
#include "model/enemy_file.h"
#include "model/files.h"
#include "output.h"
#include "preview.h"
#include "signal.h"
#include "sounds.h"
#include "sprites.h"

namespace {

class Writer {
public:
    // Holds a reference to the options, so they must outlive the Writer.
    explicit Writer(const GenerateOptions& o) : options_(o) {}

    // Files are named as the programs name them ("gnd\\biru.bmp").
    void picture(const std::string& programName, const Image& image) {
        const std::string name = nativePath(programName.c_str());
        check(name, writeGenerated(options_.dataDir + "/" + name,
                                   encodeBmp24(image.width, image.height, image.rgb.data())));
        // Drops the four-character extension and flattens folders, so gnd/biru.bmp is previewed as
        // gnd_biru.png.
        std::string flat = name.substr(0, name.size() - 4) + ".png";
        for (char& c : flat)
            if (c == '/') c = '_';
        preview(flat, image);
    }
    void sound(const std::string& programName, const std::vector<int16_t>& samples) {
        const std::string name = nativePath(programName.c_str());
        check(name, writeGenerated(options_.dataDir + "/" + name, encodeWav16(samples, kSampleRate)));
    }
    void preview(const std::string& name, const Image& image) {
        if (!options_.previewDir.empty()) writePreviewPng(image, (options_.previewDir + "/" + name).c_str());
    }
    // writeIfAbsent keeps an existing enemy file; only a WriteResult::failed result counts as a
    // failure.
    void authorFile(const std::string& programName, const std::vector<uint8_t>& bytes) {
        const std::string name = nativePath(programName.c_str());
        check(name, writeIfAbsent(options_.dataDir + "/" + name, bytes));
    }
    int failures() const { return failures_; }

private:
    void check(const std::string& name, WriteResult result) {
        if (result != WriteResult::failed) return;
        std::fprintf(stderr, "assetgen: cannot write %s/%s\n", options_.dataDir.c_str(), name.c_str());
        ++failures_;
    }

    const GenerateOptions& options_;
    int failures_ = 0;
};

// Each enemy's linked preview stands on ground n % 3, so enemies 0, 3 and 6 appear on the city
// street.
void writeEnemies(Writer& out, const Image (&grounds)[3]) {
    for (int n = 0; n < kEnemyCount; ++n) {
        const RenderedFigure figure = renderFigure(enemyCreature(n));
        out.picture(enemySheetName(n), figure.sheet);
        out.authorFile(enemyFileName(n), enemyFileBytes(figure));
        out.preview("linked_ene" + std::to_string(n) + ".png", linkedFigureOver(grounds[n % 3], figure));
    }
}

void writeGrounds(Writer& out, const Image (&grounds)[3]) {
    out.picture(kCityGroundFile, grounds[0]);
    out.picture(kNestGroundFile, grounds[1]);
    out.picture(kSlopeGroundFile, grounds[2]);
}

void writeSprites(Writer& out) {
    out.picture(kOpenHandFile, paintOpenHand());
    out.picture(kGripHandFile, paintGripHand());
    out.picture(kHoldMarkFile, paintHoldMark());
    out.picture(kBloodStripFile, paintBloodStrip());
}

void writeSounds(Writer& out) {
    out.sound(kHitSoundFile, synthHit());
    // Scream numbers run from 1, while their file names are indexed from 0.
    for (int n = 1; n <= kScreamCount; ++n) out.sound(kScreamFiles[n - 1], synthScream(n));
}

} // namespace

int generateAll(const GenerateOptions& options) {
    // A preview folder that cannot be made is ignored, and preview writes never add to the failure
    // count.
    if (!options.previewDir.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(options.previewDir, ignored);
    }
    Writer out(options);
    const Image grounds[3] = {paintCityStreet(), paintNest(), paintSlopeStreet()};
    writeGrounds(out, grounds);
    writeEnemies(out, grounds);
    writeSprites(out);
    writeSounds(out);
    // Failures from writeIcons are added only when an icon folder is given.
    return out.failures() + (options.iconDir.empty() ? 0 : writeIcons(options.iconDir));
}
