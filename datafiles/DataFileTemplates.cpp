#include "datafiles/DataFileTemplates.h"

#include "datafiles/NumberFormat.h"

namespace duebook {

void ReplaceByTemplate(FileSystem& files, const DataFileTemplate& dataFile) {
  // Opening creates the file empty, and the creation is durable on return.
  if (dataFile.madeWhenMissing && !files.Exists(dataFile.templateName)) {
    files.Open(dataFile.templateName);
  }
  files.Copy(dataFile.templateName, dataFile.dataFileName);
}

void PutMissingTemplates(FileSystem& files) {
  for (const DataFileTemplate& dataFile : kAllTemplates) {
    // Opening creates the file empty, and the creation is durable on return.
    if (!files.Exists(dataFile.templateName)) files.Open(dataFile.templateName);
  }
}

std::string NotReplacedMessage(const DataFileTemplate& dataFile, const PlatformError& error) {
  return std::string(dataFile.shownName) + " NOT replaced: error" + FormatNumber(error.number()) +
         "- file kept as it was";
}

}  // namespace duebook
