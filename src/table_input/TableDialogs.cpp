/*
 * Builds the table's four fixed-size dialogs: key assignment, table limits, markers and the
 * tournament stop question. Each constructor lays out its widgets from twip rectangles, fills them
 * from the player record or marker book, and then applies the shared look if the kit carries one.
 * The key and limit dialogs write to the player record and the marker dialog to the marker book
 * through references, so those objects must outlive the dialogs. Key texts and the double-low
 * option are stored in done(), which accept and reject both pass through. The marker dialog
 * changes its book at each click, and the stop dialog just remembers the button pressed.
 */
#include "table_input/TableDialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/StyleForm.h"
#include "table_input/KeyBox.h"
#include "table_input/LimitChoiceModel.h"
#include "table_input/TournamentStop.h"

namespace ovanta {

namespace {

// Design sizes are in twips, 15 to the pixel.
constexpr int Px(int twips) {
    // Adding 7 before dividing rounds sizes of zero or more to the nearest pixel: 98 twips give
    // 105 / 15 = 7, while 97 give 104 / 15 = 6.
    return (twips + 7) / 15;
}
QRect TwipRect(int left, int top, int width, int height) {
    // Each value is rounded by itself, so an edge can land a pixel away from the rounded sum. Left
    // 8 and width 8 give 1 + 1 = 2, though 16 twips round to 1.
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// The three help numbers are passed to the kit's ShowHelp when the ? button is clicked.
constexpr int kKeysHelp = 250;
constexpr int kMarkersHelp = 16;
constexpr int kStopHelp = 171;
// The two screen numbers are passed to the kit's Introduce at the end of the key and limit
// constructors.
constexpr int kKeysScreen = 173;
constexpr int kLimitsScreen = 174;

// The parent owns the label, so callers with static text can drop the returned pointer.
QLabel* Panel(const QString& name, const QString& text, QWidget* parent, const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setWordWrap(true);
    label->setGeometry(rect);
    return label;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent, const QRect& rect) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, and Enter in a text field would then press
    // one. With this off, Enter cannot submit half-typed limits.
    button->setAutoDefault(false);
    button->setGeometry(rect);
    return button;
}

// 34 x 36 pixels, 36 from the right and 38 from the bottom of the client area.
QPushButton* HelpButton(QDialog& dialog, const TableDialogKit& kit, int context) {
    // The position comes from the dialog's present size, so setFixedSize must run before this
    // call.
    auto* help = Button(QStringLiteral("cmdhelp"), QStringLiteral("?"), &dialog,
                        QRect(dialog.width() - 36, dialog.height() - 38, 34, 36));
    // The lambda keeps its own copy of ShowHelp. The marker and stop dialogs do not store their
    // kit, so a reference to it would dangle once their constructor returns.
    QObject::connect(help, &QPushButton::clicked, &dialog, [show = kit.ShowHelp, context] {
        if (show) show(context);
    });
    return help;
}

// A kit without a Look leaves the widgets in Qt's own appearance. Constructors call this after
// creating their widgets, so that StyleForm has them all to work on.
void Style(QDialog& dialog, const TableDialogKit& kit, const PlayerRecord& player) {
    if (kit.Look != nullptr) StyleForm(dialog, *kit.Look, player);
}

// Red sits in the lowest byte and blue in the third, the reverse of the usual RGB order: 0x0080FF
// becomes red 255, green 128, blue 0. The top byte is ignored.
QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

Qt::WindowFlags DialogFlags(bool closeBox) {
    // CustomizeWindowHint drops the default title bar buttons, so the close box appears just when
    // it is asked for. Esc still rejects a dialog that has no close box.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

// ---------------------------------------------------------------- frmKeys

frmKeys::frmKeys(PlayerRecord& player, TableDialogKit kit, QWidget* parent)
    : QDialog(parent, DialogFlags(true)), m_player(player), m_kit(std::move(kit)) {
    setObjectName(QStringLiteral("frmKeys"));
    setWindowTitle(QStringLiteral("Keyboard Options"));
    setFixedSize(Px(7845), Px(5430));
    Panel(QStringLiteral("text1(0)"),
          QStringLiteral("In addition to using the Windows Alt key shortcuts, you can assign the "
                         "following functions to keys. Simple select the desired keys from the "
                         "dropdown boxes."),
          this, TwipRect(120, 90, 7560, 600));
    // The choices are converted to Qt strings once and then shared by every box.
    const QStringList items = [] {
        QStringList list;
        for (const std::string& item : KeyBoxItems())
            list << QString::fromStdString(item);
        return list;
    }();
    const auto texts = KeyBoxTexts(m_player.KeyMap);
    // Lays out one group: a header strip 270 twips high, then a framed box with a caption and a
    // combo box per row. The rows parameter is generic, so the two key tables may differ in type
    // and length.
    const auto makeGroup = [&](int group, const QString& header, int left, int top, int width,
                               const auto& rows) {
        Panel(QStringLiteral("WebBar(%1)").arg(group), QStringLiteral("     ") + header, this,
              TwipRect(left, top, width, 270));
        auto* box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("SSPanel2(%1)").arg(group));
        // Each row takes 315 twips, with 150 more for margins: four rows would need 4 * 315 + 150
        // = 1410 twips, or 94 pixels.
        box->setGeometry(TwipRect(left, top + 270, width, 315 * static_cast<int>(rows.size()) + 150));
        int row = 0;
        for (const KeyRow& r : rows) {
            auto* label = new QLabel(QString::fromUtf8(r.Caption), box);
            label->setObjectName(QStringLiteral("Label1(%1)").arg(r.Entry));
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            label->setGeometry(TwipRect(120, 75 + 315 * row, width - 1250, 300));
            auto* combo = new QComboBox(box);
            combo->setObjectName(QStringLiteral("Combo1(%1)").arg(r.Entry));
            // The box must be editable before its text is set, because Qt ignores setEditText on a
            // combo box without a line edit.
            MakeKeyBox(*combo, KeyCase::Upper);
            combo->addItems(items);
            // This follows addItems because Qt selects the first item added to an empty combo box,
            // which would replace the text of the stored key.
            combo->setEditText(QString::fromStdString(texts[r.Entry]));
            combo->setGeometry(TwipRect(width - 1080, 60 + 315 * row, 960, 300));
            // Filed by key entry and not by screen row, so done() can read the boxes in key map
            // order. The two row tables must cover every entry between them, since done()
            // dereferences each pointer.
            m_boxes[r.Entry] = combo;
            ++row;
        }
    };
    Panel(QStringLiteral("WebBar(3)"), {}, this, TwipRect(120, 780, 120, 4080));
    makeGroup(1, QStringLiteral("Playing Keys"), 300, 780, 3700, kPlayingKeyRows);
    Panel(QStringLiteral("WebBar(2)"), {}, this, TwipRect(4100, 780, 120, 2020));
    makeGroup(0, QStringLiteral("Betting Keys"), 4280, 780, 3400, kBettingKeyRows);
    QLabel* note =
        Panel(QStringLiteral("text1(1)"),
              QStringLiteral("Note: The above keyboard shortcuts are in addition to the KeyPad betting "
                             "function available on the Options - Settings, Environment tab. Also note "
                             "that the ESC key minimizes the screen in case your boss walks in."),
              this, TwipRect(4280, 2900, 3400, 1300));
    auto* exit =
        Button(QStringLiteral("cmdcancel"), QStringLiteral("E&xit"), this, TwipRect(5400, 4700, 1200, 390));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    HelpButton(*this, m_kit, kKeysHelp);
    Style(*this, m_kit, m_player);
    // The note whole in the styled font, still above Exit.
    note->resize(note->width(), std::max(note->height(), note->heightForWidth(note->width())));
    if (m_kit.Introduce) m_kit.Introduce(kKeysScreen);
}

void frmKeys::done(int result) {
    // The Exit button, Esc and the close box all end here. The flag lets the first call store the
    // keys, and a repeated done() leaves the key map alone.
    if (!m_stored) {
        m_stored = true;
        // All texts are collected before storing, so StoreKeyBoxes gets the complete set in one
        // call.
        std::array<std::string, kTableKeyCount> texts;
        for (int i = 0; i < kTableKeyCount; ++i)
            texts[i] = m_boxes[i]->currentText().toStdString();
        StoreKeyBoxes(m_player.KeyMap, texts);
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------- frmlimits

frmlimits::frmlimits(PlayerRecord& player, TableDialogKit kit, QWidget* parent)
    : QDialog(parent, DialogFlags(true)), m_player(player), m_kit(std::move(kit)) {
    setObjectName(QStringLiteral("frmlimits"));
    setWindowTitle(QStringLiteral("Set Table Limits"));
    setFixedSize(Px(6465), Px(4050));
    Panel(QStringLiteral("text1(4)"),
          QStringLiteral("The limits on the left are set according to the casino. You can click on "
                         "one of them, or set your own limits on the right and hit Use Custom."),
          this, TwipRect(120, 75, 6240, 735));
    auto* left = new QGroupBox(QStringLiteral("Casino Table Limits (click one)"), this);
    left->setObjectName(QStringLiteral("SSPanel1(1)"));
    left->setGeometry(TwipRect(300, 1005, 2775, 2280));
    auto* right = new QGroupBox(QStringLiteral("Custom Table Limits"), this);
    right->setObjectName(QStringLiteral("SSPanel1(0)"));
    right->setGeometry(TwipRect(3375, 1005, 2775, 2280));

    const auto panels = MakeLimitPresetPanels(m_player);
    for (int i = 0; i < kLimitPresets; ++i) {
        // The presets are children of the dialog and not of the left group box; they show above it
        // because they are created later. Row 4 ends at 1350 + 360 * 4 + 315 = 3105 twips, inside
        // the box, which ends at 3285.
        auto* preset = new QLabel(this);
        preset->setObjectName(QStringLiteral("optlimits(%1)").arg(i));
        preset->setAlignment(Qt::AlignCenter);
        preset->setFrameShape(QFrame::Panel);
        preset->setFrameShadow(QFrame::Raised);
        preset->setGeometry(TwipRect(690, 1350 + 360 * i, 1950, 315));
        preset->setText(QString::fromStdString(panels[i].Caption));
        // Without this a label does not paint its Window colour, and the limit band set in the
        // palette below would not show.
        preset->setAutoFillBackground(true);
        QPalette palette = preset->palette();
        palette.setColor(QPalette::Window, FromBgr(panels[i].BackColor));
        palette.setColor(QPalette::WindowText, FromBgr(panels[i].ForeColor));
        preset->setPalette(palette);
        preset->setCursor(panels[i].Enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // An empty preset cannot be chosen: it shows as a disabled, flat panel, not as a button.
        preset->setEnabled(panels[i].Enabled);
        if (!panels[i].Enabled) preset->setFrameShadow(QFrame::Sunken);
        // QLabel has no click signal, so eventFilter catches the mouse release and turns it into a
        // choice.
        preset->installEventFilter(this);
        m_presets[i] = preset;
        m_presetEnabled[i] = panels[i].Enabled;
    }
    // Their colours are the limit bands, not the form's.
    for (QLabel* preset : m_presets)
        SetControlKind(*preset, ControlKind::PictureButton);

    const auto customTexts = CustomLimitTexts(m_player);
    const std::array<QString, 2> captions = {QStringLiteral("Min Bet"), QStringLiteral("Max Bet")};
    // Box 0 holds the minimum and box 1 the maximum. AcceptCustom passes them to the check in that
    // same order.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], right);
        label->setGeometry(TwipRect(315 + 1260 * i, 660, 855, 240));
        m_custom[i] = new QLineEdit(QString::fromStdString(customTexts[i]), right);
        m_custom[i]->setObjectName(QStringLiteral("OptLimits2(%1)").arg(i));
        m_custom[i]->setAlignment(Qt::AlignCenter);
        m_custom[i]->setGeometry(TwipRect(315 + 1260 * i, 990, 855, 285));
    }
    m_useCustom = Button(QStringLiteral("cmdImport"), QStringLiteral("Use &Custom"), right,
                         TwipRect(720, 1500, 1290, 390));
    connect(m_useCustom, &QPushButton::clicked, this, &frmlimits::AcceptCustom);

    m_doubleLow = new QCheckBox(QStringLiteral("Double low limit with 2 hands"), this);
    m_doubleLow->setObjectName(QStringLiteral("optx(35)"));
    m_doubleLow->setGeometry(TwipRect(1700, 3480, 3300, 375));
    m_doubleLow->setChecked(GetOption(m_player, Opt::DoubleLowLimitWithTwoHands));

    // Starts as the pair in force. The record's LimitChoice is not touched before Accept(), so
    // leaving by Esc or the close box changes no limit.
    m_chosen = InitialLimitPair(m_player);
    Style(*this, m_kit, m_player);
    if (m_kit.Introduce) m_kit.Introduce(kLimitsScreen);
}

// Returning true consumes a release on a preset, so the label does not handle it as well.
// Everything else goes on to QDialog.
bool frmlimits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kLimitPresets; ++i) {
            if (watched == m_presets[i]) {
                ClickPreset(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmlimits::ClickPreset(int i) {
    // A number out of range or a disabled preset is ignored, and the dialog stays open. Callers
    // can therefore pass an index without checking it first.
    if (i >= 0 && i < kLimitPresets && m_presetEnabled[i]) Accept(i);
}

void frmlimits::AcceptCustom() {
    const CustomLimitCheck check =
        CheckCustomLimits(m_custom[0]->text().toStdString(), m_custom[1]->text().toStdString());
    // The boxes take the checked texts before the verdict is looked at, so after a refusal the
    // user sees the values that were judged.
    for (int i = 0; i < 2; ++i)
        m_custom[i]->setText(QString::fromStdString(check.Texts[i]));
    // A refusal stores nothing. The message is shown if the kit can show one, the focus moves to
    // the box at fault, and the dialog stays open for another try.
    if (!check.Accepted) {
        if (m_kit.Notify) m_kit.Notify(QString::fromStdString(check.Message));
        m_custom[check.FocusBox]->setFocus();
        return;
    }
    // The amounts are stored before Accept(), because that call closes the dialog and its caller
    // may read the record straight away.
    StoreCustomLimits(m_player, check);
    Accept(kCustomLimitPair);
}

// Presets and custom limits both finish here. The choice is in the record before accept() runs,
// and accept() in turn reaches done(), which adds the double-low option.
void frmlimits::Accept(int pair) {
    m_chosen = pair;
    m_player.LimitChoice = static_cast<std::int16_t>(pair);
    accept();
}

void frmlimits::done(int result) {
    // Written before QDialog::done, which hides the dialog and emits its signals, so a listener
    // already finds the new option.
    SetOption(m_player, Opt::DoubleLowLimitWithTwoHands, m_doubleLow->isChecked());
    QDialog::done(result);
}

// ---------------------------------------------------------------- frmmarkers

frmmarkers::frmmarkers(MarkerBook& book, const PlayerRecord& player, TableDialogKit kit, QWidget* parent)
    : QDialog(parent, DialogFlags(false)), m_book(book) {
    setObjectName(QStringLiteral("frmmarkers"));
    setWindowTitle(QStringLiteral("Casino Ovanta Markers"));
    setFixedSize(Px(6180), Px(3420));
    auto* header = Panel(QStringLiteral("WebBar(4)"), QStringLiteral("     Borrow from the casino"), this,
                         TwipRect(75, 45, 6045, 270));
    header->setFont(QFont(QStringLiteral("Verdana"), header->font().pointSize()));
    Panel(QStringLiteral("WebBar(5)"), {}, this, TwipRect(75, 315, 270, 3060));
    Panel(QStringLiteral("text1"),
          QStringLiteral("You may borrow money from the Casino by pressing the BORROW button. If you "
                         "win money back, you can pay off the markers (I.O.U.'s) by pressing PAY OFF. "
                         "Markers are in the amount set in the STARTING MONEY box on the ENVIRONMENT "
                         "OPTIONS menu."),
          this, TwipRect(570, 435, 5085, 1380));
    Panel(QStringLiteral("Panel3D2"), QStringLiteral(" Outstanding Markers"), this,
          TwipRect(1065, 1920, 2235, 390));
    // The value panel starts at 3105 twips while its caption panel runs to 3300. It covers that
    // overlap because it is created later.
    m_outstanding = Panel(QStringLiteral("outstanding"), {}, this, TwipRect(3105, 1920, 1815, 390));
    Panel(QStringLiteral("Panel3D1"), QStringLiteral(" Chips on Table"), this,
          TwipRect(1065, 2340, 2220, 375));
    m_chips = Panel(QStringLiteral("chips"), {}, this, TwipRect(3105, 2325, 1815, 390));
    for (QLabel* value : {m_outstanding, m_chips})
        value->setAlignment(Qt::AlignCenter);
    m_borrow =
        Button(QStringLiteral("cmdborrow"), QStringLiteral("&Borrow"), this, TwipRect(795, 2865, 1200, 390));
    m_payOff =
        Button(QStringLiteral("cmdPayOff"), QStringLiteral("&Payoff"), this, TwipRect(2415, 2865, 1200, 390));
    m_exit =
        Button(QStringLiteral("cmdcancel"), QStringLiteral("E&xit"), this, TwipRect(4035, 2865, 1200, 390));
    // The book is changed first and then read back by Refresh(), so the amounts and the buttons
    // follow each click.
    connect(m_borrow, &QPushButton::clicked, this, [this] {
        m_book.Borrow();
        Refresh();
    });
    connect(m_payOff, &QPushButton::clicked, this, [this] {
        m_book.PayOff();
        Refresh();
    });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    HelpButton(*this, kit, kMarkersHelp);
    Style(*this, kit, player);
    // The two value panels were created empty, so this first call gives them their text and sets
    // the starting state of the buttons.
    Refresh();
    CenterForm(*this);
    if (kit.HideHelper) kit.HideHelper();
}

// The one place where the display is matched to the book. Call it after any change to the book, or
// a button may stay enabled for a step the book no longer allows.
void frmmarkers::Refresh() {
    m_outstanding->setText(QString::fromStdString(MarkerAmountText(m_book.Outstanding)));
    m_chips->setText(QString::fromStdString(MarkerAmountText(m_book.Bankroll)));
    m_borrow->setEnabled(m_book.CanBorrow());
    m_payOff->setEnabled(m_book.CanPayOff());
}

// ---------------------------------------------------------------- frmstop

frmstop::frmstop(const PlayerRecord& player, bool settingsAvailable, TableDialogKit kit, QWidget* parent)
    : QDialog(parent, DialogFlags(false)) {
    setObjectName(QStringLiteral("frmstop"));
    setWindowTitle(QStringLiteral("Tournament Stop"));
    setFixedSize(Px(5100), Px(4845));
    auto* header = Panel(QStringLiteral("WebBar(4)"), QStringLiteral("     Tournament Instructions"), this,
                         TwipRect(105, 75, 4920, 270));
    header->setFont(QFont(QStringLiteral("Verdana"), header->font().pointSize()));
    Panel(QStringLiteral("WebBar(5)"), {}, this, TwipRect(105, 345, 270, 4425));
    auto* prompt = Panel(QStringLiteral("Panel3D2(7)"),
                         QStringLiteral("You have hit the STOP button. What would you like to do?"), this,
                         TwipRect(660, 465, 4050, 825));
    prompt->setAlignment(Qt::AlignCenter);
    // The index serves as caption number, row and answer at once, so reordering the captions
    // changes what Choice() means. The last row ends at 1500 + 540 * 5 + 390 = 4590 twips, within
    // the height of 4845.
    for (int i = 0; i < 6; ++i) {
        m_answers[i] = Button(QStringLiteral("cmdB(%1)").arg(i), QString::fromUtf8(kStopButtonCaptions[i]),
                              this, TwipRect(1410, 1500 + 540 * i, 2490, 390));
        connect(m_answers[i], &QPushButton::clicked, this, [this, i] {
            // Set before accept(), because a caller waiting on the dialog reads Choice() as soon
            // as it closes.
            m_choice = i;
            accept();
        });
    }
    // Answer 3 stays visible but greyed when settings are unavailable, so the other answers keep
    // their numbers and places.
    m_answers[3]->setEnabled(settingsAvailable);
    HelpButton(*this, kit, kStopHelp);
    Style(*this, kit, player);
    CenterForm(*this);
}

}  // namespace ovanta
