#pragma once

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "ExitDriver.h"
#include "Journey.h"
#include "settings/frmtabf3.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"

namespace ovanta::test {

inline frmtabf3* SizeFormatDialog() {
    return qobject_cast<frmtabf3*>(QApplication::activeModalWidget());
}

// User Setup's picture of each family, the one Table Format offers too.
inline int SizePictureOf(TableFamily family) {
    switch (family) {
        case TableFamily::DealerAtTop:
            return 3;
        case TableFamily::DealerAtSide:
            return 1;
        default:
            return 9;
    }
}

// Turns to the picture's tab and clicks it, as a person does; false when it is not shown.
inline bool ClickSizePicture(int number) {
    frmtabf3* dialog = SizeFormatDialog();
    if (dialog == nullptr) return false;
    QToolButton* picture = dialog->Picture(number);
    if (picture == nullptr) return false;
    for (QWidget* page = picture; page != nullptr; page = page->parentWidget())
        if (dialog->Tabs()->indexOf(page) >= 0) dialog->Tabs()->setCurrentWidget(page);
    if (!picture->isVisible() || !picture->isEnabled()) return false;
    test::SystemInput::Click(*picture, picture->rect().center());
    return true;
}

// The "size" tool chosen; Table Format asks for the table at the new size, and a person picks the
// family's picture again.
inline void ChangeSize(Journey& j, TableFamily family, const char* size) {
    const int picture = SizePictureOf(family);
    ExitDriver driver;
    driver.Await("Table Format", [] { return SizeFormatDialog(); })
        .Until("the family's picture, or the dialog left",
               [picture] {
                   if (ClickSizePicture(picture)) return true;
                   if (QWidget* modal = QApplication::activeModalWidget()) {
                       if (SizeFormatDialog() == nullptr) return true;
                       test::SystemInput::CloseRequest(*modal);
                   }
                   return false;
               })
        .Until("Table Format closed", [] { return SizeFormatDialog() == nullptr; });
    // A refusal box may come after the click.
    driver.Start();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && SizeFormatDialog() == nullptr) test::SystemInput::TapKey(Qt::Key_Return);
    });
    answer.start(200);
    emit j.Window().Tools().ToolTriggered(QStringLiteral("size"), QString::fromLatin1(size));
    j.Until([] { return QApplication::activeModalWidget() == nullptr; }, 30000, "the dialogs closed");
    answer.stop();
}

}  // namespace ovanta::test
