#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "shuffle/CutGraph.h"
#include "shuffle/CutShoe.h"
#include "shuffle/CutWindowInput.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ovanta {

class ShuffleHost;
class PlayZoneFrame;
class CutPictureWidget;

// "OVShuffle Cut Analysis": the shoe as a strip with count graphs before and after a cut. During
// a real cut the user cuts the table's new shoe here; from the shuffle window it shows a random shoe.
class frmstcut : public QDialog {
    Q_OBJECT

  public:
    frmstcut(ShuffleHost& host, CutWindowInput input, QWidget* parent = nullptr);

    const CutShoe& Shoe() const { return m_shoe; }
    const CutGraph& Graph() const { return m_graph; }
    const QImage& PicBack() const { return m_picBack; }
    int StripTop() const { return m_stripTop; }
    QWidget* Picture() const;
    // The pointer over the picture, in its pixels, and a button released on it.
    void PointerMoved(int x, int y);
    void PointerReleased();
    void Cut(int c);
    void OtherPlayerCuts();
    void Examine();
    void DrawCutAnalysis();

  protected:
    void done(int result) override;

  private:
    void BuildControls();
    QWidget* BuildOptionFrames();
    void LoadOptions(const CutSettings& settings);
    CutSettings OptionsShown() const;
    void CountMethodChosen(int method);
    void CardOptionChanged(int index, bool on);

    ShuffleHost& m_host;
    CutWindowInput m_in;
    CutShoe m_shoe;
    CutGraph m_graph;
    QImage m_picBack;
    int m_stripTop = 0;
    bool m_redrawBlocked = true;  // CutRedrawBlocked

    QLabel* m_instructions = nullptr;
    CutPictureWidget* picdeck = nullptr;
    QLabel* pnlNum = nullptr;
    std::array<QLabel*, 4> pnlRR{};
    QLabel* m_cutMessage = nullptr;
    QPushButton* cmdOther = nullptr;
    QPushButton* SSExamine = nullptr;
    std::array<QGroupBox*, 3> m_frames{};  // Graph Type, Cards, Count Calculation
    QWidget* m_framesScroll = nullptr;
    std::array<QRadioButton*, 3> optseg{};
    std::array<QRadioButton*, 7> optcc{};
    std::array<QCheckBox*, 4> opts{};
    QCheckBox* OptIn = nullptr;
    QCheckBox* OptForce = nullptr;
    std::array<QSpinBox*, 2> SP{};
    PlayZoneFrame* m_zone = nullptr;
};

}  // namespace ovanta
