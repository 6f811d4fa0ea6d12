#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "casinos/OnlineConditions.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ovanta {

class CasinoChain;
class OnlineTransfer;
class WebPageOpener;

// The online casino-conditions client: log in, search casinos (or list one's own conditions),
// list a casino's games, open a game's explanation page or load a game as the player's rules.
class frmTabscout : public QDialog {
    Q_OBJECT

  public:
    // serviceAddress: "https://host[:port]" from the program's settings (empty: not set).
    frmTabscout(CasinoChain& chain, OnlineTransfer& transfer, WebPageOpener& pages, QString serviceAddress,
                QWidget* parent = nullptr);
    ~frmTabscout() override;

    void DoNet_Click();
    void SSCommand1_Click();
    void combo1_Click(int row);
    // A click in the game grid: " ? " opens the explanation page, any other cell loads the game.
    void G1_Click(int row, int column);

    QString StatusText() const;
    ReplyKind Kind() const { return m_replyKind; }

    void done(int result) override;

  private:
    void Request(OnlineRequestMode mode, const std::string& text, const QString& user,
                 const QString& password);
    void ShowReply(const QByteArray& body);
    void ShowCasinoList(const QByteArray& body);
    void ShowGameList(const QByteArray& body);
    void LoadGameRow(int row);
    void HideResults();

    CasinoChain& m_chain;
    OnlineTransfer& m_transfer;
    WebPageOpener& m_pages;
    QString m_address;
    ReplyKind m_replyKind = ReplyKind::CasinoList;
    std::vector<std::string> m_casinoIds;
    QString m_chosenCasinoName;
    std::vector<OnlineGame> m_games;
    QString m_lastUser;
    QString m_lastPassword;
    bool m_closed = false;

    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_instruction = nullptr;
    QLabel* m_status = nullptr;
    QListWidget* m_combo1 = nullptr;
    QTableWidget* m_g1 = nullptr;
};

}  // namespace ovanta
