/*
 * Turns effect codes into wave files and plays them through the sound output, subject to the
 * option switches in the player record. Coded effects, files played by name and the notice drip
 * each ask their own switches, then meet in one private step that finds the file, plays it and
 * reports a failure. The switches are asked again on each call, so a changed option takes effect
 * at the next sound.
 */
#include "platform/SoundEffects.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/FileLookup.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {
constexpr int kFullChannel = 65535;
}  // namespace

SoundEffects::Effect SoundEffects::EffectOf(std::int16_t code) {
    switch (code) {
        case kClick:
            return {"cl1.wav", false};
        case kShuffleWait:
            return {"shuf.wav", true};
        case kChips:
            return {"chips2.wav", false};
        case kDrip:
            return {"drip2.wav", false};
        case kShuffle:
            return {"shuf.wav", false};
        case kBuzz:
            return {"buzz.wav", false};
        case kPush:
            return {"push2.wav", false};
        case kChipIn:
            return {"chipin2.wav", false};
        case kStupid:
            return {"stupid2.wav", false};
        default:
            return {};
    }
}

int SoundEffects::ChannelVolume(std::int16_t level) {
    if (level < 2) return 0;
    // Levels above 100 count as 100: 50 gives 32000, and 150 gives 64000, the same as 100.
    return std::min<int>(level, 100) * 640;
}

void SoundEffects::PlaySoundEffect(std::int16_t code) {
    if (!GetOption(m_record, Opt::SoundOn) || code == 0) return;
    if (code == kPointerMove || !GetOption(m_record, Opt::SoundDevice)) return;
    const Effect effect = EffectOf(code);
    if (effect.File.empty()) return;
    if (code == kStupid && m_helperShown && m_helperShown()) return;
    PlayFile(effect.File, effect.Wait);
}

void SoundEffects::PlayDeviceFile(const std::string& name, bool wait) {
    if (GetOption(m_record, Opt::SoundDevice)) PlayFile(name, wait);
}

void SoundEffects::PlayNoticeSound() {
    if (GetOption(m_record, Opt::SoundOn)) PlayFile("DRIP2.wav", false);
}

void SoundEffects::SetVolume(std::int16_t level) {
    if (!GetOption(m_record, Opt::AdjustVolumes)) return;
    // The output takes a share from 0 to 1, so level 100 becomes 64000 / 65535, about 0.98.
    m_output.SetVolume(static_cast<double>(ChannelVolume(level)) / kFullChannel);
}

void SoundEffects::PlayFile(const std::string& name, bool wait) {
    const auto file = FindFileNoCase(m_soundFolder, name);
    // A file that was not found and one the output refused both fall through to the report below.
    if (file && m_output.Play(*file, wait)) return;
    std::string key = file ? file->string() : name;
    // Lower case makes one entry of a missing "DRIP2.wav" from the notice and "drip2.wav" from
    // code 4.
    if (!file) std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
    // The key is stored even while no callback is set, so a callback set later hears only of
    // failures not met before.
    if (!m_reportedMissing.insert(key).second || !m_report) return;
    m_report(file ? QStringLiteral("The sound file %1 could not be played.")
                        .arg(QString::fromStdString(file->string()))
                  : QStringLiteral("The sound file %1 is missing from %2.")
                        .arg(QString::fromStdString(name), QString::fromStdString(m_soundFolder.string())));
}

}  // namespace ovanta
