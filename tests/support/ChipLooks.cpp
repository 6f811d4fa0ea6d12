/*
 * Tells a drawn chip's value by a vote of its pixels: each one that is not felt goes to the
 * nearest of six body colours, and the colour with most votes wins.
 */
#include "support/ChipLooks.h"

#include <array>

namespace ovanta::test {

int ChipValueShown(const QImage& picture, QRect box, QRgb felt) {
    struct Look {
        int Value;
        QRgb Body;
    };
    static constexpr std::array<Look, 6> kLooks = {{{1, qRgb(240, 240, 236)},
                                                    {5, qRgb(200, 20, 30)},
                                                    {25, qRgb(20, 140, 60)},
                                                    {100, qRgb(24, 24, 28)},
                                                    {500, qRgb(110, 40, 160)},
                                                    {1000, qRgb(245, 160, 20)}}};
    std::array<int, kLooks.size()> votes{};
    // Keeps pixel() inside the picture. A box wholly outside becomes empty, so nothing votes and
    // the result is 0.
    box = box.intersected(picture.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Alpha is masked off. Only the exact felt colour is skipped; a blended edge pixel
            // still votes.
            if ((p & 0xffffff) == (felt & 0xffffff)) continue;
            std::size_t best = 0;
            int bestDistance = -1;
            for (std::size_t i = 0; i < kLooks.size(); ++i) {
                const int dr = qRed(p) - qRed(kLooks[i].Body);
                const int dg = qGreen(p) - qGreen(kLooks[i].Body);
                const int db = qBlue(p) - qBlue(kLooks[i].Body);
                // Squared distance suffices for ranking: (60, 60, 60) is 3616 from black and 8000
                // from green, so it votes for 100.
                const int d = dr * dr + dg * dg + db * db;
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            votes[best] += 1;
        }
    }
    std::size_t winner = 0;
    for (std::size_t i = 1; i < votes.size(); ++i)
        if (votes[i] > votes[winner]) winner = i;
    return votes[winner] > 0 ? kLooks[winner].Value : 0;
}

}  // namespace ovanta::test
