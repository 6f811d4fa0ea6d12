/*
 * Chooses the recordings that announce a hand's total and plays them in list order. HandTotalFiles
 * returns an empty list when the hand should stay silent, and SpeakHandTotal then plays nothing.
 * Chance comes in through draw, which varies the wording and the recording.
 */
#include "play/DealerVoice.h"

#include "base/Random.h"
#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "round/HandRules.h"
#include "round/TableView.h"

namespace ovanta {

namespace {
std::string NumberFile(int n, const std::function<double()>& draw) {
    std::string name = std::to_string(n);
    // The range is tested first, so other numbers use up no draw.
    if (n >= 13 && n <= 20 && draw() > 0.5) name += "b";
    return name + ".wav";
}
}  // namespace

std::vector<std::string> HandTotalFiles(const TableModel& table, int slot, const OptionFlags& options,
                                        const std::function<double()>& draw) {
    std::vector<std::string> files;
    if (!options.On(Opt::VoiceHandTotals) || !options.On(Opt::SoundDevice) || options.On(Opt::SevenAndAHalf))
        return files;
    if (options.On(Opt::CardsDealtFaceDown) && slot != 0) return files;
    if (slot < 0 || slot + 9 >= kCardSlots) return files;
    const auto value = [&](int s) { return table.HandCardValues.at(static_cast<std::size_t>(s)); };
    // Both places are checked because a dealer without a hole card may have drawn into the third
    // place with the second still empty.
    if (value(slot + 1) == 0 && value(slot + 2) == 0) return files;
    const bool dealer = slot == 0;
    const HandTotals totals = TotalHand(table, slot, dealer ? TotalFor::Dealer : TotalFor::Player, options);
    // A total spoken now would give away the face-down card.
    for (int s = slot; s <= slot + 9; ++s)
        if (value(s) > 0 && table.CardFaceUp.at(static_cast<std::size_t>(s)) == 0) return files;
    const int t = totals.Best;
    const int h = totals.Hard;
    if (t >= 22) {
        const auto n = RoundHalfEven(draw() * 100);
        files.push_back(n < 34 ? "bust.wav" : (n <= 66 ? "over.wav" : "toomuch.wav"));
        return files;
    }
    const bool splitAce =
        value(slot) == 1 && table.CurrentSplitCount != 0 && !options.On(Opt::MultipleDrawsAfterAceSplit);
    // A player's ace-six is spoken as 17 or 7; the dealer, a 21 and a split ace that may not draw
    // again get one number.
    if (!dealer && t != h && t != 21 && !splitAce) {
        files.push_back(NumberFile(t, draw));
        files.push_back("or.wav");
        files.push_back(NumberFile(h, draw));
        return files;
    }
    if (draw() > 0.85) files.push_back("thats.wav");
    files.push_back(NumberFile(t, draw));
    return files;
}

void SpeakHandTotal(RoundContext& c, int slot) {
    for (const std::string& file : HandTotalFiles(c.Table, slot, c.Options, [&c] { return c.Random.Rnd(); }))
        c.View.PlaySound(file);
}

}  // namespace ovanta
