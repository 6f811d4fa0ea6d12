#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace ovanta {

class frmenvopt;

// Builds the Settings dialog's folders: the option boxes of the catalogue in their groups, the
// folder notes and the numeric controls each folder holds.
class SettingsFolderBuilder {
  public:
    explicit SettingsFolderBuilder(frmenvopt& dialog) : m_dialog(dialog) {}
    void Build(int folder);

  private:
    QGroupBox* Group(QWidget* page, const QString& title);
    QLabel* Label(QWidget* parent, const QString& text, int leastLevel = 1);
    void AddBoxes(int folder, QWidget* page);
    void BuildBasicRules(QWidget* page);
    void BuildSpeeds(QWidget* page);
    void BuildTournament(QWidget* page);

    frmenvopt& m_dialog;
};

}  // namespace ovanta
