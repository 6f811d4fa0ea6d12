#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <cstring>
#include <fstream>

#include "casinos/CasinoFileScan.h"
#include "casinos/CasinoTreeFill.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/CityStreets.h"
#include "casinos/StateMaps.h"
#include "casinos/frmcasinos.h"
#include "casinos/frmmaps.h"
#include "casinos/frmmapst.h"
#include "casinos/frmsearch.h"
#include "casinos/frmselect.h"
#include "engine/OptionNumbers.h"
#include "platform/ProgramFolder.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

// The starter casinos and our own maps, as a new player finds them.
class StarterCasinos : public test::CasinoWindowFixture {
  protected:
    StarterCasinos() {
        std::filesystem::copy_file(ProgramFolder::StarterData(ProgramFolder::Locate()) / "back3b.rle",
                                   m_folder.Path() / "back3b.rle",
                                   std::filesystem::copy_options::overwrite_existing);
        m_records = ScanCasinoFile(m_folder.Path(), CasinoState{}).Records;
    }
    static void Show(QWidget& window) {
        window.show();
        QApplication::processEvents();
    }
    std::vector<CasinoRecord> m_records;
};

TEST_F(StarterCasinos, PlacesLieOnOurStreetsAndTowns) {
    ASSERT_FALSE(m_records.empty());
    int placed = 0;
    for (const CasinoRecord& c : m_records) {
        const int region = CasinoRegion(c.MapX);
        const int u = MapPosition(c.MapX);
        if (u <= 0) continue;
        ++placed;
        const std::string name = c.CasinoTitle.Trimmed();
        if (region == 0 || region == 1 || region == 4) {
            const int map = region == 4 ? 2 : region;
            EXPECT_LE(DistanceToStreet(CityStreets(map), u, c.MapY), 1.5) << name;
            continue;
        }
        ASSERT_EQ(region, 3) << name << ": only the city and state maps show places";
        const std::string location = c.CasinoCity.Trimmed();
        const auto comma = location.find(", ");
        const auto state = FindMapState(location.substr(comma + 2));
        ASSERT_TRUE(state) << name;
        bool onTown = false;
        for (const StateTown& town : StateTowns(state->Code))
            onTown = onTown || (town.Name == location.substr(0, comma) && town.U == u && town.V == c.MapY);
        EXPECT_TRUE(onTown) << name << " at " << location;
    }
    EXPECT_GT(placed, 40);
}

// A state map shows nothing that looks like a casino and selects nothing: at each town it names,
// either a press selects the casino there or the map is bare.
TEST_F(StarterCasinos, EveryMarkOnAStateMapSelectsACasino) {
    frmmapst states(Chain(ProgramFolder::Locate()));
    states.resize(1280, 1024);
    Show(states);
    for (const MapStateEntry& state : kMapStates) {
        SCOPED_TRACE(state.Name);
        states.ChooseState(QString::fromLatin1(state.Name));
        const QImage& map = states.Picture().Image();
        for (const StateTown& town : StateTowns(state.Code)) {
            // The starter casino the map lists in this town, if any: a press on its circle selects it.
            const std::string location = town.Name + ", " + state.Name;
            const auto casino = std::find_if(m_records.begin(), m_records.end(), [&](const CasinoRecord& c) {
                return CasinoRegion(c.MapX) == 3 && c.CasinoCity.Trimmed() == location;
            });
            if (casino != m_records.end()) {
                const auto slot =
                    std::find_if(states.Slots().begin(), states.Slots().end(), [&](const MapCasino& s) {
                        return s.HasPosition && s.Name.find(casino->CasinoTitle.Trimmed()) == 0;
                    });
                ASSERT_NE(slot, states.Slots().end()) << town.Name;
                states.PressMap(QPoint(slot->X, slot->Y));
                EXPECT_TRUE(states.Selected()) << town.Name;
                continue;
            }
            // No casino there: the town's place in the picture as the window stretched it is bare.
            const QPoint at(static_cast<int>(std::lround(2.0 * town.U * map.width() / kStateMapWidth)),
                            static_cast<int>(std::lround(2.0 * town.V * map.height() / kStateMapHeight)));
            ASSERT_TRUE(map.rect().contains(at)) << town.Name;
            EXPECT_LT(qGray(map.pixel(at)), 200) << town.Name << ": a light mark and no casino";
        }
    }
}

// Each casino is filed under the region its town lies in, so that a search by region finds it:
// Nevada's towns beyond Las Vegas and Reno/Sparks are "Nevada other", Colorado's are "Colorado".
TEST_F(StarterCasinos, EachCasinoIsFiledUnderItsOwnRegion) {
    ASSERT_FALSE(m_records.empty());
    for (const CasinoRecord& c : m_records) {
        const std::string location = c.CasinoCity.Trimmed();
        const int region = CasinoRegion(c.MapX);
        const auto in = [&](const char* state) {
            return location.size() > std::strlen(state) && location.ends_with(std::string(", ") + state);
        };
        int expected = -1;  // -1: any region
        if (location.starts_with("Las Vegas,"))
            expected = region == 0 ? 0 : 1;
        else if (location.starts_with("Reno,") || location.starts_with("Sparks,"))
            expected = 5;
        else if (in("Nevada"))
            expected = 6;
        else if (in("Colorado"))
            expected = 2;
        else if (location.starts_with("Atlantic City,"))
            expected = 4;
        if (expected >= 0) {
            EXPECT_EQ(region, expected) << c.CasinoTitle.Trimmed() << " in " << location;
        }
    }
}

// Every starter game offers insurance as real rooms do, but the Double Exposure game, where the
// dealer's cards both show.
TEST_F(StarterCasinos, InsuranceAsTheRoomsOfferIt) {
    ASSERT_FALSE(m_records.empty());
    for (const CasinoRecord& c : m_records)
        EXPECT_EQ(c.RuleOn(Opt::Insurance), !c.RuleOn(Opt::DoubleExposure)) << c.CasinoTitle.Trimmed();
}

// Wherever a hole card is dealt, the dealer peeks under a ten or an ace as real rooms do: a
// blackjack found only after the players doubled and split would take those bets too. The games
// without a hole card, Multiple Action and Super 7's deal without a peek.
TEST_F(StarterCasinos, DealersPeekWhereAHoleCardIsDealt) {
    ASSERT_FALSE(m_records.empty());
    for (const CasinoRecord& c : m_records) {
        const bool peeks =
            !c.RuleOn(Opt::NoDealerHoleCard) && !c.RuleOn(Opt::MultipleAction) && !c.RuleOn(Opt::Super7s);
        EXPECT_EQ(c.RuleOn(Opt::DealerPeeksOn10), peeks) << c.CasinoTitle.Trimmed();
        EXPECT_EQ(c.RuleOn(Opt::DealerPeeksOnAce), peeks) << c.CasinoTitle.Trimmed();
    }
}

// Every game of the tree shows its whole name inside the tree, however deep it sits: long names
// wrap onto a taller row rather than being cut at the tree's edge.
TEST_F(StarterCasinos, EveryGameNameShowsWholeInTheTree) {
    CasinoChain& chain = Chain(ProgramFolder::Locate());
    frmcasinos dialog(chain);
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("SST4"));
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    for (const int width : {714, 560}) {
        SCOPED_TRACE(width);
        dialog.resize(width, 550);
        Show(dialog);
        const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        int games = 0;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            const QRect row = tree->visualItemRect(*it);
            const QString text = (*it)->text(0);
            EXPECT_LE(row.right(), tree->viewport()->width()) << text.toStdString();
            const int room = row.width() - tree->iconSize().width() - 4 * margin;
            const QRect needed =
                tree->fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), room) << text.toStdString();
            EXPECT_GE(row.height(), needed.height()) << text.toStdString();
            games += (*it)->childCount() == 0 ? 1 : 0;
        }
        EXPECT_GT(games, 40);
        tree->scrollToItem(tree->topLevelItem(0));
        test::SaveScreenshot(dialog, QStringLiteral("casinos/tree-names-%1").arg(width));
    }
}

TEST_F(StarterCasinos, WindowPictures) {
    const std::filesystem::path program = ProgramFolder::Locate();
    CasinoChain& chain = Chain(program);
    {
        frmcasinos dialog(chain);
        dialog.resize(760, 600);
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("SST4"));
        ASSERT_TRUE(SelectCasinoKey(*tree, QStringLiteral("17")));
        Show(dialog);
        test::SaveScreenshot(dialog, QStringLiteral("casinos/casinos-dialog"));
    }
    const char* cityNames[] = {"city-downtown", "city-strip", "city-atlantic"};
    for (int map = 0; map < 3; ++map) {
        frmmaps maps(chain);
        maps.resize(1280, 880);
        Show(maps);
        maps.ShowMap(map);
        EXPECT_FALSE(maps.Slots().empty()) << map;
        if (map == 1) {
            // Three records of one casino in a row: one circle numbered 3.
            const auto triple = std::find_if(maps.Slots().begin(), maps.Slots().end(),
                                             [](const MapCasino& s) { return s.RuleSets == 3; });
            EXPECT_NE(triple, maps.Slots().end());
        }
        test::SaveScreenshot(maps, QStringLiteral("casinos/%1").arg(QString::fromLatin1(cityNames[map])));
    }
    frmmapst states(chain);
    states.resize(1280, 1024);
    Show(states);
    int withCircles = 0;
    for (const MapStateEntry& state : kMapStates) {
        states.ChooseState(QString::fromLatin1(state.Name));
        const bool circle = std::any_of(states.Slots().begin(), states.Slots().end(),
                                        [](const MapCasino& s) { return s.HasPosition; });
        withCircles += circle ? 1 : 0;
        test::SaveScreenshot(states, QStringLiteral("casinos/state-%1").arg(QString::fromLatin1(state.Code)));
    }
    EXPECT_GE(withCircles, 5);
    EXPECT_TRUE(m_messages.ShownBoxes().empty()) << "a state map picture is missing";

    const auto first = static_cast<std::int16_t>(
        std::find_if(m_records.begin(), m_records.end(),
                     [](const CasinoRecord& c) { return c.CasinoTitle.Trimmed() == "Starlight Royale"; }) -
        m_records.begin() + 1);
    frmselect select(chain, TableSelectionRows(m_records, first), "Starlight Royale");
    select.ClickRow(2);
    Show(select);
    test::SaveScreenshot(select, QStringLiteral("casinos/select-table"));

    frmsearch search(chain);
    search.findChild<QListWidget*>(QStringLiteral("Combo1"))->setCurrentRow(7);
    search.RunCasinoSearch(false);
    Show(search);
    test::SaveScreenshot(search, QStringLiteral("casinos/search"));
}

}  // namespace
}  // namespace ovanta
