/*
 * Shows the settings that the drills share and writes them back to the player's record when the
 * dialog closes. The constructor builds the key boxes, input modes, key count, countdown and
 * rating balance, then fills them from the record. Closing runs through done, which calls Store
 * before the dialog goes away. There is no way to leave without storing: Exit accepts, and Escape
 * ends in done as well.
 */
#include "drills/frmGenOpt.h"

#include "drills/DrillFormKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "drills/DrillOptions.h"
#include "table_input/KeyBox.h"

namespace ovanta {

namespace {

QGroupBox* Area(const QString& title) {
    auto* box = new QGroupBox(title);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

}  // namespace

// The list offered by each key box, 37 entries in all: Space, ten digits and 26 capital letters.
QStringList frmGenOpt::KeyEntries() {
    QStringList entries{QStringLiteral("Space")};
    for (char c = '0'; c <= '9'; ++c)
        entries << QString(QChar(c));
    for (char c = 'A'; c <= 'Z'; ++c)
        entries << QString(QChar(c));
    return entries;
}

frmGenOpt::frmGenOpt(DrillsHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmGenOpt"));
    setWindowTitle(QStringLiteral("Casino Ovanta Drills"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    PlayerRecord& record = *m_host.Player;

    auto* outer = new QHBoxLayout(this);
    // The vertical lettering beside the key areas.
    QString lettering;
    for (QChar c : QStringLiteral("KEYBOARD OPTIONS"))
        lettering += QStringLiteral("\n") + c;
    // Each character was added with a line break before it, so the first one is cut off to keep
    // the label from starting with an empty line. The space between the words becomes a blank row.
    auto* bar = new QLabel(lettering.mid(1));
    bar->setAlignment(Qt::AlignCenter);
    bar->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold; padding: 4px;"));
    outer->addWidget(bar);

    auto* columns = new QVBoxLayout;
    outer->addLayout(columns);
    auto* keysRow = new QHBoxLayout;
    columns->addLayout(keysRow);

    const QStringList entries = KeyEntries();
    // Builds the box for one slot of the record's keys and files it in Keys under the same index,
    // which Store relies on when it reads the boxes back.
    auto makeKey = [&](int i) {
        auto* combo = new QComboBox;
        MakeKeyBox(*combo, KeyCase::AsTyped);
        combo->addItems(entries);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        const char c = record.DrillKeys.At(static_cast<std::size_t>(i));
        // The key is set as text, not as a list position, so a character outside the list can be
        // shown as well. A zero character leaves the box empty.
        combo->setEditText(c == '\0' ? QString() : QString::fromStdString(KeyBoxText(c)));
        Keys[static_cast<std::size_t>(i)] = combo;
        return combo;
    };

    auto* flash = Area(QStringLiteral("     FlashCard Drills"));
    auto* flashGrid = new QGridLayout(flash);
    const char* actions[] = {"Hit", "Stand", "Split", "Surrender", "Double Down"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromLatin1(actions[i]));
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        flashGrid->addWidget(label, i, 0);
        flashGrid->addWidget(makeKey(i), i, 1);
    }
    keysRow->addWidget(flash, 0, Qt::AlignTop);

    auto* counting = Area(QStringLiteral("     Counting && Full Table Drills"));
    auto* countGrid = new QGridLayout(counting);
    const char* modes[] = {"Mouse", "NumPad", "Custom Keys", "Numeric Input"};
    for (int i = 0; i < 4; ++i) {
        InputModes[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(modes[i]));
        InputModes[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optF_%1").arg(i));
        countGrid->addWidget(InputModes[static_cast<std::size_t>(i)], i, 0);
    }
    KeyCount = new QSpinBox;
    KeyCount->setObjectName(QStringLiteral("optCK"));
    KeyCount->setRange(3, 6);
    // Row 2 is the Custom Keys row, so the number of keys stands beside the mode it belongs to.
    countGrid->addWidget(KeyCount, 2, 1);
    const char* names[] = {"First Key", "Second Key", "Third Key", "Fourth Key", "Fifth Key", "Sixth Key"};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QString::fromLatin1(names[i]));
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        countGrid->addWidget(label, 4 + i, 0);
        // The counting keys follow the five flash card keys in the same array, at 5 to 10: Fourth
        // Key is slot 8. Their rows start at 4, below the four input modes.
        countGrid->addWidget(makeKey(5 + i), 4 + i, 1);
    }
    keysRow->addWidget(counting);

    auto* countdownArea = Area(QStringLiteral("     Drill Count Down"));
    auto* countdownLayout = new QVBoxLayout(countdownArea);
    auto* countdownText = new QLabel(QStringLiteral(
        "There is a 0-5 second countdown at the start of every drill to give you time to get ready for the "
        "tests. Set the number of seconds below:"));
    countdownText->setWordWrap(true);
    countdownLayout->addWidget(countdownText);
    Countdown = new QSpinBox;
    Countdown->setObjectName(QStringLiteral("optStart"));
    Countdown->setRange(0, 5);
    countdownLayout->addWidget(Countdown, 0, Qt::AlignLeft);
    columns->addWidget(countdownArea);

    auto* ratingArea = Area(QStringLiteral("     Rating Calculation"));
    auto* ratingLayout = new QGridLayout(ratingArea);
    auto* ratingText =
        new QLabel(QStringLiteral("At the end of every drill, a Rating is calculated based on your speed and "
                                  "accuracy. The control below "
                                  "can be used to adjust the balance between the two. Move it to the right "
                                  "to indicate that accuracy is "
                                  "more important than speed."));
    ratingText->setWordWrap(true);
    ratingLayout->addWidget(ratingText, 0, 0, 1, 3);
    Balance = new QSlider(Qt::Horizontal);
    Balance->setObjectName(QStringLiteral("scrScore"));
    // 0 leans fully to speed and 4 to accuracy, as the labels at either end say.
    Balance->setRange(0, 4);
    Balance->setTickPosition(QSlider::TicksBelow);
    ratingLayout->addWidget(new QLabel(QStringLiteral("Speed")), 1, 0);
    ratingLayout->addWidget(Balance, 1, 1);
    ratingLayout->addWidget(new QLabel(QStringLiteral("Accuracy")), 1, 2);
    columns->addWidget(ratingArea);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* help = new QPushButton(QStringLiteral("&Help"));
    auto* exit = new QPushButton(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("cmdcancel"));
    buttons->addWidget(help);
    buttons->addWidget(exit);
    columns->addLayout(buttons);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(170);
    });

    // Stored values are brought to their controls' ranges first.
    const GeneralDrillOptions g = LoadGeneralDrillOptions(record);
    // The mode is used as an index without a check, so it has to come from the loaded options and
    // not from the raw record.
    InputModes[static_cast<std::size_t>(g.InputMode)]->setChecked(true);
    Countdown->setValue(g.Countdown);
    Balance->setValue(g.RatingBalance);
    // A record without a key count receives 5 here, directly in the record; the spin box below
    // takes its number from the options loaded before.
    if (record.DrillKeyCount == 0) record.DrillKeyCount = 5;
    KeyCount->setValue(g.KeyCount);
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 170);
}

// Copies the controls to the record and saves it. The flag lets this happen once per dialog, even
// if done is called again.
void frmGenOpt::Store() {
    if (m_stored) return;
    m_stored = true;
    PlayerRecord& record = *m_host.Player;
    GeneralDrillOptions g;
    // The buttons share one parent and so exclude each other: at most one matches, and with none
    // chosen the default mode stays.
    for (int i = 0; i < 4; ++i)
        if (InputModes[static_cast<std::size_t>(i)]->isChecked()) g.InputMode = i;
    g.KeyCount = KeyCount->value();
    g.Countdown = Countdown->value();
    g.RatingBalance = Balance->value();
    StoreGeneralDrillOptions(g, record);
    // Eleven slots: five flash card actions and six counting keys, in the order the constructor
    // made them.
    for (int i = 0; i < 11; ++i) {
        const auto key = static_cast<std::size_t>(i);
        const std::string text = Keys[key]->currentText().toStdString();
        const char c = KeyFromBoxText(text, record.DrillKeys.At(key), KeyCase::AsTyped);
        // A box that yields no key is stored as a space, so no slot written here holds a zero
        // character.
        record.DrillKeys.Set(key, c == '\0' ? ' ' : c);
    }
    SaveDrillPlayer(m_host);
}

// accept, reject and the window's close button all arrive here, so storing at this point catches
// each of them.
void frmGenOpt::done(int result) {
    Store();
    QDialog::done(result);
}

}  // namespace ovanta
