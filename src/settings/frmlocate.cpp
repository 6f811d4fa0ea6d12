/*
 * Lists the settings dialog's option captions in sorted order and turns a click on one into a jump
 * to its folder. The constructor fills the list from LocatorControls(), and both a mouse release
 * over the list and Pick() end in Picked(). The list items hold only text, so Picked() searches
 * the same controls again by caption; filling and searching must therefore both go through
 * CaptionOf(). A successful pick shows the folder, reddens the control, records its position and
 * accepts the dialog.
 */
#include "settings/frmlocate.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBox.h"
#include "settings/OptionCatalogue.h"
#include "settings/frmenvopt.h"

namespace ovanta {
namespace {

// Doubled ampersands are parked as character 1 so that remove() takes out only the access-key
// marks, then come back as single ones: "E&xit" gives "Exit" and "A && &B" gives "A & B". A widget
// that is not a button gives an empty string, which keeps it out of the list.
QString CaptionOf(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    // "&&" is one ampersand on screen; a single "&" only marks the access key.
    return b ? b->text()
                   .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                   .remove('&')
                   .replace(QChar(1), QChar('&'))
                   .trimmed()
             : QString();
}

constexpr int kLocatorHelpContext = 46;

// Any button's release over the list picks, once the list has settled its selection (a
// control-click takes an entry back only at the release): with nothing selected the instruction
// panel turns red.
class ReleaseList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    std::function<void()> Released;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        if (Released) Released();
    }
};

// A widget without the property yields 0, which the callers take as having no help topic and pass
// over.
int ContextOf(QWidget* w) {
    return w->property("helpContext").toInt();
}

}  // namespace

// The comparison is exact and case-sensitive, so the caption must already be free of access-key
// marks and outer spaces.
bool LocatorSkipsCaption(const QString& c) {
    return c == QLatin1String("21 Madness") || c == QLatin1String("Bust Out") ||
           c == QLatin1String("Royal Match");
}

frmlocate::frmlocate(frmenvopt& settings, MessageBox* messages, QWidget* parent,
                     std::function<void(int)> showHelp)
    : QDialog(parent), m_settings(settings), m_messages(messages) {
    setObjectName(QStringLiteral("frmlocate"));
    setWindowTitle(QStringLiteral("Option Locator"));
    auto* layout = new QVBoxLayout(this);
    m_instruction = new QLabel(
        QStringLiteral("The list below contains all options in the Settings Folders. You can jump "
                       "to the folder containing a desired option by clicking on the option name."),
        this);
    m_instruction->setObjectName(QStringLiteral("text3(1)"));
    m_instruction->setWordWrap(true);
    m_instruction->setAutoFillBackground(true);
    layout->addWidget(m_instruction);
    auto* list = new ReleaseList(this);
    m_list = list;
    m_list->setObjectName(QStringLiteral("list1"));
    m_list->setSortingEnabled(true);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("command1"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    // Read here because the connect below moves showHelp away.
    help->setEnabled(static_cast<bool>(showHelp));
    buttons->addWidget(exit, 1);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] {
        if (showHelp) showHelp(kLocatorHelpContext);
    });
    for (QWidget* w : m_settings.LocatorControls()) {
        QString caption = CaptionOf(w);
        if (ContextOf(w) != 0 && !caption.isEmpty() && !LocatorSkipsCaption(caption))
            m_list->addItem(caption);
    }
    list->Released = [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        Picked(selected.isEmpty() ? nullptr : selected.front());
    };
    resize(320, 460);
}

// True means only that the entry exists; Picked() may still have found its folder unavailable and
// left the dialog open.
bool frmlocate::Pick(const QString& entry) {
    auto items = m_list->findItems(entry, Qt::MatchExactly);
    if (items.isEmpty()) return false;
    m_list->setCurrentItem(items.front());
    Picked(items.front());
    return true;
}

void frmlocate::Picked(QListWidgetItem* item) {
    if (!item) {
        QPalette p = m_instruction->palette();
        p.setColor(QPalette::Window, Qt::red);
        m_instruction->setPalette(p);
        return;
    }
    const QString entry = item->text().trimmed();
    const auto& controls = m_settings.LocatorControls();
    // The first control with a matching caption wins, so entries with equal text all lead to the
    // same control.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* w = controls[i];
        if (ContextOf(w) == 0 || CaptionOf(w) != entry) continue;
        int folder = FolderOfHelpContext(ContextOf(w));
        // An unavailable folder ends the pick with the dialog open and m_mark unchanged; without a
        // message box it ends silently.
        if (!m_settings.Folders()->isTabEnabled(folder)) {
            if (m_messages)
                m_messages->Ask(QStringLiteral("Error"),
                                QStringLiteral("That folder is not currently available. To reach "
                                               "that folder, you must use OPTIONS - SETTINGS from "
                                               "the main screen."),
                                MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation, this);
            return;
        }
        m_settings.ShowFolder(folder);
        QPalette p = w->palette();
        // Both text roles are set because the kind of button and the style decide which one draws
        // the caption.
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::ButtonText, Qt::red);
        w->setPalette(p);
        // Stored one higher so that 0 can mean no mark: the first control gives 1.
        m_mark = static_cast<int>(i) + 1;
        accept();
        return;
    }
}

}  // namespace ovanta
