#include "datafiles/DataFileTemplates.h"

namespace duebook {

void ReplaceByTemplate(FileSystem& files, const DataFileTemplate& dataFile) {
  files.Copy(dataFile.templateName, dataFile.dataFileName);
}

}  // namespace duebook
