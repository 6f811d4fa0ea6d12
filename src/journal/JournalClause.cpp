/*
 * Turns the journal's small selection language into an SQL condition with bound values.
 * ParseJournalClause joins split bet names, then Parser pulls tokens from Lexer one at a time and
 * descends through Or, And, Not and Comparison, building the SQL on the way back up. Literals go
 * into a value list and column names are swapped for the spelling in kColumns, so typed names and
 * values stay out of the SQL text. BuildSimpleSelect works at the other end: it writes clause text
 * from the search boxes for the same parser.
 */
#include "journal/JournalClause.h"

#include <cctype>
#include <optional>

#include "base/AsciiCase.h"
#include "base/NumberParse.h"
#include "journal/JournalDates.h"
#include "journal/JournalFields.h"

namespace ovanta {

namespace {

// The kind decides which literals a column accepts and what SQL compares it; Comparison has a
// branch for each.
enum class ColumnKind { Id, Flag, Date, Text, Number, Amount, Custom };

// Name is matched with the typed word and used in error messages, while Sql goes into the query.
// They differ for Date, which is quoted there as an identifier.
struct ColumnInfo {
    std::string_view Name;
    std::string_view Sql;
    ColumnKind Kind;
};

// Data's columns: the only names a clause may use.
constexpr ColumnInfo kColumns[] = {
    {"idn", "idn", ColumnKind::Id},
    {"Deleted", "Deleted", ColumnKind::Flag},
    {"Date", "\"Date\"", ColumnKind::Date},
    {"Internet", "Internet", ColumnKind::Flag},
    {"player", "player", ColumnKind::Text},
    {"casino", "casino", ColumnKind::Text},
    {"software", "software", ColumnKind::Text},
    {"decks", "decks", ColumnKind::Number},
    {"Rules", "Rules", ColumnKind::Text},
    {"minutes", "minutes", ColumnKind::Number},
    {"hands", "hands", ColumnKind::Number},
    {"minbet", "minbet", ColumnKind::Amount},
    {"maxbet", "maxbet", ColumnKind::Amount},
    {"totalbet", "totalbet", ColumnKind::Amount},
    {"won", "won", ColumnKind::Amount},
    {"bonus", "bonus", ColumnKind::Amount},
    {"Withdrawn", "Withdrawn", ColumnKind::Flag},
    {"paid", "paid", ColumnKind::Flag},
    {"expenses", "expenses", ColumnKind::Amount},
    {"user1", "user1", ColumnKind::Custom},
    {"user2", "user2", ColumnKind::Custom},
    {"user3", "user3", ColumnKind::Custom},
    {"user4", "user4", ColumnKind::Custom},
    {"user5", "user5", ColumnKind::Custom},
    {"user6", "user6", ColumnKind::Custom},
    {"user7", "user7", ColumnKind::Custom},
    {"user8", "user8", ColumnKind::Custom},
    {"user9", "user9", ColumnKind::Custom},
    {"user10", "user10", ColumnKind::Custom},
    {"Notes", "Notes", ColumnKind::Text},
};

// Ignores letter case, so "WON" finds won. Null for an unknown name makes Comparison refuse the
// clause.
const ColumnInfo* FindColumn(std::string_view name) {
    for (const ColumnInfo& c : kColumns)
        if (EqualsNoCaseAscii(c.Name, name)) return &c;
    return nullptr;
}

// No grammar rule accepts Bad, so a character or literal the lexer can't read fails the whole
// clause.
enum class Tok { Ident, Number, Text, Date, Op, Sign, LParen, RParen, End, Bad };

struct Token {
    Tok Kind = Tok::End;
    std::string Text;
};

// Keeps a view, not a copy, so the text must outlive the lexer. At the end of the text, Next goes
// on returning End however often it is called.
class Lexer {
  public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    Token Next() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        if (m_pos >= m_text.size()) return {Tok::End, {}};
        const char c = m_text[m_pos];
        const auto isDigit = [](char d) { return d >= '0' && d <= '9'; };
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t begin = m_pos;
            while (m_pos < m_text.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
                ++m_pos;
            return {Tok::Ident, std::string(m_text.substr(begin, m_pos - begin))};
        }
        // Takes "5", "5." and ".5", but not a lone dot. "1.2.3" comes out as two numbers, "1.2"
        // and ".3", which the parser then refuses.
        if (isDigit(c) || (c == '.' && m_pos + 1 < m_text.size() && isDigit(m_text[m_pos + 1]))) {
            const std::size_t begin = m_pos;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos] == '.') {
                ++m_pos;
                while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                    ++m_pos;
            }
            // "1abc" is no number.
            if (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos])))
                return {Tok::Bad, {}};
            return {Tok::Number, std::string(m_text.substr(begin, m_pos - begin))};
        }
        // Either quote mark may open a text and the same one must close it. Doubled, it stands for
        // itself: 'it''s' gives it's, and the other mark needs no doubling. Text that ends before
        // the closing mark is Bad.
        if (c == '"' || c == '\'') {
            std::string value;
            ++m_pos;
            while (m_pos < m_text.size()) {
                if (m_text[m_pos] == c) {
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == c) {
                        value += c;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    return {Tok::Text, value};
                }
                value += m_text[m_pos++];
            }
            return {Tok::Bad, {}};
        }
        if (c == '#') {
            // Only cuts out what stands between the two marks; whether it is a date is settled in
            // Comparison.
            const std::size_t close = m_text.find('#', m_pos + 1);
            if (close == std::string_view::npos) return {Tok::Bad, {}};
            Token t{Tok::Date, std::string(m_text.substr(m_pos + 1, close - m_pos - 1))};
            m_pos = close + 1;
            return t;
        }
        // Steps past the character first, so the cases for < and > look at the one after it and
        // take "<=", "<>" or ">=" as a single token.
        ++m_pos;
        switch (c) {
            case '(':
                return {Tok::LParen, "("};
            case ')':
                return {Tok::RParen, ")"};
            case '+':
            case '-':
                return {Tok::Sign, std::string(1, c)};
            case '=':
                return {Tok::Op, "="};
            case '<':
                if (m_pos < m_text.size() && (m_text[m_pos] == '>' || m_text[m_pos] == '='))
                    return {Tok::Op, std::string{'<', m_text[m_pos++]}};
                return {Tok::Op, "<"};
            case '>':
                if (m_pos < m_text.size() && m_text[m_pos] == '=') {
                    ++m_pos;
                    return {Tok::Op, ">="};
                }
                return {Tok::Op, ">"};
            default:
                return {Tok::Bad, {}};
        }
    }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

constexpr std::string_view kInvalid = "Invalid search terms.";

// Keywords arrive as plain Ident tokens, so a quoted "and" is a text and never joins conditions.
bool IsWord(const Token& t, std::string_view word) {
    return t.Kind == Tok::Ident && EqualsNoCaseAscii(t.Text, word);
}

// A literal as typed, before it meets its column.
struct Literal {
    enum class Kind { Number, Text, Date, Bool } What = Kind::Text;
    std::string Text;  // numbers keep their sign
    bool Truth = false;
};

// Turns the user's * and ? into SQL's % and _, and escapes those two and the backslash where they
// were typed, to match the ESCAPE in Comparison: 50%* becomes 50\%%.
std::string LikePattern(std::string_view pattern) {
    std::string out;
    for (char c : pattern) {
        switch (c) {
            case '*':
                out += '%';
                break;
            case '?':
                out += '_';
                break;
            case '%':
            case '_':
            case '\\':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Recursive descent with one token of lookahead. A rule that succeeds leaves m_token on the first
// token after its own part; one that fails returns false, and the whole parse stops. m_error is
// filled only where there is more to say than kInvalid.
class Parser {
  public:
    explicit Parser(std::string_view text) : m_lexer(text) { Advance(); }

    ParsedClause Run() {
        ParsedClause result;
        std::string sql;
        // A valid condition with something left over is refused too, as in "won > 5 6".
        if (!Or(sql) || m_token.Kind != Tok::End) {
            result.Error = m_error.empty() ? std::string(kInvalid) : m_error;
            return result;
        }
        result.Ok = true;
        result.Condition.Sql = std::move(sql);
        result.Condition.Values = std::move(m_values);
        return result;
    }

  private:
    void Advance() { m_token = m_lexer.Next(); }

    // Binds loosest, since it reads whole And groups: a or b and c becomes (a OR (b AND c)). The
    // brackets written around each pair fix that order in the SQL. Chains loop instead of
    // recursing, so long ones do not add depth.
    bool Or(std::string& out) {
        if (!And(out)) return false;
        while (IsWord(m_token, "or")) {
            Advance();
            std::string right;
            if (!And(right)) return false;
            out = "(" + out + " OR " + right + ")";
        }
        return true;
    }

    bool And(std::string& out) {
        if (!Not(out)) return false;
        while (IsWord(m_token, "and")) {
            Advance();
            std::string right;
            if (!Not(right)) return false;
            out = "(" + out + " AND " + right + ")";
        }
        return true;
    }

    bool Not(std::string& out) {
        // Each "not" and "(" recurses; a typed clause never nests this deep, a pasted one may.
        if (m_depth >= kMaxDepth) {
            m_error = "The selection is nested too deeply.";
            return false;
        }
        // Counted down again on failure as well as success, so only true nesting adds up and not
        // conditions side by side. With the limit at 200, a comparison inside 199 brackets passes
        // and one inside 200 does not.
        ++m_depth;
        const bool ok = NotInner(out);
        --m_depth;
        return ok;
    }

    // "not" takes only the next item, so not a and b becomes ((NOT a) AND b).
    bool NotInner(std::string& out) {
        if (IsWord(m_token, "not")) {
            Advance();
            std::string inner;
            if (!Not(inner)) return false;
            out = "(NOT " + inner + ")";
            return true;
        }
        // The brackets are not copied to the SQL, because Or and And already write their own
        // around what they join.
        if (m_token.Kind == Tok::LParen) {
            Advance();
            if (!Or(out) || m_token.Kind != Tok::RParen) return false;
            Advance();
            return true;
        }
        return Comparison(out);
    }

    bool ReadLiteral(Literal& lit) {
        std::string sign;
        // A sign may stand only before a number and is kept in its text, so both "-5" and "- 5"
        // give -5.
        if (m_token.Kind == Tok::Sign) {
            sign = m_token.Text;
            Advance();
            if (m_token.Kind != Tok::Number) return false;
        }
        switch (m_token.Kind) {
            case Tok::Number:
                lit = {Literal::Kind::Number, sign + m_token.Text};
                break;
            case Tok::Text:
                lit = {Literal::Kind::Text, m_token.Text};
                break;
            case Tok::Date:
                lit = {Literal::Kind::Date, m_token.Text};
                break;
            // Other bare words are refused, so a text value needs its quotes.
            case Tok::Ident:
                if (IsWord(m_token, "true") || IsWord(m_token, "yes"))
                    lit = {Literal::Kind::Bool, m_token.Text, true};
                else if (IsWord(m_token, "false") || IsWord(m_token, "no"))
                    lit = {Literal::Kind::Bool, m_token.Text, false};
                else
                    return false;
                break;
            default:
                return false;
        }
        Advance();
        return true;
    }

    // Returns false so that a caller can set the message and fail in one statement.
    bool WrongKind(const ColumnInfo& column, std::string_view needs) {
        m_error =
            std::string(kInvalid) + " " + std::string(column.Name) + " needs " + std::string(needs) + ".";
        return false;
    }

    // The column must stand on the left: "won > 5" is read, "5 < won" is not. Each success appends
    // exactly one value for the one question mark it writes, and operands are read from left to
    // right, so the n-th value belongs to the n-th mark.
    bool Comparison(std::string& out) {
        if (m_token.Kind != Tok::Ident) return false;
        const ColumnInfo* column = FindColumn(m_token.Text);
        if (column == nullptr) return false;
        Advance();
        bool like = false;
        std::string op;
        if (IsWord(m_token, "like")) {
            like = true;
        } else if (m_token.Kind == Tok::Op) {
            op = m_token.Text;
        } else {
            return false;
        }
        Advance();
        Literal lit;
        if (!ReadLiteral(lit)) return false;
        const std::string col(column->Sql);

        if (like) {
            if (lit.What != Literal::Kind::Text) return false;
            // A pattern on a Date column is matched with the stored text and does not pass through
            // ParseJournalDate.
            if (column->Kind != ColumnKind::Text && column->Kind != ColumnKind::Custom &&
                column->Kind != ColumnKind::Date)
                return WrongKind(*column, "a number, not a pattern");
            out = col + " LIKE ? ESCAPE '\\'";
            m_values.emplace_back(LikePattern(lit.Text));
            return true;
        }
        switch (column->Kind) {
            // Brings the stored flag to 0 or 1 before comparing: NULL counts as 0 and any other
            // non-zero number as 1. For "paid = yes" the bound value is 1, so a row holding -1
            // matches and an empty one does not.
            case ColumnKind::Flag: {
                bool truth = lit.Truth;
                if (lit.What == Literal::Kind::Number) {
                    const auto n = ParseNumber<double>(lit.Text);
                    if (!n) return WrongKind(*column, "True or False");
                    // In a typed number only zero is false, so "paid = -1" means the same as "paid
                    // = yes".
                    truth = *n != 0;
                } else if (lit.What != Literal::Kind::Bool) {
                    return WrongKind(*column, "True or False");
                }
                out = "(COALESCE(" + col + ", 0) <> 0) " + op + " ?";
                m_values.emplace_back(std::int64_t{truth ? 1 : 0});
                return true;
            }
            case ColumnKind::Date: {
                if (lit.What != Literal::Kind::Date && lit.What != Literal::Kind::Text)
                    return WrongKind(*column, "a date");
                // Takes #...# and quoted text alike. The value bound is the parsed date as
                // JournalDateIso writes it, not the user's spelling.
                const auto date = ParseJournalDate(lit.Text);
                if (!date) return WrongKind(*column, "a date");
                out = col + " " + op + " ?";
                m_values.emplace_back(JournalDateIso(*date));
                return true;
            }
            case ColumnKind::Id:
            case ColumnKind::Number: {
                // Quoted numbers pass too: decks = "6" binds the number 6.
                if (lit.What != Literal::Kind::Number && lit.What != Literal::Kind::Text)
                    return WrongKind(*column, "a number");
                const auto n = ParseNumber<double>(lit.Text);
                if (!n) return WrongKind(*column, "a number");
                out = col + " " + op + " ?";
                m_values.emplace_back(*n);
                return true;
            }
            case ColumnKind::Amount: {
                if (lit.What != Literal::Kind::Number && lit.What != Literal::Kind::Text)
                    return WrongKind(*column, "an amount");
                const auto n = ParseNumber<Money>(lit.Text);
                if (!n) return WrongKind(*column, "an amount");
                out = col + " " + op + " ?";
                // The comparison is made on Raw(), so the column has to hold amounts in that same
                // form.
                m_values.emplace_back(n->Raw());
                return true;
            }
            case ColumnKind::Custom:
                // An unquoted number asks for a numeric comparison. A stored value such as "n/a"
                // makes the CASE give NULL, and since NOT of NULL is still NULL, that row is left
                // out of "user1 > 5" and of "not user1 > 5" alike.
                if (lit.What == Literal::Kind::Number) {
                    const auto n = ParseNumber<double>(lit.Text);
                    if (!n) return false;
                    // Only values that read as numbers compare as numbers.
                    out = "(CASE WHEN TRIM(" + col + ") <> '' AND TRIM(" + col +
                          ") NOT GLOB '*[^0-9.+-]*' THEN CAST(TRIM(" + col + ") AS REAL) END) " + op + " ?";
                    m_values.emplace_back(*n);
                    return true;
                }
                // Other literals compare as text, so user1 = "12" looks for the text 12 and user1
                // = 12 for the number.
                [[fallthrough]];
            case ColumnKind::Text:
                // Any kind of literal is bound here by its typed text, so rules = yes looks for
                // the text yes. NOCASE folds only the ASCII letters.
                out = col + " COLLATE NOCASE " + op + " ?";
                m_values.emplace_back(lit.What == Literal::Kind::Date ? lit.Text : lit.Text);
                return true;
        }
        return false;
    }

    Lexer m_lexer;
    Token m_token;
    std::string m_error;
    static constexpr int kMaxDepth = 200;
    int m_depth = 0;
    std::vector<JournalValue> m_values;
};

// Strips spaces only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

ParsedClause ParseJournalClause(std::string_view clause) {
    // Has to live in a local variable until Run is done, because the lexer only views it.
    // Replacing names twice does no harm: a joined name has no space left to match.
    const std::string text = ReplaceBetNames(clause);
    // An empty clause is valid and leaves Condition as it was built, with no SQL and no values.
    if (Trim(text).empty()) {
        ParsedClause empty;
        empty.Ok = true;
        return empty;
    }
    return Parser(text).Run();
}

// Rewrites the two-word names, in any letter case, to the single words the lexer can read as
// columns. Exactly one space is expected between the words.
std::string ReplaceBetNames(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"max bet", "maxbet"}, {"min bet", "minbet"}, {"total bet", "totalbet"}};
    std::string out(text);
    for (const auto& [from, to] : kNames) {
        std::size_t pos = 0;
        while (pos + from.size() <= out.size()) {
            if (EqualsNoCaseAscii(std::string_view(out).substr(pos, from.size()), from)) {
                out.replace(pos, from.size(), to);
                pos += to.size();
            } else {
                ++pos;
            }
        }
    }
    return out;
}

// Makes clause text from the search boxes. A start of 1/1/2024 with casino, = and Blue gives: date
// >= #1/1/2024# AND casino="Blue". The dates are checked here but passed on as typed, and the
// parser reads them again.
SimpleSelect BuildSimpleSelect(std::string_view start, std::string_view end, std::string_view field,
                               std::string_view op, std::string_view value) {
    SimpleSelect result;
    // The box's initial word counts as no date, just like a blank.
    const bool hasStart = !Trim(start).empty() && !EqualsNoCaseAscii(Trim(start), "start");
    const bool hasEnd = !Trim(end).empty() && !EqualsNoCaseAscii(Trim(end), "end");
    if (hasStart && !ParseJournalDate(start)) {
        result.Error = "Start date is not a date.";
        return result;
    }
    if (hasEnd && !ParseJournalDate(end)) {
        result.Error = "End date is not a date.";
        return result;
    }
    std::string datePart;
    if (hasStart && hasEnd)
        datePart = "date >= #" + std::string(start) + "# and date <= #" + std::string(end) + "#";
    else if (hasStart)
        datePart = "date >= #" + std::string(start) + "#";
    else if (hasEnd)
        datePart = "date <= #" + std::string(end) + "#";
    std::string condition;
    // With no field chosen, the operator and value are ignored.
    if (!field.empty()) {
        std::string quoted;
        for (const char c : value)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);  // the clause's own escape
        // A numeric value stays bare, as in won>500, so the parser sees a number; anything else is
        // quoted.
        const std::string shown = IsNumeric(value) ? std::string(value) : "\"" + quoted + "\"";
        condition = std::string(field) + std::string(op) + shown;
    }
    // AND is written only between two parts. With neither, the clause stays empty, which FrmFind
    // stores as no selection.
    if (!datePart.empty() && !condition.empty())
        result.Clause = datePart + " AND " + condition;
    else
        result.Clause = datePart.empty() ? condition : datePart;
    return result;
}

// Lists the fields for which JournalKeep says yes, in table order. Each name must match one in
// kColumns apart from letter case, or a clause built with it would be refused.
std::vector<std::string> JournalFindFields(const PlayerRecord& record) {
    static constexpr std::pair<int, std::string_view> kFields[] = {
        {1, "Internet"}, {2, "Player"},     {3, "Casino"}, {4, "Software"},  {5, "Decks"},     {6, "Rules"},
        {7, "Minutes"},  {8, "hands"},      {9, "Minbet"}, {10, "Maxbet"},   {11, "Totalbet"}, {12, "Won"},
        {13, "Bonus"},   {14, "Withdrawn"}, {15, "Paid"},  {16, "Expenses"}, {17, "Notes"}};
    std::vector<std::string> out;
    for (const auto& [index, name] : kFields)
        if (JournalKeep(record, index)) out.emplace_back(name);
    return out;
}

std::string StoredJournalClause(const PlayerRecord& record) {
    std::string clause = record.JournalSelectionClause.Trimmed();
    // A field that begins with a NUL character also counts as holding no clause.
    if (!clause.empty() && clause.front() == '\0') return {};
    return clause;
}

}  // namespace ovanta
