/*
 * Shows a pause strip across the top of a table window and holds it there until its button is
 * clicked. ShowModal blocks in exec(), while ShowOnTop returns at once; both pass through
 * showEvent, which fits the strip to the table and starts the one-second timer. That timer
 * repaints the button caption through Tick, and BlinkPrompt repaints the prompt from the colour
 * stored by PaintPrompt.
 */
#include "table_input/frmpause.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace ovanta {

namespace {

// The low byte is red and the third byte blue, so 0x00FFFF gives red 255, green 255, blue 0:
// "#ffff00".
QString ColorName(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF))
        .name();
}

}  // namespace

frmpause::frmpause(QWidget* table) : QDialog(table, Qt::FramelessWindowHint | Qt::Tool), m_table(table) {
    setObjectName(QStringLiteral("frmpause"));
    setWindowTitle(QStringLiteral("Pause"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Design 6360 x 510 twips at 15 per pixel.
    resize(424, kPauseBarDesignHeight);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("Panel3D1"));
    m_prompt->setAlignment(Qt::AlignCenter);
    PaintPrompt(kPromptYellow);
    m_continue = new QPushButton(QStringLiteral("Click to Continue"), this);
    m_continue->setObjectName(QStringLiteral("Command3D1"));
    m_continue->resize(146, 30);
    PaintCaption(PauseBlink::kBlue);
    // accept() ends the exec() that ShowModal waits in; a modeless bar has no such loop and is
    // just hidden.
    connect(m_continue, &QPushButton::clicked, this, [this] {
        m_timer.stop();
        if (isModal())
            accept();
        else
            hide();
    });
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &frmpause::Tick);
}

void frmpause::SetPrompt(const QString& text, bool shown) {
    m_prompt->setText(text);
    m_prompt->setVisible(shown);
}

void frmpause::PaintCaption(std::uint32_t color) {
    m_continue->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(ColorName(color)));
}

void frmpause::Tick() {
    PaintCaption(m_blink.Tick());
}

void frmpause::PaintPrompt(std::uint32_t color) {
    m_promptColor = color;
    m_prompt->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: %1; font-weight: bold; }").arg(ColorName(color)));
}

void frmpause::BlinkPrompt() {
    PaintPrompt(NextPromptColor(m_promptColor));
}

void frmpause::LayOver() {
    // Without a table the bar keeps the size and place it has.
    if (m_table == nullptr) return;
    const QRect frame = m_table->frameGeometry();
    const int tableHeight = m_table->height();
    setGeometry(frame.left(), frame.top(), frame.width(), PauseBarHeight(frame.height(), tableHeight));
}

void frmpause::showEvent(QShowEvent* event) {
    m_blink.BlinkState = true;
    LayOver();
    m_timer.start();
    QDialog::showEvent(event);
}

void frmpause::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The panel covers the bar; the button sits in its middle, in front.
    m_prompt->setGeometry(0, 0, width(), height());
    // At the design width of 424 the button starts at (424 - 146) / 2 = 139.
    m_continue->move((width() - m_continue->width()) / 2, (height() - m_continue->height()) / 2);
    m_continue->raise();
}

void frmpause::ShowModal() {
    SetPrompt(m_prompt->text(), false);
    setModal(true);
    exec();
    // exec() can also return without a click, for instance on Escape, so the timer is stopped here
    // too.
    m_timer.stop();
}

void frmpause::ShowOnTop() {
    setModal(false);
    // Changing a window flag hides the widget in Qt, so show() has to come after it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
}

}  // namespace ovanta
