#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace duebook {

// One report line from column 1: each text at its column, or one blank after the text before
// it when that one reaches the column already. So an amount too wide for its column pushes the
// rest of the line to the right instead of being cut or written over.
std::string LaidOut(std::initializer_list<std::pair<int, std::string_view>> items);

}  // namespace duebook
