#include "table_input/HelperAtTable.h"

#include <QPointer>

#include "helper/Helper.h"
#include "table_input/TableRoundHost.h"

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

void ConnectHelperAtTable(Helper* helper, TableRoundHost& host) {
    if (helper == nullptr) return;
    // The checker's and the bet check's advice, the bets asked for at the Ultra-Real table, and
    // the rest pose once the bets are accepted.
    host.AttachHelper(helper);
}

}  // namespace ovanta
