#include "table_input/HelperAtTable.h"

#include <QPointer>

#include "helper/Helper.h"
#include "play/TablePlay.h"
#include "shell/TableRound.h"

namespace ovanta {

std::function<void(QWidget*, int)> IntroducerOf(Helper* helper) {
    if (helper == nullptr) return {};
    QPointer<Helper> guarded(helper);
    return [guarded](QWidget* window, int screen) {
        if (guarded) guarded->IntroduceScreen(window, screen);
    };
}

std::function<void()> HiderOf(Helper* helper) {
    if (helper == nullptr) return {};
    QPointer<Helper> guarded(helper);
    return [guarded] {
        if (guarded) guarded->HideHelper();
    };
}

void ConnectHelperAtTable(Helper* helper, TableRound& round, TablePlay& play) {
    if (helper == nullptr) return;
    QPointer<Helper> guarded(helper);
    play.SetHelper(
        [guarded](const std::string& text) {
            if (Helper* h = guarded.data()) h->HelperSay(text);
        },
        [guarded] {
            const Helper* h = guarded.data();  // read the guard once
            return h != nullptr && !h->Missing() && h->OnScreen();
        });
    // The character asks for the bets at the Ultra-Real table.
    round.Betting().Speak = [guarded](const std::string& text) {
        Helper* h = guarded.data();
        if (h != nullptr && !h->Missing()) h->Speak(text);
    };
    // The bets are accepted just before the Over/Under check of the deal step.
    RoundHooks& hooks = round.Engine().Hooks();
    hooks.CheckOverUnder = [guarded, check = hooks.CheckOverUnder] {
        Helper* h = guarded.data();
        if (h != nullptr && !h->Missing()) {
            h->Play("RestPose");
            h->SetIdle(false);
        }
        if (check) check();
    };
}

}  // namespace ovanta
