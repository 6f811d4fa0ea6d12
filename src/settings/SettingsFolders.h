#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QGridLayout;
class QGroupBox;
class QLineEdit;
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
    void BuildExpert(QWidget* page);
    // The bars, buttons and seat controls of folders 4, 6, 7 and 9.
    void BuildSpeedBars(QWidget* page);
    void BuildSound(QWidget* page);
    void BuildExpertControls(QWidget* page);
    void BuildMultiPlayer(QWidget* page);
    QLineEdit* Edit(QWidget* group, QGridLayout* grid, int row, const QString& label, const char* name,
                    int leastLevel);
    static void NameLabels(QGridLayout* grid, std::initializer_list<std::pair<int, const char*>> names);

    frmenvopt& m_dialog;
};

}  // namespace ovanta
