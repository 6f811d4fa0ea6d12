#include <QApplication>
#include <cstdio>
#include <string>

#include "base/FileLookup.h"
#include "engine/PlayerFile.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "shell/frmtable.h"

namespace {

// Start-up failures go to the terminal as well, for runs without anyone watching the screen.
int Refuse(ovanta::MessageBox& messages, const std::string& text, int exitCode) {
    std::fprintf(stderr, "ovanta: %s\n", text.c_str());
    messages.Ask(QStringLiteral("Error"), QString::fromStdString(text), ovanta::MessageBox::Buttons::Ok,
                 ovanta::MessageBox::Icon::Critical);
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Casino Ovanta"));
    ovanta::MessageBox messages;

    const ovanta::CommandLine commandLine = ovanta::CommandLine::Parse(QApplication::arguments());
    if (!commandLine.Error().empty()) return Refuse(messages, commandLine.Error(), 2);

    ovanta::DataFolder dataFolder;
    const auto starterData = ovanta::ProgramFolder::StarterData(ovanta::ProgramFolder::Locate());
    if (!dataFolder.Open(commandLine.DataFolder(), starterData))
        return Refuse(messages, dataFolder.LastError(), 1);

    // The player file stays open for the whole run.
    ovanta::PlayerFile players;
    const ovanta::PlayerFileStatus opened =
        players.Open(ovanta::ResolveFileNoCase(dataFolder.Path(), ovanta::PlayerFile::kFileName));
    if (!opened.Ok) return Refuse(messages, opened.Message, 1);
    if (!opened.Message.empty()) messages.Inform(QString::fromStdString(opened.Message));

    ovanta::frmtable table;
    messages.SetOwner(&table);
    table.show();
    return QApplication::exec();
}
