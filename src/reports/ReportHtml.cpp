/*
 * Turns a recorded report into one self-contained HTML page by walking the document's operations
 * once, in order. Setting operations only change local state, and each paragraph or table is
 * written with the state in force when it comes up. Header and footer come from the document's
 * accessors instead, so each appears once, with its final text. Report text passes through
 * EscapeHtml, and the logo is embedded through Base64.
 */
#include "reports/ReportHtml.h"

#include <cstdio>

namespace ovanta {

// Works in one pass over the source, so the "&" of an entity just written is not escaped again:
// "a<b" becomes "a&lt;b". Quotes are replaced too because results also go inside attributes. Bytes
// of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Three bytes give four digits of six bits each; one or two bytes left over are padded with "=" to
// a full group. "Man" becomes "TWFu" and "M" becomes "TQ==". Empty input gives an empty string.
std::string Base64(std::string_view bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the casts, a byte from 0x80 up would be negative where char is signed, and its
        // sign bits would overwrite the other bytes.
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += kDigits[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

namespace {

const char* AlignWord(int align) {
    switch (align) {
        case 1:
            return "right";
        case 2:
        case 6:
            return "center";
        default:
            return "left";
    }
}

const char* ColumnAlign(char align) {
    if (align == '^') return "center";
    if (align == '>') return "right";
    return "left";
}

// "%g" drops trailing zeros: 40 gives "40pt" and 12.5 gives "12.5pt".
std::string Points(double points) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%gpt", points);
    return buffer;
}

// An inch is 1440 twips or 96 CSS pixels, hence 15. The division drops the fraction: 770 twips
// become 51px.
std::string Px(int twips) {
    return std::to_string(twips / 15) + "px";
}

std::string Band(const std::string& text, double size, const char* cls) {
    const HeaderParts parts = SplitHeader(text);
    return std::string("<table class=\"") + cls + "\" style=\"font-size:" + Points(size) +
           "\"><tr><td style=\"text-align:left\">" + EscapeHtml(parts.Left) +
           "</td><td style=\"text-align:center\">" + EscapeHtml(parts.Centre) +
           "</td><td style=\"text-align:right\">" + EscapeHtml(parts.Right) + "</td></tr></table>\n";
}

}  // namespace

std::string WriteReportHtml(const ReportDocument& doc, std::string_view logoPng) {
    std::string html =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapeHtml(doc.ReportName()) +
        "</title>\n<style>\nbody{max-width:" + Px(doc.PageWidth()) +
        ";margin:auto}\n.band{width:100%;border:0}\n.band td{width:33%;font-weight:bold}\n"
        "table.report{border-collapse:collapse;margin:0 auto}\ntable.report td{padding:1px 4px}\n"
        "table.lines td{border:1px solid black}\np{margin:0}\n</style>\n</head>\n<body>\n";
    html += Band(doc.PageHeader(), doc.HeaderFontSize(), "band");

    // These match the document's initial settings, so text recorded before any setting operation
    // still looks right.
    std::string font = "Arial";
    double size = 40;
    bool bold = false, italic = false;
    int align = 0, border = 7;
    // Captures by reference, so each call sees the settings as they stand at that operation.
    auto style = [&] {
        return "font-family:'" + EscapeHtml(font) + "';font-size:" + Points(size) +
               (bold ? ";font-weight:bold" : "") + (italic ? ";font-style:italic" : "");
    };
    for (const ReportOp& op : doc.Ops()) {
        using K = ReportOp::Kind;
        switch (op.What) {
            case K::FontName:
                font = op.Text;
                break;
            case K::FontSize:
                size = op.Number;
                break;
            case K::FontBold:
                bold = op.Number != 0;
                break;
            case K::FontItalic:
                italic = op.Number != 0;
                break;
            case K::TextAlign:
                align = static_cast<int>(op.Number);
                break;
            case K::TableBorder:
                border = static_cast<int>(op.Number);
                break;
            case K::PrintParagraph:
                // Paragraphs have no margin, so an empty one would collapse to no height; the
                // non-breaking space keeps the blank line.
                html += "<p style=\"" + style() + ";text-align:" + AlignWord(align) + "\">" +
                        (op.Text.empty() ? std::string("&nbsp;") : EscapeHtml(op.Text)) + "</p>\n";
                break;
            case K::PrintTable: {
                html += std::string("<table class=\"report") + (border != 0 ? " lines" : "") + "\" style=\"" +
                        style() + "\">\n<colgroup>";
                for (const ReportColumn& column : op.Table.Columns)
                    html += "<col style=\"width:" + Px(column.Width) + "\">";
                html += "</colgroup>\n";
                for (const auto& row : op.Table.Rows) {
                    html += "<tr>";
                    // The columns set the cell count: a short row is filled up with empty cells,
                    // and values beyond the last column are dropped.
                    for (std::size_t col = 0; col < op.Table.Columns.size(); ++col) {
                        const std::string cell = col < row.size() ? EscapeHtml(row[col]) : std::string();
                        html += std::string("<td style=\"text-align:") +
                                ColumnAlign(op.Table.Columns[col].Align) + "\">" + cell + "</td>";
                    }
                    html += "</tr>\n";
                }
                html += "</table>\n";
                break;
            }
            // Only the size of the rectangle is used; the picture stands right-aligned at this
            // point in the flow. A width of 2250 twips gives 150 pixels.
            case K::DrawPicture:
                if (!logoPng.empty())
                    html += "<p style=\"text-align:right\"><img alt=\"Casino Ovanta\" width=\"" +
                            std::to_string((op.Right - op.Left) / 15) + "\" height=\"" +
                            std::to_string((op.Bottom - op.Top) / 15) + "\" src=\"data:image/png;base64," +
                            Base64(logoPng) + "\"></p>\n";
                break;
            case K::NewReportPage:
                html += "<hr>\n";
                break;
            default:
                break;
        }
    }
    html += Band(doc.PageFooter(), doc.HeaderFontSize(), "band");
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace ovanta
