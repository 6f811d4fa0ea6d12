/*
 * Turns a strategy table, its masks or its error counts into a view of ten by ten cells with
 * colours, texts, captions and popup entries. FillTableGrid works in passes over one GridView: it
 * paints the values, replaces special codes by footnote tags, then cleans up texts and colours
 * according to the view mode. The raw codes stay in CellCodes, so RefreshSpecialActions can run
 * again on a view whose cells have changed. StrategyTableReport reads the finished cells and needs
 * the same kind the view was filled with.
 */
#include "strategies/StrategyGrid.h"

#include <algorithm>

#include "engine/IndexCodes.h"

namespace ovanta {

namespace {

constexpr std::array<const char*, 10> kUpCards = {"2", "3", "4", "5", "6", "7", "8", "9", "X", "A"};
// Indexed by the table kind, so the order must follow the kinds' numbers.
constexpr std::array<const char*, 6> kTabTitles = {"Hard Hit/Stand", "Hard Double Down", "Soft Double Down",
                                                   "Split",          "Soft Hit/Stand",   "Surrender"};

std::string WithoutAmpersand(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// Strips spaces only, not tabs; a text of nothing but spaces gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool HitStandKind(int kind) {
    return kind == kHardStandKind || kind == kSoftStandKind;
}
bool DoubleKind(int kind) {
    return kind == kHardDoubleKind || kind == kSoftDoubleKind;
}
bool BlueKind(int kind) {
    return kind == kSplitKind || kind == kSurrenderKind;
}
// Tables whose green action is "never act" (32000): hit/stand and surrender.
bool GreenIsNever(int kind) {
    return HitStandKind(kind) || kind == kSurrenderKind;
}

// Each text must equal a PopupCaption without its ampersand, since FillTableGrid matches the two
// by text to choose the popup entries. A caption changed on one side only silently loses its
// entry. An empty slot means no caption.
std::array<std::string, 4> KeyCaptionsOf(int kind) {
    if (HitStandKind(kind)) return {"Hit", "Stand", "Hit < Value", ""};
    if (DoubleKind(kind)) return {"Double Down", "No Double Down", "DD >= Value", ""};
    if (kind == kSplitKind) return {"Split", "No Split", "Split >= Value", "Split < Value"};
    return {"Play", "Surrender", "Surrender >= Value", "Surrender < Value"};
}

// A strategy value's look in the strategy and edit views.
void PaintValue(GridCell& cell, int v, int kind) {
    // Cyan is the look of a plain index and the start for every cell; the branches below override
    // it.
    cell.Back = CellColor::Cyan;
    cell.WhiteText = false;
    // The two fixed actions swap colours by kind: never acting is green in a hit/stand table,
    // where it means hit, but red in a doubling table, where it means no double.
    if (v == kNeverAct) {
        cell.Back = GreenIsNever(kind) ? CellColor::Green : CellColor::Red;
    } else if (v == kAlwaysAct) {
        cell.Back = GreenIsNever(kind) ? CellColor::Red : CellColor::Green;
    } else if (BlueKind(kind) && IsReversedIndex(v)) {
        // Reversed indexes are stored shifted down by the bias, so adding it gives the number to
        // show: a stored -kReversedBias shows as 0.
        cell.Text = std::to_string(v + kReversedBias);
        cell.Back = CellColor::Blue;
        cell.WhiteText = true;
    } else if (BlueKind(kind) && v == kSplitVrReversed) {
        cell.Back = CellColor::Blue;
        cell.WhiteText = true;
    }
}

// The words follow PaintValue's colours, so green reads as Hit, Double, Split or Play depending on
// the kind. Colours other than green and red have no word.
const char* ActionWord(CellColor color, int kind) {
    if (color == CellColor::Green) {
        if (HitStandKind(kind)) return "Hit";
        if (DoubleKind(kind)) return "Double";
        return kind == kSplitKind ? "Split" : "Play";
    }
    if (color == CellColor::Red) {
        if (HitStandKind(kind)) return "Stand";
        if (DoubleKind(kind)) return "No Dbl";
        return kind == kSplitKind ? "No Split" : "Surr.";
    }
    return "";
}

}  // namespace

std::string PopupCaption(int id) {
    static const std::array<const char*, 15> kCaptions = {"Hit",
                                                          "Stand",
                                                          "Double Down",
                                                          "No Double Down",
                                                          "Split",
                                                          "No Split",
                                                          "Play",
                                                          "Surrender",
                                                          "Hit < Value",
                                                          "DD >= Value",
                                                          "Split >= Value",
                                                          "Split < Value",
                                                          "&Surrender >= Value",
                                                          "Remove Entry",
                                                          "&Special Conditions"};
    static const std::array<const char*, 5> kGroups = {"Group I", "Group II", "Group III", "Group IV",
                                                       "Group V"};
    // Ids count from 1 and the array from 0, so id 1 gives Hit. The group codes form a second
    // range; any other id gives an empty caption.
    if (id >= 1 && id <= 15) return kCaptions[static_cast<std::size_t>(id - 1)];
    if (id >= kCodeG1 && id <= kCodeG5) return kGroups[static_cast<std::size_t>(id - kCodeG1)];
    return {};
}

std::string TableTitle(int kind) {
    switch (kind) {
        case kHardStandKind:
            return "Hard Hit/Stand Table";
        case kSoftStandKind:
            return "Soft Hit/Stand Table";
        case kHardDoubleKind:
            return "Hard Double Down";
        case kSoftDoubleKind:
            return "Soft Double Down";
        case kSplitKind:
            return "Splitting Pairs";
        case kSurrenderKind:
            return "Surrender Table";
        default:
            return {};
    }
}

std::array<std::string, 10> RowLabels(int kind) {
    std::array<std::string, 10> labels;
    switch (kind) {
        case kHardStandKind:
            labels = {"17", "16", "15", "14", "13", "12", "11", "2-10", "", ""};
            break;
        case kSoftStandKind:
        case kSoftDoubleKind:
            // Row 1 becomes A9 and row 8 becomes A2; the last two labels stay empty.
            for (int row = 1; row <= 8; ++row)
                labels[static_cast<std::size_t>(row - 1)] = "A" + std::to_string(9 - (row - 1));
            break;
        case kHardDoubleKind:
            // Seven labels for eight filled rows: the eighth row has no label and turns grey in
            // the strategy and edit views.
            labels = {"11", "10", "9", "8", "7", "6", "5", "", "", ""};
            break;
        case kSplitKind:
            labels = {"A,A", "10,10", "9,9", "8,8", "7,7", "6,6", "5,5", "4,4", "3,3", "2,2"};
            break;
        case kSurrenderKind:
            labels = {"17", "16", "15", "14", "13", "12", "9,9", "8,8", "7,7", "A,7"};
            break;
        default:
            break;
    }
    return labels;
}

// Split and surrender use all ten rows and the other tables eight. Zero, for a kind outside the
// tables, keeps FillTableGrid from indexing with it.
int FilledRows(int kind) {
    if (kind == kSplitKind || kind == kSurrenderKind) return 10;
    return kind >= 0 && kind < kTableKinds ? 8 : 0;
}

GridView FillTableGrid(const GridInputs& in) {
    GridView view;
    const int kind = in.Kind;
    const std::int16_t mode = in.ViewMode;
    const bool maskShown = in.MaskEditing || in.DrillCellEditing;

    // Row 0 and column 0 hold the labels, so the values themselves start at row 1, column 1.
    for (int c = 1; c <= 10; ++c)
        view.Cells[0][static_cast<std::size_t>(c)].Text = kUpCards[static_cast<std::size_t>(c - 1)];
    // Modes up to 1 show strategy values, with -1 for editing; from 2 on the cells show error
    // counts, and the reset controls replace the colour key.
    if (mode <= 1) {
        view.ColorKeyShown = !maskShown;
        view.MaskHintShown = maskShown;
        view.SpecialActionsShown = true;
        view.TabCount = maskShown ? 6 : 7;
    } else {
        view.ResetRulesShown = true;
        view.ResetShown = true;
        view.TabCount = 6;
    }
    if (in.ErrorTablesShown) view.TabCount = 6;
    view.CountsPanelShown = kind == 6;
    view.EditedRuleVariant = mode == -1 ? in.EditedRuleVariant : 0;
    // Only editing a rule variant above 3 counts as an overlay; there a cell may have no entry,
    // which is painted black and needs its own key box.
    const bool overlay = mode == -1 && view.EditedRuleVariant > 3;
    view.Key0Shown = overlay;

    const int rows = FilledRows(kind);
    // Without rows or tables the labels and key captions stay unset: the strategy views then turn
    // all rows grey and the popup list stays empty.
    if (rows > 0 && in.Tables != nullptr) {
        auto captions = KeyCaptionsOf(kind);
        if (BlueKind(kind)) {
            view.Key0Color = CellColor::Blue;
            view.Key0Shown = true;
        }
        view.KeyCaptions = captions;
        const IndexTable& table = (*in.Tables)[static_cast<std::size_t>(kind)];
        // Drill cell editing wins if both editing flags are set; with neither there is no mask and
        // no cell is greyed by one.
        const StrategyMaskRecord* mask = in.DrillCellEditing ? in.DrillCellMask
                                         : in.MaskEditing    ? in.IndexMask
                                                             : nullptr;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 10; ++c) {
                // The tables are stored column by column, so row 3, column 5 gives h = 2, d = 4
                // and i = 42.
                const int h = r - 1, d = c - 1, i = d * 10 + h;
                const std::int16_t strategyValue = table[static_cast<std::size_t>(i)];
                int v = strategyValue;
                if (mode >= 2 && in.Errors != nullptr) {
                    // Each kind has 100 counts, with the drill's six kinds after those of play:
                    // for kind 2 and i = 42 these are entries 242 and 842.
                    const auto play = in.Errors->Tables[static_cast<std::size_t>(kind * 100 + i)];
                    const auto drill = in.Errors->Tables[static_cast<std::size_t>((kind + 6) * 100 + i)];
                    // Mode 2 shows play errors, mode 3 drill errors and higher modes their sum,
                    // widened to 32 bits before adding.
                    v = mode == 2 ? play : mode == 3 ? drill : std::int32_t{play} + std::int32_t{drill};
                }
                // Stored row by row, unlike the table: row 3, column 5 goes to slot 24. The
                // strategy value is kept even when the cell shows an error count.
                view.CellCodes[static_cast<std::size_t>(h * 10 + d)] = strategyValue;
                GridCell& cell = view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                // Strategy values beyond 30999 either way stand for actions and are shown by
                // colour, not as numbers; error counts are always printed.
                if ((v >= -30999 && v <= 30999) || mode >= 2) cell.Text = std::to_string(v);
                PaintValue(cell, v, kind);
                if (mask != nullptr && mask->Cell(kind, i) != StrategyMaskRecord::kOn)
                    cell.Back = CellColor::Grey;
                // Comes after the mask so that a missing entry stays black even where the mask
                // would make it grey.
                if (overlay && v == kNoEntry) cell.Back = CellColor::Black;
            }
        const auto labels = RowLabels(kind);
        for (int r = 1; r <= 10; ++r)
            view.Cells[static_cast<std::size_t>(r)][0].Text = labels[static_cast<std::size_t>(r - 1)];
    }
    // Must run before the cleanup below, which empties cells that are neither cyan nor blue; the
    // footnotes of cells greyed by a mask are therefore still listed.
    RefreshSpecialActions(view, mode);
    view.Title = TableTitle(kind);
    view.Header = "    " + in.PlayStrategyName + ": " + view.Title;
    if (mode == -1) {
        view.ChosenColor = CellColor::Green;
        view.ChosenCode = GreenIsNever(kind) ? kNeverAct : kAlwaysAct;
    }
    if (mode <= 1) {
        for (int r = 1; r <= 10; ++r) {
            const bool unlabelled = view.Cells[static_cast<std::size_t>(r)][0].Text.empty();
            for (int c = 1; c <= 10; ++c) {
                GridCell& cell = view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                // Only indexes keep their text; in the other cells the colour alone carries the
                // action.
                if (cell.Back != CellColor::Cyan && cell.Back != CellColor::Blue) cell.Text.clear();
                if (cell.Back != CellColor::Blue) cell.WhiteText = false;
                if (unlabelled) cell.Back = CellColor::Grey;
            }
        }
        view.KeysShown = true;
    } else {
        view.HelpContext = 26;
        view.Caption = "Error Table: " + view.Title;
        view.KeysShown = false;
        view.Key0Shown = false;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                GridCell& cell = view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                cell.WhiteText = false;
                // Here the colour depends on the count alone: none is grey and blank, and anything
                // else is red, replacing what PaintValue chose from the number.
                if (cell.Text.empty() || cell.Text == "0") {
                    cell.Text.clear();
                    cell.Back = CellColor::Grey;
                } else {
                    cell.Back = CellColor::Red;
                }
            }
    }
    if (view.KeyCaptions) {
        const auto& captions = *view.KeyCaptions;
        // Offers just the actions in this table's colour key. Ampersands are removed first because
        // they mark shortcut keys in the popup captions and do not occur in the key's.
        for (int id = kPopHit; id <= kPopRemoveEntry; ++id) {
            const std::string entry = WithoutAmpersand(PopupCaption(id));
            for (std::size_t k = 0; k < 4; ++k)
                if (!captions[k].empty() && captions[k] == entry) view.PopupShown.push_back(id);
        }
    }
    return view;
}

void RefreshSpecialActions(GridView& view, std::int16_t viewMode) {
    // Error views keep their list untouched, since their cells hold counts instead of codes.
    if (viewMode > 1) return;
    view.SpecialActions.clear();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            GridCell& cell = view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const int code = view.CellCodes[static_cast<std::size_t>((r - 1) * 10 + (c - 1))];
            // The code comes from CellCodes, not the text, so a second run still finds it after
            // the text has become a tag. Emptied cells are skipped.
            if (cell.Text.empty() || code <= 1000 || code >= 1100) continue;
            std::string footnote, line;
            if (code == kSplitVrReversed) {
                // Index 16 is also the footnote of code 1017, as 1017 - 1001 = 16; the reversed
                // form shares it.
                footnote = std::string(IndexFootnotes[16]);
                line = "  " + footnote;
            } else if (code >= 1001 && code <= 1047) {
                footnote = std::string(IndexFootnotes[static_cast<std::size_t>(code - 1001)]);
                line = footnote;
            } else {
                continue;  // a code without a footnote keeps its number
            }
            std::string tag = footnote.substr(0, 4);
            // Padding a short footnote to four characters keeps the substr calls below within the
            // text.
            tag.resize(4, ' ');
            // Drops a separator caught in the four characters: a footnote starting "ab -" is cut
            // to "ab", and without its first character the cell shows "b".
            if (tag.substr(2) == " -") tag = tag.substr(0, 2);
            cell.Text = Trim(std::string_view(tag).substr(1));
            line.erase(0, 1);
            const std::string trimmed = Trim(line);
            // Compared without surrounding spaces, so cells with the same footnote add one line
            // between them.
            const bool listed = std::any_of(view.SpecialActions.begin(), view.SpecialActions.end(),
                                            [&](const std::string& item) { return Trim(item) == trimmed; });
            if (!listed) view.SpecialActions.push_back(line);
        }
}

// Gives the colour and code a key box puts into a cell, using the same swap of green and red as
// PaintValue so that a painted cell looks the same when the grid is filled again.
Paint ColorKeyPaint(int box, int kind) {
    const bool greenNever = GreenIsNever(kind);
    switch (box) {
        case 4:
            return {CellColor::Green, greenNever ? kNeverAct : kAlwaysAct};
        case 5:
            return {CellColor::Red, greenNever ? kAlwaysAct : kNeverAct};
        case 6:
            return {CellColor::Cyan, 0};
        default:
            // A reversed index, as the split table has; the surrender table offers the same.
            if (BlueKind(kind)) return {CellColor::Blue, static_cast<std::int16_t>(-kReversedBias), true};
            return {CellColor::Black, kNoEntry, true};
    }
}

// Writes a title, a heading and one line per filled row, with fields parted by bars. A cell with
// text gives its text and one without gives its action word, so a blank green split cell is
// written as Split. An unknown kind gives no lines.
std::vector<std::string> StrategyTableReport(const GridView& view, int kind) {
    std::vector<std::string> lines;
    if (kind < 0 || kind >= kTableKinds) return lines;
    lines.push_back(kTabTitles[static_cast<std::size_t>(kind)]);
    lines.push_back("|2|3|4|5|6|7|8|9|X|A");
    for (int r = 1; r <= FilledRows(kind); ++r) {
        const auto& row = view.Cells[static_cast<std::size_t>(r)];
        std::string line = row[0].Text;
        for (int c = 1; c <= 10; ++c) {
            const GridCell& cell = row[static_cast<std::size_t>(c)];
            line += "|" + (cell.Text.empty() ? std::string(ActionWord(cell.Back, kind)) : cell.Text);
        }
        lines.push_back(line);
    }
    // The footnotes close the report, since the rows above carry only their short tags.
    for (const std::string& item : view.SpecialActions)
        lines.push_back(item);
    return lines;
}

}  // namespace ovanta
