#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ovanta {

// How long a PCM wave file plays, from its header: the data chunk over the format's byte rate.
// A data chunk that claims more than the file holds (a writer that never went back to fix its
// header) counts only what is there. Nothing when the bytes are not a wave file.
std::optional<std::chrono::milliseconds> WaveDuration(std::string_view bytes, std::uintmax_t fileSize);
// The same, read from a file's first bytes.
std::optional<std::chrono::milliseconds> WaveDuration(const std::filesystem::path& file);

}  // namespace ovanta
