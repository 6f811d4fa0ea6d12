#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "casinos/CasinoEditorModel.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace ovanta {

class CasinoChain;
class Waits;

// "Update Casino Data Base": correct, add and delete rule sets of the casino data base from the
// boxes and the player's rules. Writes whole records in place.
class frmupd : public QDialog {
    Q_OBJECT

  public:
    // waits: the one-second notice (none: it only flashes).
    frmupd(CasinoChain& chain, std::filesystem::path dataFolder, Waits* waits, QWidget* parent = nullptr);

    // The Casinos dialog, modal (after a deletion and for Load Casino).
    void SetShowCasinos(std::function<void()> showCasinos) { m_showCasinos = std::move(showCasinos); }

    void ShowCasinoRecord();
    // False when nothing was written (a refused box, a record the file does not hold, a write
    // failure); each with its message.
    bool WriteCasinoRecord(std::int64_t n);
    void cmdSave_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdLoad_Click();

    CasinoEditorBoxes Boxes() const;
    void SetBoxes(const CasinoEditorBoxes& boxes);

    void done(int result) override;

  private:
    std::filesystem::path CasinoPath() const;
    bool WriteBuffer(std::int64_t n);
    void ShowUpdated();

    CasinoChain& m_chain;
    std::filesystem::path m_dataFolder;
    Waits* m_waits;
    std::function<void()> m_showCasinos;
    std::string m_shownName;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_decks = nullptr;
    QLineEdit* m_tables = nullptr;
    QLineEdit* m_min = nullptr;
    QLineEdit* m_max = nullptr;
    std::array<QRadioButton*, 7> m_optc{};
    std::array<QRadioButton*, 9> m_opta{};
    QLabel* m_statbox = nullptr;
};

}  // namespace ovanta
