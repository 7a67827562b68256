#pragma once

#include <cstdint>
#include <span>

namespace PelmorCRC32 {

/// The checksum of zip and PNG.
std::uint32_t Calculate(std::span<const std::uint8_t> buffer);

}  // namespace PelmorCRC32
