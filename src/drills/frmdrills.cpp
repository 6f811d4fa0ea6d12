#include "drills/frmdrills.h"

#include "drills/DrillFormKit.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <set>
#include <vector>

#include "drills/DrillTray.h"
#include "drills/ScriptStepKinds.h"
#include "drills/frmChipsD.h"
#include "drills/frmGenOpt.h"
#include "drills/frmOVTest.h"
#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "drills/frmstdrills.h"
#include "shell/WindowFit.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

struct DrillEntry {
    const char* Caption;
    const char* Text;
};

// Top to bottom; the index is the drill button's. Each button of the screen has an Alt letter of its own.
constexpr std::array<DrillEntry, 7> kDrills = {{
    {"&Flashcard Drills",
     "The Flashcard Drills are used to practice playing strategy. They can be used for Basic Strategy or "
     "card "
     "counting strategies."},
    {"&Discard Tray Drills",
     "The Discard Tray Drills are designed to improve your ability to estimate penetration depth and to use "
     "this information in calculations."},
    {"&Counting Drills",
     "Counting Drills are included to practice high-speed counting and calculations that depend on the count "
     "and the deck depth."},
    {"Full &Table Drills",
     "The Full Table Drills provide counting and calculation drills displaying a full table of cards at one "
     "time."},
    {"Chi&p Drills",
     "The Chip Drills are used by Tournament players to practice estimation of opponents' bankrolls."},
    {"O&VTest",
     "OVTest provides standard tests made up of combinations of drills to determine any weak spots and "
     "progress over time."},
    {"OV&Shuffle Drills",
     "The OVShuffle Drills train you to follow slugs of cards through the shuffle and cut."},
}};
// The column's order: Flashcard, Discard Tray, Counting, Full Table, Chip, OVShuffle, OVTest.
constexpr std::array<int, 7> kColumnOrder = {0, 1, 2, 3, 4, 6, 5};

}  // namespace

frmdrills::frmdrills(DrillsHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmdrills"));
    setWindowTitle(QStringLiteral("Casino Ovanta Drills"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Options = new QPushButton(QStringLiteral("General &Options"));
    Options->setObjectName(QStringLiteral("cmdOpt"));
    Options->setMinimumWidth(170);
    auto* intro =
        new QLabel(QStringLiteral("Click on General Options to specify options that apply to all drills. "
                                  "Click on one of the seven Drills "
                                  "buttons to enter the Drills."));
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Panel);
    intro->setFrameShadow(QFrame::Sunken);
    top->addWidget(Options);
    top->addWidget(intro, 1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const int index : kColumnOrder) {
        auto* button = new QPushButton(QString::fromLatin1(kDrills[static_cast<std::size_t>(index)].Caption));
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        button->setMinimumWidth(170);
        button->setMinimumHeight(36);
        auto* text = new QLabel(QString::fromLatin1(kDrills[static_cast<std::size_t>(index)].Text));
        text->setWordWrap(true);
        text->setMinimumWidth(380);
        text->setFrameShape(QFrame::Panel);
        text->setFrameShadow(QFrame::Sunken);
        grid->addWidget(button, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
        DrillButtons[static_cast<std::size_t>(index)] = button;
        button->setEnabled(index >= 0 && index <= 6);
        connect(button, &QPushButton::clicked, this, [this, index] { OpenDrill(index); });
    }
    layout->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    Charts = new QPushButton(QStringLiteral("C&harts"));
    Charts->setObjectName(QStringLiteral("cmdCharts"));
    Charts->setEnabled(static_cast<bool>(m_host.Scripts.Charts));
    ExitProgram = new QPushButton(QStringLiteral("&Exit Casino Ovanta"));
    ExitProgram->setObjectName(QStringLiteral("Command2"));
    Exit =
        new QPushButton(m_host.DrillsOnly ? QStringLiteral("E&xit") : QStringLiteral("Exit back to &Game"));
    Exit->setObjectName(QStringLiteral("cmdExit"));
    ExitProgram->setVisible(!m_host.DrillsOnly);
    bottom->addWidget(Charts);
    bottom->addStretch();
    bottom->addWidget(ExitProgram);
    bottom->addWidget(Exit);
    layout->addLayout(bottom);

    connect(Options, &QPushButton::clicked, this, &frmdrills::OpenGeneralOptions);
    connect(Exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(Charts, &QPushButton::clicked, this, [this] {
        ChartsRequest request;
        request.From = ChartsRequest::Origin::Drills;
        if (m_host.Scripts.Charts) m_host.Scripts.Charts(this, request);
    });
    connect(ExitProgram, &QPushButton::clicked, this, [this] {
        reject();
        if (m_host.ExitProgram) m_host.ExitProgram();
    });
    // The session's tray style starts as the player's own.
    if (m_host.Player) m_host.Session.TrayStyle = ValidTrayStyle(m_host.Player->TrayStyle);
    if (m_host.Style) m_host.Style(*this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (m_host.Introduce) m_host.Introduce(this, 165);
}

void frmdrills::RunModal(QDialog& dialog) {
    // Placed before it shows, the place is the frame's: the title bar lies on the screen however
    // late the window manager draws it, and the drill opens where the drills screen stood.
    PlaceBeforeShow(dialog, isVisible() ? frameGeometry().center() : m_centre);
    if (DialogShown) QTimer::singleShot(0, &dialog, [this, &dialog] { DialogShown(dialog); });
    dialog.exec();
}

void frmdrills::OpenGeneralOptions() {
    frmGenOpt options(m_host, this);
    RunModal(options);
}

void frmdrills::OpenDrill(int index) {
    if (index < 0 || index > 6) return;
    QPointer<frmdrills> self(this);
    m_centre = frameGeometry().center();
    hide();
    if (index == 0) {
        frmflash drill(m_host, parentWidget());
        RunModal(drill);
    } else if (index == 1) {
        frmdepth drill(m_host, parentWidget());
        RunModal(drill);
    } else if (index == 5) {
        ScriptStepKinds kinds;
        RegisterScriptStepKinds(kinds);
        frmOVTest manager(m_host, kinds, parentWidget());
        RunModal(manager);
    } else if (index == 2) {
        frmcount drill(m_host, parentWidget());
        RunModal(drill);
    } else if (index == 3) {
        frmfull drill(m_host, parentWidget());
        RunModal(drill);
    } else if (index == 6) {
        frmstdrills drill(m_host, parentWidget());
        RunModal(drill);
    } else {
        frmChipsD drill(m_host, parentWidget());
        RunModal(drill);
    }
    if (!self) return;
    SaveDrillPlayer(m_host);
    show();
}

namespace {

// Keys typed right after the screen was left still reach it: it has the keyboard until the table
// is back in front. They are kept and handed to the table.
class LateKeys : public QObject {
  public:
    // Watches the keys of `screen` from its leave on, until Stop().
    void Watch(QWidget& screen) {
        m_screen = &screen;
        qApp->installEventFilter(this);
    }
    void Catch() { m_catching = true; }
    void Stop() { qApp->removeEventFilter(this); }

    // Once the table takes keys again, in the order typed; a table hidden or under a dialog by
    // then does not get them.
    void HandTo(QWidget& table, const bool& away) {
        if (m_keys.empty()) return;
        auto* wait = new QTimer(&table);
        wait->setInterval(10);
        QObject::connect(wait, &QTimer::timeout, wait,
                         [wait, &table, away = &away, keys = std::move(m_keys)] {
                             if (!table.isVisible() || QApplication::activeModalWidget() != nullptr) {
                                 wait->deleteLater();
                                 return;
                             }
                             if (*away) return;
                             wait->deleteLater();
                             const QPointer<QWidget> alive(&table);
                             for (const Key& k : keys) {
                                 if (!alive) return;
                                 QWidget* to = table.focusWidget() ? table.focusWidget() : &table;
                                 QKeyEvent event(k.Type, k.Code, k.Modifiers, k.Text, k.Repeat);
                                 QApplication::sendEvent(to, &event);
                             }
                         });
        wait->start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!m_catching || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != m_screen) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // A release whose press the screen took stays with the screen.
        bool ours = true;
        if (type == QEvent::KeyPress)
            m_pressed.insert(key->key());
        else
            ours = m_pressed.erase(key->key()) > 0;
        if (ours) m_keys.push_back({type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat()});
        return true;
    }

  private:
    struct Key {
        QEvent::Type Type;
        int Code;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        bool Repeat;
    };
    QWidget* m_screen = nullptr;
    bool m_catching = false;
    std::set<int> m_pressed;
    std::vector<Key> m_keys;
};

}  // namespace

void RunDrillsScreen(DrillsHost& host, const DrillsTable* drillsTable,
                     const std::function<void(frmdrills&)>& shown) {
    QWidget* table = drillsTable != nullptr ? &drillsTable->Window : nullptr;
    const bool tableWasVisible = table && table->isVisible();
    const std::optional<QPoint> tableCentre =
        tableWasVisible ? std::optional<QPoint>(table->frameGeometry().center()) : std::nullopt;
    // The table is hidden, not moved off the screen, while the drills are up.
    if (tableWasVisible) table->hide();
    LateKeys late;
    {
        frmdrills screen(host, table);
        if (shown) QTimer::singleShot(0, &screen, [&screen, &shown] { shown(screen); });
        // Its own loop, not exec(): the screen hides while a drill runs, and hiding would end exec().
        // The loop ends only when the screen is left (Exit, Esc, its close box, Exit Casino Ovanta).
        QEventLoop loop;
        QObject::connect(&screen, &QDialog::finished, &loop, [&loop, &late] {
            late.Catch();
            loop.quit();
        });
        screen.setWindowModality(Qt::ApplicationModal);
        late.Watch(screen);
        // Placed once, before it first shows: it comes back there after every drill.
        PlaceBeforeShow(screen, tableCentre ? *tableCentre : FreeAreaCentre(screen));
        screen.show();
        loop.exec(QEventLoop::DialogExec);
        late.Stop();
    }
    if (tableWasVisible) {
        // Back from the drills the person sees the table, also one minimised before them.
        if (auto* tableWindow = qobject_cast<frmtable*>(table))
            tableWindow->ShowAgain();
        else
            table->show();
        late.HandTo(*table, drillsTable->Away);
    }
}

}  // namespace ovanta
