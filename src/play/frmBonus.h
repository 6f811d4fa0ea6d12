#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/BonusRecord.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ovanta {

class TableTools;
struct Game;
struct Services;

// "Custom Bonuses": eleven rows of bonus rules of one set of the player's BonusRecord (0 normal,
// 1 Spanish 21). The controls show the set at once; closing the window (E&xit included) stores
// them into the record and writes the record to bonuses.dat. A "Pays" or "$ Bonus" text that is no
// whole number keeps the stored amount.
class frmBonus : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kRows = 11;
    static constexpr int kSelections = 7;

    struct Settings {
        std::filesystem::path DataFolder;
        int PlayerNumber = 1;
        int BonusSet = 0;
        std::function<void()> ShowHelp;                            // cmdhelp; unset: hidden
        std::function<void(const std::string&)> ReportWriteError;  // bonuses.dat could not be written
    };
    frmBonus(BonusRecord& record, Settings settings, QWidget* parent = nullptr);

    QComboBox* Selection(int row, int column) const { return m_selections[Index(row, column)]; }
    QCheckBox* Flag(int row, int column) const { return m_flags[static_cast<std::size_t>(row * 3 + column)]; }
    QLineEdit* Pays(int row) const { return m_amounts[static_cast<std::size_t>(row * 2)]; }
    QLineEdit* Dollars(int row) const { return m_amounts[static_cast<std::size_t>(row * 2 + 1)]; }
    QPushButton* ExitButton() const { return m_exit; }

    // The controls into the record's set, then the record into bonuses.dat. False when the write
    // failed (reported).
    bool Store();

  protected:
    void done(int result) override;

  private:
    static std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(row * kSelections + column);
    }
    void Load();

    BonusRecord& m_record;
    Settings m_settings;
    bool m_stored = false;
    std::array<QComboBox*, kRows * kSelections> m_selections{};
    std::array<QCheckBox*, kRows * 3> m_flags{};
    std::array<QLineEdit*, kRows * 2> m_amounts{};
    QPushButton* m_exit = nullptr;
};

// The editor, modal over `parent`, on set 0 (normal) or 1 (Spanish 21).
void ShowBonusEditor(Game& game, Services& services, QWidget& parent, int set);

// The table's "normal bonuses" and "spanish 21 bonuses" tools open the editor modally on that set.
void RegisterBonusTools(TableTools& tools);

}  // namespace ovanta
