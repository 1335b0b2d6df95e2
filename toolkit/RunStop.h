#pragma once

namespace duebook {

class Console;

// Asked by every run that can go on for long (check runs, the register, reports, listings, the
// pack, a sort's key reading) between two of its records or checks, never in the middle of
// one. True when Escape or Q (either case) was typed meanwhile: the run then ends as Q at a
// pause prompt ends it. An end request of the system (SIGTERM, SIGHUP, Ctrl-C) is raised from
// here as SystemEndRequested, so the run unwinds between two records with every file closed
// and what was done so far recorded. Any other key typed during the run is dropped.
bool StopRequested(Console& console);

}  // namespace duebook
