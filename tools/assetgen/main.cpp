// Build-time generator of the program's own pictures and sounds.
// Usage: ovanta_assetgen GROUP OUTDIR, GROUP one of cards0..cards3, felts, photos, drilltray,
// sounds, voice, maps, helper. Every file is drawn or synthesised here; nothing is read.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

#include "CardFaces.h"
#include "ChipSheet.h"
#include "FeltArt.h"
#include "Geometry.h"
#include "HelperArt.h"
#include "PipSheet.h"
#include "SoundArt.h"
#include "SpriteImage.h"
#include "StateMapArt.h"
#include "TrayArt.h"
#include "casinos/StateMaps.h"

using namespace ovanta::assetgen;

namespace {

// Joins file names to the output folder and turns write errors into exceptions, which main reports
// with exit code 1. The group functions need no error checks of their own for what they write
// through it.
class Writer {
  public:
    explicit Writer(QString dir) : m_dir(std::move(dir)) {}
    void Picture(const QString& name, const QImage& img) const { SavePicture(img, Path(name)); }
    // Only joins text and creates no folder. A name may hold a subfolder, as in DrillTray, which
    // makes that folder before it writes.
    QString Path(const QString& name) const { return m_dir + "/" + name; }
    void Data(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        // A short write counts as a failure just like a failed open.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + Path(name).toStdString());
    }

  private:
    QString m_dir;
};

// Writes the card, tray and chip pictures of one size class. main passes only 0..3, and t serves
// both as the number in the file names and as an index below, so a new class needs more than a
// wider check in main.
void Cards(int t, const Writer& out) {
    const QString p = "set" + QString::number(t);
    const int c3Class = t == 3 ? 2 : t;  // class 3 reads the class 2 turn markers
    if (t < 3) {
        const CardGeometry plain = MakeCardGeometry(t, false);
        out.Picture(p + "am.bmp", MakePipSheet(plain, MakeStripGeometry(t, false)));
        out.Picture(p + "c2m.bmp", MakeFaceSheet(plain));
        out.Picture(p + "c1m.bmp", MakeSideSheet(plain));
        const int markSize = TurnMarkSize(c3Class);
        out.Picture(p + "c3.bmp", MakeTurnMarkSheet(markSize, false));
        out.Picture(p + "c3m.bmp", MakeTurnMarkSheet(markSize, true));
        out.Picture(p + "d.bmp", MakeClassicTray(t));
    } else {
        // File class 3 without Ultra-Real is the Head-On table at 1024 x 768.
        const CardGeometry headOn = MakeCardGeometry(3, false);
        out.Picture(p + "am.bmp", MakePipSheet(headOn, StripGeometry{}));
        out.Picture(p + "c2m.bmp", MakeFaceSheet(headOn));
        out.Picture(p + "c1m.bmp", MakeSideSheet(headOn));
        out.Picture(p + "bx.bmp", MakeHeadOnSideCourts());
        // Carries no class number in its name, so it is written only in the class 3 run and the
        // other runs cannot overwrite it.
        out.Picture("warp.bmp", MakeWarpPicture());
        // The classic table at 1280 x 1024 deals the class-2 cards from a larger deal control.
        out.Picture(p + "amc.bmp",
                    MakePipSheet(MakeCardGeometry(2, false), MakeClassicLargestStripGeometry()));
        out.Picture(p + "d.bmp", MakeClassicTray(t));
    }
    // Class 0 has no Ultra-Real cards. For the other classes these sheets sit beside the plain
    // ones under a "z" name, such as set2am.bmp and set2amz.bmp.
    if (t >= 1) {
        const CardGeometry ur = MakeCardGeometry(t, true);
        out.Picture(p + "amz.bmp", MakePipSheet(ur, MakeStripGeometry(t, true)));
        out.Picture(p + "c2mz.bmp", MakeFaceSheet(ur));
        out.Picture(p + "c1mz.bmp", MakeSideSheet(ur));
        // Hand sheet scale by class, with class 2 as 1.0. The first entry only keeps the index
        // equal to the class, since t is at least 1 here.
        static const double f[4] = {1.0, 0.78, 1.0, 1.25};
        out.Picture(p + "xx.bmp", MakeHandSheet(f[t]));
    }
    out.Picture(p + "b.bmp", MakeCourtSheet(t));
    out.Picture(p + "ch.bmp", MakeChipSheet(MakeChipGeometry(t)));
}

// Writes the table pictures that do not depend on a size class, followed by the mask pairs for the
// photos. The masks must keep the same sizes as the pictures made in Photos, or object and mask no
// longer line up.
void Felts(const Writer& out) {
    for (const char* name :
         {"ov.bmp",      "ov2.bmp",     "back4a.bmp",    "back4ar.bmp",    "back4ax.bmp",  "back5a.bmp",
          "back5ar.bmp", "back5ax.bmp", "back5a800.bmp", "back5ar800.bmp", "back6ar.bmp",  "back7ar.bmp",
          "back8ar.bmp", "back9ar.bmp", "back9am.bmp",   "backdcp8.bmp",   "backdcp2.bmp", "backdcp9.bmp",
          "wedge1.bmp",  "wedge2.bmp",  "wedge3.bmp",    "rainbow.dib",    "title5.bmp"}) {
        // The name selects the picture as well as the file, so a new entry in the list also has to
        // be known to MakeFeltPicture.
        out.Picture(name, MakeFeltPicture(name));
    }
    out.Picture("set9f.bmp", MakeTrayFill());
    out.Picture("set9m.bmp", MakeTrayEdges());
    out.Picture("set9n.bmp", MakeTrayInside());
    // Masks of the Ultra-Real shoe and tray: "3" for 800 x 600, "4" for the larger tables,
    // whose shoe picture is the 1024 one inside the 1280 rectangle.
    out.Picture("XTshoemask3.bmp", MakeShoeMask(229, 144, 229, 144, false));
    out.Picture("XTshoemask3b.bmp", MakeShoeMask(229, 144, 229, 144, true));
    // The outline is drawn at 293 x 184 in the upper left of the 366 x 230 picture, and the rest
    // stays background. Photos passes the same four numbers for the "st1" shoes.
    out.Picture("XTshoemask4.bmp", MakeShoeMask(366, 230, 293, 184, false));
    out.Picture("XTshoemask4b.bmp", MakeShoeMask(366, 230, 293, 184, true));
    out.Picture("XTdiscmask3.bmp", MakeTrayMask(109, 151, false));
    out.Picture("XTdiscmask3b.bmp", MakeTrayMask(109, 151, true));
    out.Picture("XTdiscmask4.bmp", MakeTrayMask(140, 193, false));
    out.Picture("XTdiscmask4b.bmp", MakeTrayMask(140, 193, true));
}

// Each photo number stands for a step of 6.5 cards, an eighth of a deck. Numbers up to 549 fill
// the tray from 0 to 64 x 6.5 = 416 cards; from 598 down to 550 it goes from 0 to 48 x 6.5 = 312,
// which is six decks.
void Photos(const Writer& out) {
    for (int n = 485; n <= 598; ++n) {
        // 485..549 count up for more than six decks, 598..550 count down for six or fewer.
        const double cards = n <= 549 ? (n - 485) * 6.5 : (598 - n) * 6.5;
        out.Picture("xt" + QString::number(n) + ".bmp", MakeTrayPhoto(109, 151, cards));
        out.Picture("st" + QString::number(n) + ".bmp", MakeTrayPhoto(140, 193, cards));
    }
    for (int n = 485; n <= 549; ++n) {
        // The shoe empties as the tray fills: 485 shows 416 cards left and 549 none, so shoe and
        // tray photos of the same number add up to 416.
        const double left = (549 - n) * 6.5;
        out.Picture("xt1" + QString::number(n) + ".bmp", MakeShoePhoto(229, 144, 229, 144, left));
        out.Picture("st1" + QString::number(n) + ".bmp", MakeShoePhoto(366, 230, 293, 184, left));
    }
    // Photo alignment ("adjfile.bbb", 728 int16): every photo above is drawn in the frame of its
    // masks, so no photo needs shifting and every entry is 0.
    out.Data("adjfile.bbb", QByteArray(728 * 2, '\0'));
}

void DrillTray(const Writer& out) {
    // One folder per style, A..D; each photo number is one step of 3.125 % of the tray from the
    // style's first (empty) to its last (full as far as the style shows).
    struct Style {
        const char* Folder;
        int First, Last;
    };
    // The ranges differ in length, so the last photos differ in fill: A has 32 steps and reaches
    // 100 %, B and D have 24 and reach 75 %, C has 8 and reaches 25 %. A and B both use 921..923,
    // which is why each style needs its own folder. The row index is also the style number given
    // to MakeDrillTrayPhoto, so the order matters.
    static const Style styles[4] = {{"A", 891, 923}, {"B", 921, 945}, {"C", 947, 955}, {"D", 959, 983}};
    for (int s = 0; s < 4; ++s) {
        const QString folder = QStringLiteral("trays/") + styles[s].Folder;
        // mkpath also creates the "trays" parent and succeeds when the folder already exists, so
        // the group can be run again.
        if (!QDir().mkpath(out.Path(folder)))
            throw std::runtime_error("cannot make " + out.Path(folder).toStdString());
        for (int n = styles[s].First; n <= styles[s].Last; ++n) {
            const double fill = (n - styles[s].First) * 3.125 / 100.0;
            out.Picture(folder + "/rr" + QString::number(n) + ".jpg", MakeDrillTrayPhoto(s, fill));
        }
    }
}

void Sounds(const Writer& out) {
    // The two spellings of drip2 give two files where file names are case-sensitive; elsewhere the
    // second write replaces the first.
    for (const char* name : {"cl1.wav", "fl4.wav", "shuf.wav", "drip2.wav", "DRIP2.wav", "buzz.wav",
                             "chips2.wav", "chipin2.wav", "push2.wav"}) {
        WriteEffect(name, out.Path(name));
    }
}

void Voice(const Writer& out) {
    // Entry n - 2 is the word for n, so the list must cover 2..21 without gaps.
    static const char* numbers[] = {"two",       "three",    "four",     "five",    "six",
                                    "seven",     "eight",    "nine",     "ten",     "eleven",
                                    "twelve",    "thirteen", "fourteen", "fifteen", "sixteen",
                                    "seventeen", "eighteen", "nineteen", "twenty",  "twenty one"};
    for (int n = 2; n <= 21; ++n) {
        WriteSpoken(numbers[n - 2], false, out.Path(QString::number(n) + ".wav"));
        // Only 13..20 get a second recording, made with the flag set and saved under a "b" name,
        // such as 13b.wav beside 13.wav.
        if (n >= 13 && n <= 20) WriteSpoken(numbers[n - 2], true, out.Path(QString::number(n) + "b.wav"));
    }
    WriteSpoken("bust", false, out.Path("bust.wav"));
    WriteSpoken("over", false, out.Path("over.wav"));
    WriteSpoken("too much", false, out.Path("toomuch.wav"));
    WriteSpoken("or", false, out.Path("or.wav"));
    WriteSpoken("that's", false, out.Path("thats.wav"));
    WriteSpoken("Are you sure about that play?", false, out.Path("stupid2.wav"));
}

// A contact sheet of every picture whose name starts with prefix, for looking them over.
void Contact(const QString& dir, const QString& prefix, const QString& target) {
    QDir d(dir);
    // Qt matches name filters without regard to case by default, so the prefix "X" also picks up
    // the "xt" files. Subfolders are not searched.
    const QStringList names = d.entryList({prefix + "*"}, QDir::Files, QDir::Name);
    const int width = 1800;
    std::vector<std::pair<QString, QImage>> items;
    for (const QString& n : names) {
        QImage img(d.filePath(n));
        // Files that cannot be read as a picture are left out instead of leaving an empty cell.
        if (!img.isNull()) items.emplace_back(n, img);
    }
    int x = 0, y = 0, rowH = 0;
    std::vector<QPoint> at;
    for (const auto& item : items) {
        // Each cell adds 8 across and 20 down, room for the name above the picture and a small gap
        // around it.
        const QSize sz = item.second.size() + QSize(8, 20);
        // Starts a new row when the cell would pass the right edge. Pictures 366 wide take 374
        // each, so four fill 1496 and the fifth, which would end at 1870, wraps.
        if (x + sz.width() > width && x > 0) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        // Positions are collected first because the sheet's height is known only after the last
        // row. Entry i belongs to items[i].
        at.emplace_back(x, y);
        x += sz.width();
        rowH = std::max(rowH, sz.height());
    }
    // The extra row of pixels keeps the height above zero when no file matched, so the image is
    // still valid.
    QImage sheet(width, y + rowH + 1, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 110));
    QPainter p(&sheet);
    for (size_t i = 0; i < items.size(); ++i) {
        p.setPen(Qt::white);
        p.drawText(at[i] + QPoint(2, 14), items[i].first);
        p.drawImage(at[i] + QPoint(2, 18), items[i].second);
    }
    p.end();
    sheet.save(target);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is built, since Qt chooses its platform plugin
    // there. With "offscreen" the generator runs on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, because Qt takes the options it knows out of
    // argc and argv. Exit code 2 means wrong usage, 1 a failure while generating.
    if (argc != 3) {
        std::fprintf(stderr, "usage: ovanta_assetgen GROUP OUTDIR\n");
        return 2;
    }
    const QString group = argv[1];
    const QString dir = argv[2];
    QDir().mkpath(dir);
    const Writer out(dir);
    try {
        // The length test comes first so that group[5] exists, and the digit test keeps the class
        // within the 0..3 that Cards can index.
        if (group.size() == 6 && group.startsWith("cards") && group[5] >= '0' && group[5] <= '3') {
            Cards(group[5].digitValue(), out);
        } else if (group == "felts") {
            Felts(out);
        } else if (group == "photos") {
            Photos(out);
        } else if (group == "drilltray") {
            DrillTray(out);
        } else if (group == "sounds") {
            Sounds(out);
        } else if (group == "contact") {
            // ovanta_assetgen contact DIR: pictures of DIR, one PNG per name prefix, beside DIR.
            for (const char* prefix :
                 {"set0", "set1", "set2", "set3", "back", "ov", "X", "xt", "st", "rr", "set9"}) {
                // The sheets go beside DIR and not into it, so a later run does not pick them up
                // as input.
                Contact(dir, prefix, dir + "/../contact-" + prefix + ".png");
            }
        } else if (group == "maps") {
            for (const ovanta::MapStateEntry& state : ovanta::kMapStates)
                out.Picture(QString::fromStdString(ovanta::StateMapFileName(state)),
                            MakeStateMap(QString::fromLatin1(state.Code), QString::fromLatin1(state.Name)));
        } else if (group == "helper") {
            // The helper character in the three sizes the table's size classes use.
            for (const int size : {143, 179, 212}) {
                const QString path = out.Path("GENA_" + QString::number(size) + ".png");
                // Saved directly as PNG, since SavePicture writes BMP or JPEG; the result
                // therefore has to be checked here.
                if (!MakeHelperSheet(size).save(path, "PNG"))
                    throw std::runtime_error("cannot write " + path.toStdString());
            }
        } else if (group == "voice") {
            Voice(out);
        } else {
            std::fprintf(stderr, "unknown group %s\n", argv[1]);
            return 2;
        }
    } catch (const std::exception& e) {
        // The run stops at the first error, and files written before it stay in the folder.
        std::fprintf(stderr, "ovanta_assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
