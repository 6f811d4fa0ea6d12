/*
 * Lets the user choose which journal sessions to show, by dates and one field or by a typed
 * clause. SimpleSearch has the boxes turned into clause text, ComplexSearch takes the typed text,
 * and both end in Take. Take parses the clause, tries it on the database and only then writes it
 * into the player record, so a refused selection leaves the old one in force and the dialog open.
 */
#include "journal/FrmFind.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "journal/JournalClause.h"
#include "platform/JournalDatabase.h"
#include "platform/Notices.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 243;
constexpr int kScreen = 168;

QLabel* Strip(const QString& text, QWidget* parent) {
    auto* strip = new QLabel(text, parent);
    strip->setObjectName(QStringLiteral("WebBar"));
    // Without this the label would let its parent's background show through.
    strip->setAutoFillBackground(true);
    return strip;
}

QLabel* Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1"));
    return label;
}

}  // namespace

FrmFind::FrmFind(JournalHost& host, JournalDatabase& database, QWidget* parent)
    : QDialog(parent), m_host(host), m_database(database) {
    setObjectName(QStringLiteral("FrmFind"));
    setWindowTitle(QStringLiteral("OVJournal Select"));
    resize(600, 330);
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(
        QStringLiteral(
            "You can select a set of sessions to display with two methods below. The top method allows a "
            "date range and/or selection based on one field. The bottom allows highly complex selections. "
            "Click on  the ? for Help."),
        this);
    instruction->setObjectName(QStringLiteral("Panel3D3"));
    instruction->setWordWrap(true);
    instruction->setFrameShape(QFrame::Panel);
    layout->addWidget(instruction);

    layout->addWidget(Strip(QStringLiteral("     Simple Select"), this));
    auto* simple = new QGridLayout;
    // The words Start and End count as blank: BuildSimpleSelect reads them, in capitals or not, as
    // no date given.
    m_start = new QLineEdit(QStringLiteral("Start"), this);
    m_start->setObjectName(QStringLiteral("Text3(0)"));
    m_end = new QLineEdit(QStringLiteral("End"), this);
    m_end->setObjectName(QStringLiteral("Text3(1)"));
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("Combo1(0)"));
    m_field->setEditable(true);
    // The list holds only the fields JournalFindFields returns for this player, but the box can
    // also be typed in, so the name is still checked when the clause is parsed.
    for (const std::string& name : JournalFindFields(m_host.Player))
        m_field->addItem(QString::fromStdString(name));
    // Filling the box makes its first field current. Clearing index and text means no field is
    // chosen, and an untouched form then gives an empty clause.
    m_field->setCurrentIndex(-1);
    m_field->setEditText(QString());
    m_operator = new QComboBox(this);
    m_operator->setObjectName(QStringLiteral("Combo1(1)"));
    // An operator that is not in the list, such as >=, can be typed; it goes into the clause as it
    // stands.
    m_operator->setEditable(true);
    m_operator->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<")});
    m_operator->setCurrentIndex(0);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("Text1"));
    auto* simpleSearch = new QPushButton(QStringLiteral("Search"), this);
    simpleSearch->setObjectName(QStringLiteral("cmdinit(0)"));
    simple->addWidget(Label(QStringLiteral("Date Range:"), this), 0, 0);
    simple->addWidget(m_start, 0, 1);
    simple->addWidget(Label(QStringLiteral("-"), this), 0, 2);
    simple->addWidget(m_end, 0, 3);
    simple->addWidget(Label(QStringLiteral("Select Field:"), this), 1, 0);
    simple->addWidget(m_field, 1, 1);
    simple->addWidget(m_operator, 1, 2);
    simple->addWidget(m_value, 1, 3);
    simple->addWidget(simpleSearch, 1, 4);
    layout->addLayout(simple);

    layout->addWidget(Strip(QStringLiteral("     Complex Select"), this));
    auto* complex = new QHBoxLayout;
    m_complex = new QLineEdit(this);
    m_complex->setObjectName(QStringLiteral("Text2"));
    auto* complexSearch = new QPushButton(QStringLiteral("Search"), this);
    complexSearch->setObjectName(QStringLiteral("cmdinit(1)"));
    complex->addWidget(m_complex, 1);
    complex->addWidget(complexSearch);
    layout->addLayout(complex);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);

    connect(simpleSearch, &QPushButton::clicked, this, &FrmFind::SimpleSearch);
    connect(complexSearch, &QPushButton::clicked, this, &FrmFind::ComplexSearch);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // The host may leave this callback unset.
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpTopic);
    });
    StyleJournalWindow(*this, m_host);
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(*this, kScreen);
}

void FrmFind::SimpleSearch() {
    const SimpleSelect select = BuildSimpleSelect(
        m_start->text().toStdString(), m_end->text().toStdString(), m_field->currentText().toStdString(),
        m_operator->currentText().toStdString(), m_value->text().toStdString());
    if (!select.Error.empty()) {
        // The focus test below goes by the first word of the message: one that begins with Start
        // sends the user to m_start, any other to m_end. The error texts in BuildSimpleSelect have
        // to keep those first words.
        m_host.Notices.ShowMessage(QString::fromStdString(select.Error), this);
        (select.Error.rfind("Start", 0) == 0 ? m_start : m_end)->setFocus();
        return;
    }
    Take(select.Clause);
}

void FrmFind::ComplexSearch() {
    // Replacing the names before Take means the length limit applies to the text that gets stored:
    // "max bet > 100" becomes "maxbet > 100", one character shorter.
    Take(ReplaceBetNames(m_complex->text().toStdString()));
}

void FrmFind::Take(const std::string& clause) {
    PlayerRecord& player = m_host.Player;
    // A blank clause means no selection. It clears the stored one and needs neither parse nor
    // trial.
    if (QString::fromStdString(clause).trimmed().isEmpty()) {
        player.JournalSelectionClause.Assign("");
        accept();
        return;
    }
    // The stored clause must be exactly the text that passed, and it holds 300 characters.
    if (QString::fromStdString(clause).size() > static_cast<qsizetype>(kJournalClauseLimit)) {
        m_host.Notices.ShowMessage(
            QStringLiteral("A selection may be at most %1 characters long.").arg(kJournalClauseLimit), this);
        return;
    }
    const ParsedClause parsed = ParseJournalClause(clause);
    std::vector<JournalRow> trial;
    if (!parsed.Ok) {
        m_host.Notices.ShowMessage(QString::fromStdString(parsed.Error), this);
        return;
    }
    // The rows in trial are thrown away; the read only shows whether the database accepts the
    // condition.
    if (!m_database.Select(parsed.Condition, trial)) {
        m_host.Notices.ShowMessage(QStringLiteral("Invalid search terms."), this);
        return;
    }
    // Reached only when parse and trial have both passed, so the record never takes a clause that
    // failed here.
    player.JournalSelectionClause.Assign(clause);
    accept();
}

}  // namespace ovanta
