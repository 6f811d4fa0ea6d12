/*
 * Holds one player's settings in memory and ties each of them to its place in a record of 8780
 * bytes. Members are grouped by subject, so their order in memory is not the order in the file;
 * VisitFields is the link between the two, handing a visitor each field together with its byte
 * offset. The index helpers turn table coordinates into positions in the flat arrays. PlayerFile
 * moves whole records to and from names.dat. Nothing here checks a value or a range, so callers
 * keep to the ranges noted beside the fields.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/FixedText.h"
#include "base/Money.h"
#include "base/RecordCodec.h"

namespace ovanta {

// One player's settings: records 2 and up of names.dat, 8780 bytes, kept byte for byte.
//
// Naming scheme:
// - Every field keeps its stored name. A default-constructed record is the cleared record
//   (all bytes zero), which is where a new player starts.
// - Fields the file keeps under one name with a word qualifier, e.g. TournamentSettings (min bet),
//   are members of a nested group named after the field, one member per qualifier in UpperCamelCase:
//   TournamentSettings.MinBet, TrueCountSettings.Resolution, OnlineLogin.Password,
//   SessionExtremes.Rounds, Volumes.Effects, DrillSettings.Count1 ... The group members need not be
//   adjacent in the file; VisitFields places each one at its own offset.
// - Fields with a numeric qualifier (1)..(n) are arrays: DealerSpeeds (k) is DealerSpeeds[k - 1].
// - Arrays whose range starts above 0 are stored from element 0: a range a..b holds index k at
//   [k - a]. SeatPlayers.Play [1..6] keeps seat s at [s - 1]; CustomCountValues [1..10] at [v - 1].
// - Two-dimensional arrays are flat, the first index varying fastest, as in the file; the
//   ...Index() helpers below compute the position.
// - Arrays of one-character texts are FixedText<N>, one character per element (At(i)/Set(i)):
//   RuleFlags, EnvFlags, NewPlayerFlags (k at k - 1), DrillKeys, KeyMap.
// - Reserved bytes are ReservedOOO, OOO being the byte offset; they are written back as read.
// - int16 booleans stay std::int16_t (-1 true, 0 false); Currency is Money; Single is float.
struct PlayerRecord {
    // PlayerFile takes its record length from this constant, so it decides where each record of
    // names.dat begins: with record 1 at byte 0, player 3 starts at 2 * 8780 = 17560. It is a
    // written number and not sizeof(PlayerRecord), because padding and the groups give the struct
    // a layout of its own in memory.
    static constexpr std::size_t kSize = 8780;

    // Four members lie in bytes 496..505, with RoundLength at 502 between Rounds and BuyIn, and
    // Increment stands apart at 648. The group can therefore not be copied to or from the file as
    // one block.
    struct TournamentSettingsGroup {
        std::int16_t MinBet = 0;     // 496
        std::int16_t MaxBet = 0;     // 498
        std::int16_t Rounds = 0;     // 500
        std::int16_t BuyIn = 0;      // 504
        std::int16_t Increment = 0;  // 648
        // Each group declares its own comparison because the defaulted one of PlayerRecord
        // compares member by member. A group without it would make the outer operator deleted, and
        // code that compares two records would no longer compile.
        friend bool operator==(const TournamentSettingsGroup&, const TournamentSettingsGroup&) = default;
    };

    // Per tournament seat 1..6 at [seat - 1].
    struct SeatPlayersGroup {
        // A seat is spread over all six arrays at the same element. Seat 3 is element 2 in each,
        // so its Bet is at 666 + 2 * 2 = 670 and its Name at 714 + 2 * 10 = 734.
        std::array<std::int16_t, 6> Play{};        // 654: 1 basic, 2 counting player
        std::array<std::int16_t, 6> Bet{};         // 666: 1 flat, 2 counting, 3 doubling bettor
        std::array<std::int16_t, 6> Aggression{};  // 678
        std::array<std::int16_t, 6> Risk{};        // 690
        // The listed codes of Play, Bet and Who begin at 1, so the zeros of a cleared record stand
        // for none of the choices until the seats are filled in.
        std::array<std::int16_t, 6> Who{};         // 702: 1 computer, 2 human
        std::array<FixedText<10>, 6> Name{};       // 714
        friend bool operator==(const SeatPlayersGroup&, const SeatPlayersGroup&) = default;
    };

    // The members follow the file order, not their numbers: Count3 at 806 comes before Count2 at
    // 830. The number in a name says nothing about the place in the record.
    struct DrillSettingsGroup {
        std::int16_t Count1 = 0;  // 804
        std::int16_t Count3 = 0;  // 806
        std::int16_t Flash1 = 0;  // 810
        std::int16_t Depth1 = 0;  // 812
        std::int16_t Depth2 = 0;  // 818
        std::int16_t Flash2 = 0;  // 820
        std::int16_t Depth3 = 0;  // 822
        std::int16_t Flash3 = 0;  // 824
        std::int16_t Flash4 = 0;  // 826
        std::int16_t Count2 = 0;  // 830
        std::int16_t Full1 = 0;   // 900
        std::int16_t Full2 = 0;   // 902
        std::int16_t Full3 = 0;   // 904
        // Far from its namesakes: Full3 ends at 906, while this one sits between DrillOptionPage
        // and CustomCells.
        std::int16_t Full4 = 0;   // 3276
        std::int16_t Chips1 = 0;  // 6038
        std::int16_t Chips2 = 0;  // 6044
        // Chips3 and Chips4 take four bytes each, unlike the two-byte members around them. The
        // offsets depend on it: 6046 + 4 = 6050, and 6050 + 4 = 6054, where RiffleDefaults begins.
        std::int32_t Chips3 = 0;  // 6046
        std::int32_t Chips4 = 0;  // 6050
        std::int16_t Chips5 = 0;  // 6062
        std::int16_t Track1 = 0;  // 6800
        std::int16_t Track2 = 0;  // 6802
        std::int16_t Track3 = 0;  // 6804
        std::int16_t Track4 = 0;  // 6806
        std::int16_t Track5 = 0;  // 6808
        std::int16_t Track6 = 0;  // 6812
        friend bool operator==(const DrillSettingsGroup&, const DrillSettingsGroup&) = default;
    };

    struct TrueCountSettingsGroup {
        std::int16_t Resolution = 0;      // 834: 0 full, 1 half, 2 quarter deck, 3 exact
        std::int16_t Division = 0;        // 836: 0 round, 1 truncate, 2 floor
        // The listed values start at 1 here, while the other four members of this group give 0 a
        // meaning. A cleared record thus holds a value for LastDeck that is not among its choices.
        std::int16_t LastDeck = 0;        // 838: 1 half, 2 quarter deck, 3 exact
        std::int16_t RemainingCards = 0;  // 874: 0 dealt, 1 shown, 2 in tray
        std::int16_t DeckEstimate = 0;    // 1952: 0 round, 1 truncate, 2 95th percentile
        friend bool operator==(const TrueCountSettingsGroup&, const TrueCountSettingsGroup&) = default;
    };

    // The two values are 66 bytes apart in the file, with colors and drill settings between them,
    // so they are visited separately.
    struct DeckBiasGroup {
        std::int16_t SwitchPoint = 0;  // 840
        std::int16_t SmallCards = 0;   // 906
        friend bool operator==(const DeckBiasGroup&, const DeckBiasGroup&) = default;
    };

    // Both numbers start at odd offsets, as do the other int16 fields from DeckEdits at 937
    // through CustomCountValues at 1889. Code working on the raw bytes must copy them out and not
    // read them through an int16 pointer, which needs an even address.
    struct VolumesGroup {
        std::int16_t Effects = 0;  // 1785
        std::int16_t Voice = 0;    // 1787
        friend bool operator==(const VolumesGroup&, const VolumesGroup&) = default;
    };

    // The two arrays differ in width as well as in place: a Categories counter is an int16 and
    // ends at 32767, while Totals uses int32. A change of either element type would move the end
    // of the array off the next field's offset.
    struct DecisionTalliesGroup {
        // 1972: [category 0..20, kind 0..1], kind 0 decisions, 1 errors; see TallyIndex().
        std::array<std::int16_t, 42> Categories{};
        // 4504: playing decisions, playing errors, betting decisions, betting errors.
        std::array<std::int32_t, 4> Totals{};
        friend bool operator==(const DecisionTalliesGroup&, const DecisionTalliesGroup&) = default;
    };

    // True is stored as -1, so test these against 0; a comparison with 1 would miss a flag that is
    // set.
    struct KeepBankrollFlagsGroup {
        std::int16_t Trip = 0;     // 2832
        std::int16_t Session = 0;  // 2834
        friend bool operator==(const KeepBankrollFlagsGroup&, const KeepBankrollFlagsGroup&) = default;
    };

    // The members are adjacent, one int32 and six Money values of 8 bytes: 2850 + 4 + 6 * 8 =
    // 2902, where SettledBankroll begins. The mark 99999999 in LowBet and BankrollLow is not what
    // clearing leaves there; a cleared record has 0, which reads as a real low of nothing.
    struct SessionExtremesGroup {
        std::int32_t Rounds = 0;  // 2850
        Money BetSum;             // 2854
        Money TopBet;             // 2862
        Money LowBet;             // 2870: 99999999 = none yet
        Money BankrollHigh;       // 2878
        Money BankrollLow;        // 2886: 99999999 = none yet
        Money BankrollSum;        // 2894
        friend bool operator==(const SessionExtremesGroup&, const SessionExtremesGroup&) = default;
    };

    // Three texts of fixed length lie end to end: 4593 + 50 = 4643, + 20 = 4663, + 50 = 4713.
    // Changing one length would make it overlap its neighbor or leave a gap.
    struct OnlineLoginGroup {
        FixedText<50> User;        // 4593
        FixedText<20> Password;    // 4643: kept in memory only, always written blank
        FixedText<50> LastCasino;  // 4663
        // The password takes part in the comparison, so a record that holds one in memory is not
        // equal to the same record read back, where the file has blanks.
        friend bool operator==(const OnlineLoginGroup&, const OnlineLoginGroup&) = default;
    };

    // Each array is 60 * 2 = 120 bytes long, which puts Display right behind Keep. The
    // calculated-column switches, Display[50] to Display[53], are the int16 values at 4960, 4962,
    // 4964 and 4966.
    struct JournalFieldFlagsGroup {
        std::array<std::int16_t, 60> Keep{};     // 4740
        std::array<std::int16_t, 60> Display{};  // 4860; 50..53 are the calculated-column switches
        friend bool operator==(const JournalFieldFlagsGroup&, const JournalFieldFlagsGroup&) = default;
    };

    struct DiscardPickupOrderGroup {
        // Zero is a real choice here and not "unset": a cleared record has the cards of seat 1
        // discarded last.
        std::int16_t Seat1DiscardedFirst = 0;  // 5914: -1 seat 1 first; 0 "Cards in Seat 1 discarded last"
        std::int16_t DealerInOrder = 0;        // 5916
        friend bool operator==(const DiscardPickupOrderGroup&, const DiscardPickupOrderGroup&) = default;
    };

    // Positions in the flat two-dimensional arrays.
    static constexpr std::size_t TallyIndex(int category, int kind) {  // Categories [0..20, 0..1]
        // Decisions fill positions 0..20 and errors 21..41. Category 3 of the errors is 3 + 21 * 1
        // = 24, at byte 1972 + 2 * 24 = 2020. The arguments are not checked: category 21 of kind 0
        // would give 21, which is category 0 of the errors.
        return static_cast<std::size_t>(category + 21 * kind);
    }
    static constexpr std::size_t HiddenStatRowIndex(int grid, int row) {  // [0..6, 0..50]
        // The seven grids of one row lie side by side, so a step to the next row is a step of 7.
        // Grid 2, row 10 is 2 + 70 = 72, at byte 2060 + 144 = 2204; the last position is 6 + 7 *
        // 50 = 356.
        return static_cast<std::size_t>(grid + 7 * row);
    }
    static constexpr std::size_t CustomCellIndex(int tableKind, int column, int row) {  // 6 x [0..9, 0..9]
        // Unlike in the other helpers the first argument varies slowest: each table kind (0..5) is
        // a block of 100 cells, and inside it the column varies fastest. Kind 2, column 3, row 4
        // is 200 + 3 + 40 = 243, at byte 3278 + 486 = 3764.
        return static_cast<std::size_t>(100 * tableKind + column + 10 * row);
    }
    static constexpr std::size_t PlayZoneIndex(int item, int zone) {  // [0..5, 0..3]
        // PlayZone holds int32 values, so a position counts four bytes: item 2 of zone 3 is 2 + 18
        // = 20, at byte 6064 + 80 = 6144.
        return static_cast<std::size_t>(item + 6 * zone);
    }
    static constexpr std::size_t NicknameIndex(int suit, int rank) {  // [suit 0..3, rank 0..12]
        // The four suits of a rank are neighbors. Suit 1, rank 12 is 1 + 48 = 49, and with 12
        // characters per name it starts at byte 6162 + 588 = 6750. Suit 4 would silently become
        // suit 0 of the next rank.
        return static_cast<std::size_t>(suit + 4 * rank);
    }

    // Identity, options and table settings.
    FixedText<30> PlayerName;                    // 0
    // A cleared record holds 0, which is a casino number and not "none"; 9999 has to be set
    // explicitly.
    std::int16_t CasinoNumber = 0;               // 30: 9999 = none
    Reserved<1> Reserved32;                      // 32
    // One character and not an int16 boolean; two bytes written here would run into Reserved34.
    FixedText<1> ScratchHintShown;               // 33
    Reserved<2> Reserved34;                      // 34
    FixedText<201> RuleFlags;                    // 36: options 0..99 (index 0..200)
    // The subtraction keeps options from 100 on apart from those in RuleFlags. Option 139, which
    // RandomizePlayerDelay asks for, is element 39, at byte 237 + 39 = 276.
    FixedText<201> EnvFlags;                     // 237: option n at n - 100 (index 0..200)
    std::int16_t Decks = 0;                      // 438
    std::int16_t DealPercent = 0;                // 440
    // The numbers in brackets count from 1, the elements from 0: the players' speed (2) is
    // DealerSpeeds[1], at byte 444.
    std::array<std::int16_t, 4> DealerSpeeds{};  // 442: (1) dealer, (2) players, (3) bet/insure, (4) payoffs
    std::int16_t Players = 0;                    // 450
    std::int16_t TableFormat = 0;                // 452
    std::int16_t BurnCards = 0;                  // 454
    std::int16_t LimitChoice = 0;                // 456
    std::int16_t SizeClass = 0;                  // 458
    Money StartingMoney;                         // 460
    // Six minimum and maximum pairs, k = 0..5, in one array. For k = 2 the minimum is element 4 at
    // byte 476 and the maximum element 5 at byte 478.
    std::array<std::int16_t, 12> TableLimits{};  // 468: [2k] minimum, [2k + 1] maximum
    FixedText<4> NewPlayerFlags;                 // 492: (1)..(4) at 0..3

    // Tournament, strategy and seat settings.
    TournamentSettingsGroup TournamentSettings;         // 496..504, 648
    std::int16_t RoundLength = 0;                       // 502
    // Off is 2 and not 0, so a cleared record says "timed"; a test for a running tournament cannot
    // simply compare with 0.
    std::int16_t TournamentMode = 0;                    // 506: 0 timed, 1 fixed hands, 2 off
    std::int16_t TournamentRound = 0;                   // 508
    std::int16_t MinutesPlayed = 0;                     // 510
    std::int16_t PlayStrategyNumber = 0;                // 512
    std::int16_t IndexCeiling = 0;                      // 514
    std::int16_t AceSideCount = 0;                      // 516
    std::int16_t TenSideCount = 0;                      // 518
    // An int32 amount beside the Money in StartingMoney at 460. Nothing in this struct keeps the
    // two in step, so code that changes one has to think of the other.
    std::int32_t StartingMoneyWhole = 0;                // 520
    std::array<std::int16_t, 2> MouseButtonActions{};   // 524: (1) right, (2) middle button
    std::int16_t SecretBetAllowed = 0;                  // 528
    std::array<std::int16_t, 51> DiyColumns{};          // 530
    Reserved<10> Reserved632;                           // 632
    std::int16_t TwoPlayersAdvance = 0;                 // 642
    std::int16_t RotateDeal = 0;                        // 644
    std::int16_t RotateFirstBet = 0;                    // 646
    Reserved<4> Reserved650;                            // 650
    SeatPlayersGroup SeatPlayers;                       // 654..773
    std::int16_t TournamentPlayers = 0;                 // 774
    // Seat s is at [s - 1] in this array and the next, whereas SeatSelection uses the seat number
    // itself as its index.
    std::array<std::int16_t, 6> SeatEnabled{};          // 776: seats 1..6
    std::array<std::int16_t, 6> SeatTournamentState{};  // 788: seats 1..6

    // Drill, counting and display settings.
    std::int32_t CountOptions1 = 0;             // 800
    DrillSettingsGroup DrillSettings;           // 804...
    Reserved<2> Reserved808;                    // 808
    std::int32_t DepthOptions = 0;              // 814
    Reserved<2> Reserved828;                    // 828
    std::int16_t LastDrillCode = 0;             // 832
    TrueCountSettingsGroup TrueCountSettings;   // 834..838, 874, 1952
    DeckBiasGroup DeckBias;                     // 840, 906
    Reserved<2> Reserved842;                    // 842
    std::int32_t TableForeColor = 0;            // 844
    std::int32_t FeltColor = 0;                 // 848
    std::int32_t DealControlForeColor = 0;      // 852
    std::int32_t RedColor = 0;                  // 856
    std::int32_t MoneyTextColor = 0;            // 860
    std::int32_t DealControlBackColor = 0;      // 864
    std::int32_t CutLineColor = 0;              // 868
    std::int16_t PlayerSpeed = 0;               // 872
    std::int16_t ErrorTablesSetting = 0;        // 876
    std::int16_t ErrorSetChoice = 0;            // 878
    Money HandCharge;                           // 880
    FixedText<1> CorrectionHintShown;           // 888
    FixedText<1> Option162Locked;               // 889
    std::int16_t WongLevel = 0;                 // 890
    std::int16_t Expertise = 0;                 // 892
    std::int16_t CasinoBaseChoice = 0;          // 894
    std::int32_t FullOptions = 0;               // 896
    Reserved<29> Reserved908;                   // 908
    // Runs from 937 to 1770, since 417 * 2 = 834 bytes.
    std::array<std::int16_t, 417> DeckEdits{};  // 937
    std::int16_t StatsNumberFormat = 0;         // 1771
    Reserved<6> Reserved1773;                   // 1773
    std::int16_t SimpleBetSetting = 0;          // 1779
    Reserved<4> Reserved1781;                   // 1781
    VolumesGroup Volumes;                       // 1785, 1787
    FixedText<1> QuickStartShown;               // 1789
    Reserved<5> Reserved1790;                   // 1790

    // Shuffle-tracking, counting and statistics settings.
    std::int16_t ShuffleNumber = 0;                    // 1795
    std::array<std::int16_t, 11> StepDefaults{};       // 1797
    Reserved<20> Reserved1819;                         // 1819
    std::int16_t ShuffleAnalysisSetting = 0;           // 1839
    Reserved<16> Reserved1841;                         // 1841
    std::int16_t PrintOrientation = 0;                 // 1857
    Reserved<30> Reserved1859;                         // 1859
    // The card value less one is the index: an ace, value 1, is [0] at byte 1889, and a ten is [9]
    // at byte 1907.
    std::array<std::int16_t, 10> CustomCountValues{};  // 1889: A, 2..10 at [value - 1]
    Reserved<37> Reserved1909;                         // 1909
    // The only floating-point field, and compared as a float: if the file holds a NaN in these
    // four bytes, the record is not even equal to itself.
    float TrayThickness = 0;                           // 1946
    Reserved<2> Reserved1950;                          // 1950
    std::int16_t ColorWarningShown = 0;                // 1954
    std::int16_t TransitionsOff = 0;                   // 1956
    Reserved<2> Reserved1958;                          // 1958
    std::int16_t IndexFloor = 0;                       // 1960
    std::int16_t IndexSet = 0;                         // 1962
    Reserved<4> Reserved1964;                          // 1964
    std::int32_t SessionCounter = 0;                   // 1968
    DecisionTalliesGroup DecisionTallies;              // 1972, 4504
    Reserved<4> Reserved2056;                          // 2056
    std::array<std::int16_t, 357> HiddenStatRows{};    // 2060: [grid 0..6, row 0..50]
    std::array<std::int16_t, 7> ShownStatGrids{};      // 2774
    std::int32_t BetStrategyNumber = 0;                // 2788
    FixedText<40> BetStrategyName;                     // 2792
    KeepBankrollFlagsGroup KeepBankrollFlags;          // 2832, 2834
    std::int16_t NewSessionOnStart = 0;                // 2836
    std::int32_t TripNumber = 0;                       // 2838
    Reserved<4> Reserved2842;                          // 2842
    std::int16_t BetUnit = 0;                          // 2846
    std::int16_t ThirdSeatSetting = 0;                 // 2848
    SessionExtremesGroup SessionExtremes;              // 2850..2901
    // The money the player left the table with, exact (the Log keeps half dollars), for the next
    // start and for a start whose Log cannot be read. SettledBankrollKept: 0 never written, -1
    // written by the table's close, 1 taken by a start since (the Log may have moved on).
    // SettledLogRow: the IDNL of the player's last own-money Log row at that close, 0 for none, -1
    // unknown; the money belongs to the Log only while that row is still the player's last.
    Money SettledBankroll;                                // 2902
    // The zero of a cleared record means "never written", so a new player's zero SettledBankroll
    // is not mistaken for money left at the table. Check this state before using the amount.
    std::int16_t SettledBankrollKept = 0;                 // 2910
    // Here 0 and -1 differ: 0 says that the player had no own-money row, -1 that the row is not
    // known. Neither can be matched with a row of the Log.
    std::int32_t SettledLogRow = 0;                       // 2912
    // A new field can be cut from a reserved block if the bytes still add up. An int16 taken from
    // the front of this one would stand at 2916 and leave Reserved<324> at 2918, named after its
    // new offset and changed in VisitFields too.
    Reserved<326> Reserved2916;                           // 2916
    std::int16_t SetupSoundOff = 0;                       // 3242
    // Removal is a mark and not a deletion: PlayerFile leaves the record in its place and passes
    // over it when listing or finding players, so the numbers of later players stay as they are. A
    // cleared record counts as present.
    std::int16_t PlayerRemoved = 0;                       // 3244
    std::int32_t SideCountStrategyNumber = 0;             // 3246
    std::int32_t InferenceStrategyNumber = 0;             // 3250
    Reserved<4> Reserved3254;                             // 3254
    std::int32_t DrillCountdown = 0;                      // 3258
    std::int32_t TableTrayLookBits = 0;                   // 3262
    std::int32_t FlashOptions = 0;                        // 3266
    std::int32_t CountOptions2 = 0;                       // 3270
    std::int16_t DrillOptionPage = 0;                     // 3274
    // Six tables of 100 cells each, addressed through CustomCellIndex.
    std::array<std::int16_t, 600> CustomCells{};          // 3278: 6 x [column 0..9, row 0..9]
    std::int16_t CurrentLogScope = 0;                     // 4478
    std::int16_t ChartSetting = 0;                        // 4480
    std::int16_t DealerErrorSetting = 0;                  // 4482
    // Indexed by the seat number, with one spare element in front: seat 7 is [7], at byte 4484 +
    // 14 = 4498. The usual [s - 1] would read the seat before.
    std::array<std::int16_t, 8> SeatSelection{};          // 4484: seats 1..7, element 0 unused
    std::int16_t SeatSelectionUsed = 0;                   // 4500
    std::int16_t SeatSelectionCount = 0;                  // 4502
    std::array<std::int16_t, 11> BetSideCountTags{};      // 4520
    std::int16_t ForceShuffleOnRaise = 0;                 // 4542: the bet check shuffles after a big raise
    std::int16_t TrayStyle = 0;                           // 4544
    std::int32_t TrayLookBits = 0;                        // 4546
    std::array<std::int16_t, 6> DealerErrorKinds{};       // 4550
    std::int16_t DrillInputMode = 0;                      // 4562
    FixedText<21> DrillKeys;                              // 4564
    std::int16_t DrillKeyCount = 0;                       // 4585
    std::int16_t RatingBalance = 0;                       // 4587
    std::int16_t ChartSetting2 = 0;                       // 4589
    std::int16_t StatsView = 0;                           // 4591
    OnlineLoginGroup OnlineLogin;                         // 4593..4712
    std::int16_t RoundsPerShoe = 0;                       // 4713
    FixedText<25> KeyMap;                                 // 4715
    JournalFieldFlagsGroup JournalFieldFlags;             // 4740..4979
    FixedText<300> JournalSelectionClause;                // 4980
    std::int16_t ScriptRatingBalance = 0;                 // 5280
    std::int32_t ScriptSetting = 0;                       // 5282
    std::int16_t ShowIntermediateResults = 0;             // 5286
    std::array<std::int16_t, 300> IntroShown{};           // 5288
    std::int16_t DeckEstimateTolerance = 0;               // 5888
    std::array<std::int16_t, 11> AnalysisSettings{};      // 5890: [kPrecisionMode] is PrecisionMode
    std::int16_t MatchUnevenGrabs = 0;                    // 5912
    DiscardPickupOrderGroup DiscardPickupOrder;           // 5914, 5916
    Reserved<6> Reserved5918;                             // 5918
    std::array<std::int16_t, 13> TrackingDisplayFlags{};  // 5924
    std::int16_t NinesAsTens = 0;                         // 5950
    std::array<std::int16_t, 11> SegmentSettings{};       // 5952: [kSegmentSize] is SegmentSize
    std::int16_t AnimationMode = 0;                       // 5974
    std::int16_t TrackingOn = 0;                          // 5976
    std::int16_t AltShuffleNumber = 0;                    // 5978
    FixedText<50> AltShuffleName;                         // 5980
    Reserved<6> Reserved6030;                             // 6030
    std::int16_t MinimizeNoteShown = 0;                   // 6036
    std::int32_t ChipOptions = 0;                         // 6040
    std::array<std::int16_t, 4> RiffleDefaults{};         // 6054
    std::array<std::int32_t, 24> PlayZone{};              // 6064: [item 0..5, zone 0..3]
    std::int16_t PlayZoneOn = 0;                          // 6160
    // Names of 12 characters each, 52 * 12 = 624 bytes in all, which ends at 6786. NicknameIndex
    // gives the element.
    std::array<FixedText<12>, 52> Nicknames{};            // 6162: [suit 0..3, rank 0..12]
    std::int16_t BrandCardsWithNames = 0;                 // 6786
    std::int16_t NicknamesFilled = 0;                     // 6788
    std::int16_t AnalysisSetting2 = 0;                    // 6790
    std::int16_t AnalysisSetting3 = 0;                    // 6792
    std::int16_t KeyCardSpan = 0;                         // 6794
    std::int32_t TrackDrillOptions = 0;                   // 6796
    std::int16_t BlankCards = 0;                          // 6810
    // Fills the record up to its full length: 6814 + 1966 = 8780. Fields taken from it must leave
    // that sum unchanged.
    Reserved<1966> Reserved6814;                          // 6814

    // Named elements of the setting arrays.
    static constexpr std::size_t kPrecisionMode = 9;  // AnalysisSettings: 0 as defined, 1 sloppy, 2 exact
    // An element number and not a byte offset: the value is the int16 at 5952 + 2 * 6 = 5964. In
    // the same way kPrecisionMode leads to 5890 + 2 * 9 = 5908.
    static constexpr std::size_t kSegmentSize = 6;    // SegmentSettings: cards per segment
    // TrackingDisplayFlags: the shoe-track pictures stay shown ("Always Visible" of the tracking
    // options), and they open when the pointer rests on their place at the table's edge.
    static constexpr std::size_t kTrackPicsAlwaysShown = 4;
    // The two picture switches are separate elements, at bytes 5932 and 5940, so either can be set
    // without the other.
    static constexpr std::size_t kTrackPicsOnHover = 8;

    // Compares the members, not the stored bytes, and includes the reserved blocks. Two records
    // whose known settings agree are still different when a reserved byte differs.
    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;

    // Self is deduced as const or not, so one list serves both a visitor that fills a record and
    // one that only reads it. The visitor is called with an offset and a reference to the field,
    // and needs to accept int16, int32, float, Money, FixedText and Reserved values as well as the
    // arrays. It is called as the same object throughout and not forwarded, so it can gather state
    // from call to call.
    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        // The calls run in file order without gap or overlap: each offset is the previous one plus
        // the size of the previous field, as in 0 + 30 = 30 and 30 + 2 = 32. Keep this when adding
        // a field; one that is declared but not listed here never reaches a visitor.
        v(0, r.PlayerName);
        v(30, r.CasinoNumber);
        v(32, r.Reserved32);
        v(33, r.ScratchHintShown);
        v(34, r.Reserved34);
        v(36, r.RuleFlags);
        v(237, r.EnvFlags);
        v(438, r.Decks);
        v(440, r.DealPercent);
        v(442, r.DealerSpeeds);
        v(450, r.Players);
        v(452, r.TableFormat);
        v(454, r.BurnCards);
        v(456, r.LimitChoice);
        v(458, r.SizeClass);
        v(460, r.StartingMoney);
        v(468, r.TableLimits);
        v(492, r.NewPlayerFlags);
        v(496, r.TournamentSettings.MinBet);
        v(498, r.TournamentSettings.MaxBet);
        v(500, r.TournamentSettings.Rounds);
        // RoundLength comes between two members of TournamentSettings because the order follows
        // the bytes and not the groups.
        v(502, r.RoundLength);
        v(504, r.TournamentSettings.BuyIn);
        v(506, r.TournamentMode);
        v(508, r.TournamentRound);
        v(510, r.MinutesPlayed);
        v(512, r.PlayStrategyNumber);
        v(514, r.IndexCeiling);
        v(516, r.AceSideCount);
        v(518, r.TenSideCount);
        v(520, r.StartingMoneyWhole);
        v(524, r.MouseButtonActions);
        v(528, r.SecretBetAllowed);
        v(530, r.DiyColumns);
        v(632, r.Reserved632);
        v(642, r.TwoPlayersAdvance);
        v(644, r.RotateDeal);
        v(646, r.RotateFirstBet);
        v(648, r.TournamentSettings.Increment);
        v(650, r.Reserved650);
        v(654, r.SeatPlayers.Play);
        v(666, r.SeatPlayers.Bet);
        v(678, r.SeatPlayers.Aggression);
        v(690, r.SeatPlayers.Risk);
        v(702, r.SeatPlayers.Who);
        // Passed as one array of six texts, so a visitor has to handle arrays whose elements are
        // not numbers.
        v(714, r.SeatPlayers.Name);
        v(774, r.TournamentPlayers);
        v(776, r.SeatEnabled);
        v(788, r.SeatTournamentState);
        v(800, r.CountOptions1);
        v(804, r.DrillSettings.Count1);
        v(806, r.DrillSettings.Count3);
        v(808, r.Reserved808);
        v(810, r.DrillSettings.Flash1);
        v(812, r.DrillSettings.Depth1);
        v(814, r.DepthOptions);
        v(818, r.DrillSettings.Depth2);
        v(820, r.DrillSettings.Flash2);
        v(822, r.DrillSettings.Depth3);
        v(824, r.DrillSettings.Flash3);
        v(826, r.DrillSettings.Flash4);
        v(828, r.Reserved828);
        v(830, r.DrillSettings.Count2);
        v(832, r.LastDrillCode);
        v(834, r.TrueCountSettings.Resolution);
        v(836, r.TrueCountSettings.Division);
        v(838, r.TrueCountSettings.LastDeck);
        v(840, r.DeckBias.SwitchPoint);
        v(842, r.Reserved842);
        v(844, r.TableForeColor);
        v(848, r.FeltColor);
        v(852, r.DealControlForeColor);
        v(856, r.RedColor);
        v(860, r.MoneyTextColor);
        v(864, r.DealControlBackColor);
        v(868, r.CutLineColor);
        v(872, r.PlayerSpeed);
        v(874, r.TrueCountSettings.RemainingCards);
        v(876, r.ErrorTablesSetting);
        v(878, r.ErrorSetChoice);
        v(880, r.HandCharge);
        v(888, r.CorrectionHintShown);
        v(889, r.Option162Locked);
        v(890, r.WongLevel);
        v(892, r.Expertise);
        v(894, r.CasinoBaseChoice);
        v(896, r.FullOptions);
        v(900, r.DrillSettings.Full1);
        v(902, r.DrillSettings.Full2);
        v(904, r.DrillSettings.Full3);
        v(906, r.DeckBias.SmallCards);
        v(908, r.Reserved908);
        // The 29 reserved bytes before this call turn the offsets odd; they become even again
        // after the 37 bytes of Reserved1909, at 1946.
        v(937, r.DeckEdits);
        v(1771, r.StatsNumberFormat);
        v(1773, r.Reserved1773);
        v(1779, r.SimpleBetSetting);
        v(1781, r.Reserved1781);
        v(1785, r.Volumes.Effects);
        v(1787, r.Volumes.Voice);
        v(1789, r.QuickStartShown);
        v(1790, r.Reserved1790);
        v(1795, r.ShuffleNumber);
        v(1797, r.StepDefaults);
        v(1819, r.Reserved1819);
        v(1839, r.ShuffleAnalysisSetting);
        v(1841, r.Reserved1841);
        v(1857, r.PrintOrientation);
        v(1859, r.Reserved1859);
        v(1889, r.CustomCountValues);
        v(1909, r.Reserved1909);
        v(1946, r.TrayThickness);
        v(1950, r.Reserved1950);
        v(1952, r.TrueCountSettings.DeckEstimate);
        v(1954, r.ColorWarningShown);
        v(1956, r.TransitionsOff);
        v(1958, r.Reserved1958);
        v(1960, r.IndexFloor);
        v(1962, r.IndexSet);
        v(1964, r.Reserved1964);
        v(1968, r.SessionCounter);
        v(1972, r.DecisionTallies.Categories);
        v(2056, r.Reserved2056);
        v(2060, r.HiddenStatRows);
        v(2774, r.ShownStatGrids);
        v(2788, r.BetStrategyNumber);
        v(2792, r.BetStrategyName);
        v(2832, r.KeepBankrollFlags.Trip);
        v(2834, r.KeepBankrollFlags.Session);
        v(2836, r.NewSessionOnStart);
        v(2838, r.TripNumber);
        v(2842, r.Reserved2842);
        v(2846, r.BetUnit);
        v(2848, r.ThirdSeatSetting);
        v(2850, r.SessionExtremes.Rounds);
        v(2854, r.SessionExtremes.BetSum);
        v(2862, r.SessionExtremes.TopBet);
        v(2870, r.SessionExtremes.LowBet);
        v(2878, r.SessionExtremes.BankrollHigh);
        v(2886, r.SessionExtremes.BankrollLow);
        v(2894, r.SessionExtremes.BankrollSum);
        // These three calls carry the amount, its state and its Log row, which only make sense
        // together; a visitor that skips one leaves them contradicting each other.
        v(2902, r.SettledBankroll);
        v(2910, r.SettledBankrollKept);
        v(2912, r.SettledLogRow);
        v(2916, r.Reserved2916);
        v(3242, r.SetupSoundOff);
        v(3244, r.PlayerRemoved);
        v(3246, r.SideCountStrategyNumber);
        v(3250, r.InferenceStrategyNumber);
        v(3254, r.Reserved3254);
        v(3258, r.DrillCountdown);
        v(3262, r.TableTrayLookBits);
        v(3266, r.FlashOptions);
        v(3270, r.CountOptions2);
        v(3274, r.DrillOptionPage);
        v(3276, r.DrillSettings.Full4);
        v(3278, r.CustomCells);
        v(4478, r.CurrentLogScope);
        v(4480, r.ChartSetting);
        v(4482, r.DealerErrorSetting);
        v(4484, r.SeatSelection);
        v(4500, r.SeatSelectionUsed);
        v(4502, r.SeatSelectionCount);
        v(4504, r.DecisionTallies.Totals);
        v(4520, r.BetSideCountTags);
        v(4542, r.ForceShuffleOnRaise);
        v(4544, r.TrayStyle);
        v(4546, r.TrayLookBits);
        v(4550, r.DealerErrorKinds);
        v(4562, r.DrillInputMode);
        v(4564, r.DrillKeys);
        v(4585, r.DrillKeyCount);
        v(4587, r.RatingBalance);
        v(4589, r.ChartSetting2);
        v(4591, r.StatsView);
        v(4593, r.OnlineLogin.User);
        // The password is handed over like the other fields. Blanking it belongs to
        // PlayerFile::WritePlayer, so another visitor that writes or shows fields gets the real
        // text.
        v(4643, r.OnlineLogin.Password);
        v(4663, r.OnlineLogin.LastCasino);
        v(4713, r.RoundsPerShoe);
        v(4715, r.KeyMap);
        v(4740, r.JournalFieldFlags.Keep);
        v(4860, r.JournalFieldFlags.Display);
        v(4980, r.JournalSelectionClause);
        v(5280, r.ScriptRatingBalance);
        v(5282, r.ScriptSetting);
        v(5286, r.ShowIntermediateResults);
        v(5288, r.IntroShown);
        v(5888, r.DeckEstimateTolerance);
        v(5890, r.AnalysisSettings);
        v(5912, r.MatchUnevenGrabs);
        v(5914, r.DiscardPickupOrder.Seat1DiscardedFirst);
        v(5916, r.DiscardPickupOrder.DealerInOrder);
        v(5918, r.Reserved5918);
        v(5924, r.TrackingDisplayFlags);
        v(5950, r.NinesAsTens);
        v(5952, r.SegmentSettings);
        v(5974, r.AnimationMode);
        v(5976, r.TrackingOn);
        v(5978, r.AltShuffleNumber);
        v(5980, r.AltShuffleName);
        v(6030, r.Reserved6030);
        v(6036, r.MinimizeNoteShown);
        v(6038, r.DrillSettings.Chips1);
        // ChipOptions splits the Chips members of DrillSettings, and RiffleDefaults does so again
        // at 6054, so these calls cannot be merged into one for the group.
        v(6040, r.ChipOptions);
        v(6044, r.DrillSettings.Chips2);
        v(6046, r.DrillSettings.Chips3);
        v(6050, r.DrillSettings.Chips4);
        v(6054, r.RiffleDefaults);
        v(6062, r.DrillSettings.Chips5);
        v(6064, r.PlayZone);
        v(6160, r.PlayZoneOn);
        v(6162, r.Nicknames);
        v(6786, r.BrandCardsWithNames);
        v(6788, r.NicknamesFilled);
        v(6790, r.AnalysisSetting2);
        v(6792, r.AnalysisSetting3);
        v(6794, r.KeyCardSpan);
        v(6796, r.TrackDrillOptions);
        v(6800, r.DrillSettings.Track1);
        v(6802, r.DrillSettings.Track2);
        v(6804, r.DrillSettings.Track3);
        v(6806, r.DrillSettings.Track4);
        v(6808, r.DrillSettings.Track5);
        v(6810, r.BlankCards);
        v(6812, r.DrillSettings.Track6);
        // The last call ends exactly at kSize. If a changed field size upsets the offsets above,
        // this sum alone does not show it, since each offset is written out and not computed.
        v(6814, r.Reserved6814);
    }
};

}  // namespace ovanta
