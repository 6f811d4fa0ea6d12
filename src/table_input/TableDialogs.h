#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "engine/PlayerRecord.h"
#include "shell/ColorScheme.h"
#include "table_input/KeyBoxes.h"
#include "table_input/MarkerBook.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovanta {

// What the table dialogs use of the program: the look, the helper character and help pages.
struct TableDialogKit {
    FormLook* Look = nullptr;  // unset: no StyleForm
    std::function<void(int)> Introduce;
    std::function<void()> HideHelper;
    std::function<void(int)> ShowHelp;
    // The program's notice box (ShowMessage).
    std::function<void(const QString&)> Notify;
};

// "Keyboard Options": one box per table key; the boxes are stored into the key map however the
// dialog closes.
class frmKeys : public QDialog {
    Q_OBJECT
  public:
    frmKeys(PlayerRecord& player, TableDialogKit kit, QWidget* parent = nullptr);
    QComboBox* Box(int entry) const { return m_boxes[entry]; }
    void done(int result) override;

  private:
    PlayerRecord& m_player;
    TableDialogKit m_kit;
    std::array<QComboBox*, kTableKeyCount> m_boxes{};
    bool m_stored = false;
};

// "Set Table Limits": a preset click or Use Custom chooses the pair; closing otherwise keeps it.
// Option 35 is stored on every way out. Enter does nothing (no default button).
class frmlimits : public QDialog {
    Q_OBJECT
  public:
    frmlimits(PlayerRecord& player, TableDialogKit kit, QWidget* parent = nullptr);
    QLabel* Preset(int i) const { return m_presets[i]; }
    QLineEdit* CustomBox(int i) const { return m_custom[i]; }
    QPushButton* UseCustom() const { return m_useCustom; }
    QCheckBox* DoubleLow() const { return m_doubleLow; }
    // The pair chosen so far (the one in force until another is picked).
    int Chosen() const { return m_chosen; }
    void ClickPreset(int i);
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AcceptCustom();
    void Accept(int pair);
    PlayerRecord& m_player;
    TableDialogKit m_kit;
    std::array<QLabel*, 5> m_presets{};
    std::array<bool, 5> m_presetEnabled{};
    std::array<QLineEdit*, 2> m_custom{};
    QPushButton* m_useCustom = nullptr;
    QCheckBox* m_doubleLow = nullptr;
    int m_chosen = 0;
};

// "<program> Markers": borrow and pay off in units of the starting money. No close box; Esc is Exit.
class frmmarkers : public QDialog {
    Q_OBJECT
  public:
    frmmarkers(MarkerBook& book, const PlayerRecord& player, TableDialogKit kit, QWidget* parent = nullptr);
    QPushButton* BorrowButton() const { return m_borrow; }
    QPushButton* PayOffButton() const { return m_payOff; }
    QPushButton* ExitButton() const { return m_exit; }
    QLabel* OutstandingPanel() const { return m_outstanding; }
    QLabel* ChipsPanel() const { return m_chips; }

  private:
    void Refresh();
    MarkerBook& m_book;
    QPushButton* m_borrow = nullptr;
    QPushButton* m_payOff = nullptr;
    QPushButton* m_exit = nullptr;
    QLabel* m_outstanding = nullptr;
    QLabel* m_chips = nullptr;
};

// "Tournament Stop": six answers. No close box; Esc or the window manager's close gives no answer.
class frmstop : public QDialog {
    Q_OBJECT
  public:
    frmstop(const PlayerRecord& player, bool settingsAvailable, TableDialogKit kit,
            QWidget* parent = nullptr);
    QPushButton* Answer(int i) const { return m_answers[i]; }
    // The button clicked, or none.
    std::optional<int> Choice() const { return m_choice; }

  private:
    std::array<QPushButton*, 6> m_answers{};
    std::optional<int> m_choice;
};

}  // namespace ovanta
