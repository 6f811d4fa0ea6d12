#pragma once

namespace ovanta::Opt {

// The numbers of the player's options (GetOption/SetOption), named after their captions in the
// Settings dialog. 0..99 are table rules, 100..300 environment switches.
inline constexpr int DoubleDownAfterSplit = 0;
inline constexpr int LateSurrender = 2;  // "Late Surrender (Common form)"
inline constexpr int DealerHitsSoft17 = 6;
inline constexpr int CardsDealtFaceDown = 7;
inline constexpr int OverUnder13 = 11;
inline constexpr int DoubleExposure = 14;
inline constexpr int DealerPeeksOn10 = 17;
inline constexpr int DealerPeeksOnAce = 18;
inline constexpr int Insurance = 20;
inline constexpr int NoDealerHoleCard = 23;  // "No dealer hole card dealt"
inline constexpr int EarlySurrenderVs10 = 34;
inline constexpr int MultipleAction = 38;
inline constexpr int RoyalMatch = 39;
inline constexpr int BustOut = 54;
inline constexpr int Super7s = 55;
inline constexpr int RedBlack = 56;
inline constexpr int MacaoSurrender = 58;
inline constexpr int SurrenderAnyNumberOfCards = 61;
inline constexpr int MultipleAction1To3Bets = 65;  // "Multiple Action 1, 2 or 3 bets"
inline constexpr int MultipleAction1Or2Bets = 66;
inline constexpr int MultipleAction2Or3Bets = 67;
inline constexpr int TwentyOneMadness = 97;
inline constexpr int SoundOn = 100;
inline constexpr int LogAllHands = 101;
inline constexpr int PlayButtons = 104;  // Stand, Hit, Split and Double buttons on the table
inline constexpr int PlayersComeAndGo = 105;
inline constexpr int TippingAllowed = 106;
inline constexpr int TippingOnDoubleAndSplit = 108;  // "Tipping on D.D. && Split"
inline constexpr int SuppressResultSigns = 109;
inline constexpr int DealerDoesntWaitForBet = 110;
inline constexpr int DealerErrors = 111;  // on while any simulated dealer error is on
inline constexpr int WarningOnStrategyError = 113;
inline constexpr int AutoDeleteLogs = 115;
inline constexpr int DisplayErrorRate = 119;
inline constexpr int HalfSizeFelt = 123;
inline constexpr int DiscardTrayShown = 124;
inline constexpr int CamouflageButton = 126;
inline constexpr int OneHumanPlayer = 128;
inline constexpr int DealerCardsLeftToRight = 130;
inline constexpr int ChipPickUpAid = 135;
inline constexpr int Beeps = 137;
inline constexpr int RandomizePlayerSpeed = 139;
inline constexpr int SuppressCutCard = 141;
inline constexpr int SuppressChipCount = 148;
inline constexpr int MarbleBackground = 149;
inline constexpr int HeadOn = 150;
inline constexpr int WarpedTensAces = 151;  // "Warped Tens and/or Aces"
inline constexpr int AnimateCards = 152;
inline constexpr int TwoFiftyChips = 153;  // "$2.50 chips exist"
inline constexpr int Option157 = 157;      // on for new players; no caption known
inline constexpr int RainbowBackground = 158;
inline constexpr int MaximiseOnSmallScreen = 162;  // set by the player start, not a Settings box
inline constexpr int BalloonsOff = 165;
inline constexpr int SoundDevice = 166;  // a sound device exists; gates the sound effects
inline constexpr int KeypadBetting = 169;
inline constexpr int Option170 = 170;  // on for new players; no caption known
inline constexpr int DealerPointsOutStupidPlays = 171;
inline constexpr int VoiceHandTotals = 172;
inline constexpr int TossBlackjacksEarly = 175;  // "Toss BJ's early"
inline constexpr int AnimateChips = 177;
inline constexpr int AdjustVolumes = 181;
inline constexpr int UltraReal = 184;
inline constexpr int UseNonBoldFonts = 186;
inline constexpr int OldGreyBackground = 187;
inline constexpr int DontBlackoutWindows = 194;
inline constexpr int HelperHidden = 197;  // "Do not display Mira during play"
inline constexpr int SuppressShoe = 200;
inline constexpr int SuppressDiscardTray = 201;

}  // namespace ovanta::Opt
