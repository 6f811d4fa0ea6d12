/*
 * Wraps calls to the helper in callbacks that do nothing once it has been destroyed; without a
 * helper the returned function is empty, and calling it would throw.
 */
#include "table_input/HelperAtTable.h"

#include <QPointer>

#include "helper/Helper.h"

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

}  // namespace ovanta
