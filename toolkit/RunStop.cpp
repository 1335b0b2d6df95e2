/*
 * Reads one key typed during a run and tells whether it stops it.
 */
#include "toolkit/RunStop.h"

#include "toolkit/Console.h"
#include "toolkit/Prompts.h"

namespace duebook {

bool StopRequested(Console& console) {
  const Key key = UpperKey(console.keyboard().ReadKeyDuringRun());
  return key == keys::Escape || key == "Q";
}

}  // namespace duebook
