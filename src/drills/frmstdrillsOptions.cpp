/*
 * Builds the option page of the drills window and keeps its controls and m_options in step. A
 * change made by the user runs a handler that writes the value into m_options; where other
 * controls depend on that value, the handler calls ShowOptions, which repaints the page from
 * m_options with signals blocked. Enabling follows from the chosen drill alone. Launching reads
 * the rounds box first and goes on to the drill screen only when that gives a number. StoreOptions
 * copies m_options into the player record and then saves the player.
 */
#include "drills/frmstdrills.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Format.h"
#include "drills/DepthOptions.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillOptions.h"
#include "drills/DrillWidgets.h"

// The option page of the shuffle-tracking drills window.

namespace ovanta {

// The controls are created and given their ranges first and connected last. A range can move a
// value, as when spnSeg jumps from 0 to 6, and with no handler attached yet such a move can't
// overwrite what m_options already holds. New controls should keep to that order.
QWidget* frmstdrills::BuildOptionPage() {
    QWidget* page = OptionPage();
    auto* outer = new QGridLayout(page);
    auto* inner = new QWidget;
    outer->addWidget(inner, 0, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(inner);

    auto* drills = OptionGroup<3>(QStringLiteral("Drills"), opth,
                                  {"Cut Practice", "Other Player Cut", "Nicknames"}, QStringLiteral("opth"));
    // The object names go up in threes (opth0, opth3, opth6) while the array index stays 0 to 2. A
    // lookup by name needs the former, the cast to StackDrillKind the latter.
    for (int i = 0; i < 3; ++i)
        opth[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("opth%1").arg(i * 3));
    auto* note = new QLabel(QStringLiteral("Also see the Discard Tray Drills."));
    note->setWordWrap(true);
    drills->layout()->addWidget(note);
    grid->addWidget(drills, 0, 0);

    auto* resolution =
        OptionGroup<2>(QStringLiteral("Resolution"), opta, {"by Card", "by Segment"}, QStringLiteral("opta"));
    // Here too the name and the index differ: "by Segment" is opta2 by name but opta[1] in the
    // array, and the handler tests for index 1.
    opta[1]->setObjectName(QStringLiteral("opta2"));
    spnSeg = new QSpinBox;
    spnSeg->setObjectName(QStringLiteral("spnSeg"));
    spnSeg->setRange(6, 52);
    auto* segLabel = new QLabel(QStringLiteral("Segment Size"));
    segLabel->setObjectName(QStringLiteral("SegmentLabel"));
    resolution->layout()->addWidget(segLabel);
    resolution->layout()->addWidget(spnSeg);
    grid->addWidget(resolution, 1, 0);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    RandomLocations = new QCheckBox(QStringLiteral("Random Locations"));
    FromBottom = new QCheckBox(QStringLiteral("from Bottom"));
    AddOne = new QCheckBox(QStringLiteral("Add 1"));
    NoAnimation = new QCheckBox(QStringLiteral("No Animation"));
    // These names pair with the check boxes in the loop below by position, so both lists must keep
    // the same length and order.
    const char* boxNames[] = {"optb0", "optb5", "optb1", "optb2"};
    int n = 0;
    for (QCheckBox* b : {RandomLocations, FromBottom, AddOne, NoAnimation}) {
        b->setObjectName(QString::fromLatin1(boxNames[n++]));
        optionsLayout->addWidget(b);
    }
    grid->addWidget(options, 0, 1);

    // The buttons come back in caption order, which is the order on the page, so they go into a
    // local array before being sorted into optL.
    std::array<QRadioButton*, 4> shown{};
    auto* position =
        OptionGroup<4>(QStringLiteral("Stack Position"), shown,
                       {"Standing", "Flat Vertical", "Flat Horizontal", "Random"}, QStringLiteral("optL"));
    // Shown top to bottom as the page has them; kept by control index.
    optL = {shown[1], shown[2], shown[3], shown[0]};
    // Naming comes after the reordering, so "Standing", the first button on the page, is optL3.
    // The same index is cast to StackLayoutChoice when the button is switched on.
    for (int i = 0; i < 4; ++i)
        optL[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optL%1").arg(i));
    grid->addWidget(position, 1, 1);

    auto* accuracy = new QGroupBox(QStringLiteral("Accuracy"));
    auto* accuracyLayout = new QVBoxLayout(accuracy);
    auto* accText = new QLabel(QStringLiteral(
        "You will not be marked in error if your answer is plus or minus the below number of cards."));
    accText->setWordWrap(true);
    spnAcc = new QSpinBox;
    spnAcc->setObjectName(QStringLiteral("spnAcc"));
    spnAcc->setRange(0, 10);
    accuracyLayout->addWidget(accText);
    accuracyLayout->addWidget(spnAcc);
    grid->addWidget(accuracy, 0, 2);

    auto* thickness = new QGroupBox(QStringLiteral("Card Thickness"));
    auto* thickLayout = new QVBoxLayout(thickness);
    auto* thickText = new QLabel(QStringLiteral("Move the slider to the right to increase card thickness."));
    thickText->setWordWrap(true);
    spnThick = new QSlider(Qt::Horizontal);
    spnThick->setObjectName(QStringLiteral("spnThick"));
    spnThick->setRange(1, 25);
    thickLayout->addWidget(thickText);
    thickLayout->addWidget(spnThick);
    grid->addWidget(thickness, 1, 2);

    auto* timer = OptionGroup<3>(QStringLiteral("Timer Mode"), OptC, {"Auto", "Count Down", "Count Up"},
                                 QStringLiteral("OptC"), 3);
    TxtSet2 = new QLineEdit;
    TxtSet2->setObjectName(QStringLiteral("TxtSet2"));
    TxtSet2->setMaximumWidth(60);
    timer->layout()->addWidget(TxtSet2);
    grid->addWidget(timer, 0, 3);

    auto* bars = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto* bar = VScroll1[static_cast<std::size_t>(i)] = new QScrollBar(Qt::Vertical);
        bar->setObjectName(QStringLiteral("VScroll1_%1").arg(i));
        bar->setMinimumHeight(120);
        // A vertical scroll bar normally has its minimum at the top. Inverted, the value grows as
        // the bar is moved up.
        bar->setInvertedAppearance(true);
        // Only the deck bar has a fixed range. The range of the speed bar depends on the timer
        // mode and is set in ShowOptions.
        if (i == 1) bar->setRange(1, 8);
        bars->addWidget(bar, 1, i, Qt::AlignHCenter);
    }
    label1 = new QLabel(QStringLiteral("Speed"));
    label1->setObjectName(QStringLiteral("label1_0"));
    bars->addWidget(label1, 0, 0, Qt::AlignHCenter);
    bars->addWidget(new QLabel(QStringLiteral("Decks")), 0, 1, Qt::AlignHCenter);
    bars->addWidget(Txt1 = NumberBox(), 2, 0);
    // ShowOptions takes a non-null Txt2 as the sign that the page is complete, so this must stay
    // the last assignment among the controls it touches.
    bars->addWidget(Txt2 = NumberBox(), 2, 1);
    grid->addLayout(bars, 1, 3);

    cmdNick = Button(QStringLiteral("&Nicknames"), QStringLiteral("cmdNick0"));
    // This is read once, while the page is built: a callback the host sets later would leave the
    // button disabled.
    cmdNick->setEnabled(static_cast<bool>(m_host.OpenNicknames));
    grid->addLayout(
        OptionButtons(DrillKind::ShuffleTracking, QStringLiteral("Shuffle Tracking Drills"), {cmdNick}), 2, 0,
        1, 4);

    // Every control writes its value into the options; the page is redrawn from them.
    for (int i = 0; i < 3; ++i)
        connect(opth[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching radio buttons makes two of them report, the one going off and the one
            // going on. Only the latter may write its index. The repaint is needed because the
            // drill decides which controls are enabled.
            if (!on) return;
            m_options.Drill = static_cast<StackDrillKind>(i);
            ShowOptions();
        });
    for (int i = 0; i < 2; ++i)
        connect(opta[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.BySegment = i == 1;
        });
    for (int i = 0; i < 4; ++i)
        connect(optL[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.Layout = static_cast<StackLayoutChoice>(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(OptC[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            m_options.TimerMode = i;
            // The speed is brought into the new mode's range before the repaint. ShowOptions sets
            // that range with signals blocked, so if the bar had to correct the value itself,
            // m_options.Speed would not hear of it.
            m_options.Speed = std::clamp(m_options.Speed, StackSpeedMinimum(i), StackSpeedMaximum(i));
            ShowOptions();
        });
    connect(RandomLocations, &QCheckBox::toggled, this, [this](bool on) { m_options.RandomLocations = on; });
    connect(FromBottom, &QCheckBox::toggled, this, [this](bool on) { m_options.FromBottom = on; });
    connect(AddOne, &QCheckBox::toggled, this, [this](bool on) { m_options.AddOne = on; });
    connect(NoAnimation, &QCheckBox::toggled, this, [this](bool on) { m_options.NoAnimation = on; });
    connect(spnSeg, &QSpinBox::valueChanged, this, [this](int v) { m_options.SegmentSize = v; });
    connect(spnAcc, &QSpinBox::valueChanged, this, [this](int v) { m_options.Tolerance = v; });
    connect(spnThick, &QSlider::valueChanged, this, [this](int v) {
        m_options.Thickness = v;
        // The thickness goes into the player record at once, but saving is left to a later
        // SaveDrillPlayer. The slider's range of 1 to 25 fits the 16-bit field.
        m_host.Player->DrillSettings.Track6 = static_cast<std::int16_t>(v);
    });
    connect(VScroll1[0], &QScrollBar::valueChanged, this, [this](int v) {
        m_options.Speed = v;
        ShowOptions();
    });
    connect(VScroll1[1], &QScrollBar::valueChanged, this, [this](int v) {
        m_options.Decks = v;
        m_host.Player->DrillSettings.Track1 = static_cast<std::int16_t>(v);
        ShowOptions();
    });
    // textEdited reports typing only, not setText, so filling the box from code does not end up
    // here. Text that is blank or not a number leaves the rounds as they were, though the player
    // is saved after each edit either way.
    connect(TxtSet2, &QLineEdit::textEdited, this, [this](const QString& text) {
        const AutoBoxReading r = ReadAutoBox(text.toStdString());
        if (r.Numeric && !text.trimmed().isEmpty()) {
            m_options.Rounds = r.Rounds;
            m_host.Player->DrillSettings.Track5 = static_cast<std::int16_t>(r.Rounds);
        }
        SaveDrillPlayer(m_host);
    });
    connect(Launch, &QPushButton::clicked, this, &frmstdrills::LaunchClicked);
    connect(cmdNick, &QPushButton::clicked, this, [this] {
        if (m_host.OpenNicknames) m_host.OpenNicknames(this);
    });
    return page;
}

// Paints the whole page from m_options. Each control is blocked while it is set; otherwise its
// handler would run in the middle of the repaint, and several of those call this method again.
void frmstdrills::ShowOptions() {
    if (!Txt2) return;  // the page is still being built
    const StackDrillOptions& o = m_options;
    // The blocker silences only the button being checked. Its neighbour that goes off still sends
    // toggled(false), which the handlers ignore.
    auto check = [](QAbstractButton* b, bool on = true) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    };
    // The drill and the layout serve directly as array indexes, so Drill must be 0 to 2 and Layout
    // 0 to 3. The timer mode is a plain int and is clamped before it is used the same way.
    check(opth[static_cast<std::size_t>(o.Drill)]);
    check(opta[o.BySegment ? 1 : 0]);
    check(optL[static_cast<std::size_t>(o.Layout)]);
    check(OptC[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]);
    check(RandomLocations, o.RandomLocations);
    check(FromBottom, o.FromBottom);
    check(AddOne, o.AddOne);
    check(NoAnimation, o.NoAnimation);
    for (auto [box, value] : {std::pair{spnSeg, o.SegmentSize}, std::pair{spnAcc, o.Tolerance}}) {
        const QSignalBlocker block(box);
        box->setValue(value);
    }
    {
        const QSignalBlocker block(spnThick);
        spnThick->setValue(o.Thickness);
    }
    {
        const QSignalBlocker block(VScroll1[0]);
        // The range must come before the value, or the speed would be cut to the limits of the
        // previous timer mode. Both calls sit under one blocker because setRange can itself change
        // the value and report it.
        VScroll1[0]->setRange(StackSpeedMinimum(o.TimerMode), StackSpeedMaximum(o.TimerMode));
        VScroll1[0]->setValue(o.Speed);
    }
    {
        const QSignalBlocker block(VScroll1[1]);
        VScroll1[1]->setValue(o.Decks);
    }
    const bool automatic = o.TimerMode == 0;
    label1->setText(automatic ? QStringLiteral("Speed") : QStringLiteral("Alarm"));
    // In Auto mode the speed is kept in tenths, so 25 reads as 2.5. In the two counting modes the
    // same 25 is shown as it stands.
    Txt1->setText(automatic ? QString::fromStdString(FormatNumber(o.Speed / 10.0, "#0.0"))
                            : QString::number(o.Speed));
    Txt2->setText(QString::number(o.Decks));
    ApplyEnabling();
}

// Enables controls by drill kind only. A disabled control keeps its value, and so does m_options,
// so the setting is back when a drill that uses it is chosen again. "by Card" is left alone here.
void frmstdrills::ApplyEnabling() {
    const StackDrillEnabling e = EnablingFor(m_options.Drill);
    opta[1]->setEnabled(e.BySegment);
    spnSeg->setEnabled(e.BySegment);
    // The list type is spelled out because check boxes and a spin box have no common pointer type
    // the compiler could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{RandomLocations, FromBottom, AddOne, spnAcc})
        w->setEnabled(e.CutOptions);
    for (QRadioButton* b : optL)
        b->setEnabled(e.CutOptions);
    NoAnimation->setEnabled(e.NoAnimation);
}

// ReadAutoRounds gets Warn for its message. When it returns nothing, the page stays up and
// m_options is unchanged.
void frmstdrills::LaunchClicked() {
    // The rounds box is checked before anything changes.
    const std::optional<int> rounds = ReadAutoRounds(*TxtSet2, Warn);
    if (!rounds) return;
    m_options.Rounds = *rounds;
    MaximiseForRun();
    ShowDrillScreen();
    StartRun();
}

void frmstdrills::StoreOptions() {
    // A rounds box that holds no number keeps the last one.
    const AutoBoxReading box = ReadAutoBox(TxtSet2->text().toStdString());
    if (box.Numeric && !TxtSet2->text().trimmed().isEmpty()) m_options.Rounds = box.Rounds;
    // The options must reach the player record before it is saved, or the save would write the
    // earlier values.
    StoreStackDrillOptions(m_options, *m_host.Player);
    SaveDrillPlayer(m_host);
}

}  // namespace ovanta
