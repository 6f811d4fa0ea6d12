/*
 * Lets the player choose the look of the discard tray beside a live preview. Once the constructor
 * has loaded m_state, a change takes one path: Apply() reads the widgets into m_state, has the
 * look word and thickness worked out and writes them to the player's record, and DrawTrayPreview()
 * paints the tray and puts m_state back on the widgets. The tray style reaches the record later,
 * in done(), and just for the drills' tray. m_previewLoaded holds this path shut until the window
 * is complete.
 */
#include "drills/frmcust.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "base/Rounding.h"
#include "drills/DrillTray.h"
#include "drills/TrayPictureView.h"

namespace ovanta {

namespace {

constexpr int kPreviewLeft = 300;
// Translates a button's position into a style number. The fifth button stands for kDrawnTrayStyle,
// so positions and style numbers must not be swapped.
constexpr int kStyleValues[5] = {0, 1, 2, 3, kDrawnTrayStyle};

// Each button goes into the slot of its look index, while the list order sets the order on screen,
// so "Three-Sided" (3) can stand above "Two-Sided" (2). No group names 7 or 8, so those slots stay
// null and loops over the array have to check for that. The box also keeps the choice exclusive
// within its group.
QGroupBox* LookGroup(const QString& title, std::array<QRadioButton*, kTrayLookCount>& buttons,
                     std::initializer_list<std::pair<int, const char*>> members) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    for (const auto& [index, caption] : members) {
        auto* b = new QRadioButton(QString::fromUtf8(caption));
        b->setObjectName(QStringLiteral("optdiscards%1").arg(index));
        buttons[static_cast<std::size_t>(index)] = b;
        layout->addWidget(b);
    }
    return box;
}

}  // namespace

// m_picture is built from m_host because the host parameter has been moved from by then. That
// needs m_host to be declared before m_picture.
frmcust::frmcust(CustomizeTrayHost host, QWidget* parent)
    : QDialog(parent),
      m_host(std::move(host)),
      m_picture(m_host.DataFolder, m_host.ProgramFolder, m_host.Notify) {
    setObjectName(QStringLiteral("frmcust"));
    setWindowTitle(QStringLiteral("Customize Discard Tray"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kPreviewLeft + 300, 460);

    auto* left = new QWidget(this);
    left->setGeometry(4, 4, kPreviewLeft - 8, 452);
    auto* grid = new QGridLayout(left);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);

    auto* styles = new QGroupBox(QStringLiteral("Tray Style"));
    styles->setObjectName(QStringLiteral("SSPanel1_0"));
    auto* styleLayout = new QVBoxLayout(styles);
    styleLayout->setSpacing(0);
    const char* const captions[5] = {"Photo Style A", "Photo Style B", "Photo Style C", "Photo Style D",
                                     "Drawn Styles"};
    for (std::size_t i = 0; i < 5; ++i) {
        optTR[i] = new QRadioButton(QString::fromLatin1(captions[i]));
        optTR[i]->setObjectName(QStringLiteral("optTR%1").arg(kStyleValues[i]));
        styleLayout->addWidget(optTR[i]);
        // A change of style toggles two buttons. Acting on the one going on gives a single Apply()
        // per change.
        connect(optTR[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Apply();
        });
    }
    grid->addWidget(styles, 0, 0);

    auto* thickness = new QGroupBox(QStringLiteral("Card Thickness"));
    auto* thicknessLayout = new QVBoxLayout(thickness);
    optCT = new QScrollBar(Qt::Horizontal);
    optCT->setObjectName(QStringLiteral("optCT"));
    optCT->setRange(0, 5);
    optCT->setPageStep(1);
    thicknessLayout->addWidget(optCT);
    connect(optCT, &QScrollBar::valueChanged, this, [this] {
        // Keeps a further change of the slider from starting a second Apply() while the first is
        // still at work.
        if (m_thicknessBusy) return;
        m_thicknessBusy = true;
        Apply();
        m_thicknessBusy = false;
    });
    grid->addWidget(thickness, 1, 0);

    cmdExit2 = new QPushButton(QStringLiteral("E&xit"));
    cmdExit2->setObjectName(QStringLiteral("cmdExit2"));
    connect(cmdExit2, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(cmdExit2, 3, 0);
    grid->setRowStretch(2, 1);

    LookPanels[0] = LookGroup(QStringLiteral("Material"), optdiscards, {{0, "Solid"}, {1, "Translucent"}});
    LookPanels[1] = LookGroup(QStringLiteral("Sides"), optdiscards, {{3, "Three-Sided"}, {2, "Two-Sided"}});
    LookPanels[2] =
        LookGroup(QStringLiteral("Top"), optdiscards, {{4, "None"}, {5, "Solid"}, {6, "Translucent"}});
    LookPanels[3] = LookGroup(QStringLiteral("Tray Height"), optdiscards,
                              {{10, "Fit decks exactly"}, {9, "Full Height"}});
    auto* looks = new QVBoxLayout;
    for (QGroupBox* panel : LookPanels)
        looks->addWidget(panel);
    looks->addStretch(1);
    grid->addLayout(looks, 0, 1, 4, 1);
    for (QRadioButton* b : optdiscards)
        if (b)
            connect(b, &QRadioButton::toggled, this, [this](bool on) {
                if (on) Apply();
            });

    m_dest = new TrayPictureView(this);
    m_dest->setObjectName(QStringLiteral("destpic"));

    if (m_host.Style) m_host.Style(*this);
    m_state = LoadCustomizeTray(Inputs());
    ShowState();
    // Until this is set Apply() returns at once, so signals fired during building cannot write a
    // half-filled state to the record. The call below then draws the first preview.
    m_previewLoaded = true;
    Apply();
    if (m_host.Introduce) m_host.Introduce(this, 161);
}

const QImage& frmcust::Preview() const {
    return m_dest->Image();
}

QWidget* frmcust::destpic() const {
    return m_dest;
}

CustomizeTrayInputs frmcust::Inputs() const {
    CustomizeTrayInputs in;
    in.EditsTable = m_host.EditsTable;
    if (m_host.Player) {
        // The table's tray and the drills' tray have separate look words, while thickness and
        // decks are shared. Apply() writes back to the same word that is chosen here.
        in.LookWord = m_host.EditsTable ? m_host.Player->TableTrayLookBits : m_host.Player->TrayLookBits;
        in.SavedTrayStyle = m_host.Player->TrayStyle;
        in.Thickness = m_host.Player->TrayThickness;
        in.Decks = m_host.Player->Decks;
    }
    in.PreviewDecks = m_host.PreviewDecks;
    // Without a deck number from the host the player's decks count, but at least one: Decks of 6
    // gives 6, and Decks of 0 or no player gives 1.
    in.DecksInPlay = m_host.DecksInPlay > 0 ? m_host.DecksInPlay : std::max<int>(in.Decks, 1);
    in.TableWidth = m_host.TableWidth;
    return in;
}

// The signals are blocked because setting a widget would otherwise call Apply(), which ends up
// here again. The four photo styles can be greyed, the drawn style cannot, and the look panels
// show for the drawn style alone.
void frmcust::ShowState() {
    for (std::size_t i = 0; i < 5; ++i) {
        const QSignalBlocker block(optTR[i]);
        optTR[i]->setChecked(kStyleValues[i] == m_state.Style);
        if (i < 4) optTR[i]->setEnabled(m_state.PhotosEnabled);
    }
    for (std::size_t i = 0; i < optdiscards.size(); ++i) {
        if (!optdiscards[i]) continue;
        const QSignalBlocker block(optdiscards[i]);
        optdiscards[i]->setChecked(m_state.Look[i]);
    }
    const QSignalBlocker block(optCT);
    optCT->setValue(m_state.Slider);
    for (QGroupBox* panel : LookPanels)
        panel->setVisible(m_state.Style == kDrawnTrayStyle);
}

// If no style button is checked, the style already in m_state stays.
void frmcust::ReadButtons() {
    for (std::size_t i = 0; i < 5; ++i)
        if (optTR[i]->isChecked()) m_state.Style = kStyleValues[i];
    for (std::size_t i = 0; i < optdiscards.size(); ++i)
        if (optdiscards[i]) m_state.Look[i] = optdiscards[i]->isChecked();
    m_state.Slider = optCT->value();
}

void frmcust::Apply() {
    if (!m_previewLoaded) return;
    ReadButtons();
    const CustomizeTrayApplied a = ApplyCustomizeTray(m_state, Inputs());
    if (m_host.Player) {
        (m_host.EditsTable ? m_host.Player->TableTrayLookBits : m_host.Player->TrayLookBits) = a.Word;
        m_host.Player->TrayThickness = a.Thickness;
    }
    if (m_host.TrayStyle) *m_host.TrayStyle = m_state.Style;
    // A thickness the guard put back shows on the slider at once.
    m_state.Slider = a.Slider;
    DrawTrayPreview();
}

void frmcust::DrawTrayPreview() {
    // Worked out afresh, because Apply() has meanwhile changed the slider value and the record
    // that Inputs() reads.
    const CustomizeTrayApplied a = ApplyCustomizeTray(m_state, Inputs());
    if (m_state.Style == kDrawnTrayStyle) {
        DrillTrayLayout layout;
        for (int i = 0; i < kTrayLookCount; ++i)
            layout.Look[i] = a.Layout.Look[i];
        layout.TrayDecks = a.Layout.HeightDecks;
        layout.Thickness = a.Layout.Thickness;
        layout.TrayForm = true;
        layout.Top = a.Layout.TrayTop;
        if (m_host.Player) layout.CardEdgeColor = static_cast<std::uint32_t>(m_host.Player->RedColor);
        m_picture.DrawDrawn(layout, kPreviewEmpty, 0, false);
        // The preview gets shorter as the tray's top moves down: with a Top of 100 it is 348
        // pixels high.
        m_dest->setGeometry(kPreviewLeft, 4, 293, 448 - layout.Top);
        m_dest->SetImage(m_picture.backpic);
    } else {
        const TrayPhotoChoice c = m_picture.DrawPhoto(m_state.Style, kPreviewEmpty, TrayPhotoRule::Counting);
        if (c.Message) {
            // The photo cannot be shown: style A from now on, and the player keeps it.
            m_state.Style = c.Style;
            if (m_host.TrayStyle) *m_host.TrayStyle = c.Style;
            Save();
            if (m_host.Notify)
                m_host.Notify(QStringLiteral("Too many cards for selected tray style. Switching styles."));
        }
        const TrayPhotoStyle s = PhotoStyleOf(m_state.Style);
        // Halves round to the even number, so a photo 301 high at a thickness of 0.5 becomes 150.
        // The position below uses the unscaled height, so the top edge stays put while the
        // thickness changes.
        const int height = static_cast<int>(RoundHalfEven(s.Height * static_cast<double>(a.Thickness)));
        m_dest->setGeometry(kPreviewLeft, std::max(0, (this->height() - s.Height) / 2 - 15), s.Width, height);
        m_dest->SetImage(m_picture.backpic);
    }
    // Comes after the drawing because an unusable photo may have changed the style, and the
    // buttons have to show the one now in force.
    ShowState();
    m_dest->lower();
    cmdExit2->raise();
}

void frmcust::Save() {
    // Saving is optional. A returned text is the reason for a failure and is passed on, while an
    // empty one means success.
    if (!m_host.SavePlayer) return;
    const QString failed = m_host.SavePlayer();
    if (!failed.isEmpty() && m_host.Notify) m_host.Notify(failed);
}

void frmcust::done(int result) {
    // Closing can reach done() more than once, but the style is stored and the player saved the
    // first time only.
    if (!m_saved) {
        m_saved = true;
        // The table's tray takes no style; the drills' style is the player's.
        if (!m_host.EditsTable && m_host.Player)
            m_host.Player->TrayStyle = static_cast<std::int16_t>(m_state.Style);
        Save();
    }
    QDialog::done(result);
}

}  // namespace ovanta
