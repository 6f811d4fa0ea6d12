// The Settings dialog's balloon texts: one per option box and one per other control.
#include <utility>

#include "settings/BalloonTexts.h"

namespace ovanta {
namespace {

// The number is the index of the option box and becomes part of the key: Rule(0, ...) answers to
// optx(0). It is not a position in the list, so entries can be moved without renumbering, but a
// changed number ties the text to another box.
BalloonEntry Rule(int n, std::string text) {
    return {{"optx(" + std::to_string(n) + ")"}, std::move(text), BalloonKind::Fixed};
}
// Like Rule, but for the opte boxes. The two prefixes are separate name ranges, so a text made
// with the wrong helper ends up under a key its box does not have.
BalloonEntry Env(int n, std::string text) {
    return {{"opte(" + std::to_string(n) + ")"}, std::move(text), BalloonKind::Fixed};
}
// For texts that several controls share and for names that follow neither pattern. The keys are
// taken as written, letter case included, because the Settings window compares them exactly.
BalloonEntry Keys(std::vector<std::string> keys, std::string text) {
    return {std::move(keys), std::move(text), BalloonKind::Fixed};
}

}  // namespace

// Builds the list anew on each call and keeps no state. The help and balloon buttons are not in
// it; SettingsList adds them at the end. The calculator's rule boxes copy their texts from the
// result by key.
std::vector<BalloonEntry> SettingsBalloonEntries() {
    std::vector<BalloonEntry> e;
    // Only makes room ahead, so that the vector need not move its entries while it grows. It sets
    // no limit: further entries can be added without touching the number.
    e.reserve(210);
    // Rules.
    e.push_back(Rule(0,
                     "When set, you may double down on the first two cards of a hand that came from a split. "
                     "This rule helps the player."));
    // The calculator copies this entry and several other rules by key. A new wording shows in both
    // windows, while a changed number would leave the calculator's box without a balloon.
    e.push_back(
        Rule(1,
             "When set, you may double down on any soft total such as A2 through A9. Most games allow "
             "it; choose the soft hands in the Soft DD list."));
    // Differs from optx(16) in the moment of the choice. Giving up a bet of 10 costs 5 in both
    // cases, but here a dealer Blackjack has already taken the whole 10 before the player can
    // surrender.
    e.push_back(Rule(2,
                     "With Late Surrender you may give up half of your bet on your first two cards after the "
                     "dealer has checked for a Blackjack. It is the common form of surrender."));
    // The limit counts hands, not splits: a first split makes two hands, so four hands allow three
    // splits. The variant with three hands, two splits, is optx(79) further down.
    e.push_back(Rule(3, "When set, a pair may be split again until you hold four hands."));
    e.push_back(
        Rule(4, "When set, a pair of Aces that you split may be split again when another Ace arrives."));
    // Two kinds of burning are kept apart here: this box burns one card before each round, while
    // the number burnt after a shuffle has its own control, optburn.
    e.push_back(Rule(5,
                     "When set, the dealer discards one card from the top of the shoe before each round. The "
                     "number of cards burnt after the shuffle is set on the Speeds/Parms folder."));
    e.push_back(
        Rule(6,
             "When set, the dealer draws to a soft 17 instead of standing. This costs the player about "
             "two tenths of a percent."));
    e.push_back(
        Rule(7,
             "Typically, the cards are dealt face up in five deck and larger games and face down in four "
             "deck and smaller games. Exceptions exist and the known exceptions are stored in the Casino "
             "File. You can override the casino rule here."));
    e.push_back(Rule(8, "When set, the dealer turns the burn cards face up, so that you can count them."));
    e.push_back(
        Rule(9,
             "When set, the dealer wins every tie instead of a push. This is a very costly rule for the "
             "player."));
    e.push_back(Rule(11,
                     "Adds the Over/Under 13 side bet: you bet that your first two cards total more or less "
                     "than 13. Aces count as one."));
    // The difference lies in the extra bets: a bet of 10 doubled to 20 loses all 20 to a late
    // dealer Blackjack when this is on.
    e.push_back(Rule(12,
                     "This option worsens the players' chances. If the dealer does not peek and then "
                     "discovers a dealer Blackjack after all players have played, all player split hands and "
                     "double down bets lose when this option is on"));
    e.push_back(Rule(13, "When set, you may draw more than one card to each Ace after splitting Aces."));
    e.push_back(
        Rule(14,
             "Double Exposure: both dealer cards are dealt face up. To make up for it the dealer wins "
             "ties and Blackjack pays even money."));
    // The widest form of the rule. The box optx(50) allows doubling on three cards only.
    e.push_back(
        Rule(15,
             "When set, you may double down after drawing any number of cards, not only on your first "
             "two."));
    e.push_back(Rule(16,
                     "With Early Surrender you may give up half of your bet before the dealer checks for a "
                     "Blackjack. It is rare and very valuable to the player."));
    // The ten and the Ace as up card have separate boxes, so this text and the next must each name
    // their card.
    e.push_back(
        Rule(17, "When set, the dealer checks the hole card for a Blackjack when the up card is a ten."));
    e.push_back(
        Rule(18, "When set, the dealer checks the hole card for a Blackjack when the up card is an Ace."));
    e.push_back(Rule(19,
                     "When set, a player total of 21 ties a dealer Blackjack made with a ten up card instead "
                     "of losing."));
    // At 2 to 1, insurance of 5 on a bet of 10 brings 10 when the dealer has a Blackjack, which
    // balances the loss of the bet.
    e.push_back(
        Rule(20,
             "When set, the dealer offers insurance when the up card is an Ace. Insurance pays 2 to 1 "
             "if the dealer has a Blackjack."));
    e.push_back(Rule(21, "When set, the dealer wins a tie at 17 instead of a push."));
    // The hard doubling texts build on each other: 10 and 11 here, a hard 9 with optx(24), a hard
    // 8 with optx(36), and any hard total with optx(33). That is why the middle ones say "as
    // well".
    e.push_back(
        Rule(22,
             "When set, you may double down on hard totals of 10 and 11. Choose the hard hands in the "
             "Hard DD list."));
    e.push_back(Rule(23,
                     "When set, the dealer takes the second card only after all players have played, as in "
                     "European games. Your doubles and splits may then lose to a dealer Blackjack."));
    e.push_back(Rule(24, "When set, you may double down on a hard 9 as well."));
    // Even money follows from the payoffs: with a Blackjack on a bet of 10 and insurance of 5, a
    // dealer Blackjack gives a tie plus 10, and otherwise the hand wins 15 and loses the 5. Either
    // way the result is 10.
    e.push_back(Rule(25, "When set, insurance is offered only when you hold a Blackjack, as even money."));
    // Five, six and seven cards have one box and one entry each. A total of 21 counts here too,
    // unlike in optx(90), which asks for 20 or less.
    e.push_back(Rule(26, "When set, a player hand of five cards that has not busted wins automatically."));
    e.push_back(Rule(27, "When set, a player hand of six cards that has not busted wins automatically."));
    e.push_back(Rule(28, "When set, a player hand of seven cards that has not busted wins automatically."));
    // Three boxes pay 2 to 1 for a particular Blackjack: this one for an Ace and Jack of one suit,
    // optx(37) for the Ace and Jack of Hearts, optx(93) for a Blackjack in diamonds.
    e.push_back(Rule(29, "When set, a Blackjack of an Ace and a Jack of the same suit pays 2 to 1."));
    // On a bet of 10 this pays 20 instead of 15.
    e.push_back(Rule(30,
                     "When set, every player Blackjack pays 2 to 1 instead of 3 to 2. A rare promotion that "
                     "gives the player a large edge."));
    // Keys is used because Rule can make only one key. The two boxes differ in their odds, and the
    // text can serve both because it points to the caption instead of naming a figure.
    e.push_back(Keys({"optx(31)", "optx(43)"},
                     "Pays a bonus when your first three cards are three sevens. The "
                     "bonus is paid at the odds given in the caption."));
    // Unlike the entry above, this one names its odds: a bet of 10 brings 100, but only if the
    // three sevens are of one suit.
    e.push_back(Rule(32, "Pays 10 to 1 when your first three cards are three sevens of the same suit."));
    e.push_back(Rule(33,
                     "When set, you may double down on any hard total. Choose the hard hands in the Hard DD "
                     "list."));
    e.push_back(Rule(34, "When set, you may surrender early against a dealer ten but not against an Ace."));
    e.push_back(Rule(36, "When set, you may double down on a hard 8 as well."));
    e.push_back(Rule(37, "When set, a Blackjack of the Ace and the Jack of Hearts pays 2 to 1."));
    // The number of bets mentioned at the end is chosen with optx(65) to optx(67), which share an
    // entry of their own below.
    e.push_back(Rule(38,
                     "Multiple Action lets you play each hand against up to three dealer hands made from the "
                     "same dealer up card. Choose the number of bets below."));
    e.push_back(Rule(39,
                     "Adds the Royal Match side bet, which pays when your first two cards are of the same "
                     "suit."));
    // Exactly five cards are meant. A 21 made with six cards falls under optx(42) or optx(91), the
    // box for five or more cards, but not under this one.
    e.push_back(Rule(41, "Pays 2 to 1 when you make 21 with exactly five cards."));
    e.push_back(Rule(42, "Pays 2 to 1 when you make 21 with exactly six cards."));
    // Decided by the first three cards alone; the similar optx(72) also asks that the hand wins.
    e.push_back(
        Rule(45, "Pays 2 to 1 when your first three cards are a six, seven and eight of the same suit."));
    e.push_back(Rule(48, "When set, you may still surrender after you have taken insurance."));
    e.push_back(Rule(50, "When set, you may double down on a hand of three cards."));
    e.push_back(
        Rule(51,
             "This option keeps the busted hand and its bet on the table until all hands are played "
             "and the dealer hand is shown. If the dealer has a Blackjack, then the second player bet "
             "(on the busted split hand) is left on the table instead of taken by the dealer."));
    e.push_back(Rule(52,
                     "When set, tens may be split only when both cards have the same value, for example two "
                     "Kings but not a King and a Queen."));
    e.push_back(Rule(53, "When set, a player Blackjack pays only even money."));
    e.push_back(Rule(54,
                     "Adds the Bust Out side bet, which pays when the dealer busts. You have a short time to "
                     "decide after the deal."));
    e.push_back(Rule(55, "Adds the Super 7's side bet, which pays for sevens among your first three cards."));
    e.push_back(Rule(56, "Adds the Red/Black side bet on the colour of the dealer's up card."));
    e.push_back(Rule(58,
                     "Macao Surrender lets you give up half of your bet at any time during the hand, except "
                     "after a double down."));
    e.push_back(
        Rule(59, "When set, a split ten that draws an Ace counts as a Blackjack and is paid as one."));
    e.push_back(Rule(60, "When set, the player does not bust with a total of 22."));
    e.push_back(
        Rule(61, "When set, you may surrender with any number of cards, not only with your first two."));
    e.push_back(Rule(63,
                     "If this option is set and the dealer up card is a ten, the dealer flips over the hole "
                     "card. This is a very valuable option and is not likely to be found in a casino without "
                     "some other option which hurts the player."));
    e.push_back(Rule(64,
                     "Seven and 1/2 is a side game in which cards count by their value and face cards as one "
                     "half. The hand closest to seven and a half without going over wins."));
    // One text for the three choices, so it explains the choice as a whole and does not say which
    // box stands for which number.
    e.push_back(Keys({"optx(65)", "optx(66)", "optx(67)"},
                     "Choose how many bets you may place on each spot in Multiple Action. Each bet is played "
                     "against its own dealer hand."));
    e.push_back(Rule(69, "When set, Aces may not be split."));
    e.push_back(Rule(70, "When set, side bets may be larger than the main bet."));
    e.push_back(Rule(72, "Pays 2 to 1 for a suited six, seven and eight only when the hand wins."));
    // For example, a bet of 5 at 3 to 2 pays 7.50, which such a dealer rounds up to 8.
    e.push_back(
        Rule(73,
             "A Blackjack often results in a half dollar as a part of the payoff. At a few casinos, the "
             "dealer will round the payoff up to the next dollar instead of bothering with coins."));
    e.push_back(
        Rule(74, "When set, the dealer's 17, 18 and 19 tie with the player instead of winning or losing."));
    // Aces count as one in this side bet, so a pair of them totals 2 and is under 13. At 7 to 1 a
    // side bet of 10 then brings 70.
    e.push_back(Rule(76, "When set, a pair of Aces pays 7 to 1 on the Under 13 bet."));
    e.push_back(
        Rule(78,
             "When set, you may double down on soft 19 and soft 20. Choose the soft hands in the Soft "
             "DD list."));
    e.push_back(Rule(79, "When set, a pair may be split again until you hold three hands."));
    e.push_back(Rule(83, "When set, you may double down for less than your original bet."));
    // On a side bet of 10 that is 25 for a suited pair and 250 for the suited King and Queen.
    e.push_back(
        Rule(84, "Royal Match pays 2.5 times for a suited pair and 25 times for a suited King and Queen."));
    // Half of the bet is the usual amount: on a bet of 10 that is 5, and with this option 2 would
    // do as well.
    e.push_back(Rule(87, "When set, you may insure for less than half of your bet."));
    e.push_back(Rule(88, "When set, the dealer's first card is dealt face up before the players' cards."));
    // A bet of 10 doubled to 20 loses 10 when surrendered, as half is taken from the doubled bet.
    e.push_back(Rule(89,
                     "When set, you may surrender a hand after doubling down and lose only half of the total "
                     "bet."));
    // The limit of 20 sets this apart from optx(27): six cards totalling 21 win automatically
    // there but not under this rule.
    e.push_back(Rule(90, "When set, a player hand of six cards totalling 20 or less wins automatically."));
    e.push_back(Rule(91, "Pays 2 to 1 when you make 21 with five or more cards."));
    // Covers a Blackjack only. The box optx(95) goes further and lets any player total of 21 win.
    e.push_back(Rule(92, "When set, a player Blackjack wins even against a dealer Blackjack."));
    e.push_back(Rule(93, "When set, a Blackjack made in diamonds pays 2 to 1."));
    e.push_back(Rule(94,
                     "Super Fun 21 is a single deck game with many player bonuses in exchange for an even "
                     "money Blackjack payoff."));
    e.push_back(Rule(95, "When set, a player total of 21 always wins, even against a dealer 21."));
    e.push_back(
        Rule(96,
             "Spanish 21 is played with the tens removed from the decks. It offers bonuses and liberal "
             "doubling to make up for the missing tens."));
    e.push_back(Rule(97, "21 Madness is a variant with its own bonuses and payoffs."));
    e.push_back(Rule(98, "When set, you may draw more cards after doubling down."));
    // On a bet of 10 a Blackjack pays 12 instead of 15. The even money rule, optx(53), pays only
    // 10.
    e.push_back(
        Rule(99,
             "When set, a player Blackjack pays only 6 to 5. This rule costs the player well over one "
             "percent."));
    // Environment.
    e.push_back(Env(100, "Turns the sound effects and the dealer's voice on or off."));
    // The environment boxes count from 100, and the numbers have gaps because they follow the
    // controls. An index without an entry, such as 104, gives no balloon.
    e.push_back(Env(101,
                    "When set, every hand is written to the log, so that you can study your play in the "
                    "statistics and charts."));
    // In a six deck shoe all 312 cards would then be dealt.
    e.push_back(Env(102,
                    "When set, the penetration bar may be moved up to 100 percent, so that every card is "
                    "dealt before the shuffle."));
    e.push_back(
        Env(103, "When set, the dealer plays your obvious hands for you, such as standing on a hard 20."));
    e.push_back(Env(105,
                    "When set, the other players sit down and leave the table now and then, as in a real "
                    "casino."));
    e.push_back(Env(106, "When set, you may tip the dealer by placing a chip beside your bet."));
    // A tip of 1 beside a bet becomes 2 when that bet is doubled, for instance.
    e.push_back(Env(108, "When set, the dealer's tip is doubled or split along with your bet."));
    e.push_back(Env(109, "When set, the plus and minus signs that show each hand's result are not drawn."));
    e.push_back(Env(110,
                    "With this option set, the dealer will start dealing after a period of time whether or "
                    "not you have bet. Without the option, you must click the shoe or double click the "
                    "table."));
    e.push_back(Env(113, "When set, a warning appears whenever your play differs from your strategy."));
    e.push_back(Env(114, "When set, you must place a bet on every round."));
    e.push_back(Env(115, "When set, old logs are deleted automatically to save disk space."));
    // The box for the chance is a control of its own; its text is stored under OptEX(0) and
    // OptEX(1) near the end of the list.
    e.push_back(Env(117,
                    "When set, you get a glimpse of the hole card when the dealer peeks for a Blackjack. Set "
                    "the chance of seeing it in the box beside."));
    e.push_back(Env(118,
                    "When set, you may see the dealer's down card now and then. Set the chance of seeing it "
                    "in the box beside."));
    e.push_back(Env(119, "When set, the table shows the percentage of your correct plays and bets."));
    e.push_back(Env(120,
                    "When set, a team mate counts the shoe and calls you in when the count is good. Enter "
                    "the true count he waits for as the Wong Level."));
    e.push_back(Env(122,
                    "When set, you may choose the cards that will be dealt, to test your play in chosen "
                    "situations."));
    e.push_back(Env(127, "When set, the running count and the true count are always shown on the table."));
    e.push_back(Env(128,
                    "When set, the other seats are taken by computer players only, and you play as the one "
                    "human at the table."));
    e.push_back(Env(129, "When set, your first hand is dealt face up even in face down games."));
    e.push_back(Env(130, "When set, the dealer places his cards from left to right."));
    e.push_back(Env(131,
                    "When set, you keep your cards in face down games instead of tossing them to the dealer "
                    "when you bust or stand."));
    e.push_back(Env(132, "When set, you may look at a double down card that is dealt face down."));
    // Names another option by its caption, so that caption and this text have to be changed
    // together.
    e.push_back(Env(133,
                    "If this option is set and the 'Warning on Strategy Error' option is also set, you are "
                    "given a chance to correct a bad play. When you make an incorrect play, a warning is "
                    "displayed and the play is not made. You can then make the correct play, or if you wish "
                    "you can make the original play again."));
    e.push_back(Env(134, "When set, the double down card is dealt face up."));
    e.push_back(Env(135, "When set, the chips you can pick up are marked when the mouse passes over them."));
    // Lists by caption the four options that change at random. If one of them is renamed, or the
    // set of options changes, this text has to follow.
    e.push_back(Env(136,
                    "This option greatly increases the difficulty of card counting by constantly varying the "
                    "card handling style. The following options are changed randomly: Cards dealt face down, "
                    "Don't toss cards, Double Down card dealt face up and Dealer cards left to right."));
    e.push_back(Env(137, "When set, a beep signals when it is your turn in a multi-player game."));
    e.push_back(
        Env(138, "When set, a sign on the table signals when it is your turn in a multi-player game."));
    e.push_back(Env(139, "When set, the other players take a varying time for their decisions."));
    e.push_back(Env(141,
                    "When set, the cut card is not drawn in the shoe, so you must judge the penetration "
                    "yourself."));
    e.push_back(Env(143,
                    "If this option is set, the deck penetration varies from deal to deal in the area of the "
                    "penetration set in the above control. This can break a card counter's rhythm."));
    e.push_back(Env(144, "When set, two players advance from the first round of the tournament."));
    e.push_back(Env(145, "When set, a player who has lost his bankroll may buy in again."));
    e.push_back(Env(147, "When set, your bankroll carries over from one tournament round to the next."));
    e.push_back(Env(148, "When set, the other players' chip counts are hidden during the tournament."));
    e.push_back(Env(149, "When set, the table is drawn on a marble background."));
    e.push_back(Env(151,
                    "When set, some tens and Aces are slightly warped, so that an observant player can spot "
                    "them in the dealer's hole."));
    e.push_back(Env(152, "When set, the cards fly to their places instead of appearing at once."));
    e.push_back(Env(153, "When set, pink $2.50 chips are used for payoffs."));
    e.push_back(Env(154, "When set, silver dollars are used for payoffs."));
    e.push_back(Env(155, "When set, $100 chips are white instead of black."));
    e.push_back(Env(156, "When set, small tip chips are used for tips to the dealer."));
    e.push_back(Env(160, "When set, you may see the cards of the player to your right."));
    // The two boxes share this entry, so the text keeps to what both have in common.
    e.push_back(Keys({"opte(161)", "opte(168)"},
                     "When set, you may see cards of other players now and then, at "
                     "random."));
    e.push_back(Env(163, "When set, you may change your bet after the dealer shuffles."));
    e.push_back(Env(167, "When set, a random card is shown to you now and then."));
    e.push_back(Env(169, "When set, you may place your bets with the keypad."));
    e.push_back(Env(171, "When set, the dealer comments when you make a plainly bad play."));
    e.push_back(Env(172, "When set, the dealer calls out the hand totals."));
    e.push_back(Env(175, "When set, players toss their Blackjacks to the dealer at once."));
    e.push_back(Env(176, "When set, players toss their Blackjacks at varying times."));
    e.push_back(Env(177, "When set, the chips move to their places instead of appearing at once."));
    // The bars have their own entries, optvol(5) for the sound effects and optvol(6) for the
    // voices.
    e.push_back(Env(181,
                    "When set, you can adjust the volumes of the sound effects and the voice with the bars "
                    "below."));
    e.push_back(Env(182, "When set, the cards are drawn without their numbers, so you must read the pips."));
    e.push_back(Env(185, "When set, the chips are stacked neatly."));
    e.push_back(Env(186, "When set, the table uses plain fonts instead of bold ones."));
    e.push_back(Env(187, "When set, the table is drawn on the old grey background."));
    // Four kinds of payoff error share one text. How often errors happen is set by another
    // control, described under opterrspeed.
    e.push_back(
        Keys({"opte(188)", "opte(189)", "opte(190)", "opte(191)"},
             "This is another attempt at casino realism. When set, on occasion, the dealer will make an "
             "error in hand payoff. "));
    e.push_back(Env(193, "When set, the dealer sometimes delays the shuffle past the cut card."));
    e.push_back(Env(194, "When set, the windows behind the table are not blacked out."));
    e.push_back(
        Env(195, "When set, the small cards are biased in the shoe. Set the bias with the bars beside."));
    e.push_back(Env(196,
                    "When on, Mira will not automatically speak when you enter a new screen. You can "
                    "right-click on her and hit Explain."));
    e.push_back(Env(197, "When set, Mira is hidden while you play."));
    e.push_back(Env(198, "When set, you may see the card under the mouse."));
    e.push_back(Env(202,
                    "When set, the count is shown just before the dealer shuffles, so you can check your "
                    "own."));
    // The other controls.
    e.push_back(Keys({"optspeed(0)", "Panel3D2(2)"}, "Set the speed at which the dealer deals and plays."));
    // The panel's index cannot be worked out from the option's: optspeed(0) to optspeed(3) go with
    // Panel3D2(2) to Panel3D2(5), but optspeed(4) goes with Panel3D2(13). Each pair is therefore
    // written out.
    e.push_back(Keys({"optspeed(1)", "Panel3D2(3)"},
                     "Set the speed at which the other players play their "
                     "hands."));
    // Also sets the waiting time behind opte(110), where the dealer starts whether or not a bet
    // has been placed.
    e.push_back(
        Keys({"optspeed(2)", "Panel3D2(4)"},
             "With this option you can set the amount of time that you have to make an insurance or Bust "
             "Out decision. Also, if the Dealer doesn't wait for bet option is set, the amount of time "
             "that you have to bet before the deal starts. This is not a fixed speed, but is extended if "
             "you are moving your chips with the mouse."));
    e.push_back(
        Keys({"optspeed(3)", "Panel3D2(5)"}, "Set the speed at which the dealer pays and collects bets."));
    e.push_back(Keys({"optspeed(4)", "Panel3D2(13)"}, "Set the speed of the card and chip animation."));
    // For example, 75 percent of a six deck shoe is 234 of 312 cards, so 78 are left when the
    // dealer shuffles.
    e.push_back(
        Keys({"optdealpercent", "scrdealpercent"},
             "This option sets the percentage of the cards that will be dealt before the dealer shuffles. "
             "The option is set from the Casino File according to the casino that you select. You can "
             "override the penetration here."));
    // The range corresponds to shoes of 52 to 416 cards.
    e.push_back(Keys({"optdecks", "Panel3D4"}, "The number of decks in the shoe, from 1 to 8."));
    e.push_back(
        Keys({"optplayers"}, "The number of other players at the table. The table's seats limit it."));
    e.push_back(Keys({"optburn", "Panel3D6"}, "The number of cards the dealer burns after each shuffle."));
    e.push_back(Keys({"startmoney", "Panel3D1(0)"}, "The bankroll you start each session with."));
    e.push_back(Keys({"handcharge", "Panel3D1(1)"},
                     "A charge taken from your bankroll for each hand, as some "
                     "card rooms do. Leave it at zero for a casino game."));
    e.push_back(
        Keys({"optbias(0)", "txtbias(0)"},
             "Negative (1st half of deck rich) - When set, the first half of the deck has cards with a "
             "negative count (i.e. tens and aces for some systems). This forces a counter to count "
             "negatively and then to count negative numbers upward in the second half of the shoe. The "
             "scroll bar allows you to vary the bias. Moving the bar to the right reverses the bias."));
    // At 50 in a six deck shoe the bias turns after 156 cards.
    e.push_back(Keys({"optbias(1)", "txtbias(1)"},
                     "Set the point in the shoe, in percent, where the bias "
                     "switches."));
    e.push_back(Keys({"optvol(5)"}, "Set the volume of the sound effects."));
    e.push_back(Keys({"optvol(6)"}, "Set the volume of the voices."));
    e.push_back(Keys({"opttcr(0)"},
                     "This option means that you will estimate the remaining decks in terms of full "
                     "decks. and always divide by a whole number."));
    // This entry and the next two differ only in how finely the divisor is taken. With 137 cards
    // left, or 2.63 decks, the nearest half deck is 2.5, the nearest quarter deck 2.75, and
    // counting to the card gives 2.63. A running count of 8 then becomes about 3.2, 2.9 or 3.0.
    e.push_back(
        Keys({"opttcr(1)", "opttcl(1)"},
             "When set, the running count divisor will be the remaining decks (or half decks if specified "
             "by your system) to the nearest half deck. This requires a better estimate of the remaining "
             "decks."));
    e.push_back(
        Keys({"opttcr(2)", "opttcl(2)"},
             "This is quite difficult with many decks remaining. When set, you must estimate the remaining "
             "decks to the closest number of quarter decks."));
    e.push_back(Keys({"opttcr(3)", "opttcl(3)"}, "The True Count is calculated to the card."));
    // Rounds to the nearest deck: the change comes at half a deck, 26 cards, and again one deck
    // later, at 78.
    e.push_back(Keys({"opttde(0)"},
                     "Assuming Full Deck Resolution, If this option is set, 0-25 cards removed is "
                     "considered a full shoe and 26-77 cards is considered one deck removed. Half "
                     "Deck and Quarter Deck resolutions are also rounded accordingly."));
    // Counts only completed decks: 51 cards removed are still none, 52 are one, 104 are two. With
    // 40 cards removed this gives a full shoe, while opttde(0) gives one deck removed.
    e.push_back(Keys({"opttde(1)"},
                     "Assuming Full Deck Resolution, If this option is set, 0-51 cards removed is "
                     "considered a full shoe and 52-103 cards is considered one deck removed. Half "
                     "Deck and Quarter Deck resolutions are also rounded accordingly."));
    // Uses steps of 50 cards instead of 52, so 50 or 51 cards removed already count as one deck
    // here but as none with opttde(1).
    e.push_back(Keys({"opttde(2)"},
                     "Assuming Full Deck Resolution, If this option is set, 1-49 cards removed is "
                     "considered a full shoe and 50-99 cards is considered one deck removed. This "
                     "is the more typical method of counting with a little leeway for error."));
    // The three opttcd entries differ in what happens to a fraction. Rounding to the nearest
    // integer turns 1.7 into 2 and -1.7 into -2.
    e.push_back(Keys({"opttcd(0)"},
                     "After the True Count division takes place, the result is rounded to the "
                     "nearest integer."));
    // Cuts towards zero: 1.7 becomes 1 and -1.7 becomes -1.
    e.push_back(Keys({"opttcd(1)"},
                     "After the True Count division takes place, if the result is fractional, the "
                     "next lower integer is used if the results is positive and the next higher "
                     "integer if the result is negative."));
    // Goes down whatever the sign: 1.7 becomes 1, but -1.7 becomes -2. Only negative results
    // differ from opttcd(1).
    e.push_back(Keys({"opttcd(2)"},
                     "After the True Count division takes place, if the result is fractional, the "
                     "next lower integer is used."));
    // The three opttcx entries say which cards count as gone. Take a shoe of 312 with 100 cards
    // dealt, 98 of them seen and 80 in the discard tray: this choice leaves 212 cards, opttcx(1)
    // leaves 214 and opttcx(2) leaves 232.
    e.push_back(Keys({"opttcx(0)"},
                     "In calculating the remaining cards subtract the total number of cards dealt "
                     "from the total cards."));
    e.push_back(Keys({"opttcx(1)"}, "With this option, only take into account the cards seen."));
    e.push_back(Keys({"opttcx(2)"}, "With this option, just look at the cards in the discard tray."));
    e.push_back(Keys({"optrotatedeal"},
                     "When set, the first seat to be dealt moves one place each round of the "
                     "tournament."));
    e.push_back(Keys({"optrotatebet"}, "When set, the player who bets first moves one place each hand."));
    e.push_back(Keys({"optsbet"},
                     "When set, each player may once make a secret bet that the others see only "
                     "after the deal."));
    e.push_back(Keys({"opttwoadvance"},
                     "When set, the two best players of each table advance to the next "
                     "round."));
    // The lower and the upper limit share this entry, so the text has to name both.
    e.push_back(Keys({"optlimits(10)", "optlimits(11)"},
                     "The smallest and the largest bet allowed in the "
                     "tournament."));
    e.push_back(Keys({"pnlrounds", "ssss"}, "The number of rounds in the tournament."));
    // Whether the number means hands or minutes depends on the choice between optc(0) and optc(1)
    // below.
    e.push_back(Keys({"pnlhands", "pnlhands1"},
                     "The number of hands in each round, or its minutes when the "
                     "tournament is timed."));
    e.push_back(Keys({"pnlbuyin", "pnlx"}, "The bankroll each player buys in with."));
    e.push_back(Keys({"pnlinc", "Panel3D9"},
                     "The amount added to each player's bankroll at the start of each "
                     "round."));
    e.push_back(Keys({"optc(0)"}, "Each round of the tournament lasts a fixed number of minutes."));
    e.push_back(Keys({"optc(1)"}, "Each round of the tournament lasts a fixed number of hands."));
    e.push_back(Keys({"optc(2)"}, "Play an ordinary game instead of a tournament."));
    e.push_back(Keys({"optnump(2)", "optnump(3)", "optnump(4)", "optnump(5)", "optnump(6)"},
                     "Choose the number of players at the multi-player table."));
    e.push_back(Keys({"optdna(0)", "optdna(1)"},
                     "Choose whether the computer or a person plays the seat on the "
                     "tab above."));
    e.push_back(Keys({"optcd(0)", "optcd(1)", "optcd(2)"},
                     "Choose how much of his bankroll the computer player "
                     "risks on a bet."));
    // One text covers the whole group and lists the choices without tying them to an index. The
    // same holds for the optcd, optca and optcb groups around it.
    e.push_back(Keys({"optcc(0)", "optcc(1)", "optcc(2)", "optcc(3)"},
                     "Choose when the computer player bets aggressively: at the start, at the end, always or "
                     "never."));
    e.push_back(Keys({"optca(0)", "optca(1)"},
                     "Choose whether the computer player plays basic strategy or counts "
                     "the cards."));
    e.push_back(Keys({"optcb(0)", "optcb(1)", "optcb(2)"},
                     "Choose how the computer player bets: flat, by the count or doubling after a loss."));
    // The strategy tables window has a vtab2 as well, with another text. Lookups stay within one
    // window's list, so the two do not clash.
    e.push_back(Keys({"vtab2"}, "Click on a tab to set up the player at that seat."));
    e.push_back(Keys({"pname"}, "The name of the player at this seat, up to ten letters."));
    // This is the Hard DD list that the texts of optx(22) and optx(33) send the user to; the next
    // entry is the Soft DD list named by optx(1) and optx(78).
    e.push_back(Keys({"cmbHDD"}, "Choose the hard totals on which you may double down."));
    e.push_back(Keys({"cmbSDD"}, "Choose the soft totals on which you may double down."));
    // With this set, the number of rounds decides when to shuffle, in place of the percentage
    // described under optdealpercent.
    e.push_back(Keys({"optRounds"},
                     "When set, the dealer shuffles after a fixed number of rounds instead of at a "
                     "penetration."));
    e.push_back(Keys({"opterrspeed"}, "Set how often the dealer makes the errors chosen above."));
    e.push_back(
        Keys({"optExp(1)", "optExp(2)", "optExp(3)"},
             "Set your level of expertise. Options above your level are shown with white captions; you "
             "can still change them."));
    e.push_back(Keys({"cmdCustBonus(3)"}, "Define bonuses of your own for chosen hands."));
    e.push_back(Keys({"OptEX(0)", "OptEX(1)"},
                     "The chance, in percent, that the peek beside it shows you the "
                     "card."));
    // In the strategy tables window the same key clears the error tables, so this text must stay
    // in the Settings list only.
    e.push_back(Keys({"cmdReset"}, "Set every seat back to its default player."));
    e.push_back(Keys({"cmdOptOK"}, "Set the options and exit"));
    // With a value of 3, being off by 3 cards gives the close call warning and being off by 4
    // gives an error.
    e.push_back(Keys({"optACC"},
                     "This feature can be used to set the number of cards of inaccuracy allowed. If "
                     "you are off by this many cards or fewer and it causes a misplay, you will "
                     "receive a close call warning instead of an error."));
    e.push_back(Keys({"txtwong"},
                     "You can enter a number in the box from 1 to 15. This is the true count that "
                     "must be reached before you can play."));
    e.push_back(Keys({"Command2"}, "If you have difficulty finding an option, press the Locator button."));
    // The local vector is handed over without copying its entries. SettingsList appends the shared
    // button texts behind them.
    return e;
}

}  // namespace ovanta
