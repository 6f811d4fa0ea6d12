#include "shell/frmBlack.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/frmtable.h"

namespace ovanta {

frmBlack::frmBlack(QWidget* table) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_table(table) {
    setObjectName(QStringLiteral("frmBlack"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void frmBlack::FollowTable(frmtable& table, const PlayerRecord& record) {
    SetTable(&table);
    connect(&table, &frmtable::Minimised, this, &QWidget::hide);
    connect(&table, &frmtable::Restored, this, [this, &table, &record] {
        // A hidden table (the drills or the journal alone) keeps the backdrop as it is.
        if (table.isVisible()) ShowFor(record);
    });
}

bool frmBlack::Wanted(const PlayerRecord& record) {
    return !GetOption(record, Opt::DontBlackoutWindows);
}

void frmBlack::ShowFor(const PlayerRecord& record) {
    if (!Wanted(record)) {
        hide();
        return;
    }
    // Without a window manager "maximised" means nothing: the screen is covered by hand, and the
    // backdrop goes under every window of ours that is already up (the helper, User Setup).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    showMaximized();
    lower();
    if (m_table) m_table->raise();
    KeepModalOnTop();
}

void frmBlack::KeepModalOnTop() {
    // A window that waits for an answer stays above the table it was raised over; without a
    // window manager to keep it there the table would take no input at all.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this || !modal->isVisible()) return;
    modal->raise();
    modal->activateWindow();
}

void frmBlack::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusTable();
}

void frmBlack::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FocusTable();
}

void frmBlack::FocusTable() {
    // One read of the guarded pointer: it is checked and used as the same plain pointer.
    QWidget* table = m_table.data();
    if (table == nullptr || !table->isVisible()) return;
    table->raise();
    table->activateWindow();
    KeepModalOnTop();
}

}  // namespace ovanta
