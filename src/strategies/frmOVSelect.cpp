/*
 * Turns the skill bars and two list texts into a score for each counting system and draws the
 * scores as horizontal bars. The constructor builds and styles the controls, places the rows,
 * loads the saved inputs, fits the window and then evaluates once; m_loading holds back evaluation
 * until that point. Afterwards a moved bar or a list pick runs EvaluateSystems(), which checks the
 * texts, saves the inputs, scores the systems and resizes the bars. The result rows are placed by
 * pixel and not by a layout, so their geometry depends on LayOutRows() having run.
 */
#include "strategies/frmOVSelect.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/WindowFit.h"
#include "strategies/StrategyHost.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 943;
// A twip is 1/1440 inch, so at 96 pixels per inch one pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;
// Names start at x = 5 and are 140 wide, so they end at 145 and the bars begin one pixel further
// on. LayOutRows() moves this edge when a name needs more width.
constexpr int kBarLeft = 146;
constexpr int kNameWidth = 140;
constexpr int kRowHeight = 16;

QString FromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Header(const QString& text, QWidget* parent) {
    auto* header = new QLabel(text, parent);
    header->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:3px;"));
    return header;
}

}  // namespace

frmOVSelect::frmOVSelect(StrategyHost& host, std::function<void()> hideHelper, QWidget* parent)
    : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmOVSelect"));
    setWindowTitle(QStringLiteral("OVSELECT Casino Ovanta Strategy Selection Tool"));
    setModal(true);
    BuildControls();
    m_host.StyleForm(*this);
    // Needs the final font to measure the names, so it follows StyleForm().
    LayOutRows();
    m_inputs = ReadSelectionInputs(m_host.DataFolder());
    for (int k = 0; k < kSelectionSkills; ++k) {
        QScrollBar* bar = m_skills[static_cast<std::size_t>(k)];
        // Each setValue() would otherwise announce a change and ask for an evaluation while the
        // other inputs are still unset.
        const QSignalBlocker blocker(bar);
        bar->setValue(m_inputs.Skills[static_cast<std::size_t>(k)]);
    }
    // Sets the edit line directly, so a stored text that is not in the list is shown as it stands.
    // It does not emit activated(), so nothing is evaluated yet.
    m_lists[0]->setEditText(QString::fromStdString(m_inputs.TypeOfPlay));
    m_lists[1]->setEditText(QString::fromStdString(m_inputs.Decks));
    FitToRoom();
    // A screen 640 pixels wide gets a maximized window, one of 800 keeps the fitted size.
    if (const QScreen* shown = screen(); shown != nullptr && shown->size().width() < 700)
        setWindowState(Qt::WindowMaximized);
    // Must be cleared before the call below, which returns at once while it is set.
    m_loading = false;
    EvaluateSystems();
    // The callback is optional, and calling an empty std::function would throw.
    if (hideHelper) hideHelper();
}

void frmOVSelect::BuildControls() {
    auto* layout = new QHBoxLayout(this);

    auto* inputs = new QVBoxLayout;
    m_inputsHeader = Header(QStringLiteral("     Player and Game Characteristics"), this);
    inputs->addWidget(m_inputsHeader);
    auto* skills = new QGroupBox(QStringLiteral("Skills"), this);
    auto* skillGrid = new QGridLayout(skills);
    for (int k = 0; k < kSelectionSkills; ++k) {
        const auto n = static_cast<std::size_t>(k);
        auto* label = new QLabel(FromView(kSelectionSkillNames[n]), skills);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        auto* bar = new QScrollBar(Qt::Horizontal, skills);
        bar->setObjectName(QStringLiteral("SC(%1)").arg(k));
        bar->setRange(0, 100);
        bar->setPageStep(10);
        // Set before the signal is connected, so this starting value triggers no evaluation.
        bar->setValue(50);
        bar->setMinimumWidth(160);
        // Arrows, track and keys answer like a drag, so the bars always match the inputs shown.
        connect(bar, &QScrollBar::valueChanged, this, [this] { EvaluateSystems(); });
        skillGrid->addWidget(label, k, 0);
        skillGrid->addWidget(bar, k, 1);
        m_skills[n] = bar;
        // m_captions holds the skill labels first and the two list captions after them, at
        // kSelectionSkills and kSelectionSkills + 1. StackCaptions() relies on this order.
        m_captions[n] = label;
    }
    inputs->addWidget(skills);
    m_skillGrid = skillGrid;

    auto* circumstances = new QGroupBox(QStringLiteral("Circumstances"), this);
    auto* listGrid = new QGridLayout(circumstances);
    const std::array<QString, 2> captions = {QStringLiteral("Type of Play"), QStringLiteral("Decks")};
    for (int i = 0; i < 2; ++i) {
        auto* list = new QComboBox(circumstances);
        list->setObjectName(QStringLiteral("CB(%1)").arg(i));
        list->setEditable(true);
        // Typed text stays in the edit line and is not added to the list when the user presses
        // Enter.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMinimumWidth(150);
        if (i == 0)
            for (std::string_view text : kTypeOfPlayTexts)
                list->addItem(FromView(text));
        else
            for (std::string_view text : kDeckGameTexts)
                list->addItem(FromView(text));
        // Only a click in the list evaluates; typing waits for one.
        connect(list, &QComboBox::activated, this, [this] { EvaluateSystems(); });
        auto* caption = new QLabel(captions[static_cast<std::size_t>(i)], circumstances);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(kSelectionSkills + i));
        listGrid->addWidget(caption, i, 0);
        listGrid->addWidget(list, i, 1);
        m_lists[static_cast<std::size_t>(i)] = list;
        m_captions[static_cast<std::size_t>(kSelectionSkills + i)] = caption;
    }
    inputs->addWidget(circumstances);
    m_listGrid = listGrid;
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 31);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    inputs->addWidget(help, 0, Qt::AlignRight);
    inputs->addStretch();
    layout->addLayout(inputs);

    auto* output = new QVBoxLayout;
    output->addWidget(Header(QStringLiteral("     Strategy Applicability"), this));
    // This frame has no layout: its labels and bars stay where move() and setGeometry() put them,
    // and its own size is fixed in LayOutRows().
    auto* rows = new QFrame(this);
    rows->setObjectName(QStringLiteral("pnlrows"));
    m_rows = rows;
    for (int i = 0; i < kSelectionSystems; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int top = 4 + kRowHeight * i;
        auto* name = new QLabel(FromView(kSelectionSystemNames[n]), rows);
        name->setObjectName(QStringLiteral("PName(%1)").arg(i));
        name->move(5, top);
        auto* bar = new QFrame(rows);
        bar->setObjectName(QStringLiteral("PBar(%1)").arg(i));
        bar->setStyleSheet(QStringLiteral("background:rgb(0,0,255);"));
        bar->move(kBarLeft, top);
        // Hidden until EvaluateSystems() gives it a width above 0.
        bar->hide();
        m_names[n] = name;
        m_bars[n] = bar;
    }
    // The bars keep their designed length; a screen too narrow for them scrolls them.
    m_rowsArea = ScrollWhereNoRoom(rows, this);
    output->addWidget(m_rowsArea);
    output->addStretch();
    layout->addLayout(output);
}

void frmOVSelect::FitToRoom() {
    const QSize room = ScreenRoom(*this);
    // First remedy for a narrow screen: stacking the captions saves width before the result rows
    // have to scroll.
    if (sizeHint().width() > room.width()) StackCaptions();
    // The rows' area holds the rows whole wherever the window still fits the screen so.
    m_rowsArea->setMinimumSize(m_rowsArea->sizeHint());
    layout()->activate();
    if (minimumSizeHint().width() > room.width()) m_rowsArea->setMinimumWidth(0);
    if (minimumSizeHint().height() > room.height()) m_rowsArea->setMinimumHeight(0);
    // Brings the layout up to date with the lowered minimums before the size hints below are read.
    layout()->activate();
    // The plain first size would take no more than two thirds of the screen.
    const int width = std::min(sizeHint().width(), room.width());
    int height = sizeHint().height();
    // Wrapped text grows taller as the window gets narrower, so the height is asked for at the
    // width actually chosen.
    if (hasHeightForWidth()) height = std::max(height, heightForWidth(width));
    resize(QSize(width, height).boundedTo(room));
}

void frmOVSelect::StackCaptions() {
    m_inputsHeader->setWordWrap(true);
    // Each pair takes two grid rows in column 0: pair 3 moves to rows 6 and 7. Both widgets leave
    // their old cells first, because adding a widget again would not remove its earlier entry.
    // They remain children of the same group box.
    const auto stack = [](QGridLayout* grid, QLabel* caption, QWidget* control, int row) {
        grid->removeWidget(caption);
        grid->removeWidget(control);
        grid->addWidget(caption, 2 * row, 0);
        grid->addWidget(control, 2 * row + 1, 0);
    };
    for (int k = 0; k < kSelectionSkills; ++k)
        stack(m_skillGrid, m_captions[static_cast<std::size_t>(k)], m_skills[static_cast<std::size_t>(k)], k);
    for (int i = 0; i < 2; ++i)
        stack(m_listGrid, m_captions[static_cast<std::size_t>(kSelectionSkills + i)],
              m_lists[static_cast<std::size_t>(i)], i);
    // The window's size hints are asked for before it is shown: the frames' new sizes count at once.
    for (QGridLayout* grid : {m_skillGrid, m_listGrid})
        grid->parentWidget()->updateGeometry();
    layout()->activate();
}

// The rows as designed, 16 pixels apart; the names' column widens when the styled font needs it.
void frmOVSelect::LayOutRows() {
    // The designed 140 pixels are the minimum, and the widest name decides beyond that. A text 156
    // pixels wide needs 160 with its 4 spare pixels, which moves the bars from 146 to 166.
    int nameWidth = kNameWidth;
    for (QLabel* name : m_names)
        nameWidth = std::max(nameWidth, name->fontMetrics().horizontalAdvance(name->text()) + 4);
    m_barLeft = kBarLeft + (nameWidth - kNameWidth);
    for (int i = 0; i < kSelectionSystems; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int top = 4 + kRowHeight * i;
        m_names[n]->setGeometry(5, top, nameWidth, 15);
        // Keeps the bar's present width, because the width belongs to the score and is set in
        // EvaluateSystems().
        m_bars[n]->setGeometry(m_barLeft, top, m_bars[n]->width(), 15);
    }
    // Wide enough for a full bar plus 6 pixels. With 18 systems the height is 8 + 16 * 18 = 296
    // pixels.
    m_rows->setFixedSize(m_barLeft + kSelectionFullBarTwips / kTwipsPerPixel + 6,
                         8 + kRowHeight * kSelectionSystems);
}

void frmOVSelect::EvaluateSystems() {
    if (m_loading) return;
    const QString typeText = m_lists[0]->currentText();
    const QString decksText = m_lists[1]->currentText();
    // Both texts are checked before m_inputs is touched, so an invalid one leaves the stored
    // inputs, the scores and the bars as they were.
    const auto type = TypeOfPlayIndex(typeText.toStdString());
    const auto decks = DeckGameIndex(decksText.toStdString());
    if (!type) {
        m_host.ShowMessage(QStringLiteral("Type of Play invalid"), this);
        return;
    }
    if (!decks) {
        m_host.ShowMessage(QStringLiteral("Decks invalid"), this);
        return;
    }
    for (int k = 0; k < kSelectionSkills; ++k)
        m_inputs.Skills[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>(m_skills[static_cast<std::size_t>(k)]->value());
    m_inputs.TypeOfPlay = typeText.toStdString();
    m_inputs.Decks = decksText.toStdString();
    std::string error;
    // The write is tried on every evaluation; the flag only silences repeated messages. A failed
    // write does not stop the scoring below.
    if (!WriteSelectionInputs(m_host.DataFolder(), m_inputs, error) && !m_writeFailureShown) {
        // Once per opening: every bar move would repeat it.
        m_writeFailureShown = true;
        m_host.ShowMessage(QString::fromStdString(error), this);
    }
    // The namespace is needed: inside the class the plain name would find this member function and
    // hide the free one.
    m_scores = ovanta::EvaluateSystems(m_inputs.Skills, *type, *decks);
    for (int i = 0; i < kSelectionSystems; ++i) {
        QFrame* bar = m_bars[static_cast<std::size_t>(i)];
        const int width = BarWidth(i);
        // Only the width changes; the height of 15 comes from LayOutRows().
        bar->resize(width, bar->height());
        bar->setVisible(width > 0);
    }
}

int frmOVSelect::BarWidth(int system) const {
    const int twips =
        SelectionBarTwips(m_scores.SystemScore[static_cast<std::size_t>(system)], m_scores.Best);
    // Adding half a pixel, 7 twips, rounds to the nearest pixel instead of down: 100 twips give
    // 107 / 15 = 7, and 97 give 104 / 15 = 6.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace ovanta
