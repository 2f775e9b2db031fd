#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testsupport {

// Writes a silent 16-bit mono PCM WAV of the given length: a clip the audio device can load.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds, uint32_t rate = 44100) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);  // format chunk size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(rate, 4);
    put(rate * 2, 4);  // bytes per second
    put(2, 2);         // block align
    put(16, 2);        // bits per sample
    out << "data";
    put(dataBytes, 4);
    for (uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

}  // namespace testsupport
