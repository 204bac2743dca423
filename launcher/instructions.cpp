// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/instructions.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/screen/screen_helpers.h"
#include "files/data_files.h"
#include "files/file_store.h"
#include "files/text_lines.h"
#include "launcher/launcher_texts.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace gf {

namespace {
// Turns the instructions into screen rows first and then pages through them, so that paging counts
// real rows rather than lines of the file. A missing or unreadable file ends the viewer with a
// message box. Otherwise each row is both printed and collected in `page`, which is passed to Tell
// and emptied before each wait for a key. Leaving early and reaching the end both come to the same
// closing prompt.
constexpr int kPageRows = kTextRows - 1;  // the last row holds the prompt
constexpr int kTabWidth = 8;
constexpr const char* kMorePrompt = "-- More --";
}  // namespace

std::vector<std::string> ScreenRowsOf(std::string_view text) {
  std::vector<std::string> rows;
  for (const std::string& line : SplitLines(text)) {
    std::string row;
    bool wrappedAtEnd = false;  // a line that fills whole rows ends without an empty one
    for (char ch : line) {
      if (ch == '\t') {
        // Fills up to the next multiple of 8: from 10 characters it adds 6, from 16 a full 8.
        row.append(kTabWidth - row.size() % kTabWidth, ' ');
      } else {
        row.push_back(ch);
      }
      wrappedAtEnd = false;
      // A full row moves out at once, so tab stops count from the start of the screen row, not of
      // the file's line. A line of 80 characters gives one row, one of 81 gives two.
      while (static_cast<int>(row.size()) >= kScreenCols) {
        rows.push_back(row.substr(0, kScreenCols));
        row.erase(0, kScreenCols);
        wrappedAtEnd = row.empty();
      }
    }
    // An empty line never sets the flag, so it still gives one empty row.
    if (!wrappedAtEnd) rows.push_back(row);
  }
  return rows;
}

void ViewInstructions(Machine& m, const std::vector<std::filesystem::path>& folders) {
  m.Colour(15, 0);
  m.Cls();
  const std::optional<std::filesystem::path> path = FindDataFile(kInstructionsFileName, folders);
  const FileRead read = path ? ReadFileUpTo(*path, kInstructionsLimit) : FileRead{};
  if (read.status == FileRead::Status::Missing) {
    ShowMessage(m, launcher_text::kNoInstructions);
    return;
  }
  if (read.status == FileRead::Status::Failed) {
    ShowMessage(m, launcher_text::WithReason("Can't read gfhike2.doc", read.reason,
                                             launcher_text::kInstructionsUnreadableJoke));
    return;
  }
  std::vector<std::string> rows = ScreenRowsOf(read.bytes);
  if (read.cut) {
    const std::vector<std::string> more = ScreenRowsOf(launcher_text::kInstructionsCut);
    rows.insert(rows.end(), more.begin(), more.end());
  }

  std::vector<std::string> page;  // as told: any key goes on, Esc or q leaves
  // std::exchange empties `page`, so each call tells only the rows printed since the last one.
  const auto tell = [&m, &page](MeaningKind kind) {
    m.Tell({.kind = kind, .lines = std::exchange(page, {}), .answers = {keys::kEnter, keys::kEsc, "q"}});
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Tested before row i is printed: a text that exactly fills one page gets no prompt.
    if (i > 0 && i % kPageRows == 0) {
      m.Colour(0, 7);
      m.PrintAt(kTextRows, 1, kMorePrompt);
      m.Colour(15, 0);
      tell(MeaningKind::Page);
      const Key k = m.WaitKey();
      // Clearing before the test for leaving gives the closing prompt an empty screen as well.
      m.Cls();
      if (k == keys::kEsc || k == "q" || k == "Q") break;  // as `more` stops on q
    }
    // A full row already moves the cursor on; only a shorter one needs the line end.
    m.Print(rows[i], static_cast<int>(rows[i].size()) < kScreenCols);
    page.push_back(rows[i]);
  }
  m.Colour(14);
  m.Print("", true);
  m.Print("Press Any Key...");
  tell(MeaningKind::Box);
  m.WaitKey();
  m.Colour(15);
}

}  // namespace gf
