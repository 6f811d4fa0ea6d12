#pragma once

#include <QDialog>
#include <QTimer>

#include "table_input/PauseBar.h"

class QLabel;
class QPushButton;

namespace ovanta {

// The pause bar: a borderless black strip laid over the top of the table window with the prompt
// panel and the blinking "Click to Continue". Modal for the last-hand display (the prompt
// hidden), modeless and on top for the turn hand-over and the tournament's button.
class frmpause : public QDialog {
    Q_OBJECT

  public:
    explicit frmpause(QWidget* table);

    // The prompt panel (Panel3D1): its text and whether it shows.
    void SetPrompt(const QString& text, bool shown);
    // Over the table until "Click to Continue"; the prompt hidden.
    void ShowModal();
    // Over the table and over every window, without waiting.
    void ShowOnTop();

    // The blink timer's tick (every second while the bar shows).
    void Tick();
    // The table's keep-alive tick while humans take turns: the prompt turns yellow or green.
    void BlinkPrompt();
    std::uint32_t PromptColor() const { return m_promptColor; }

    QPushButton* Command3D1() const { return m_continue; }
    QLabel* Panel3D1() const { return m_prompt; }
    QTimer& BlinkTimer() { return m_timer; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOver();
    void PaintCaption(std::uint32_t color);
    void PaintPrompt(std::uint32_t color);

    QWidget* m_table;
    QLabel* m_prompt = nullptr;
    QPushButton* m_continue = nullptr;
    QTimer m_timer;
    PauseBlink m_blink;
    std::uint32_t m_promptColor = 0;
};

}  // namespace ovanta
