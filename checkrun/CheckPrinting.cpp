#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "checkrun/CheckFace.h"
#include "checkrun/CheckRecorder.h"
#include "checkrun/CheckRunProgram.h"
#include "datafiles/FieldBytes.h"
#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "platform/Keyboard.h"
#include "platform/PlatformError.h"
#include "toolkit/Cues.h"
#include "toolkit/PassPauses.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunCounters.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Whether the field holds the number whole: nothing cut, and no exponent form that stands for
// digits it does not show.
bool FitsCheckNumberField(float number) {
  const std::string text = StoredCheckNumber(number);
  return text.size() <= kCheckNumberWidth && text.find('E') == std::string::npos;
}

// The first check number of a run from start that its field could not hold, counting one check
// for every bill coded "P" now that gets one, the way the run will count them. A run whose
// numbers fit even with a check for every record needs no look at the bills.
std::optional<float> FirstUnstorableCheckNumber(CheckRunProgram& program, float start) {
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  const long count = payables.Count();
  if (FitsCheckNumberField(start) && FitsCheckNumberField(start + static_cast<float>(count - 1))) {
    return std::nullopt;
  }
  float number = start;
  for (long n = 1; n <= count; ++n) {
    const PayableRecord bill = payables.Read(n);
    if (UpperCase(bill.payCode) != "P" || WhyNoCheck(bill.paymentAmount)) continue;
    if (!FitsCheckNumberField(number)) return number;
    number += 1;
  }
  return std::nullopt;
}

// A whole number of 1 or more, with blanks around it if any: "1001", " 7 ".
bool IsCheckNumber(std::string_view typed) {
  const std::string digits = Trimmed(typed);
  if (digits.empty()) return false;
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         digits.find_first_not_of('0') != std::string_view::npos;
}

// A line typed after a prompt at the start of the message line.
std::string AskLine(Console& console, std::string_view prompt) {
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, prompt);
  return ReadLine(console);
}

// A one-key answer to a question centred on the message line.
std::string AskKey(Console& console, std::string_view question, std::string_view accepted) {
  ClearMessageLine(console);
  CentreText(console, kMessageLine, question);
  return WaitForKeyAmong(console, accepted);
}

// The starting check number of a NORMAL run; false when its checks could not all be stored,
// which the user is told before anything is printed.
bool AskStartingNumber(CheckRunProgram& program) {
  Console& console = program.console;
  // A number beyond the single-precision range is held at its largest value, which the
  // check number field refuses like any other number too long for it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  std::string typed = AskLine(console, "Enter starting check# --->#");
  while (!IsCheckNumber(typed)) {
    ShowTimedRefusal(console, "\"" + typed + "\" is not a check number - type one like 1001");
    typed = AskLine(console, "Enter starting check# --->#");
  }
  program.currentCheckNumber = static_cast<float>(std::min(NumericValue(typed), kLargest));
  const std::optional<float> unstorable =
      FirstUnstorableCheckNumber(program, program.currentCheckNumber);
  if (!unstorable) return true;
  std::string number = NumberToText(*unstorable);
  if (number.front() == ' ') number.erase(0, 1);
  ClearMessageLine(console);
  CentreText(console, kMessageLine,
             "Check# " + number + " will not fit in 6 characters - press any key -->");
  PlayCue(console, Cue::kErrorTone);
  WaitAnyKey(console);
  return false;
}

// Where the checks go: to the printer, or to the screen, where they stand at the cursor.
struct ChosenDevice {
  std::unique_ptr<OutputChannel> channel;
  bool toPrinter;
};

ChosenDevice OpenChosenDevice(Console& console) {
  const bool toPrinter = AskKey(console, "Direct ouput to {M}onitor or {P}rinter -->", "MP") == "P";
  OutputDevices& devices = console.platform().devices;
  return {toPrinter ? devices.OpenPrintJob(PrintJobKind::kChecks) : devices.OpenScreen(),
          toPrinter};
}

void PreparePrinter(Console& console, PrintedOutput& out) {
  out.Code("\x1b@").EndLine();
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Align checks at perf/Prepare Printer & press {RETURN} ->");
  WaitAnyKey(console);
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Data now going to Print device......");
  out.Line();
  out.Line();
}

// The pause prompt after a check; false when the user quits the run.
bool PauseAfterCheck(CheckRunProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "{Enter}=Continue; {C}ontinuous; {Q}uit --> ");
  const Key key = UpperKey(console.keyboard().WaitKey());
  if (key == "Q") return false;
  if (key == "C") program.pause = CheckPause::kContinuous;
  ClearMessageLine(console);
  return true;
}

// The bill keeps its code and its fields, and the run goes on with the next one.
void SkipBill(Console& console, long recordNumber, std::string_view paymentAmount,
              std::string_view why, OperationPauses& pauses) {
  ShowTimedRefusal(console,
                   "Record# " + FormatNumber(static_cast<double>(recordNumber)) + "not paid: \"" +
                       Unpadded(paymentAmount) + "\" " + std::string(why),
                   pauses);
}

constexpr std::string_view kPrintingCheck = "Printing Check# ";

// The message line naming the check being printed. A NORMAL run to the printer writes it at
// once where it follows another text of the message line, then about thirty times a second
// (RunCounters), as a terminal shows no more, and before anything else is shown; the checks
// shown on the screen stand at the cursor, so there it is written at each.
class PrintingLine {
 public:
  PrintingLine(Console& console, RunMode mode, bool toPrinter)
      : console_(console),
        mode_(mode),
        deferred_(mode == RunMode::kNormal && toPrinter),
        counters_(console, {{kMessageLine, kMessageColumn, kPrintingCheck, kMessageWidth}}) {}

  void Set(float checkNumber) {
    if (deferred_) {
      // The run numbers its checks in whole numbers that fit six characters.
      counters_.Set(0, static_cast<long>(checkNumber));
      if (!standing_) counters_.Show();
      standing_ = true;
      return;
    }
    ClearMessageLine(console_);
    WriteAt(console_, kMessageLine, kMessageColumn, Text(checkNumber));
  }

  // Writes the line as it stands now, before the run shows, sounds, pauses or asks anything.
  void Show() {
    counters_.Show();
    standing_ = false;
  }

 private:
  std::string Text(float checkNumber) const {
    if (mode_ == RunMode::kAlign) return "Printing ALIGNMENT check";
    if (mode_ == RunMode::kBlank) return "Printing BLANK check";
    return std::string(kPrintingCheck) + FormatNumber(checkNumber);
  }

  Console& console_;
  RunMode mode_;
  bool deferred_;
  RunCounters counters_;
  // Whether the message line holds the line since it was last shown for the run to go on.
  bool standing_ = false;
};

// One check per pass: in NORMAL a pass for every record of PAY.DAT, printing the bills coded
// "P" and recording each through recorder once its pause prompt has let it through, in groups
// of one check while the run pauses after each. Between two passes the run can be stopped as
// Q stops it at the pause prompt. The bill is read, coded and recorded as its bytes.
void PrintPassesOf(CheckRunProgram& program, RunMode mode, double passes, PrintedOutput& out,
                   const ConfigRecord& payer, CheckRecorder* recorder,
                   OperationPauses& operation, PrintingLine& line) {
  Console& console = program.console;
  std::string bill(PayableRecord::kLength, '\0');
  std::optional<RecordBlockReader> payables;
  if (mode == RunMode::kNormal) payables.emplace(program.payablesFile->Records());
  PassPauses pauses(operation);
  std::string checkNumberText;
  for (long recordNumber = 1; static_cast<double>(recordNumber) <= passes; ++recordNumber) {
    if (StopRequested(console)) return;
    if (mode == RunMode::kNormal) {
      bill.assign(payables->Read(recordNumber));
      bill.resize(PayableRecord::kLength, '\0');
      if (UpperCase(FieldBytes<PayableRecord, &PayableRecord::payCode>(bill)[0]) != 'P') continue;
      const std::string_view amount =
          FieldBytes<PayableRecord, &PayableRecord::paymentAmount>(bill);
      if (const std::optional<std::string_view> why = WhyNoCheck(amount)) {
        line.Show();
        SkipBill(console, recordNumber, amount, *why, operation);
        continue;
      }
      SetFieldBytes<PayableRecord, &PayableRecord::checkNumber>(
          bill, StoredCheckNumber(program.currentCheckNumber));
      recorder->BeforeSending(
          recordNumber, program.currentCheckNumber,
          program.pause == CheckPause::kEachCheck ? kEachCheckAlone : program.groupSizes);
    }
    line.Set(program.currentCheckNumber);

    checkNumberText = NumberToText(program.currentCheckNumber);
    const CheckDetails details{payer, checkNumberText, program.runDate};
    PrintCheck(out, mode, details, console.platform().clock, bill);
    if (mode == RunMode::kNormal) recorder->Handed(recordNumber, bill);
    // The check reaches the device before its bill is recorded as paid or the user is asked to
    // look at it: a printer that fails, or a crash, never leaves a bill paid by a check that
    // was not printed. Blank and alignment checks in a row go in large pieces.
    if (mode == RunMode::kNormal || program.pause == CheckPause::kEachCheck) out.WaitUntilSent();
    if (program.pause == CheckPause::kEachCheck) {
      line.Show();
      if (!PauseAfterCheck(program)) return;
    }

    if (mode == RunMode::kNormal) {
      recorder->Record(recordNumber, bill);
      if (pauses.WillPause()) line.Show();
      pauses.AfterRecord();
      program.currentCheckNumber += 1;
    }
  }
}

// The passes, with the printing line shown as it stands however they end.
void PrintPasses(CheckRunProgram& program, RunMode mode, double passes, PrintedOutput& out,
                 const ConfigRecord& payer, CheckRecorder* recorder, OperationPauses& operation,
                 bool toPrinter) {
  PrintingLine line(program.console, mode, toPrinter);
  try {
    PrintPassesOf(program, mode, passes, out, payer, recorder, operation, line);
  } catch (...) {
    line.Show();
    throw;
  }
  line.Show();
}

void ShowEndOfChecks(Console& console) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, kPrintChecksHeading);
  WriteAt(console, 12, 12, "END OF CHECKS.....");
}

}  // namespace

// The alignment run asks only where the check goes; the blank-check run also asks whether to
// pause and how many checks to print. Both print on the run date left by the last run.
void RunChecks(CheckRunProgram& program, RunMode mode) {
  Console& console = program.console;
  const ConfigRecord payer = program.ReadConfig();
  DrawStandardFrame(console, true);
  CentreText(console, 3, kVersionText);

  if (mode == RunMode::kNormal) {
    if (!AskStartingNumber(program)) return;
    program.runDate = AskLine(console, "Enter run date or {RETURN} for today  ---> ");
  }
  const auto [channel, toPrinter] = OpenChosenDevice(console);
  program.pause =
      mode != RunMode::kAlign && AskKey(console, "Pause after EACH CHECK? (y/n) -->", "YN") == "Y"
          ? CheckPause::kEachCheck
          : CheckPause::kContinuous;
  double passes = 1;
  if (mode == RunMode::kBlank) {
    passes = NumericValue(AskLine(console, "Enter Quantity of Blank Checks to Print --> "));
  }

  PrintedOutput out(*channel);
  PreparePrinter(console, out);
  std::optional<CheckRecorder> recorder;
  if (mode == RunMode::kNormal) {
    passes = static_cast<double>(program.payablesFile->Count());
    recorder.emplace(console.platform().files, *program.payablesFile);
  }
  // A NORMAL run and its register go over the bills; test checks pause only at their end.
  OperationPauses pauses(console, mode == RunMode::kNormal ? program.payablesFile->Count() : 0);
  // A run stopped by the printer or by an end request keeps what it recorded, and names
  // nothing at the next start; only a power loss or a kill leaves the journal behind.
  try {
    PrintPasses(program, mode, passes, out, payer, recorder ? &*recorder : nullptr, pauses,
                toPrinter);
  } catch (const PlatformError&) {
    if (recorder) recorder->Finish();
    throw;
  } catch (const SystemEndRequested&) {
    if (recorder) recorder->Finish();
    throw;
  }
  if (recorder) recorder->Finish();

  ShowEndOfChecks(console);
  channel->Close();
  pauses.Pause();
  if (mode == RunMode::kNormal) RunCheckRegister(program, pauses);
}

}  // namespace duebook
