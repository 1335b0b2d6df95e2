#pragma once

#include <string>

#include "datafiles/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

namespace duebook {

// A data file and the empty template that stands for it when the file is erased.
struct DataFileTemplate {
  const char* templateName;
  const char* dataFileName;
  const char* shownName;  // how the screens name the data file
  // Whether a missing template is made, empty, at the erase instead of being an error: true for
  // the files added to the system later, whose templates a data folder of before never had.
  bool madeWhenMissing = false;
};

inline constexpr DataFileTemplate kPayablesTemplate{filenames::kPayablesTemplate,
                                                    filenames::kPayables, "Pay.dat"};
inline constexpr DataFileTemplate kVendorsTemplate{filenames::kVendorsTemplate, filenames::kVendors,
                                                   "Vend.dat"};
inline constexpr DataFileTemplate kHistoryTemplate{filenames::kHistoryTemplate, filenames::kHistory,
                                                   "Checkhst.dat"};
inline constexpr DataFileTemplate kCheckLogTemplate{filenames::kCheckLogTemplate,
                                                    filenames::kCheckLog, "Checklog.dat", true};
inline constexpr DataFileTemplate kAllTemplates[] = {kPayablesTemplate, kVendorsTemplate,
                                                     kHistoryTemplate, kCheckLogTemplate};

// Replaces the data file by a copy of its template, in one step: on failure the data file is
// as it was. A missing template is PlatformError(FileNotFound), unless madeWhenMissing. The caller closes the data
// file first, since an open copy would go on writing to the replaced file.
void ReplaceByTemplate(FileSystem& files, const DataFileTemplate& dataFile);

// Creates each template that is not there as the empty file that every template is: a data
// folder made afresh needs them before its first erase. A template that is there is kept.
void PutMissingTemplates(FileSystem& files);

// What the screens say of a copy that failed with error: "Vend.dat NOT replaced: error 53 -
// file kept as it was".
std::string NotReplacedMessage(const DataFileTemplate& dataFile, const PlatformError& error);

}  // namespace duebook
