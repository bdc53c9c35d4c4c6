// The names of the data set's files, as the programs spell them (`\` is the
// folder separator; nativePath turns it into this system's). The programs
// load them, the data generator writes them, the tests fake them.
#pragma once

// Sprites: the open hand, the gripping hand, the mark of a held part and the
// strip of six blood pictures.
constexpr const char* kOpenHandFile = "lion.bmp";
constexpr const char* kGripHandFile = "lion_h.bmp";
constexpr const char* kHoldMarkFile = "lion_h-.bmp";
constexpr const char* kBloodStripFile = "bloods2.bmp";

// The three grounds.
constexpr const char* kCityGroundFile = "gnd\\biru.bmp";
constexpr const char* kNestGroundFile = "gnd\\n_nest.bmp";
constexpr const char* kSlopeGroundFile = "gnd\\sakamiti.bmp";

// The hit sound and the eight screams "wave2\himei1.wav" to "wave2\himei8.wav".
constexpr const char* kHitSoundFile = "wave2\\Kill.wav";
constexpr int kScreamCount = 8;
constexpr const char* kScreamFiles[kScreamCount] = {
    "wave2\\himei1.wav", "wave2\\himei2.wav", "wave2\\himei3.wav", "wave2\\himei4.wav",
    "wave2\\himei5.wav", "wave2\\himei6.wav", "wave2\\himei7.wav", "wave2\\himei8.wav",
};

// The game's best score.
constexpr const char* kHighScoreFile = "QMX_j.dat";
