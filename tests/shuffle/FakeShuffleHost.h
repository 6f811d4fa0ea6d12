/*
 * Answers the shuffle code's host calls from public fields and records what it was asked. A test
 * fills the answer and file queues before the call and reads the counters and lists afterwards;
 * styling, balloons and the helper do nothing. Queue entries are used up from the front, so their
 * order must match the order of the calls.
 */
#pragma once

#include <QDialog>
#include <deque>
#include <string>
#include <vector>

#include "base/Random.h"
#include "shuffle/ShuffleHost.h"

namespace ovanta {

// The shuffle windows' host for tests: a player in memory, a data folder, recorded messages and
// scripted answers to questions and file dialogs.
class FakeShuffleHost : public ShuffleHost {
  public:
    explicit FakeShuffleHost(std::filesystem::path folder) : Folder(std::move(folder)) {}

    PlayerRecord& Player() override { return Record; }
    RandomEngine& Random() override { return Engine; }
    std::filesystem::path DataFolder() override { return Folder; }
    bool SavePlayer(QWidget*) override {
        // Counted before the failure check, so a refused save still raises Saves while Saved keeps
        // the last record that went through.
        ++Saves;
        if (SaveFails) return false;
        Saved = Record;
        return true;
    }
    std::int32_t LastShuffleNumber() override { return LastNumber; }
    bool WriteLastShuffleNumber(std::int32_t n, QWidget*) override {
        LastNumber = n;
        return true;
    }
    void ShowMessage(const QString& text, QWidget*) override { Messages.push_back(text.toStdString()); }
    bool AskYesNo(const QString& title, const QString& text, QWidget*) override {
        Questions.push_back(title.toStdString() + ": " + text.toStdString());
        // With no answer queued the reply is yes: a queue holding one false gives no, then yes
        // from there on.
        const bool yes = Answers.empty() || Answers.front();
        if (!Answers.empty()) Answers.pop_front();
        return yes;
    }
    void Alert(const QString& text, QWidget*) override { Messages.push_back(text.toStdString()); }
    std::optional<std::filesystem::path> PickFile(const QString&, bool, QWidget*) override {
        // No queued file reads as a cancelled dialog: the caller gets no path.
        if (Files.empty()) return std::nullopt;
        auto f = Files.front();
        Files.pop_front();
        return f;
    }
    void StyleForm(QWidget&) override {}
    void ShowHelp(int context) override { HelpShown.push_back(context); }
    void ToggleBalloons(QAbstractButton&, QWidget*) override {}
    bool BalloonsOn() override { return true; }
    bool ShowFileNames() override { return FileNames; }
    void HideHelper() override {}
    QString VersionText() override { return QStringLiteral("OVShuffle V2.1.0"); }

    std::filesystem::path Folder;
    PlayerRecord Record{};
    PlayerRecord Saved{};
    RandomEngine Engine{77};
    int Saves = 0;
    bool SaveFails = false;
    std::int32_t LastNumber = 0;
    bool FileNames = false;
    // ShowMessage and Alert share this list, in call order.
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    std::deque<bool> Answers;
    std::deque<std::filesystem::path> Files;
    std::vector<int> HelpShown;
};

}  // namespace ovanta
