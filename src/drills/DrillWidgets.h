#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLCDNumber;
class QVBoxLayout;

#include "drills/DrillAnswers.h"
#include "drills/DrillCardImages.h"

namespace ovanta {

// The drill picture (PicBack): the cards on show, drawn again whenever they, the background or the
// size change (never counted).
class DrillCardsView : public QWidget {
  public:
    explicit DrillCardsView(QWidget* parent = nullptr);
    void SetCards(std::vector<DrillTableCard> cards, int cardWidth, int cardHeight);
    void SetBackground(const QColor& colour);
    // The drill's own card table and the window it draws for ("frmcount", "frmfull "); without
    // its pictures (or at another card size) the cards are drawn plain.
    void SetImages(DrillCardImages* images, std::string form);
    // The picture as last drawn.
    const QImage& Picture() const { return m_picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ReShow();

    DrillCardImages* m_images = nullptr;
    std::string m_form = "frmcount";
    QImage m_picture;
    bool m_stale = true;
    std::vector<DrillTableCard> m_cards;
    QColor m_back = QColor(0, 96, 48);
    int m_width = 67;
    int m_height = 92;
};

// The answer pad: cells of 42 x 34 pixels with their faces and labels.
class AnswerPadView : public QWidget {
  public:
    enum Face { Idle = 0, RightPressed = 1, WrongPressed = 2, RightShown = 3, NearPressed = 4 };
    explicit AnswerPadView(QWidget* parent = nullptr);
    // Labels by row from the top, then column; every face back to idle.
    void DrawPad(int rows, int columns, std::vector<QString> labels);
    void SetFace(int row, int column, Face face);
    std::function<void(int x, int y)> Clicked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<QString> m_labels;
    std::vector<Face> m_faces;
};

// The dial clock: minutes and seconds needles.
class DrillClockDial : public QWidget {
  public:
    explicit DrillClockDial(QWidget* parent = nullptr);
    void SetSeconds(int seconds);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_seconds = 0;
};

// The tape: accuracy in percent and speed per second of the run.
class DrillTape : public QWidget {
  public:
    explicit DrillTape(QWidget* parent = nullptr);
    void SetTraces(std::vector<double> accuracy, std::vector<double> speed);
    // A labelled mark at the first sample of the traces (the run's start); it scrolls away with them.
    void SetStartMark(const QString& label);
    const QString& StartMark() const { return m_mark; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<double> m_accuracy;
    std::vector<double> m_speed;
    QString m_mark;
};

// The drill screen's gauges: the clock, the tape and the four counters with their labels.
struct DrillGauges {
    DrillClockDial* Clock = nullptr;
    DrillTape* Tape = nullptr;
    QLCDNumber* Rounds = nullptr;
    QLCDNumber* Seconds = nullptr;
    QLabel* Accuracy = nullptr;
    QLabel* Speed = nullptr;
};
// Adds the gauges to the drill screen's control column; the clock is at least clockSize square.
DrillGauges AddDrillGauges(QVBoxLayout& column, int clockSize);

// The gauges as a drill window keeps them, under the names its tests and handlers use.
struct DrillGaugeFields {
    DrillClockDial* Clock = nullptr;
    DrillTape* Tape = nullptr;
    QLCDNumber* Rounds = nullptr;
    QLCDNumber* Seconds = nullptr;
    QLabel* AccuracyPanel = nullptr;
    QLabel* SpeedPanel = nullptr;

    // Adds the gauges to the column and keeps them.
    DrillGauges AddGauges(QVBoxLayout& column, int clockSize) {
        const DrillGauges g = AddDrillGauges(column, clockSize);
        Clock = g.Clock;
        Tape = g.Tape;
        Rounds = g.Rounds;
        Seconds = g.Seconds;
        AccuracyPanel = g.Accuracy;
        SpeedPanel = g.Speed;
        return g;
    }
};

}  // namespace ovanta
