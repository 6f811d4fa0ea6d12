#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace ovanta {

class MessageBox;
class frmenvopt;

// Entries the locator leaves out although their boxes exist.
bool LocatorSkipsCaption(const QString& trimmedCaption);

// The Option Locator: the Settings dialog's option captions in alphabetical order; picking one
// shows its folder and marks its caption red.
class frmlocate : public QDialog {
    Q_OBJECT
  public:
    // `showHelp` shows a help topic; without it the help button is disabled.
    frmlocate(frmenvopt& settings, MessageBox* messages, QWidget* parent = nullptr,
              std::function<void(int)> showHelp = {});

    QListWidget* List() const { return m_list; }
    // Picks the entry with this text as a click would; false when none matches.
    bool Pick(const QString& entry);
    // 1 + position of the marked control among the dialog's controls; 0 when none was marked.
    int Mark() const { return m_mark; }

  private:
    void Picked(QListWidgetItem* item);

    frmenvopt& m_settings;
    MessageBox* m_messages;
    QLabel* m_instruction = nullptr;
    QListWidget* m_list = nullptr;
    int m_mark = 0;
};

}  // namespace ovanta
