#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "drills/DrillTrayPicture.h"
#include "drills/TrayLook.h"
#include "engine/PlayerRecord.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovanta {

class TrayPictureView;

// What the openers of the tray look dialog hand it.
struct CustomizeTrayHost {
    PlayerRecord* Player = nullptr;
    // The table's tray (TableTrayLookBits, drawn only) instead of the drills' look.
    bool EditsTable = false;
    int PreviewDecks = 0;  // 0: DecksInPlay
    int DecksInPlay = 6;
    int TableWidth = 1024;
    // The style in force for the session (the drills' TrayStyle); may be null.
    int* TrayStyle = nullptr;
    std::filesystem::path DataFolder;
    std::filesystem::path ProgramFolder;
    std::function<QString()> SavePlayer;
    std::function<void(QWidget&)> Style;
    // The helper character's introduction of the window; unset, there is none.
    std::function<void(QWidget* window, int screen)> Introduce;
    std::function<void(const QString&)> Notify;
};

// "Customize Discard Tray": the tray's style, its look buttons and the card thickness, with a
// live preview. Every choice takes effect at once; there is no Cancel.
class frmcust : public QDialog {
    Q_OBJECT
  public:
    frmcust(CustomizeTrayHost host, QWidget* parent = nullptr);

    const CustomizeTrayState& State() const { return m_state; }
    // What the preview shows (null while blank).
    const QImage& Preview() const;
    QWidget* destpic() const;

    void done(int result) override;

    std::array<QRadioButton*, 5> optTR{};  // A..D, then "Drawn Styles"
    std::array<QRadioButton*, kTrayLookCount> optdiscards{};
    std::array<QGroupBox*, 4> LookPanels{};  // Material, Sides, Top, Tray Height
    QScrollBar* optCT = nullptr;
    QPushButton* cmdExit2 = nullptr;

  private:
    CustomizeTrayInputs Inputs() const;
    void ReadButtons();
    void ShowState();
    void Apply();
    void DrawTrayPreview();
    void Save();

    CustomizeTrayHost m_host;
    CustomizeTrayState m_state;
    DrillTrayPicture m_picture;
    TrayPictureView* m_dest = nullptr;
    bool m_previewLoaded = false;
    bool m_thicknessBusy = false;
    bool m_saved = false;
};

}  // namespace ovanta
