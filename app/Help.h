#pragma once

#include <string>

namespace duebook {

// The forms of the command line, for "duebook help" and after a usage error.
std::string UsageText();

// "duebook help": the programs, the commands, the data folder rule, the environment variables
// and where to read more. With the name of a program or command, that one's usage and what it
// does (the name is one, as the command line has checked); with the first word of a family of
// commands ("report"), the commands of the family.
std::string HelpText(const std::string& name = "");

// "duebook --version": the version of the build.
std::string VersionText();

}  // namespace duebook
