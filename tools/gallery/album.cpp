/*
 * Writes the stage's present look as PNG files and rendered sounds as WAV files, into one folder
 * made at construction. A picture shows the stage at the moment of the call, so the caller must
 * first bring the game to the wanted point.
 */
#include "gallery/album.h"

#include <fstream>

#include "runtime/display/stage.h"

namespace sarvento {
namespace {

// Lowest byte first, as RIFF wants it. A negative sample keeps its low bits when it becomes a
// size_t: -2 in two bytes gives FE FF.
void putNumber(std::string& bytes, std::size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

/// 16-bit mono.
std::string waveFile(const Samples& samples) {
    constexpr std::size_t sampleSize = 2;
    std::string bytes = "RIFF";
    // What follows this field: the header's 44 bytes less the first 8, plus the samples.
    putNumber(bytes, 36 + samples.size() * sampleSize, 4);
    bytes += "WAVEfmt ";
    putNumber(bytes, 16, 4);
    putNumber(bytes, 1, 2);  // Plain samples.
    putNumber(bytes, 1, 2);  // One channel.
    putNumber(bytes, sampleRate, 4);
    putNumber(bytes, sampleRate * sampleSize, 4);
    putNumber(bytes, sampleSize, 2);
    putNumber(bytes, 8 * sampleSize, 2);
    bytes += "data";
    putNumber(bytes, samples.size() * sampleSize, 4);
    for (const float sample : samples) putNumber(bytes, std::lround(sample * 32767), sampleSize);
    return bytes;
}

}  // namespace

Album::Album(std::filesystem::path folder, std::string only) : folder_(std::move(folder)), only_(std::move(only)) {
    std::filesystem::create_directories(folder_);
}

void Album::addPicture(const std::string& chapter, const std::string& name) {
    const Size size = Stage::current().size;
    renderer_.resize(static_cast<int>(size.width), static_cast<int>(size.height));
    renderer_.draw(Stage::current().drawList());
    savePng(renderer_.frame(), folder_ / (chapter + "_" + name + ".png"));
}

void Album::addSound(const SoundAsset& sound) const {
    std::ofstream file;
    // Set before the opening, so that a failed open throws too. The explicit close below lets a
    // failed last write throw, which the destructor would swallow.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(folder_ / (sound.name + ".wav"), std::ios::binary);
    file << waveFile(sound.render());
    file.close();
}

}  // namespace sarvento
