#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

std::string ReadBytes(std::istream& stream, size_t count) {
    std::string bytes(count, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(count))) {
        throw std::runtime_error("the sound ends before its samples");
    }
    return bytes;
}

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

}  // namespace

AudioClip::AudioClip(std::string file) : File(std::move(file)) {
    std::ifstream stream(File, std::ios::binary);
    const std::string header = ReadBytes(stream, 12);
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE")) throw std::runtime_error("not a WAVE sound");

    uint32_t bytesPerSecond = 0;
    for (;;) {
        const std::string name = ReadBytes(stream, 4);
        const std::streamoff size = LittleEndian(ReadBytes(stream, 4));
        const std::streamoff next = stream.tellg() + size + size % 2;
        if (name == "fmt ") bytesPerSecond = LittleEndian(ReadBytes(stream, 12).substr(8));
        if (name == "data") {
            if (bytesPerSecond == 0) throw std::runtime_error("the sound has no format");
            Duration = static_cast<float>(size) / static_cast<float>(bytesPerSecond);
            return;
        }
        stream.seekg(next);
    }
}
