#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace duebook {

// "duebook export bills|vendors|history": the data file of directory as CSV on out, for a
// spreadsheet. The file is opened for reading only, and nothing is created or written in
// the directory; a file that is not there is an error on err. Returns the exit status: 0, 1
// when the file cannot be read, 2 when the arguments name no file.
int RunExportCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err);

}  // namespace duebook
