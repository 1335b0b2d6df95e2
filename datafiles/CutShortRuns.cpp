#include "datafiles/CutShortRuns.h"

#include "datafiles/CheckRunJournal.h"
#include "datafiles/ConsolidationJournal.h"
#include "datafiles/LeftoverCopies.h"
#include "datafiles/RewriteJournal.h"

namespace duebook {

std::vector<std::string> RecoverDataFiles(FileSystem& files) {
  RemoveLeftoverCopies(files);
  // A rewrite goes first: putting back a check run's bills rewrites them too.
  FinishInterruptedRewrite(files);
  FinishInterruptedConsolidation(files);
  return RestoreUnrecordedChecks(files);
}

}  // namespace duebook
