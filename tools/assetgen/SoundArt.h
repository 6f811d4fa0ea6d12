#pragma once

#include <QString>

namespace ovanta::assetgen {

// Writes one sound effect, synthesised here, as 16-bit mono PCM WAV. name is the file name.
void WriteEffect(const QString& name, const QString& path);

// Speaks text into a WAV file with espeak-ng; second gives the dealer's other voice.
void WriteSpoken(const QString& text, bool second, const QString& path);

}  // namespace ovanta::assetgen
