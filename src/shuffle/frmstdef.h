#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "shuffle/EditorGestures.h"
#include "shuffle/ShuffleRecord.h"
#include "shuffle/StackReplay.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ovanta {

class ShuffleHost;
class StackCanvas;

// A shuffle the table has just run, to be shown once as an animation.
struct EditorTableRun {
    ShuffleRecord Shuffle{};
    std::array<std::int16_t, 81> StepAmounts{};
    int PlayedCards = 0;    // the discards, pile 1
    int UnplayedCards = 0;  // the undealt rest, pile 2
};

// "OVShuffle Video Editor": the piles of the current shuffle as card stacks. Dragging stacks and
// the pop-up band "Strip" append steps, each written to the shuffle's file at once; the VCR
// buttons and the list replay the shuffle. Opened for a table run it plays that shuffle once and
// closes itself.
class frmstdef : public QDialog {
    Q_OBJECT

  public:
    frmstdef(ShuffleHost& host, std::optional<EditorTableRun> tableRun = std::nullopt,
             QWidget* parent = nullptr);
    ~frmstdef() override;

    StackEditorState& State() { return m_state; }
    const ShuffleRecord& Shuffle() const { return m_shuffle; }
    StackCanvas& Canvas() { return *m_canvas; }
    QListWidget* List() const { return List1; }
    QLabel* AmountLabel() const { return pnlNum; }
    QMenu* StripMenu() const { return m_strip; }
    // "Exit", "Erase", "Play", "Help", "<<", "<", ">", ">>".
    QPushButton* Button(const QString& face) const;
    QRadioButton* AnimationChoice(int mode) const { return optpq[static_cast<std::size_t>(mode)]; }
    bool ReplayBusy() const { return m_busy > 0; }
    // The table run: start stacks from the real piles, every step, then the window closes.
    void PlayTableRun();

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void PointerMoved(int x, int y);
    void Pressed(bool right, int x, int y, const QPoint& global);
    void Released(int x, int y);
    void ShowLabel(const StackLabel& label);
    void HideAmountLabel();
    void SyncList();
    void ListClicked(int row);
    void RunCommand(const QString& name);
    void VcrClicked(const QString& face);
    void Say(const std::string& text);
    void SaveShuffle();
    // Runs a replay or an edit with presses, buttons and the list shut out; a close asked for
    // meanwhile happens once it returns.
    template <typename F>
    void Guarded(F&& work);

    ShuffleHost& m_host;
    std::optional<EditorTableRun> m_table;
    ShuffleRecord m_shuffle{};
    StackEditorState m_state;
    StackCanvas* m_canvas = nullptr;
    std::unique_ptr<StackReplay> m_replay;
    std::unique_ptr<EditorGestures> m_gestures;
    int m_busy = 0;
    bool m_closePending = false;
    bool m_listGuard = false;
    bool m_tableRunStarted = false;

    QLabel* pnlNum = nullptr;
    QListWidget* List1 = nullptr;
    QMenu* m_strip = nullptr;
    QGroupBox* SSPanel1 = nullptr;
    std::array<QRadioButton*, 3> optpq{};
    QWidget* m_buttonPanel = nullptr;
};

}  // namespace ovanta
