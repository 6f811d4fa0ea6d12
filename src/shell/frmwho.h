#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "base/Speeds.h"
#include "engine/PlayerFile.h"
#include "shell/PlayerStart.h"
#include "shell/StartupFiles.h"
#include "shell/UserSetupModel.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace ovanta {

class Notices;
class PageTransition;
class frmwhoHost;

// "User Setup": choose, create, reset or remove a player, and walk a new player through the
// table format, expertise and casino pages. Its pages: 0 intro, 1 player list, 2 table format,
// 3 expertise, 4 casino, 5 empty.
class frmwho : public QDialog {
    Q_OBJECT

  public:
    enum class Mode {
        StartUp,    // the program's start: also reads the start-up files
        Expertise,  // from the table's menu: page 3 only, closing after the choice
    };

    struct Settings {
        Mode SetupMode = Mode::StartUp;
        bool DrillsOnly = false;
        bool JournalOnly = false;
        std::filesystem::path ProgramFolder;
        // Scales the intro picture's time and the page transitions; 0 makes both instant.
        Speeds Timing;
        // Today's date for the Log rows of a new or reset player.
        const Clock* Time = &SystemClock();
        // The screen height that sets the largest size class; the window's screen when empty.
        std::optional<int> ScreenHeight;
        // The screen width that decides the small-screen maximising; the window's screen when empty.
        std::optional<int> ScreenWidth;
        // Whether the display shows 16-bit colour or more; asked of the screen when empty.
        std::optional<bool> FullColor;
        // Whether the computer can play sounds (a new player's sound effects); asked of the
        // system when empty.
        std::optional<bool> SoundDevice;
    };

    frmwho(PlayerStartState& state, PlayerFile& players, PlayerStartLog& log, Notices& notices,
           frmwhoHost& host, const Settings& settings, QWidget* parent = nullptr);
    ~frmwho() override;

    // Exit, a closed window or a start-up that had to stop.
    bool SetupCancelled() const { return m_setupCancelled; }
    // A player has been started and the table may load.
    bool PlayerStarted() const { return m_playerStarted; }
    bool ShowFileNames() const { return m_showFileNames; }
    const StartupFileState& StartupFiles() const { return m_startupFiles; }
    int CurrentPage() const;

    // Switches to `page` with its transition (DoTran1).
    void DoTran1(int page);
    // Fills the casino tree from the casino data base.
    void LoadSST4();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildIntroPage();
    QWidget* BuildPlayerPage();
    QWidget* BuildFormatPage();
    QWidget* BuildExpertisePage();
    QWidget* BuildCasinoPage();
    QWidget* TitleStrip(const QString& text);
    // The balloon and help buttons, named cmdball(index) and cmdhelp(index) for their balloons.
    QWidget* PageFooter(int helpTopic, int index);
    void Load();
    void RefreshPlayerList();
    void ShowStatus(const PlayerFileStatus& status);
    void ShowMessage(const std::string& text);
    LogDamageChoice AskAboutDamagedLog(const std::string& error);
    void FollowStart(const PlayerStartResult& result);

    void cmdPlay_Click();
    void cmdNew_Click();
    void cmdReset_Click();
    void cmdRemove_Click();
    void cmdCancel_Click();
    void tab1pic_Click(int picture);
    void Command3D1_Click(int expertise);
    void cmdMap_Click(int mapType);
    void cmdTS_Click();
    void cmdRules_Click();
    void Command1_Click();
    void cmdball_Click();
    void ColorBalloonButtons();
    void ChooseCasinoThrough(std::int16_t marker, const std::function<void()>& choose);
    void PickCasino(int mode);
    void FinishCasino();
    bool TableFullColor() const;

    PlayerStartState& m_state;
    PlayerFile& m_players;
    PlayerStartLog& m_log;
    Notices& m_notices;  // notices; its Boxes() for questions and titled errors
    frmwhoHost& m_host;
    Settings m_settings;
    PlayerStartServices m_services;
    UserSetupModel m_model;
    StartupFileState m_startupFiles;

    bool m_setupCancelled = false;
    bool m_playerStarted = false;
    bool m_showFileNames = false;
    bool m_closingByProgram = false;
    bool m_activated = false;
    bool m_busy = false;
    bool m_menuChoiceMade = false;

    std::vector<QAbstractButton*> m_cmdball;
    QStackedWidget* m_vtab1 = nullptr;
    PageTransition* m_tran = nullptr;
    QTimer* m_timer1 = nullptr;
    QLineEdit* m_optNames = nullptr;
    QListWidget* m_nameList = nullptr;
    QLabel* m_instructions = nullptr;
    QPushButton* m_cmdPlay = nullptr;
    QPushButton* m_cmdNew = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QTabWidget* m_vtabN = nullptr;
    std::array<QPushButton*, 4> m_expertise{};
    QTreeWidget* m_sst4 = nullptr;
    QPushButton* m_cmdRules = nullptr;
};

}  // namespace ovanta
