/*
 * Gives the player start tests a folder of their own with a player file and a log, and short
 * helpers around creating, editing and starting a player. The helpers share m_state: NewPlayer and
 * Start put the chosen name there, and the start code leaves its results there for the test to
 * read. LogCount and Scalar look at the log through a separate connection, so they see what was
 * really written.
 */
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <string>

#include "engine/Options.h"
#include "platform/LogDatabase.h"
#include "shell/NewPlayer.h"
#include "shell/PlayerLogDatabase.h"
#include "shell/PlayerStart.h"
#include "support/TempFolder.h"

namespace ovanta::testing {

// A data folder with the player file and the log, and the run state a start fills.
class PlayerFolderTest : public ::testing::Test {
  protected:
    PlayerFolderTest() : m_log(m_database), m_services{m_players, m_log, {2026, 3, 14, 0, 0, 0}, {}, {}} {
        m_state.DataFolder = m_folder.Path();
        m_state.MaxSizeClass = 3;
    }
    // Both files are closed here, while m_folder still exists; members are destroyed only after
    // this body.
    ~PlayerFolderTest() override {
        m_database.Close();
        m_players.Close();
    }

    // Creates a player the way New User does; its set-up pages stay pending.
    int NewPlayer(const std::string& name) {
        m_state.ChosenName = name;
        EXPECT_EQ(CheckNewPlayerName(m_players, name), "");
        const PlayerFileStatus status = CreatePlayer(m_state, m_services);
        EXPECT_TRUE(status.Ok) << status.Message;
        return m_state.PlayerNumber;
    }
    // Changes a stored player's record.
    template <typename Change>
    void EditPlayer(int number, Change change) {
        PlayerRecord record;
        // A failed ASSERT leaves just this helper; the test is marked as failed but runs on.
        ASSERT_TRUE(m_players.ReadPlayer(number, record).Ok);
        change(record);
        ASSERT_TRUE(SavePlayer(m_players, record, number).Ok);
    }
    // Clears the pending pages as the set-up pages do.
    void FinishSetup(int number) {
        EditPlayer(number, [](PlayerRecord& record) {
            record.NewPlayerFlags.Set(0, 'N');
            record.NewPlayerFlags.Set(1, 'N');
        });
    }
    PlayerStartResult Start(PlayerStartMode mode, const std::string& name) {
        m_state.ChosenName = name;
        return StartPlayer(mode, m_state, m_services);
    }
    int LogCount(const std::string& where = "1=1") {
        return Scalar("SELECT COUNT(*) FROM Log WHERE " + where).toInt();
    }
    // Gives the first column of the first row, or an invalid value, which toInt turns into 0, when
    // the query fails or finds nothing. Qt wants every handle and query of a connection gone
    // before removeDatabase, hence the inner block.
    QVariant Scalar(const std::string& sql) {
        const QString name = QStringLiteral("fixture-raw");
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString((m_folder.Path() / "logo.mdb").string()));
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QString::fromStdString(sql)) && query.next()) value = query.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // The order counts: m_log is built on m_database, and m_services on m_players and m_log, so
    // those come first. m_folder leads and is therefore destroyed last.
    TempFolder m_folder;
    PlayerFile m_players;
    LogDatabase m_database;
    PlayerLogDatabase m_log;
    PlayerStartState m_state;
    PlayerStartServices m_services;
};

}  // namespace ovanta::testing
