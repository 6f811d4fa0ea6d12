#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

namespace ovanta {

// Every notice (through Notices), question and input error of the program goes through one MessageBox,
// created by the composition root and handed to the windows. Tests install answers instead of real boxes.
class MessageBox {
  public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Answer { Ok, Cancel, Yes, No };

    // One box as it was asked for, kept while test answers are installed.
    struct Shown {
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        // The window the box is centred over.
        QPointer<QWidget> over;
        // The button preselected; nullopt: the first.
        std::optional<Answer> preselected;
    };

    explicit MessageBox(QWidget* owner = nullptr) : m_owner(owner) {}

    // Boxes are centred over the window that asks (`parent`); without one over the modal dialog
    // in front, else the active window, else the owner, normally the table window.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    // The notice box itself: caption "Message", the text and one OK button. The program's notices
    // go through Notices, which drops quick repeats and plays the notice sound.
    void NoticeBox(const QString& text, QWidget* parent = nullptr);

    // A titled question or error box ("Delete Confirm", "Input Error", ...); returns the button
    // pressed, or the refusing one (No, Cancel) when the box is closed from its title bar.
    Answer Ask(const QString& title, const QString& text, Buttons buttons, Icon icon,
               QWidget* parent = nullptr, std::optional<Answer> preselected = std::nullopt);
    // "Input Error" with the exclamation icon and an OK button.
    void InputError(const QString& text, QWidget* parent = nullptr) {
        Ask(QStringLiteral("Input Error"), text, Buttons::Ok, Icon::Exclamation, parent);
    }
    // A Yes/No question with the question icon; true for Yes.
    bool Confirm(const QString& title, const QString& text, QWidget* parent = nullptr) {
        return Ask(title, text, Buttons::YesNo, Icon::Question, parent) == Answer::Yes;
    }

    // Once a box over `window` has closed: the keys go back to `window`. Without a window manager
    // they would go to no window at all; with one, perhaps to another of ours.
    static void GiveKeysBack(QWidget* window);

    // The window a box asked for by `parent` is centred over (see SetOwner).
    QWidget* CentreFor(QWidget* parent) const;

    // Test seam. Once answers are installed no real box is shown: each box takes the next queued
    // answer, or the refusing one (OK for a one-button box) when none is queued.
    void InstallTestAnswers() { m_testAnswers = true; }
    void SetNextAnswer(Answer answer);
    bool TestAnswersInstalled() const { return m_testAnswers; }
    const std::vector<Shown>& ShownBoxes() const { return m_shown; }
    std::size_t PendingAnswers() const { return m_answers.size(); }

  private:
    Answer Show(const Shown& box);
    Answer TakeTestAnswer(const Shown& box);

    QPointer<QWidget> m_owner;
    bool m_testAnswers = false;
    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
};

}  // namespace ovanta
