#pragma once

#include "datafiles/FileNames.h"
#include "platform/FileSystem.h"

namespace duebook {

// A data file and the empty template that stands for it when the file is erased.
struct DataFileTemplate {
  const char* templateName;
  const char* dataFileName;
};

inline constexpr DataFileTemplate kPayablesTemplate{filenames::kPayablesTemplate,
                                                    filenames::kPayables};
inline constexpr DataFileTemplate kVendorsTemplate{filenames::kVendorsTemplate,
                                                   filenames::kVendors};
inline constexpr DataFileTemplate kHistoryTemplate{filenames::kHistoryTemplate,
                                                   filenames::kHistory};

// Replaces the data file by a copy of its template, in one step: on failure the data file is
// as it was. A missing template is PlatformError(FileNotFound). The caller closes the data
// file first, since an open copy would go on writing to the replaced file.
void ReplaceByTemplate(FileSystem& files, const DataFileTemplate& dataFile);

}  // namespace duebook
