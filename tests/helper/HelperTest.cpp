#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>

#include "base/ImmediateWaits.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "helper/HelperIntroductions.h"
#include "support/RecordingSpeechVoice.h"

namespace ovanta {
namespace {

std::filesystem::path AssetFolder() {
    const char* dir = std::getenv("OVANTA_ASSETS");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

int CountOf(const QStringList& log, const QString& prefix) {
    int n = 0;
    for (const QString& line : log)
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

class HelperTest : public ::testing::Test {
  protected:
    std::unique_ptr<Helper> Make(PlayerRecord& record, std::filesystem::path folder = AssetFolder()) {
        Helper::Settings settings;
        settings.ProgramFolder = std::move(folder);
        settings.SavePlayer = [this] { ++saves; };
        settings.ScreenSize = [] { return QSize(1024, 768); };
        settings.Voice = false;
        return std::make_unique<Helper>(record, waits, std::move(settings));
    }

    PlayerRecord player;
    ImmediateWaits waits;
    int saves = 0;
    QWidget window;
};

TEST_F(HelperTest, IntroducesAScreenOncePerPlayer) {
    window.resize(400, 300);
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    helper->IntroduceScreen(&window, 183);
    const QStringList& log = helper->Figure()->RequestLog();
    EXPECT_EQ(CountOf(log, "Speak You will find a large set of options"), 1);
    EXPECT_EQ(helper->Figure()->x(), 712);
    EXPECT_EQ(helper->Figure()->y(), (768 - 212) / 2);
    EXPECT_EQ(player.IntroShown[183], -1);
    EXPECT_EQ(saves, 1);

    helper->HideHelper();
    EXPECT_FALSE(helper->OnScreen());
    helper->IntroduceScreen(&window, 183);
    EXPECT_EQ(CountOf(helper->Figure()->RequestLog(), "Speak"), 1);  // silent the second time
    EXPECT_TRUE(helper->OnScreen());                                 // but back beside the screen
    EXPECT_EQ(saves, 1);

    // "Explain (repeat)" speaks the last screen again.
    emit helper->Figure()->ExplainRequested();
    EXPECT_EQ(CountOf(helper->Figure()->RequestLog(), "Speak You will find"), 2);

    PlayerRecord other;
    auto second = Make(other);
    ASSERT_TRUE(second->Load(212));
    second->IntroduceScreen(&window, 183);
    EXPECT_EQ(CountOf(second->Figure()->RequestLog(), "Speak You will find"), 1);
}

TEST_F(HelperTest, GreetsANewPlayerByName) {
    player.PlayerName.Assign("Ann Lee");
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    helper->MarkJustShown();
    helper->IntroduceScreen(nullptr, 102);
    const QStringList& log = helper->Figure()->RequestLog();
    const int greet = static_cast<int>(log.indexOf("Play Greet"));
    ASSERT_GE(greet, 0);
    EXPECT_EQ(log.at(greet + 1), "Speak Hello Ann Lee");
    EXPECT_TRUE(log.at(greet + 3).startsWith("Speak You will need to select a table format."));
    EXPECT_EQ(log.back(), "Play RestPose");
}

TEST_F(HelperTest, SaysOnlyWhileOnTheScreen) {
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    helper->HelperSay("You should have bet 40");
    EXPECT_EQ(helper->Figure()->BalloonText(), "You should have bet 40");
    EXPECT_TRUE(helper->Figure()->BalloonShown());
    helper->HideHelper();
    EXPECT_EQ(helper->Figure()->x(), -212);
    helper->HelperSay("Place your bets.");
    EXPECT_EQ(CountOf(helper->Figure()->RequestLog(), "Speak Place"), 0);
}

// An introduction counts as heard only once she has said it where the user sees her: off the
// screen it is neither shown nor marked, and it comes back beside the next window that asks.
TEST_F(HelperTest, WordsOffTheScreenAreNotHeard) {
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    helper->HideHelper();  // off the screen, as at an ordinary table
    helper->IntroduceScreen(nullptr, 177);
    EXPECT_FALSE(helper->Figure()->BalloonShown());
    EXPECT_EQ(player.IntroShown[177], 0);
    EXPECT_EQ(saves, 0);
    helper->IntroduceScreen(&window, 177);
    EXPECT_TRUE(helper->OnScreen());
    EXPECT_TRUE(helper->Figure()->BalloonText().startsWith("Use the options below to map"));
    EXPECT_TRUE(helper->Figure()->BalloonShown());
    EXPECT_EQ(player.IntroShown[177], -1);
    EXPECT_EQ(saves, 1);
}

// A dialog that introduces itself as it is made is introduced once it is up and she has stepped
// clear of it; one as large as the screen with controls all over leaves her no place on it, and its
// introduction waits for another opening.
TEST_F(HelperTest, ADialogIsIntroducedWhereSheStandsOnceItIsUp) {
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    const auto spoken = [&] { return CountOf(helper->Figure()->RequestLog(), "Speak Use the control bar"); };
    const auto open = [&](QDialog& dialog) {
        const int before = spoken();
        helper->IntroduceScreen(&dialog, 181);
        EXPECT_EQ(spoken(), before) << "spoken before the dialog is up";
        dialog.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    QDialog full;
    auto* grid = new QGridLayout(&full);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            grid->addWidget(new QPushButton(QStringLiteral("x"), &full), row, column);
    full.setGeometry(0, 0, 1024, 768);
    open(full);
    EXPECT_FALSE(helper->OnScreen());
    EXPECT_FALSE(helper->Figure()->BalloonShown());
    EXPECT_EQ(CountOf(helper->Figure()->RequestLog(), "Unsaid Use the control bar"), 1);
    EXPECT_EQ(player.IntroShown[181], 0);
    full.hide();

    QDialog small;
    small.setGeometry(100, 100, 300, 200);
    open(small);
    EXPECT_TRUE(helper->OnScreen());
    EXPECT_TRUE(helper->Figure()->BalloonText().startsWith("Use the control bar"));
    EXPECT_TRUE(helper->Figure()->BalloonShown());
    EXPECT_FALSE(helper->Figure()->frameGeometry().intersects(small.frameGeometry()));
    EXPECT_EQ(player.IntroShown[181], -1);
}

TEST_F(HelperTest, MissingCharacterDoesNothing) {
    auto helper = Make(player, "/nonexistent-folder");
    EXPECT_FALSE(helper->Load(212));
    EXPECT_TRUE(helper->Missing());
    helper->IntroduceScreen(&window, 183);
    helper->HelperSay("text");
    helper->HideHelper();
    helper->MoveGenie(QRect(0, 0, 800, 600), 2, false);
    helper->Play("Greet");
    EXPECT_EQ(helper->Figure(), nullptr);
    EXPECT_EQ(player.IntroShown[183], 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(HelperTest, StandsAboveRealisticTablesInTheirSize) {
    auto helper = Make(player);
    ASSERT_TRUE(helper->Load(212));
    helper->MoveGenie(QRect(100, 80, 800, 600), 2, false);
    EXPECT_LT(helper->Figure()->x(), 0);  // not a realistic table: off screen
    SetOption(player, 184, true);
    helper->MoveGenie(QRect(100, 80, 800, 600), 2, true);  // start-up: stays put
    EXPECT_LT(helper->Figure()->x(), 0);
    helper->MoveGenie(QRect(100, 80, 800, 600), 2, false);
    EXPECT_EQ(helper->Figure()->FigureSize(), 179);
    EXPECT_EQ(helper->Figure()->x(), 100 + (800 - 179) / 2);
    EXPECT_EQ(helper->Figure()->y(), 80 - 27);
    SetOption(player, 197, true);  // "Do not display Mira during play"
    helper->MoveGenie(QRect(100, 80, 800, 600), 2, false);
    EXPECT_LT(helper->Figure()->x(), 0);
}

// Her words keep one voice across figures: the realistic table at another size loads her anew,
// and a voice taken down with the old figure left its sound output to a thread that then
// worked on freed memory.
TEST_F(HelperTest, OneVoiceAcrossSizes) {
    Helper::Settings settings;
    settings.ProgramFolder = AssetFolder();
    settings.ScreenSize = [] { return QSize(1280, 1024); };
    int made = 0;
    test::RecordingSpeechVoice* voice = nullptr;
    settings.MakeVoice = [&made, &voice] {
        ++made;
        auto v = std::make_unique<test::RecordingSpeechVoice>();
        voice = v.get();
        return v;
    };
    Helper helper(player, waits, std::move(settings));
    SetOption(player, 184, true);  // the realistic table, where she stands above it
    ASSERT_TRUE(helper.Load(212));
    helper.MoveGenie(QRect(100, 120, 1024, 768), 2, false);
    helper.HelperSay("Place your bets.");
    helper.MoveGenie(QRect(0, 120, 1280, 880), 3, false);  // another size: another figure
    ASSERT_NE(helper.Figure()->FigureSize(), 179);
    helper.HelperSay("Place your bets.");
    EXPECT_EQ(made, 1);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->said, (QStringList{"Place your bets.", "Place your bets."}));
    // Stopping her stops her words, and the figure's end leaves the voice whole.
    helper.Stop();
    EXPECT_FALSE(voice->Speaking());
}

// Every introduction she speaks, at every width her balloon narrows to, is shown whole: measured
// wider than it was drawn, a line could wrap once more and the last fall off the bottom.
// On X without a compositing manager a see-through window is never painted: the figure and her
// balloon then go without one.
TEST(HelperSeeThrough, OnlyWhereSomethingBlendsIt) {
    const struct {
        const char* Platform;
        bool Compositor;
        bool SeeThrough;
    } cases[] = {
        {"xcb", false, false},
        {"xcb", true, true},
        {"wayland", false, true},
        {"offscreen", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeeThroughWindowsShow(QString::fromLatin1(c.Platform), c.Compositor), c.SeeThrough)
            << c.Platform << " compositor " << c.Compositor;
}

TEST(HelperBalloonText, EveryIntroductionFitsItsBalloonAtEveryWidth) {
    HelperBalloon balloon;
    int texts = 0;
    for (int screen = 0; screen < 300; ++screen)
        for (const std::string& text : IntroductionTexts(screen)) {
            ++texts;
            balloon.SetText(QString::fromStdString(text));
            for (int width = HelperBalloon::LeastWidth(); width <= HelperBalloon::FullWidth(); ++width) {
                balloon.SetWidth(width);
                ASSERT_TRUE(balloon.HoldsItsText())
                    << "screen " << screen << ", width " << width << ": " << text;
            }
        }
    EXPECT_GT(texts, 30);
}

}  // namespace
}  // namespace ovanta
