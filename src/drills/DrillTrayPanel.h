#pragma once

#include <QFrame>
#include <memory>

#include "drills/DrillTrayPicture.h"
#include "drills/DrillsHost.h"

namespace ovanta {

// Where the tray goes and what the drill's shoe holds.
struct DrillTrayContext {
    int DrillAreaWidth = 900;
    int DrillAreaHeight = 600;
    int PictureWidth = 200;
    int InnerHeight = 600;
    int SizeClass = 0;  // the table's, saved when the drills opened
    int CountDecks = 4;
    int ShoeDecks = 4;
    int CardsLeft = 208;
};

// The counting drills' tray: the frame picBox with the picture destpic in it. The picture is
// drawn into a hidden work picture and copied onto destpic when a question shows it.
class DrillTrayPanel : public QFrame {
  public:
    DrillTrayPanel(DrillsHost& host, QWidget* parent);
    ~DrillTrayPanel() override;

    void SetDrillTrayLayout(const DrillTrayContext& c);
    // p is lowered to 96.875 and written back.
    void DrawDrillTray(double& p, const DrillTrayContext& c);
    // The tray for the cards left in the shoe. While exactly one card has gone the picture drawn
    // before stays, or the full shoe's is drawn when a re-layout cleared it.
    void DrawForShoe(const DrillTrayContext& c);
    void ShowTray();
    void HideTray();

    const DrillTrayLayout& Layout() const { return m_layout; }
    DrillTrayPicture& Picture() { return m_picture; }
    // What destpic shows (null while blank).
    const QImage& Shown() const;
    QWidget* destpic() const;

  private:
    class Dest;

    DrillsHost& m_host;
    DrillTrayPicture m_picture;
    DrillTrayLayout m_layout;
    Dest* m_dest = nullptr;
    bool m_noPhotos = false;
    int m_photoWidth = 0;
    int m_photoHeight = 0;
};

}  // namespace ovanta
