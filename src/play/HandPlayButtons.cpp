#include "play/HandPlayButtons.h"

#include "engine/PlayerCompanionFiles.h"
#include "platform/MessageBox.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {
constexpr std::uint32_t kRed = 0x0000FF;  // 0xBBGGRR
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;
}  // namespace

TableHandPlayHost::TableHandPlayHost(frmtable& table, Services services)
    : m_table(&table), m_services(std::move(services)) {}

bool TableHandPlayHost::AskYesNo(const std::string& text, const std::string& title) {
    // No is the default: an Enter pressed on the way to the next key never takes the odd play.
    return m_services.Boxes.Ask(QString::fromStdString(title), QString::fromStdString(text),
                                MessageBox::Buttons::YesNo, MessageBox::Icon::Question, m_table,
                                MessageBox::Answer::No) == MessageBox::Answer::Yes;
}

void TableHandPlayHost::ShowMessage(const std::string& text, const std::string& title, bool critical) {
    if (title.empty() && !critical) {
        m_services.Boxes.NoticeBox(QString::fromStdString(text), m_table);
        return;
    }
    m_services.Boxes.Ask(QString::fromStdString(title), QString::fromStdString(text), MessageBox::Buttons::Ok,
                         critical ? MessageBox::Icon::Critical : MessageBox::Icon::None, m_table);
}

void TableHandPlayHost::HelperSay(const std::string& text) {
    if (m_services.HelperSay) m_services.HelperSay(text);
}

void TableHandPlayHost::PlaySoundEffect(std::int16_t effect) {
    if (m_services.PlaySoundEffect) m_services.PlaySoundEffect(effect);
}

void TableHandPlayHost::ColorAdvicePanel(AdvicePanel look) {
    if (!m_table) return;
    switch (look) {
        case AdvicePanel::Unchanged:
            return;
        case AdvicePanel::Normal: {
            const PanelColors own = m_services.NormalColors ? m_services.NormalColors() : PanelColors{};
            m_table->ShowAccuracyPanel(0, own.Back, own.Fore, nullptr);
            return;
        }
        case AdvicePanel::Error:
            m_table->ShowAccuracyPanel(0, kRed, kBlack, nullptr);
            return;
        case AdvicePanel::CloseCall:
            m_table->ShowAccuracyPanel(0, kYellow, kBlack, nullptr);
            return;
    }
}

void TableHandPlayHost::SaveDecisionTallies(const PlayCheckTallies& tallies) {
    if (m_services.SaveTallies) m_services.SaveTallies(tallies);
}

void TableHandPlayHost::WriteErrorTables(const ErrorTablesRecord& tables) {
    const PlayerFileStatus status = CompanionFiles::WriteErrorTables(
        m_services.DataFolder,
        m_services.CurrentPlayer ? m_services.CurrentPlayer() : m_services.PlayerNumber, tables);
    m_writeError = status.Ok ? std::string() : status.Message;
}

void TableHandPlayHost::SaveCorrectionTipShown() {
    if (m_services.SaveCorrectionTipShown) m_services.SaveCorrectionTipShown();
}

void ConnectHandPlayButtons(frmtable& table, HandPlay& play) {
    table.SetActionHandler([&play](ActionButton button) { play.RunUserAction(button); });
}

}  // namespace ovanta
