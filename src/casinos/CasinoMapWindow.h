#pragma once

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "casinos/MapModel.h"

class QGroupBox;
class QListWidget;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;

namespace ovanta {

class CasinoChain;

// The map picture: shows its image 1:1 and reports the mouse in its own pixels.
class MapPicture : public QWidget {
    Q_OBJECT

  public:
    explicit MapPicture(QWidget* parent = nullptr);
    QImage& Image() { return m_image; }
    void SetImage(QImage image);
    // Where the picture stands in the box: centred across it.
    QPoint Offset() const;

  signals:
    void Pressed(QPoint at);
    void Moved(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage m_image;
};

// What the city and the state maps share: the casino circles with their colours and numbers,
// the choice by circle or by name, the blinking, the hover names and Rules, OK and Cancel.
class CasinoMapWindow : public QDialog {
    Q_OBJECT

  public:
    CasinoMapWindow(CasinoChain& chain, QWidget* parent);

    const std::vector<MapCasino>& Slots() const { return m_slots; }
    std::optional<int> Selected() const { return m_selected; }
    int Radius() const { return m_radius; }
    MapPicture& Picture() { return *m_picmap; }

    // A press on the map selects the circle on top; a click on a name starts its circle blinking.
    void PressMap(QPoint at);
    void SelectName(const QString& paddedName);
    void HoverMap(QPoint at);
    void BlinkStep();
    void PaintCasinoCircles();
    // Rules (1) or OK (3) on the casino chosen in the list.
    void ChooseMapRuleSet(int action);

  protected:
    // Which records the map shows and where their circles go.
    virtual bool Takes(const CasinoRecord& casino) const = 0;
    virtual std::optional<std::pair<int, int>> Place(const CasinoRecord& casino) const = 0;
    virtual std::string HoverText(QPoint at) const = 0;
    // Draws the map and reads its casinos again (LoadCityMap, LoadStateMap).
    virtual void Reload() = 0;

    // Reads the casinos the map takes into slots and the list, and paints them over `background`.
    void LoadSlots(const QImage& background, int radius, int fontPoints);
    void ClearSlots();
    void reject() override;

    CasinoChain& m_chain;
    MapPicture* m_picmap = nullptr;
    QListWidget* m_combo2 = nullptr;
    QGroupBox* m_frameTables = nullptr;  // "Select Tables"
    QGroupBox* m_frameShow = nullptr;    // "Show:"
    QGroupBox* m_frameNumber = nullptr;  // "Number of:"
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdRules = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QToolButton* m_cmdball = nullptr;
    QToolButton* m_cmdhelp = nullptr;

  private:
    QGroupBox* OptionFrame(const QString& title, const char* name, const QStringList& captions, int checked,
                           const char* buttonName);
    void DrawCircle(QPainter& painter, const MapCasino& slot, QColor fill, QColor outline);
    void RedrawCircle(int slot, QColor fill, QColor outline);
    QColor SlotColour(const MapCasino& slot) const;

    std::vector<CasinoRecord> m_records;
    std::vector<MapCasino> m_slots;
    std::optional<int> m_selected;
    QTimer* m_timer1 = nullptr;
    bool m_blinkDark = false;
    int m_radius = 11;
    // The circles' numbers, set once per map.
    QFont m_numberFont;
    QFontMetrics m_numberMetrics{m_numberFont};
    MapPick m_pick = MapPick::Average;
    MapShow m_show = MapShow::Rules;
    MapNumber m_number = MapNumber::RuleSets;
};

}  // namespace ovanta
