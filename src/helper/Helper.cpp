#include "helper/Helper.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "base/Waits.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"
#include "helper/HelperFigure.h"
#include "helper/HelperIntroductions.h"
#include "platform/QtPath.h"
#include "platform/QtSpeechVoice.h"

namespace ovanta {
namespace {

constexpr int kNoVoiceExplanations = 196;
constexpr int kHelperHiddenInPlay = 197;
constexpr int kUltraReal = 184;

}  // namespace

Helper::Helper(PlayerRecord& player, Waits& waits, Settings settings)
    : m_player(player), m_waits(waits), m_settings(std::move(settings)) {
    if (qApp != nullptr) qApp->installEventFilter(this);
}

Helper::~Helper() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool Helper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Hide)
        return false;
    // Every widget's moves pass here: only top-level dialogs count, checked cheapest first.
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Her words go with the window they were about: not read on over the table it gave back.
    if (type == QEvent::Hide && widget == m_wordsAbout && widget->isWindow()) {
        m_wordsAbout = nullptr;
        if (m_figure) m_figure->Stop();
    }
    if (!widget->isWindow()) {
        if (type != QEvent::Show || !m_figure) return false;
        auto* page = qobject_cast<QDialog*>(widget->window());
        if (page == nullptr || !page->isVisible()) return false;
        // A dialog's page turned under her (a drill's options back after its run): she steps off the
        // controls it shows now.
        if (!m_clearPending && OnScreen()) {
            m_clearPending = true;
            QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(page)] {
                m_clearPending = false;
                if (!guarded || !guarded->isVisible() || !m_figure) return;
                const QRect at = m_figure->geometry();
                const std::vector<HelperBox> controls = DialogControlBoxes();
                const bool covers = std::any_of(controls.begin(), controls.end(), [&at](const HelperBox& c) {
                    return at.intersects(QRect(c.X, c.Y, c.W, c.H));
                });
                if (covers) KeepClear(guarded.data());
            });
        }
        // Her words too (introduced as it turns): they step off what it shows now.
        if (!m_balloonPending && m_figure->BalloonShown()) {
            m_balloonPending = true;
            QTimer::singleShot(0, this, [this] {
                m_balloonPending = false;
                if (m_figure && m_figure->BalloonShown()) m_figure->PlaceBalloon();
            });
        }
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr) return false;
    if (type == QEvent::Hide) {
        // Back at the table with no dialog left: "Explain (repeat)" has no screen in front to repeat.
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        const bool dialogLeft = std::any_of(windows.begin(), windows.end(), [dialog](QWidget* w) {
            return w != dialog && w->isVisible() && qobject_cast<QDialog*>(w) != nullptr;
        });
        if (!dialogLeft) ForgetLastScreen();
        QTimer::singleShot(0, this, [this] {
            FollowModal();
            // Back at the table with no dialog left: she goes back to her place there, as the table's
            // activation puts her, also where no window manager activates the table.
            if (QApplication::activeModalWidget() == nullptr && m_settings.PlaceAtTable)
                m_settings.PlaceAtTable();
        });
        return false;
    }
    if (!m_clearPending) {
        // Once the window system has placed it: a dialog is centred after its Show.
        m_clearPending = true;
        QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(dialog)] {
            m_clearPending = false;
            FollowModal();
            KeepClear(guarded && guarded->isVisible() ? guarded.data() : nullptr);
        });
    }
    // The introduction of a dialog made before it showed, once she stands clear of it.
    if (type == QEvent::Show && m_pending.Waiting &&
        (m_pending.Window == nullptr || m_pending.Window == dialog)) {
        m_pending.Window = dialog;
        QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(dialog)] {
            if (!guarded || !m_pending.Waiting || guarded != m_pending.Window || !guarded->isVisible() ||
                !m_figure)
                return;
            m_pending.Waiting = false;
            SpeakIntroduction(m_pending.Plan, guarded);
        });
    }
    return false;
}

void Helper::FollowModal() {
    if (!m_figure) return;
    QWindow* figure = m_figure->windowHandle();
    if (figure == nullptr) return;
    // A window that belongs to the modal dialog is not blocked by it: she stays draggable and her
    // menu opens over every screen she introduces.
    const QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = modal != nullptr ? modal->windowHandle() : nullptr;
    if (figure->transientParent() != owner) figure->setTransientParent(owner);
}

void Helper::KeepClear(const QWidget* first) {
    // Wholly off the screen she is off on purpose (hidden during play); a figure dragged or left
    // partly off it is brought back whole.
    if (m_state.Missing || !m_figure || !m_figure->isVisible() || m_figure->x() + m_figure->width() <= 1)
        return;
    if (first == nullptr) first = QApplication::activeModalWidget();
    std::vector<HelperBox> dialogs;
    const auto boxOf = [](const QWidget& w) {
        const QRect r = w.frameGeometry();
        return HelperBox{r.x(), r.y(), r.width(), r.height()};
    };
    if (first != nullptr && first->isVisible()) dialogs.push_back(boxOf(*first));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != first && w->isVisible() && !w->isMinimized() && qobject_cast<QDialog*>(w) != nullptr)
            dialogs.push_back(boxOf(*w));
    const QRect at = m_figure->geometry();
    const QSize screen = ScreenSize();
    if ((at.x() < 0 || at.right() >= screen.width()) && at.x() < screen.width()) {
        // Partly off the screen her words go unseen: she stands at the nearest whole place on it
        // over none of the windows' controls, else wholly off it.
        const std::optional<HelperPlace> place = HelperPlaceAmongControls(
            {at.x(), at.y(), at.width(), at.height()}, DialogControlBoxes(), screen.width(), screen.height());
        m_figure->move(place ? QPoint(place->X, place->Y) : QPoint(-at.width(), at.y()));
        if (m_figure->BalloonShown()) m_figure->PlaceBalloon();
        return;
    }
    std::optional<HelperPlace> place =
        HelperClearPlace({at.x(), at.y(), at.width(), at.height()}, dialogs, screen.width(), screen.height());
    if (!place) {
        // No room beside them (a dialog as large as the screen): she stands where a wide window puts
        // her, 250 from the screen's right edge, or the nearest place to it where none of the
        // dialogs' controls lies under her, so that her introduction is seen.
        place = HelperPlaceAmongControls(
            {screen.width() - 250, HelperBesideY(screen.height(), at.height()), at.width(), at.height()},
            DialogControlBoxes(), screen.width(), screen.height());
    }
    if (!place) {
        m_figure->move(-m_figure->width(), m_figure->y());
        return;
    }
    if (place->X != at.x() || place->Y != at.y()) m_figure->move(place->X, place->Y);
    // Her words step aside too, where she stays put as much as where she moved.
    if (m_figure->BalloonShown()) m_figure->PlaceBalloon();
}

SpeechVoice* Helper::Speech() {
    // One voice for the program's life, not one per figure: a figure is rebuilt at every size.
    if (!m_speech)
        m_speech = m_settings.MakeVoice ? m_settings.MakeVoice() : std::make_unique<QtSpeechVoice>();
    return m_speech.get();
}

bool Helper::Load(int size) {
    m_state.Size = static_cast<std::int16_t>(size);
    auto figure = std::make_unique<HelperFigure>();
    const auto path = m_settings.ProgramFolder / ("GENA_" + std::to_string(size) + ".png");
    if (!figure->Load(QtPath(path))) {
        m_state.Missing = true;
        m_figure.reset();
        return false;
    }
    figure->SetVoice(m_settings.Voice);
    figure->SetSpeech([this] { return Speech(); });
    connect(figure.get(), &HelperFigure::ExplainRequested, this, [this] {
        emit ExplainRequested();
        IntroduceScreen(m_lastWindow, -m_state.State[1]);
    });
    connect(figure.get(), &HelperFigure::OptionsRequested, this, &Helper::OptionsRequested);
    connect(figure.get(), &HelperFigure::MenuOpening, this, [this] {
        m_figure->SetMenuChecks(GetOption(m_player, kNoVoiceExplanations),
                                GetOption(m_player, kHelperHiddenInPlay));
    });
    connect(figure.get(), &HelperFigure::OptionToggled, this, [this](int option, bool on) {
        SetOption(m_player, option, on);
        if (m_settings.SavePlayer) m_settings.SavePlayer();
        // Shown or hidden during play: at once, not when the table next moves her.
        if (option == kHelperHiddenInPlay && m_settings.PlaceAtTable) m_settings.PlaceAtTable();
    });
    figure->SetScreenSize([this] { return ScreenSize(); });
    // A reload keeps the figure where the old one stood; the first stands at the screen's right.
    if (m_figure) {
        figure->move(m_figure->pos());
    } else {
        const QSize screen = ScreenSize();
        figure->move(screen.width() - figure->width() - 2, HelperBesideY(screen.height(), figure->height()));
    }
    m_figure = std::move(figure);
    m_figure->show();
    m_state.Missing = false;
    return true;
}

QSize Helper::ScreenSize() const {
    if (m_settings.ScreenSize) return m_settings.ScreenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

bool Helper::OnScreen() const {
    return m_figure && m_figure->isVisible() && m_figure->WhollyOnScreen();
}

void Helper::PlaceBeside(const QWidget& window) {
    const QSize screen = ScreenSize();
    const bool maximised = window.isMaximized();
    const int x = HelperBesideX(screen.width(), window.frameGeometry().width(), m_figure->width(), maximised);
    m_figure->move(x, HelperBesideY(screen.height(), m_figure->height()));
    // Windows introduce themselves through the table too: only a dialog is stood beside.
    const bool dialog = qobject_cast<const QDialog*>(&window) != nullptr && window.isVisible();
    KeepClear(dialog ? &window : nullptr);
}

void Helper::IntroduceScreen(QWidget* window, int id) {
    if (window != nullptr && id >= 0) m_lastWindow = window;
    const bool visible = m_figure && m_figure->isVisible();
    const IntroductionPlan plan = PlanIntroduction(m_state, m_player.IntroShown, id, visible,
                                                   GetOption(m_player, kNoVoiceExplanations));
    if (!plan.Stop || !m_figure) return;
    m_figure->Stop();
    m_pending = {};
    if (plan.Place && window != nullptr) PlaceBeside(*window);
    if (!plan.Speak) return;
    // A dialog introduced as it is made is not up yet: she speaks once it is shown and she has
    // stepped clear of it, so that her words are said where they are seen. One introduced through
    // the window it opens over (the table) shows within this turn of the event loop, if at all.
    QWidget* top = window != nullptr ? window->window() : nullptr;
    const bool dialog = qobject_cast<QDialog*>(top) != nullptr;
    if (top != nullptr && dialog != top->isVisible()) {
        m_pending.Plan = plan;
        m_pending.Window = dialog ? top : nullptr;
        m_pending.Waiting = true;
        if (!dialog) {
            QTimer::singleShot(0, this, [this, serial = ++m_pendingSerial, about = QPointer<QWidget>(top)] {
                // No dialog came up: the window she was placed beside is the one introduced.
                if (!m_pending.Waiting || m_pending.Window != nullptr || serial != m_pendingSerial) return;
                m_pending.Waiting = false;
                if (m_figure && about) SpeakIntroduction(m_pending.Plan, about);
            });
        }
        return;
    }
    // Introduced through no window of its own (User Setup's pages): the one in front.
    SpeakIntroduction(plan, top != nullptr ? top : QApplication::activeModalWidget());
}

void Helper::SpeakIntroduction(const IntroductionPlan& plan, QWidget* about) {
    m_wordsAbout = about;
    const QPointer<QWidget> window(about);
    // The window may go during her waits: what she would say next goes with it.
    const auto windowGone = [this, window, had = about != nullptr] {
        return !m_figure || (had && (!window || !window->isVisible()));
    };
    // Heard once she has said it where the user sees it: words dropped off the screen come back.
    const auto heard = [this, screen = plan.Screen] {
        std::int16_t& shown = m_player.IntroShown[static_cast<std::size_t>(screen)];
        if (shown == -1) return;
        shown = -1;
        if (m_settings.SavePlayer) m_settings.SavePlayer();
    };
    if (plan.Greet) {
        m_waits.Delay(0.1);
        if (windowGone()) return;
        m_figure->Play(QStringLiteral("Greet"));
        m_figure->Speak(QStringLiteral("Hello ") + QString::fromStdString(m_player.PlayerName.Trimmed()),
                        true, heard);
        m_figure->Play(QStringLiteral("RestPose"));
        m_waits.Delay(0.5);
        if (windowGone()) return;
    }
    for (const std::string& text : IntroductionTexts(plan.Screen))
        m_figure->Speak(QString::fromStdString(text), true, heard);
    m_figure->Play(QStringLiteral("RestPose"));
}

bool Helper::GreetBeside(QWidget& window, bool firstUse) {
    if (m_state.Missing || !m_figure) return false;
    const QRect frame = window.frameGeometry();
    int x = (frame.left() - m_figure->width()) / 2;
    if (x < 0) x += 18;
    m_figure->move(x, frame.top() + (frame.height() - m_figure->height()) / 2);
    // A window too wide to leave her room on its left would have her stand partly off the screen,
    // her words unseen: she stands wholly on it, clear of the window or at least of its controls.
    const QSize screen = ScreenSize();
    const bool partlyOff = m_figure->x() < 0 || m_figure->y() < 0 ||
                           m_figure->x() + m_figure->width() > screen.width() ||
                           m_figure->y() + m_figure->height() > screen.height();
    const QPointer<QWidget> alive(&window);
    m_waits.PausableWait(0.5);
    if (!m_figure || !alive) return false;
    m_figure->show();
    if (partlyOff) {
        // Clear of what takes clicks on any of its pages: she stays there while its pages turn.
        std::vector<HelperBox> controls;
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        for (const QWidget* w : window.findChildren<QWidget*>()) {
            if (qobject_cast<const QAbstractButton*>(w) == nullptr &&
                qobject_cast<const QLineEdit*>(w) == nullptr &&
                qobject_cast<const QAbstractItemView*>(w) == nullptr)
                continue;
            const QPoint at = origin + w->mapTo(&window, QPoint(0, 0));
            controls.push_back({at.x(), at.y(), w->width(), w->height()});
        }
        const int w = m_figure->width();
        const int h = m_figure->height();
        const std::optional<HelperPlace> place =
            HelperPlaceAmongControls({screen.width() - 250, HelperBesideY(screen.height(), h), w, h},
                                     controls, screen.width(), screen.height());
        if (place) m_figure->move(place->X, place->Y);
        MoveOnScreen(m_figure->x(), m_figure->y());
        if (m_figure->BalloonShown()) m_figure->PlaceBalloon();
    }
    if (!firstUse) return false;
    m_wordsAbout = &window;
    const auto windowGone = [this, &alive] { return !m_figure || !alive || !alive->isVisible(); };
    m_figure->Speak(
        QStringLiteral("Welcome to the world of OV Blackjack. My name is Mira, and I will guide you "
                       "through the use of OV."));
    m_waits.Delay(1);
    if (windowGone()) return true;
    m_figure->Speak(
        QStringLiteral("I will only speak the first time you enter each screen. If you need me to "
                       "repeat anything, right-click on me and select Explain."));
    m_figure->Play(QStringLiteral("GestureLeft"));
    m_waits.Delay(2);
    if (windowGone()) return true;
    m_figure->Speak(
        QStringLiteral("This is the Player screen. Like most screens, you will see a question mark in "
                       "the lower right corner. Click on it for Help. The blue balloon next to it "
                       "controls the display of the blue help balloons."));
    m_figure->Play(QStringLiteral("RestPose"));
    m_figure->Speak(
        QStringLiteral("Since you are a new player, I will need some information. Please type your "
                       "name and press New User."));
    return true;
}

void Helper::HelperSay(const std::string& text) {
    if (m_state.Missing || !OnScreen()) return;
    m_figure->Speak(QString::fromStdString(text));
}

void Helper::HideHelper() {
    if (m_state.Missing || !m_figure || !m_figure->isVisible()) return;
    m_pending = {};
    m_figure->Stop();
    m_figure->move(-m_figure->width(), m_figure->y());
}

void Helper::MoveGenie(const QRect& tableFrame, int sizeClass, bool startingUp) {
    if (startingUp || m_state.Missing) return;
    const int size = HelperSizeForClass(sizeClass);
    if (!(GetOption(m_player, kUltraReal) && !GetOption(m_player, kHelperHiddenInPlay))) {
        if (m_figure && m_figure->isVisible()) m_figure->move(-m_figure->width(), m_figure->y());
        return;
    }
    if (size != m_state.Size && !Load(size)) return;
    // Above the table's top edge, but never out of the screen: a table at the screen's top (no
    // title bar, or one the figure's raise would cross) would cut her head off.
    MoveOnScreen(tableFrame.left() + (tableFrame.width() - m_figure->width()) / 2,
                 tableFrame.top() - HelperRaise(size));
    KeepClear();
}

void Helper::Play(const char* gesture) {
    if (!m_state.Missing && m_figure) m_figure->Play(QString::fromLatin1(gesture));
}

void Helper::Speak(const std::string& text) {
    if (!m_state.Missing && m_figure) m_figure->Speak(QString::fromStdString(text));
}

void Helper::SpeakShownText(const std::string& text) {
    if (!m_state.Missing && m_figure) m_figure->Speak(QString::fromStdString(text), false);
}

void Helper::Stop() {
    if (!m_state.Missing && m_figure) m_figure->Stop();
}

void Helper::StayOnTop() {
    if (!OnScreen()) return;
    m_figure->raise();
    if (m_figure->BalloonShown()) m_figure->PlaceBalloon();
}

void Helper::StandOver(const QRect& wizard) {
    if (m_state.Missing || !m_figure || !m_figure->isVisible() || OnScreen()) return;
    MoveOnScreen(wizard.left() + (wizard.width() - m_figure->width()) / 2, wizard.top() - m_figure->height());
}

void Helper::MoveOnScreen(int x, int y) {
    const QSize screen = ScreenSize();
    m_figure->move(std::clamp(x, 0, std::max(0, screen.width() - m_figure->width())),
                   std::clamp(y, 0, std::max(0, screen.height() - m_figure->height())));
    m_figure->raise();
}

void Helper::SetIdle(bool on) {
    if (!m_state.Missing && m_figure) m_figure->SetIdle(on);
}

std::function<void(int)> Helper::IntroducerFor(QWidget* window) {
    QPointer<QWidget> guarded(window);
    return [this, guarded](int id) { IntroduceScreen(guarded, id); };
}

}  // namespace ovanta
