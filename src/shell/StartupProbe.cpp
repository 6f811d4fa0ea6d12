/*
 * Answers the set-up dialog and times the start through two callbacks that Hooks hands out.
 * SetupShown notes the time and lets Drive answer the dialog from a timer, page by page;
 * TableReady waits for the table, saves its picture, prints the timings and closes the window. The
 * times are milliseconds since construction, kept in members both callbacks share. The callbacks
 * hold a bare pointer to the probe, so it must outlive them and the timers.
 */
#include "shell/StartupProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "shell/NewPlayer.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

constexpr int kPollMs = 20;

void Click(QWidget& window, const char* name) {
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
}

}  // namespace

StartupProbe::StartupProbe()
    : m_folder(qEnvironmentVariable("OVANTA_STARTUP_PROBE")), m_begin(SystemClock().SteadyNow()) {}

double StartupProbe::Elapsed() const {
    return std::chrono::duration<double, std::milli>(SystemClock().SteadyNow() - m_begin).count();
}

StartupHooks StartupProbe::Hooks(frmtable& table) {
    StartupHooks hooks;
    // An inactive probe hands back hooks with nothing set and creates no folder.
    if (!Active()) return hooks;
    QDir().mkpath(m_folder);
    hooks.SetupShown = [this](frmwho& who) {
        m_setupShownAt = Elapsed();
        Drive(who);
    };
    // The timers below are children of the window they look at, so they end with it.
    frmtable* window = &table;
    hooks.TableReady = [this, window] {
        // Taken before the wait below, so the polling for the picture does not count in the
        // timings.
        const double ready = Elapsed();
        // The picture is taken once the first activation has put the bankroll on the table.
        auto* wait = new QTimer(window);
        wait->setInterval(kPollMs);
        QObject::connect(wait, &QTimer::timeout, window, [this, window, wait, ready] {
            // The wait lasts at most 50 ticks of 20 ms, about a second; then the picture is taken
            // even if the game has not started.
            if (!window->GameStarted() && wait->property("ticks").toInt() < 50) {
                wait->setProperty("ticks", wait->property("ticks").toInt() + 1);
                return;
            }
            wait->stop();
            window->grab().save(m_folder + QStringLiteral("/table.png"));
            // With User Setup shown at 300, closed at 500 and the table ready at 900, this prints
            // 300, 200, 400, 900 and 700.
            std::printf(
                "startup: User Setup up after %.0f ms, answered in %.0f ms, table ready %.0f ms later; "
                "%.0f ms in all, %.0f ms without User Setup\n",
                m_setupShownAt, m_setupClosedAt - m_setupShownAt, ready - m_setupClosedAt, ready,
                ready - (m_setupClosedAt - m_setupShownAt));
            std::fflush(stdout);
            window->close();
        });
        wait->start();
    };
    return hooks;
}

// Waits for each page of User Setup and answers it as a person would.
void StartupProbe::Drive(frmwho& who) {
    frmwho* dialog = &who;
    auto* timer = new QTimer(&who);
    timer->setInterval(kPollMs);
    bool shot = false;
    // The lambda keeps its own copy of shot, so page 1 is pictured once however often it is
    // polled.
    QObject::connect(timer, &QTimer::timeout, &who, [this, dialog, shot]() mutable {
        if (!dialog->isVisible()) return;
        switch (dialog->CurrentPage()) {
            case 1: {
                if (!shot) {
                    dialog->grab().save(m_folder + QStringLiteral("/user-setup.png"));
                    shot = true;
                }
                auto* names = dialog->findChild<QLineEdit*>(QStringLiteral("optNames"));
                m_setupClosedAt = Elapsed();
                if (names != nullptr && names->text() == QLatin1String(kTypeNameHere)) {
                    names->setText(QStringLiteral("Probe"));
                    Click(*dialog, "cmdNew");
                } else {
                    Click(*dialog, "cmdPlay");
                }
                break;
            }
            case 2:
                Click(*dialog, "tab1pic(9)");
                break;
            case 3:
                Click(*dialog, "Command3D1_3");
                break;
            case 4:
                if (auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("SST4"))) {
                    QTreeWidgetItem* item = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
                    // Follows first children down to a leaf, so an item that still has children is
                    // not selected.
                    while (item != nullptr && item->childCount() > 0)
                        item = item->child(0);
                    if (item != nullptr) tree->setCurrentItem(item);
                }
                Click(*dialog, "Command1");
                break;
            default:
                break;
        }
        // Moves on with each tick that finds the dialog visible, so the last such tick stands as
        // the closing time.
        m_setupClosedAt = Elapsed();
    });
    timer->start();
}

}  // namespace ovanta
