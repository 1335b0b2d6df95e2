// Prints a digest of every output of a run of random sessions (each screen at a key wait with
// its colours and cursor, sounds and pauses, printer jobs, programs started, the data folder's
// files at the end), one line per session, or the whole of one session. Two builds that print
// the same digests behave alike in every session: how a change meant to keep behaviour is
// checked (scripts/compare-sessions.sh).
//
//   session_digest SEED COUNT     one line per session: its index and digest
//   session_digest SEED -INDEX    everything session INDEX showed, as text

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/testing/FuzzSession.h"

namespace duebook {
namespace {

void AddScreen(std::ostringstream& out, const ScreenModel& screen) {
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    std::string text;
    std::string colours;
    for (int column = 1; column <= ScreenModel::kColumns; ++column) {
      const Cell& cell = screen.At(row, column);
      text += static_cast<char>(cell.ch);
      static const char kHex[] = "0123456789abcdef";
      colours += kHex[cell.attr >> 4];
      colours += kHex[cell.attr & 15];
    }
    out << text << '|' << colours << '\n';
  }
  out << "cursor " << screen.CursorRow() << ',' << screen.CursorColumn() << ' '
      << screen.CursorVisible() << " border " << screen.Border() << '\n';
}

void AddFolder(std::ostringstream& out, const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& path : files) {
    out << "file " << std::filesystem::relative(path, folder).string();
    if (std::filesystem::is_regular_file(path)) {
      std::ifstream in(path, std::ios::binary);
      out << '\n' << std::string(std::istreambuf_iterator<char>(in), {});
    }
    out << '\n';
  }
}

std::string Describe(const FuzzSession& session) {
  const HeadlessPlatform& machine = *session.machine;
  std::ostringstream out;
  out << "first " << session.first << " ended " << session.ended << " loops "
      << session.stopsTakingKeys << " exception " << session.exception << '\n';
  out << "keys left " << machine.keyboard.Remaining() << '\n';
  for (const std::string& program : machine.launcher.StartedPrograms()) {
    out << "started " << program << '\n';
  }
  for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits()) {
    out << "wait\n";
    AddScreen(out, screen);
  }
  out << "last\n";
  AddScreen(out, machine.screen);
  for (const std::string& event : machine.events.Events()) out << "event " << event << '\n';
  for (const std::string& job : machine.devices.printerJobs) out << "job\n" << job << '\n';
  AddFolder(out, machine.directory.Path());
  return out.str();
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (const char byte : text) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace
}  // namespace duebook

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: session_digest SEED COUNT | SEED -INDEX\n");
    return 2;
  }
  const auto seed = static_cast<std::uint32_t>(std::stoul(argv[1]));
  const long count = std::stol(argv[2]);
  if (count < 0) {
    const std::string text = duebook::Describe(duebook::RunFuzzSession(seed, -count));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  for (long index = 0; index < count; ++index) {
    const std::string text = duebook::Describe(duebook::RunFuzzSession(seed, index));
    std::printf("%ld %016llx\n", index,
                static_cast<unsigned long long>(duebook::Fnv1a(text)));
  }
  return 0;
}
