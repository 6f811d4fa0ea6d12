/*
 * Shows modal boxes and turns the button pressed into an Answer. NoticeBox and Ask both resolve
 * the window to centre over, pack the request into a Shown and pass it to Show. Show either runs a
 * real dialog and then returns activation to that window, or, once test answers are installed,
 * records the request and takes an answer from the queue. Both ways end in RefusingAnswer when
 * there is no positive answer to give.
 */
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ovanta {

namespace {

// A box with only OK has nothing to refuse, so it yields Ok; this also covers a value outside the
// enum.
MessageBox::Answer RefusingAnswer(MessageBox::Buttons buttons) {
    switch (buttons) {
        case MessageBox::Buttons::YesNo:
            return MessageBox::Answer::No;
        case MessageBox::Buttons::OkCancel:
            return MessageBox::Answer::Cancel;
        case MessageBox::Buttons::Ok:
            break;
    }
    return MessageBox::Answer::Ok;
}

QMessageBox::Icon ToQtIcon(MessageBox::Icon icon) {
    switch (icon) {
        case MessageBox::Icon::Information:
            return QMessageBox::Information;
        case MessageBox::Icon::Question:
            return QMessageBox::Question;
        case MessageBox::Icon::Exclamation:
            return QMessageBox::Warning;
        case MessageBox::Icon::Critical:
            return QMessageBox::Critical;
        case MessageBox::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Centred ourselves, not every window manager centres a dialog over its parent, and only once
// shown: the box wraps a long text and takes its size in its own show.
class CentredBox : public QMessageBox {
  public:
    CentredBox(Icon icon, const QString& title, const QString& text, QWidget* over)
        : QMessageBox(icon, title, text, QMessageBox::NoButton, over), m_over(over) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (m_over == nullptr) return;
        QRect frame = frameGeometry();
        frame.moveCenter(m_over->frameGeometry().center());
        // move() positions a top-level window by its frame, so the frame's corner is passed and
        // not that of the contents.
        move(frame.topLeft());
    }

  private:
    QPointer<QWidget> m_over;
};

}  // namespace

void MessageBox::NoticeBox(const QString& text, QWidget* parent) {
    Show({QStringLiteral("Message"), text, Buttons::Ok, Icon::Information, CentreFor(parent), std::nullopt});
}

MessageBox::Answer MessageBox::Ask(const QString& title, const QString& text, Buttons buttons, Icon icon,
                                   QWidget* parent, std::optional<Answer> preselected) {
    return Show({title, text, buttons, icon, CentreFor(parent), preselected});
}

void MessageBox::GiveKeysBack(QWidget* window) {
    // Activation is asked for only when the window is on screen; a minimized one still counts as
    // visible in Qt, hence the separate test.
    if (window == nullptr || !window->isVisible() || window->isMinimized()) return;
    // Another box still waiting keeps them.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window) return;
    window->activateWindow();
}

// The first visible candidate wins, and its top-level window is returned, so a child widget may be
// passed as parent.
QWidget* MessageBox::CentreFor(QWidget* parent) const {
    // A hidden window (the table during User Setup) is no place for a box.
    const auto usable = [](QWidget* w) { return w != nullptr && w->isVisible() ? w->window() : nullptr; };
    if (QWidget* w = usable(parent)) return w;
    if (QWidget* w = usable(QApplication::activeModalWidget())) return w;
    if (QWidget* w = usable(QApplication::activeWindow())) return w;
    if (QWidget* w = usable(m_owner.data())) return w;
    // Nothing is visible: the parent's window is taken even though hidden, else the owner, which
    // may be null.
    return parent != nullptr ? parent->window() : m_owner.data();
}

void MessageBox::SetNextAnswer(Answer answer) {
    // Queuing an answer also turns test mode on, and it stays on after the queue has run empty.
    m_testAnswers = true;
    m_answers.push_back(answer);
}

// Answers are taken in the order queued, without a check against the box's buttons. With a single
// Yes queued, a first Yes/No box returns Yes and a second one No.
MessageBox::Answer MessageBox::TakeTestAnswer(const Shown& box) {
    m_shown.push_back(box);
    if (m_answers.empty()) return RefusingAnswer(box.buttons);
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

MessageBox::Answer MessageBox::Show(const Shown& box) {
    if (m_testAnswers) return TakeTestAnswer(box);

    CentredBox dialog(ToQtIcon(box.icon), box.title, box.text, box.over.data());
    // Plain text: file names and typed values must show as typed, never as markup.
    dialog.setTextFormat(Qt::PlainText);
    QAbstractButton* yes = nullptr;
    QAbstractButton* ok = nullptr;
    switch (box.buttons) {
        case Buttons::Ok:
            ok = dialog.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
            // The escape button is what Esc or closing from the title bar counts as.
            dialog.setEscapeButton(ok);
            break;
        case Buttons::OkCancel:
            ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            dialog.setEscapeButton(dialog.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole));
            break;
        case Buttons::YesNo:
            yes = dialog.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
            dialog.setEscapeButton(dialog.addButton(QStringLiteral("&No"), QMessageBox::NoRole));
            if (box.preselected == Answer::No)
                dialog.setDefaultButton(qobject_cast<QPushButton*>(dialog.escapeButton()));
            break;
    }
    dialog.exec();
    GiveKeysBack(box.over.data());
    // Pending events are handled before the caller goes on, so other handlers can run before Show
    // returns.
    QCoreApplication::processEvents();

    const QAbstractButton* clicked = dialog.clickedButton();
    // The null test matters: yes is null in a box without that button, and a null clicked would
    // otherwise equal it and answer Yes.
    if (clicked != nullptr && clicked == yes) return Answer::Yes;
    if (clicked != nullptr && clicked == ok) return Answer::Ok;
    return RefusingAnswer(box.buttons);
}

}  // namespace ovanta
