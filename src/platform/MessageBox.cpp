#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ovanta {

namespace {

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

}  // namespace

void MessageBox::NoticeBox(const QString& text) {
    Show({QStringLiteral("Message"), text, Buttons::Ok, Icon::Information});
}

MessageBox::Answer MessageBox::Ask(const QString& title, const QString& text, Buttons buttons, Icon icon) {
    return Show({title, text, buttons, icon});
}

void MessageBox::SetNextAnswer(Answer answer) {
    m_testAnswers = true;
    m_answers.push_back(answer);
}

MessageBox::Answer MessageBox::TakeTestAnswer(const Shown& box) {
    m_shown.push_back(box);
    if (m_answers.empty()) return RefusingAnswer(box.buttons);
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

MessageBox::Answer MessageBox::Show(const Shown& box) {
    if (m_testAnswers) return TakeTestAnswer(box);

    QMessageBox dialog(ToQtIcon(box.icon), box.title, box.text, QMessageBox::NoButton, m_owner.data());
    // Plain text: file names and typed values must show as typed, never as markup.
    dialog.setTextFormat(Qt::PlainText);
    QAbstractButton* yes = nullptr;
    QAbstractButton* ok = nullptr;
    switch (box.buttons) {
        case Buttons::Ok:
            ok = dialog.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
            dialog.setEscapeButton(ok);
            break;
        case Buttons::OkCancel:
            ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            dialog.setEscapeButton(dialog.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole));
            break;
        case Buttons::YesNo:
            yes = dialog.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
            dialog.setEscapeButton(dialog.addButton(QStringLiteral("&No"), QMessageBox::NoRole));
            break;
    }
    dialog.exec();
    QCoreApplication::processEvents();

    const QAbstractButton* clicked = dialog.clickedButton();
    if (clicked != nullptr && clicked == yes) return Answer::Yes;
    if (clicked != nullptr && clicked == ok) return Answer::Ok;
    return RefusingAnswer(box.buttons);
}

}  // namespace ovanta
