#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// Every option the Settings dialog shows as a box, with where it sits and the least expertise at
// which its caption is drawn normally. The dialog, the locator and the balloons all read this table.
struct OptionBox {
    int Number = 0;            // 0..99 rule (optx), 100..202 environment (opte)
    std::string_view Caption;  // as stored: "&&" shows as one ampersand
    int Folder = 0;            // tab 0..9
    std::string_view Group;    // empty: on the folder outside the groups
    int LeastLevel = 1;        // 1 Novice, 2 Experienced, 3 Maven
};

inline constexpr int kSettingsFolders = 10;
inline constexpr int kNovice = 1;
inline constexpr int kExperienced = 2;
inline constexpr int kMaven = 3;

// All 158 boxes in option-number order.
std::span<const OptionBox> OptionBoxes();
// Null for a number without a box.
const OptionBox* FindOptionBox(int number);
// "optx(n)" for rules, "opte(n)" for environment options: the key of balloons and the locator.
std::string OptionControlName(int number);

std::string_view FolderCaption(int folder);
// The help context carried by a folder's boxes: Dealer Actions has 103, Odd Rules 102.
int FolderHelpContext(int folder);
// The folder a box's help context points at; -1 for anything but 101..110.
int FolderOfHelpContext(int context);
// Help topic of the dialog on a folder: 231 + folder.
inline int FolderHelpTopic(int folder) {
    return 231 + folder;
}
std::span<const std::string_view> FolderGroups(int folder);

// Options behind the double-down lists.
inline constexpr std::array<int, 4> kHardDoubleOptions{22, 24, 36, 33};
inline constexpr std::array<int, 2> kSoftDoubleOptions{1, 78};
std::span<const std::string_view> HardDoubleEntries();
std::span<const std::string_view> SoftDoubleEntries();
inline constexpr std::string_view kHardDoubleDesignText = "Any hard count";

// Whether entry e of a list turns option n on (n one of that list's options).
bool HardDoubleEntrySets(int entry, int option);
bool SoftDoubleEntrySets(int entry, int option);
// The entry matching the options; -1 (hard list only) when no entry's pattern matches.
int HardDoubleEntryFor(const PlayerRecord& record);
int SoftDoubleEntryFor(const PlayerRecord& record);
// Sets the list's options to entry e's pattern; out-of-range entries change nothing.
void ApplyHardDoubleEntry(PlayerRecord& record, int entry);
void ApplySoftDoubleEntry(PlayerRecord& record, int entry);

// Option numbers the record keeps but the dialog never shows.
bool IsOptionWithoutBox(int number);

}  // namespace ovanta
