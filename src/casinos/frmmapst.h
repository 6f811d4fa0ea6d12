#pragma once

#include <QImage>
#include <QString>

#include "casinos/CasinoMapWindow.h"

class QComboBox;
class QLabel;

namespace ovanta {

// "State Maps": the casinos of one of 17 states on the state's map picture.
class frmmapst : public CasinoMapWindow {
    Q_OBJECT

  public:
    explicit frmmapst(CasinoChain& chain, QWidget* parent = nullptr);

    // Chooses a state by the name the list shows; any other text chooses none.
    void ChooseState(const QString& name);
    // Reads the chosen state's casinos and paints them over the map.
    void LoadStateMap();
    const std::string& MapState() const { return m_mapState; }
    double StateScaleNow() const { return m_scale; }
    QLabel& SeePanelLabel() { return *m_pnlsee; }

  protected:
    bool Takes(const CasinoRecord& casino) const override;
    std::optional<std::pair<int, int>> Place(const CasinoRecord& casino) const override;
    std::string HoverText(QPoint at) const override;
    void Reload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LoadBitmap();
    QImage SizedMap();
    void PlaceSeePanel();

    std::string m_mapState;
    std::string m_mapStateCode;
    QImage m_bitmap;  // picmap2: the state's picture at its natural size
    double m_scale = 1.0;
    QComboBox* m_combo1 = nullptr;
    QLabel* m_pnlsee = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_expbox = nullptr;
};

}  // namespace ovanta
