/*
 * Records what the round asks of its host and gives the answers a test has set beforehand. Where a
 * step both records and runs an override, the record comes first, so the override already sees its
 * own step's entry.
 */
#include "support/TestRoundHost.h"

namespace ovanta {

// Searches Calls alone, case-sensitively; notices are kept in Notices and aren't found here.
bool TestRoundHost::Said(const std::string& part) const {
    for (const std::string& c : Calls)
        if (c.find(part) != std::string::npos) return true;
    return false;
}

void TestRoundHost::RunBettingPhase() {
    ++BettingRuns;
    if (OnRunBettingPhase) OnRunBettingPhase();
}

bool TestRoundHost::HandGivenBack() {
    ++HandsGivenBack;
    if (OnHandGivenBack) OnHandGivenBack();
    return true;
}

// A notice is a modal box: the table's handlers run inside it as inside a question.
void TestRoundHost::ShowNotice(const std::string& text) {
    Notices.push_back(text);
    if (OnQuestion) OnQuestion();
}

void TestRoundHost::MoveDealerPlaces(DealerPlaceMove move) {
    PlaceMoves.push_back(move);
    if (OnMoveDealerPlaces) OnMoveDealerPlaces(move);
}

void TestRoundHost::NextBetting() {
    if (OnNextBetting) OnNextBetting();
}

bool TestRoundHost::AskYesNo(const std::string& text, const std::string& title) {
    Calls.push_back("Ask " + title + " " + text);
    // Runs before the queue is read, so a handler can still push the answer to this very question.
    if (OnQuestion) OnQuestion();
    if (Answers.empty()) return AnswerWhenEmpty;
    const bool yes = Answers.front();
    // Each answer serves one question: after {true, false} is used up, a third question gets
    // AnswerWhenEmpty.
    Answers.pop_front();
    return yes;
}

void TestRoundHost::ShowMessage(const std::string& text, const std::string& title, bool critical) {
    Calls.push_back("Message " + title + (critical ? " critical " : " ") + text);
    LastMessage = text;
    if (OnQuestion) OnQuestion();
}

void TestRoundHost::HelperSay(const std::string& text) {
    Calls.push_back("Say " + text);
    Remarks.push_back(text);
}

void TestRoundHost::ColorAdvicePanel(AdvicePanel look) {
    Calls.push_back("Panel " + std::to_string(static_cast<int>(look)));
}

void TestRoundHost::WriteErrorTables(const ErrorTablesRecord& tables) {
    ++ErrorTableWrites;
    // Stored before Saved() runs, so OnSave can already read the new tables.
    Written = tables;
    Saved();
}

}  // namespace ovanta
