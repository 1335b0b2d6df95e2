#pragma once

#include <string_view>

#include "toolkit/Program.h"
#include "toolkit/ScreenText.h"

namespace duebook {

// The action of a menu item that starts next in place of the running program (its state, with
// a console and a StartProgram that closes its files): the loading message is centred on row 12
// over the screen as it stands, then next starts.
template <class RunningProgram>
auto LoadingThenStart(RunningProgram& program, std::string_view loading, Program next) {
  return [&program, loading, next] {
    CentreText(program.console, 12, loading);
    program.StartProgram(next);
  };
}

}  // namespace duebook
