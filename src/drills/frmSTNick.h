#pragma once

#include <QDialog>
#include <functional>

#include "engine/PlayerRecord.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace ovanta {

struct DrillsHost;

// What the openers of the nickname editor hand it.
struct NicknameEditorHost {
    PlayerRecord* Player = nullptr;
    // Writes the player record; a failure is shown by the opener.
    std::function<void(QWidget* over)> SavePlayer;
    std::function<void(QWidget&)> Style;
    std::function<void(int)> ShowHelp;
    // Shows the window modally; tests answer it instead. Unset: exec().
    std::function<void(QDialog&)> RunModal;
};

// "OVShuffle Nicknames": one nickname per card and the three card-look options. Every close
// stores the grid and the options and saves the player; there is no Cancel.
class frmSTNick : public QDialog {
    Q_OBJECT
  public:
    frmSTNick(NicknameEditorHost host, QWidget* parent = nullptr);

    void done(int result) override;

    QTableWidget* GNN = nullptr;  // 14 x 5: row 0 the suits, column 0 the ranks
    QCheckBox* NickOn = nullptr;
    QCheckBox* OptNoFace = nullptr;
    QCheckBox* opte182 = nullptr;
    QPushButton* cmdcancel = nullptr;
    QPushButton* cmdhelp = nullptr;

  private:
    void Unload();

    NicknameEditorHost m_host;
    bool m_unloaded = false;
};

// Opens the nickname editor modally over parent.
void OpenNicknameEditor(const NicknameEditorHost& host, QWidget* parent);
// The drills' opener: the drills' player, save (failures through Notify), style and help.
void OpenNicknameEditor(DrillsHost& host, QWidget* parent);

}  // namespace ovanta
