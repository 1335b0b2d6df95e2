#pragma once

#include <string_view>

namespace duebook {

// One of the nine programs, as the command line and its help name it.
struct SystemProgram {
  std::string_view name;
  std::string_view summary;  // what it is for, in a few words
};

// The nine programs, in the order of the main menu's items.
inline constexpr SystemProgram kSystemPrograms[] = {
    {"mainmenu", "the main menu, from which every task starts"},
    {"paylist", "list and print the bills to pay"},
    {"histfile", "list, print and edit the history of paid bills"},
    {"vendfile", "edit, add, list and pack the vendors"},
    {"checkrun", "print the checks and consolidate the files"},
    {"payedit", "edit the bills and select those to pay"},
    {"payadd", "add bills to pay"},
    {"guide1", "the instructions, part one, listed or printed"},
    {"guide2", "the instructions, part two"},
};

// The program of that name, or nullptr.
const SystemProgram* FindSystemProgram(std::string_view name);

}  // namespace duebook
