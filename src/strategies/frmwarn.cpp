/*
 * Builds the modal dialog that explains a playing error and leads to the strategy tables. The
 * constructor lays out fixed texts on the left and the table buttons on the right, but leaves the
 * count lines empty and no button highlighted. Refresh supplies both, and runs when the dialog is
 * shown and again after the table window or the calculator closes, because the count lines come
 * from the host and may have changed. While the dialog object lives, it also holds the caller's
 * Bust Out flag at the checked decision's value.
 */
#include "strategies/frmwarn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/StyleForm.h"
#include "strategies/StrategyHost.h"
#include "strategies/frmtabhn.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 48;

// The parent given here owns the label, so callers need not keep the pointer unless they change
// the text later.
QLabel* Line(const QString& name, const std::string& text, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// The warning texts are made once from the inputs and stay fixed for the life of the dialog. Later
// refreshes change the count lines and the button highlight, not these texts.
frmwarn::frmwarn(StrategyHost& host, const WarningInputs& inputs, bool* bustOutOffer, QWidget* parent)
    : QDialog(parent), m_host(host), m_texts(MakeWarningTexts(inputs)), m_bustOutOffer(bustOutOffer) {
    setObjectName(QStringLiteral("frmwarn"));
    setModal(true);
    // The old value must be read before it is overwritten, since the destructor writes it back. A
    // null pointer skips both steps.
    if (m_bustOutOffer != nullptr) {
        m_bustOutAtOpening = *m_bustOutOffer;
        *m_bustOutOffer = inputs.ErrorBustOutOffer;
    }
    setWindowTitle(QString::fromStdString(m_texts.Caption));
    auto* layout = new QGridLayout(this);
    auto* intro =
        new QLabel(QStringLiteral("You have made an error. The table which you have violated is "
                                  "highlighted in red. Click on that table button to view the table. "
                                  "Click on the TRUE COUNT CALCULATOR to change the method of calculation."),
                   this);
    intro->setObjectName(QStringLiteral("pnlsys(0)"));
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Panel);
    layout->addWidget(intro, 0, 0, 1, 2);
    auto* strip = Line(QStringLiteral("WebBar(4)"), m_texts.HeaderStrip, this);
    strip->setMinimumHeight(24);
    layout->addWidget(strip, 1, 0, 1, 2);

    auto* actions = new QGroupBox(QStringLiteral("Actions"), this);
    actions->setObjectName(QStringLiteral("SSPanel1(6)"));
    auto* actionLines = new QVBoxLayout(actions);
    actionLines->addWidget(Line(QStringLiteral("Act2"), m_texts.YourAction, actions));
    actionLines->addWidget(Line(QStringLiteral("act1"), m_texts.Suggested, actions));
    auto* hand = new QGroupBox(QStringLiteral("Hand"), this);
    hand->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* handLines = new QVBoxLayout(hand);
    handLines->addWidget(Line(QStringLiteral("hand1"), m_texts.Dealer, hand));
    handLines->addWidget(Line(QStringLiteral("Hand2"), m_texts.Player, hand));
    auto* counts = new QGroupBox(QStringLiteral("Counts"), this);
    counts->setObjectName(QStringLiteral("SSPanel1(1)"));
    auto* countLines = new QVBoxLayout(counts);
    // These labels start empty; Refresh writes the text for index i from line i of the host's
    // count peek.
    for (std::size_t i = 0; i < m_countLines.size(); ++i) {
        m_countLines[i] = Line(QStringLiteral("pnlpeeka(%1)").arg(i), {}, counts);
        countLines->addWidget(m_countLines[i]);
    }
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(actions);
    leftColumn->addWidget(hand);
    leftColumn->addWidget(counts);
    layout->addLayout(leftColumn, 2, 0);

    auto* tables = new QGroupBox(QStringLiteral("Tables"), this);
    tables->setObjectName(QStringLiteral("SSPanel1(2)"));
    auto* tableButtons = new QVBoxLayout(tables);
    // The pairs stand in display order. The number in a pair, not its place in the list, is the
    // index into m_tableButtons, so Soft Hit/Stand is second on screen but goes to slot 4. The
    // numbers must cover 0 to 6, because Refresh dereferences all seven pointers.
    const std::array<std::pair<int, const char*>, 7> buttons = {{{0, "Hard Hit/Stand"},
                                                                 {4, "Soft Hit/Stand"},
                                                                 {1, "Hard Double Down"},
                                                                 {2, "Soft Double Down"},
                                                                 {3, "Split"},
                                                                 {5, "Surrender"},
                                                                 {6, "Insurance/Counts"}}};
    for (const auto& [kind, caption] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), tables);
        button->setObjectName(QStringLiteral("cmdt(%1)").arg(kind));
        // The kind is copied into the lambda, because the loop's binding is gone by the time the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, k = kind] { ShowTable(k); });
        tableButtons->addWidget(button);
        m_tableButtons[static_cast<std::size_t>(kind)] = button;
    }
    auto* calc = new QPushButton(QStringLiteral("True Count Calculator"), tables);
    calc->setObjectName(QStringLiteral("cmdCalc"));
    // This is asked once, while the dialog is built; Refresh does not ask again.
    calc->setEnabled(m_host.CanOpenTrueCountCalculator());
    connect(calc, &QPushButton::clicked, this, [this] {
        m_host.OpenTrueCountCalculator(this);
        Refresh();  // the count lines under the settings chosen there
    });
    tableButtons->addWidget(calc);
    layout->addWidget(tables, 2, 1);

    auto* footer = new QHBoxLayout;
    m_loading = new QLabel(QStringLiteral("Loading"), this);
    m_loading->setObjectName(QStringLiteral("statbox"));
    m_loading->hide();
    footer->addWidget(m_loading);
    footer->addStretch();
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(exit);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 36);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    footer->addWidget(help);
    layout->addLayout(footer, 3, 0, 1, 2);
    m_host.StyleForm(*this);
    // Set after StyleForm, so that this style sheet replaces whatever the form styling may have
    // put on the label.
    strip->setStyleSheet(QStringLiteral("font-weight: bold;"));
}

frmwarn::~frmwarn() {
    // The offer goes back to what it was, not to "none": the dialog may open while one is open.
    if (m_bustOutOffer != nullptr) *m_bustOutOffer = m_bustOutAtOpening;
}

// With HighlightedKind 3 the Split button turns red and takes the focus, and the others get an
// empty style sheet, which clears their own styling. A kind outside 0 to 6 highlights nothing.
void frmwarn::Refresh() {
    for (std::size_t k = 0; k < m_tableButtons.size(); ++k) {
        const bool lit = m_texts.HighlightedKind == static_cast<int>(k);
        m_tableButtons[k]->setStyleSheet(lit ? QStringLiteral("color: red; font-weight: bold;") : QString());
        if (lit) m_tableButtons[k]->setFocus();
    }
    const CountPeek peek = m_host.CountPeekLines();
    for (std::size_t i = 0; i < m_countLines.size(); ++i) {
        m_countLines[i]->setText(QString::fromStdString(peek.Lines[i]));
        // The first two lines are enabled whatever the peek says; the remaining six follow its
        // Enabled flags.
        m_countLines[i]->setEnabled(i < 2 || peek.Enabled[i]);
    }
}

void frmwarn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterForm(*this);
    Refresh();
}

// Blocks until the table window is closed, with the loading label up for the whole time.
void frmwarn::ShowTable(int kind) {
    StrategyTableRequest request;
    request.TableWindowMode = 0;
    request.TableKindShown = static_cast<std::int16_t>(kind);
    request.TableTabShown = TabOfKind(kind);
    m_loading->show();
    {
        // The window lives on the stack although it has a parent. The inner block destroys it
        // before the label is hidden and the counts are read again, and the parent therefore never
        // tries to delete it.
        frmtabhn window(m_host, request, this);
        window.exec();
    }
    m_loading->hide();
    Refresh();
}

}  // namespace ovanta
