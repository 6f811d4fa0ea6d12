#pragma once

#include "casinos/CasinoMapWindow.h"

class QLabel;
class QPushButton;

namespace ovanta {

// "City Maps": Las Vegas Downtown, the Las Vegas Strip and Atlantic City with their casinos.
class frmmaps : public CasinoMapWindow {
    Q_OBJECT

  public:
    explicit frmmaps(CasinoChain& chain, QWidget* parent = nullptr);

    // Draws the map of MapType (0 Downtown, 1 Strip, 2 Atlantic City) and its casinos.
    void LoadCityMap();
    void ShowMap(int mapType);
    double MapScale() const { return m_scale; }

  protected:
    bool Takes(const CasinoRecord& casino) const override;
    std::optional<std::pair<int, int>> Place(const CasinoRecord& casino) const override;
    std::string HoverText(QPoint at) const override;
    void Reload() override { LoadCityMap(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int MapType() const;

    double m_scale = 1.0;
    QPushButton* m_cmdmap[3] = {};
    QLabel* m_key = nullptr;
};

}  // namespace ovanta
