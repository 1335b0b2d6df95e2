#pragma once

// The one spelling of every file of the data directory. Every program names its files only
// through these, so a case-sensitive file system never holds two spellings of one file.
namespace duebook::filenames {

inline constexpr const char* kPayables = "PAY.DAT";
inline constexpr const char* kPayablesAside = "PAY1.DAT";
inline constexpr const char* kConsolidationJournal = "CONSOLID.JNL";
// The record being rewritten in place, and the group of checks a check run is printing.
inline constexpr const char* kRewriteJournal = "REWRITE.JNL";
inline constexpr const char* kCheckRunJournal = "CHECKRUN.JNL";
inline constexpr const char* kVendors = "VEND.DAT";
inline constexpr const char* kVendorsScratch = "VEND1.DAT";
inline constexpr const char* kHistory = "CHECKHST.DAT";
// Every check number printed, spoiled or voided, appended to only.
inline constexpr const char* kCheckLog = "CHECKLOG.DAT";
inline constexpr const char* kConfig = "CONFIG.DAT";
inline constexpr const char* kOption = "OPTION.DAT";
inline constexpr const char* kPayablesTemplate = "pay.dtb";
inline constexpr const char* kVendorsTemplate = "vend.dtb";
inline constexpr const char* kHistoryTemplate = "checkhst.dtb";
inline constexpr const char* kCheckLogTemplate = "checklog.dtb";
// Held locked by the one run of the system in the folder (never removed).
inline constexpr const char* kDataFolderLock = "DUEBOOK.LCK";
// Where the copies made before an erase are kept, one folder each.
inline constexpr const char* kBackups = "backups";

// Every file above that the system reads or writes as a file of its own.
inline constexpr const char* kAll[] = {kPayables,       kPayablesAside,    kConsolidationJournal,
                                       kRewriteJournal, kCheckRunJournal,  kVendors,
                                       kVendorsScratch, kHistory,          kCheckLog,         kConfig,
                                       kOption,         kPayablesTemplate, kVendorsTemplate,
                                       kHistoryTemplate, kCheckLogTemplate};

// The new files of an import, each written whole before it is renamed over PAY.DAT or
// VEND.DAT; one that an import cut short leaves is written afresh by the next import.
inline constexpr const char* kPayablesImport = "PAYIMP.DAT";
inline constexpr const char* kVendorsImport = "VENDIMP.DAT";

}  // namespace duebook::filenames
