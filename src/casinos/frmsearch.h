#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "casinos/CasinoSearch.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPrinter;

namespace ovanta {

class CasinoChain;

// "Search": casinos by region and rules, listed once each, printed, looked at or chosen.
class frmsearch : public QDialog {
    Q_OBJECT

  public:
    explicit frmsearch(CasinoChain& chain, QWidget* parent = nullptr);

    // Search (print false) or Print (print true): one pass over the casino file.
    void RunCasinoSearch(bool print);
    // Rules (2) or Select (3) on the chosen result.
    void ChooseSearchRuleSet(int action);
    const std::vector<SearchResult>& Results() const { return m_results; }

    // Where Print goes: a PDF file for tests and for users without a printer; empty asks for a
    // printer in the print dialog.
    void SetPdfOutput(const QString& path) { m_pdfOutput = path; }

  private:
    void PrintLines(const QStringList& lines);

    CasinoChain& m_chain;
    std::vector<SearchResult> m_results;
    std::vector<CasinoRecord> m_records;
    QString m_pdfOutput;
    QLabel* m_text3 = nullptr;
    QListWidget* m_combo1 = nullptr;
    QListWidget* m_combo2 = nullptr;
    std::map<int, QCheckBox*> m_optx;
};

}  // namespace ovanta
