/*
 * Turns a stereo signal into the bytes of an mp3 file with LAME, in one pass over the whole sound.
 * An encoder is set up under a lock, given all the samples at once and then flushed, and the
 * results follow one another in a single buffer sized beforehand.
 */
#include "sound/mp3.hpp"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr int kVariableRateQuality = 4; // 0 is the best, 9 the smallest
constexpr std::size_t kFlushBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME reports failure as a negative number. Anything else passes through, so that byte counts can
// be added up directly.
int checked(int result) {
    if (result < 0) throw std::runtime_error("the mp3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder makeEncoder() {
    static std::mutex sharedTables; // LAME fills global tables while it sets an encoder up
    const std::scoped_lock lock(sharedTables);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kVariableRateQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Stereo& audio) {
    const Encoder encoder = makeEncoder();
    const std::size_t samples = audio.left.size();
    // LAME's worst case is 1.25 bytes a sample plus 7200, and the flush may want another 7200:
    // 48000 samples get 74400 bytes.
    std::string file(samples * 5 / 4 + 2 * kFlushBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), audio.left.data(), audio.right.data(), int(samples),
                                                     bytes, int(file.size())));
    size += checked(lame_encode_flush(encoder.get(), bytes + size, int(file.size()) - size));
    lame_get_lametag_frame(encoder.get(), bytes, std::size_t(size)); // over the blank frame left for it
    file.resize(std::size_t(size));
    return file;
}

} // namespace bake::sound
