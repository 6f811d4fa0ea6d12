/*
 * Measures live Qt windows against the screen and their own content, and relaunches the test
 * program on offscreen screens of chosen sizes. The in-process half shows a window under an
 * application-wide fit filter, checks its geometry, then lets events run for a second and compares
 * the size. Modal dialogs take the same path, but from a timer that fires inside the event loop
 * the opening call runs. The relaunch half writes a platform config, starts this executable with a
 * test filter, and judges the child by its exit and its printed output.
 */
#include "support/WindowFitCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "shell/WindowFit.h"
#include "support/Screenshot.h"

namespace ovanta::test {

namespace {

// The walk starts at the parent and stops before the window, so a scroll area is itself still
// checked while what it holds is not: scrolled content may rightly lie beyond the window's edge.
bool InScrolledArea(const QWidget& widget, const QWidget& window) {
    for (const QWidget* w = widget.parentWidget(); w != nullptr && w != &window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) return true;
    return false;
}

std::string Describe(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                       : widget.objectName();
    return name.toStdString();
}

}  // namespace

void ExpectContentFits(QWidget& window) {
    const std::string title = Describe(window);
    const QRect area = window.screen()->availableGeometry();
    EXPECT_LE(window.width(), area.width()) << title;
    EXPECT_LE(window.height(), area.height()) << title;
    // A maximised window takes the screen, but a window manager's title bar and borders come on
    // top of it: its content must let it shrink to the room they leave.
    if (window.isMaximized()) {
        // The larger of hint and set minimum counts in each direction; a missing hint is -1 by -1
        // and so loses to a minimum of 0.
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        EXPECT_LE(least.width(), ScreenRoom(window).width()) << title;
        EXPECT_LE(least.height(), ScreenRoom(window).height()) << title;
    }
    EXPECT_TRUE(area.contains(window.geometry())) << title << " lies off the screen";
    EXPECT_TRUE(area.contains(window.frameGeometry())) << title << "'s frame lies off the screen";
    const QSize least = window.minimumSizeHint();
    if (least.isValid()) {
        EXPECT_GE(window.width(), least.width()) << title;
        EXPECT_GE(window.height(), least.height()) << title;
    }
    // One pixel of slack on each side: in a window 400 wide, a child at x = -1 passes and one at x
    // = -2 fails.
    const QRect inside = window.rect().adjusted(-1, -1, 1, 1);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // The search goes through all depths and also finds hidden pages and child dialogs; a
        // dialog has its own screen position and would be measured against the wrong window.
        if (!child->isVisible() || child->isWindow() || child->window() != &window) continue;
        if (InScrolledArea(*child, window)) continue;
        // A child's own position is relative to its direct parent, so nested ones have to be
        // mapped up to the window.
        const QRect placed(child->mapTo(&window, QPoint()), child->size());
        // An unset property reads as false. Setting it waives only this placement check; the text
        // checks below still apply.
        if (!child->property("overhangs").toBool()) {
            EXPECT_TRUE(inside.contains(placed))
                << title << ": " << Describe(*child) << " lies outside the window";
        }
        // A bar with scroll arrows reaches every tab, however narrow it is.
        if (const auto* bar = qobject_cast<QTabBar*>(child);
            bar != nullptr && bar->count() > 0 && !bar->usesScrollButtons()) {
            EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width())
                << title << ": the tabs are cut (" << bar->tabText(bar->count() - 1).toStdString() << ")";
        }
        const auto* label = qobject_cast<QLabel*>(child);
        if (label != nullptr && !label->text().isEmpty() && label->pixmap().isNull()) {
            if (label->wordWrap()) {
                // Wrapped text is cut in height, not width. With 2 pixels of slack, a label 40
                // high passes when its text needs 42 and fails at 43.
                EXPECT_GE(label->height() + 2, label->heightForWidth(label->width()))
                    << title << ": the text of " << Describe(*child)
                    << " is cut: " << label->text().toStdString();
            } else {
                EXPECT_GE(label->width() + 2, label->minimumSizeHint().width())
                    << title << ": the text of " << Describe(*child)
                    << " is cut: " << label->text().toStdString();
            }
        }
        // A title strip across a window is one line, however much room the window has to spare
        // (a strip down its side is tall by design).
        if (label != nullptr && label->objectName().startsWith(QLatin1String("WebBar")) &&
            !label->wordWrap() && label->width() >= label->height()) {
            // A strip whose hint is 20 high passes at 40 and fails at 41.
            EXPECT_LE(label->height(), 2 * label->sizeHint().height())
                << title << ": the title strip " << Describe(*child) << " is stretched to "
                << label->height();
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(child);
            button != nullptr && !button->text().isEmpty() && button->icon().isNull()) {
            // The ampersand marks the shortcut key and takes no room when drawn, so it must not
            // count towards the caption's width.
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(caption) + 4)
                << title << ": the caption of " << Describe(*child)
                << " is cut: " << button->text().toStdString();
        }
    }
}

QString ScreenName() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The filter has to be installed before the window is shown, or it would miss the show event. It
// is local, so Qt drops it from the application when the function returns. An already visible
// window, such as a dialog from CheckNextModal, is not shown again.
void ExpectOpensSteady(QWidget& window, const QString& picture) {
    WindowFit fit;
    qApp->installEventFilter(&fit);
    if (!window.isVisible()) window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    ExpectContentFits(window);
    const QSize opened = window.size();
    // The wait keeps handling events, so late timers and layout requests get their chance to
    // resize the window; a plain sleep would hold them back.
    QTest::qWait(1000);
    EXPECT_EQ(window.size(), opened) << Describe(window) << " changed its size by itself";
    if (!picture.isEmpty()) SaveScreenshot(window, picture);
}

// `open` must run an event loop until its dialog closes, as QDialog::exec does: the poll fires
// inside that loop. If it returns before the poll has seen a dialog, nothing is checked and the
// result is empty.
QString CheckNextModal(const std::function<void()>& open, const std::function<void(QDialog&)>& inside,
                       const QString& picture) {
    WindowFit fit;
    qApp->installEventFilter(&fit);
    // When the call is made from inside another modal dialog, that one is already active and must
    // not be taken for the new one.
    const QWidget* outer = QApplication::activeModalWidget();
    QString seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // `inside` may close and delete the dialog; the guarded pointer then turns null and the
        // later steps are skipped.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == outer || !dialog->isVisible()) return;
        // The checks run events themselves, so a poll still active would fire again and start a
        // second check of the same dialog.
        poll.stop();
        seen = dialog->objectName();
        SCOPED_TRACE(seen.toStdString() + " at " + ScreenName().toStdString());
        ExpectOpensSteady(*dialog, picture);
        if (inside && dialog) inside(*dialog);
        // Closing the dialog ends its event loop and lets `open` return; without it the test would
        // hang here.
        if (dialog && dialog->isVisible()) dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

bool InScreenChild() {
    return qEnvironmentVariableIsSet("OVANTA_SCREEN_CHILD");
}

namespace {

// The offscreen platform's settings for one screen of `screen`'s size, written into `folder`;
// with `frames` the windows get the platform's thin frames around them.
QString ScreenConfig(const QTemporaryDir& folder, QSize screen, bool frames = false) {
    // Size and frames are both part of the name, so a different setting never reuses a file: 1024
    // by 768 with frames gives screen-1024x768-framed.json.
    const QString config = folder.filePath(QStringLiteral("screen-%1x%2%3.json")
                                               .arg(screen.width())
                                               .arg(screen.height())
                                               .arg(frames ? QStringLiteral("-framed") : QString()));
    QFile file(config);
    // Written once: a child started earlier may be reading it.
    if (file.exists()) return config;
    // An empty path reports the failure; both callers assert on it. On success the file is flushed
    // and closed on return, before a child can be started with it.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": %3, "
                              "\"screens\": [{\"name\": \"OffscreenScreen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
                              "\"dpr\": 1}]}")
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(frames ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
    return config;
}

// This test program with only the tests `filter` names, on the screen that `config` describes; its
// output goes to the file `output`, so that children left unread never block on a full pipe.
std::unique_ptr<QProcess> StartChild(const QString& config, const QString& filter, const QString& output) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This replaces the parent's platform setting. As it is not empty, the child's main keeps it
    // instead of choosing the plain offscreen platform.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("OVANTA_SCREEN_CHILD"), QStringLiteral("1"));
    // A sharded parent's shard would pick a share of the child's few tests, often none.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->setStandardOutputFile(output);
    child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    return child;
}

// Exit code 0 is not enough: a filter that matches no test also exits with 0, and so does a run
// whose tests were skipped. The printed summary is searched for both. An unreadable output file
// counts as empty and fails the PASSED check.
void ExpectChildPassed(QProcess& child, const QString& outputFile) {
    EXPECT_TRUE(child.waitForFinished(15 * 60 * 1000));
    QFile file(outputFile);
    const QByteArray output = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
    EXPECT_FALSE(output.contains("[  PASSED  ] 0 tests")) << output.toStdString();
    EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
}

}  // namespace

void RunAtScreens(const QString& filter, const std::vector<QSize>& screens, bool frames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QSize& screen : screens) {
        SCOPED_TRACE(screen.width());
        const QString config = ScreenConfig(folder, screen, frames);
        ASSERT_FALSE(config.isEmpty());
        // Screens of equal width share this name, which works because each child has ended and
        // been read before the next one starts.
        const QString output = folder.filePath(QStringLiteral("output-%1").arg(screen.width()));
        const std::unique_ptr<QProcess> child = StartChild(config, filter, output);
        ASSERT_TRUE(child->waitForStarted());
        ExpectChildPassed(*child, output);
    }
}

void RunSideBySide(const std::vector<ChildRun>& runs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Named by index, since runs going on at the same time may have the same screen size and must
    // not write to one file.
    const auto output = [&folder](std::size_t i) {
        return folder.filePath(QStringLiteral("output-%1").arg(i));
    };
    // Declared after the folder, so the processes are destroyed first; an early return kills the
    // children still running before their files are removed.
    std::vector<std::unique_ptr<QProcess>> children;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QString config = ScreenConfig(folder, runs[i].Screen);
        ASSERT_FALSE(config.isEmpty());
        children.push_back(StartChild(config, runs[i].Filter, output(i)));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].Filter.toStdString());
        EXPECT_TRUE(children[i]->waitForStarted());
        ExpectChildPassed(*children[i], output(i));
    }
}

}  // namespace ovanta::test
