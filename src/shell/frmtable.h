#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"
#include "graphics/TrayMath.h"
#include "layout/ControlLayout.h"
#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"
#include "round/TableModel.h"
#include "round/TableView.h"
#include "shell/LimitSign.h"
#include "shell/PeekPanelModel.h"

namespace ovanta {

class TableCanvas;
struct TableSurfaces;
class TableControls;
class PeekPanels;
class ToolBands;
class frmtableView;
class TableView;
class TableInputSink;
class Waits;

// The table window: the program's main window, open for the whole run. It shows the table
// picture it is given and the controls the layout placed, and hands what happens on it to the
// round engine through its signals.
class frmtable : public QMainWindow {
    Q_OBJECT

  public:
    explicit frmtable(QWidget* parent = nullptr);
    ~frmtable() override;

    // The design sizes of this window's controls that the layout reads back.
    static ControlDesign TableDesign();

    // Places every control for a finished layout build and sizes the window so that the
    // table picture's area is the layout's inner size.
    void ApplyLayout(const TableLayout& layout, const LayoutInputs& inputs);
    // The visible table, shown 1:1 from the top-left corner of the table area.
    void SetTablePicture(const QImage& picture);
    // Shows the drawing layer's visible table; after drawing on it, TableChanged repaints.
    void ShowSurfaces(const TableSurfaces& surfaces);
    void TableChanged(const QRect& area);
    // The tray panel, its picture (the drawing layer's tray picture, shown as it is at each paint)
    // and its buttons where the tray layout puts them; panel and picture show on the Head-On table.
    void PlaceTray(const RealTrayPlaces& places, const QImage* trayPicture);
    // The tray picture was drawn anew.
    void TrayChanged();
    // The deal control's colours, from the player's table colours.
    void SetTableColors(const PlayerRecord& player);

    // What the peek panels show; owned by the caller and read whenever a panel opens, after
    // refresh (unset: shown as it stands) has brought it up to the live table.
    void SetPeekData(const PeekPanelData* peekData, std::function<void()> refresh = {}) {
        m_peekData = peekData;
        m_peekRefresh = std::move(refresh);
    }
    // Another owner's part of the peek data (the discards' tags), refreshed with the rest.
    void AddPeekRefresh(std::function<void()> refresh) { m_peekRefreshes.push_back(std::move(refresh)); }
    // Called by the play-out for the first hand slot of a user's seat.
    void SetRedrawHandHook(std::function<void(std::int16_t&)> hook) { m_redrawHand = std::move(hook); }
    // The hand's action buttons report a press here.
    void SetActionHandler(std::function<void(ActionButton)> handler);
    void RedrawHand(std::int16_t& handSlot);
    // The table's mouse and keys go to the sink (unset: nowhere).
    void SetInputSink(TableInputSink* sink);
    // The action buttons' state and their click action, for the table's mouse and keys.
    bool ActionEnabled(ActionButton button) const;
    void RunAction(ActionButton button);
    // The status box, whose click answers a decision window.
    QWidget* StatusBox() const;

    // -1 while start-up builds the table: nothing is painted.
    void SetTableLoading(std::int16_t loading);
    std::int16_t TableLoading() const { return m_tableLoading; }
    // The table model whose started flag and tournament state the window reads; unset: none.
    void SetTableModel(TableModel* model) { m_model = model; }
    bool GameStarted() const { return m_model != nullptr && m_model->GameStarted; }
    void SetDrillsOnly(bool drillsOnly) { m_drillsOnly = drillsOnly; }
    // The table's own mouse handling moves the window: resize events are ignored meanwhile.
    void SetMovingWindow(bool moving) { m_movingWindow = moving; }
    // Shown again after it was hidden (the drills), never minimised, whatever its state before.
    void ShowAgain();

    // The table-limit sign's caption and colours.
    void ShowLimitSign(const LimitSignLook& look);
    // A status text in the status box (RGB as 0xBBGGRR); an empty text hides the box.
    void ShowStatus(const QString& text, std::uint32_t color);

    // The window became active; the first time it opens play.
    void Activate();
    // The pointer moves over the play-accuracy panel.
    void AccuracyHover();
    // The shuffle-tracking options slid in with the shoe-track pictures (the Cards tool's hover).
    void SlideTrackingPanel(Waits& waits);
    // Shoe-track picture 0 (left) or 1 (right) opened by the pointer resting on its place.
    void ShowShoeTrackPicture(int index);
    // A peek panel 0..4 or a shoe-track picture is open (until the table's pointer or a tool hides it).
    bool PeekShown() const;

    // What the round and the table dialogs draw and switch on the table; the widgets stay here.
    TableView& View();
    frmtableView& ViewAdapter() { return *m_view; }
    // Plays a sound of the program's sounds; unset: silent.
    void SetSoundPlayer(std::function<void(const std::string&)> play) { m_playSound = std::move(play); }
    // Says a status text aloud in place of the box; false when no one stands there to say it.
    void SetStatusSpeaker(std::function<bool(const QString&)> speak) { m_statusSpeaker = std::move(speak); }
    void PlaySoundFile(const std::string& file) {
        if (m_playSound) m_playSound(file);
    }

    // Start-up's window work: the accuracy panels' colours and texts, the tournament boards'
    // colours, the statistics grids' row labels and hidden rows, the deal control's picture.
    void ShowAccuracyPanel(int panel, std::uint32_t back, std::uint32_t fore, const std::string* text);
    void ColorPanels(const QColor& form, const QColor& panel);
    void LabelStatGrids(const std::function<bool(int grid, int row)>& hidden);
    void SetControlBarPicture(const QImage* picture);
    void ControlBarChanged();

    TableCanvas& frmtableX() const { return *m_canvas; }
    // The deal control and the round's step timer, for the round's wiring (TableRound).
    QWidget* DealControl() const;
    QTimer& StepTimer() { return m_timer1; }
    // Timer3: keeps the window on the screen and blinks the turn-taking prompt.
    QTimer& KeepAliveTimer() { return m_timer3; }
    ToolBands& Tools() const { return *m_tools; }
    // The tournament's chip-standings button ("Click for all").
    QPushButton* ChipStandingsButton() const;
    // The tournament's seat buttons: pressed, the rack shows that seat's chips.
    std::array<QPushButton*, 6> SeatChipButtons() const;
    // The tournament's Start/Pause button, whose caption is the tournament's state, and Stop.
    QPushButton* GoButton() const;
    // Its caption without the mnemonic mark: "Start", "Pause", "Continue", "Restart", "Next".
    std::string GoCaption() const;
    QPushButton* StopButton() const;

  signals:
    // Every activation moves the helper character.
    void MoveHelper();
    // The first activation: the round engine opens play (ordinary play or a tournament).
    void OpeningPlay(bool tournament);
    void Minimised();
    void Restored();
    // The window unloads: the program ends after the owners have released what they hold.
    void Unloading();
    // A left click on the limit sign, the marker sign or the camouflage button.
    void SignClicked(TableControl control);
    // A click on the "Customize" button of statistics peek panel `grid`.
    void CustomizeStatsClicked(int grid);
    // A minute of a timed tournament round went by (the minute timer runs only then).
    void TournamentMinute();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Input reaching a table still marked minimised brings it back from that state.
    void BackOnScreen(const QEvent& event);
    void paintEvent(QPaintEvent* event) override;

  private:
    friend class frmtableView;
    // Tests look at the widgets through it; the program's code goes through View().
    friend struct frmtableProbe;
    // The button of a playing action.
    QPushButton* ActionButtonOf(ActionButton button) const;
    // The signs a click acts on, and which sign a widget is.
    std::array<QWidget*, 4> SignControls() const;
    std::optional<TableControl> SignOf(const QObject* watched) const;
    // The peek data brought up to the live table; null while none was given.
    const PeekPanelData* FreshPeekData();

    TableCanvas* m_canvas = nullptr;
    // The window's back colour, around the table picture in a window larger than the table.
    QColor m_backColor;
    std::unique_ptr<TableControls> m_controls;
    std::unique_ptr<PeekPanels> m_peeks;
    ToolBands* m_tools = nullptr;
    TableLayout m_layout;
    bool m_tournament = false;
    bool m_dealerErrors = false;
    const PeekPanelData* m_peekData = nullptr;
    std::function<void()> m_peekRefresh;
    std::vector<std::function<void()>> m_peekRefreshes;
    std::function<void(std::int16_t&)> m_redrawHand;
    std::function<void(ActionButton)> m_actionHandler;
    TableInputSink* m_input = nullptr;
    // The key event last handed to the sink and where: its trip up the parents is not handed again.
    const QEvent* m_lastKey = nullptr;
    int m_lastKeyType = 0;
    QPointer<QWidget> m_lastKeyReceiver;
    bool m_actionsConnected = false;
    std::int16_t m_tableLoading = 0;
    TableModel* m_model = nullptr;
    bool m_drillsOnly = false;
    bool m_movingWindow = false;
    // Minimised since ShowAgain last asked the window system for the table's own state.
    bool m_minimisedBefore = false;
    QTimer m_timer1;  // the round engine's step timer: one step per arming
    QTimer m_timer2;  // tournament minutes
    QTimer m_timer3;  // the turn marker's keep-alive
    std::unique_ptr<frmtableView> m_view;
    std::function<void(const std::string&)> m_playSound;
    std::function<bool(const QString&)> m_statusSpeaker;
};

}  // namespace ovanta
