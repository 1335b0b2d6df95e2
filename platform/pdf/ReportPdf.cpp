/*
 * Lays out a report on letter pages and writes it as a PDF through libharu. WriteReportPdf opens
 * the file, lets ReportSurface draw the chart if there is one, then has it fill page after page
 * with lines until none are left. The surface draws on one current page, and a new page replaces
 * it, so a page must be complete before the next is begun. Colours and line width are state of
 * that page, shared by the drawing methods; a shape therefore sets its own colour after any text
 * drawn before it.
 */
#include "platform/pdf/ReportPdf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/PlatformError.h"
#include "platform/pdf/MonospacedFont.h"
#include "platform/pdf/PdfFile.h"
#include "platform/pdf/SheetLayout.h"

namespace duebook {
namespace {

// 80 characters at 12 to the inch, centred across the sheet, 6 lines to the inch.
constexpr double kAdvance = kPointsPerInch / 12;
constexpr double kReportEmHeight = 10;
// (612 - 480) / 2 leaves 66 points on each side, so the text runs from 66 to 546.
constexpr double kLeft = (kSheetWidth - 80 * kAdvance) / 2;
constexpr double kRight = kSheetWidth - kLeft;
constexpr double kTop = 54;
constexpr double kBottom = kSheetHeight - 54;
// From the top of a 12 point line down to its baseline, as text is placed by its baseline.
constexpr double kReportBaseline = 9;
// The chart's band at the top of the first page, and its labels' smaller characters.
constexpr double kChartHeight = 264;
constexpr double kLabelAdvance = kPointsPerInch / 17;
constexpr double kLabelHeight = 8;
// Less the 4 points kept before the plot, this holds 13 label characters of about 4.24 points.
constexpr double kAxisRoom = 60;  // left of the plot, for the amounts of the grid lines
constexpr int kGridLines = 4;

// The text's faces: weight, advance and height.
struct Face {
  bool bold;
  double advance;
  double height;
};
constexpr Face kRegular{false, kAdvance, kReportEmHeight};
constexpr Face kBold{true, kAdvance, kReportEmHeight};
constexpr Face kLabel{false, kLabelAdvance, kLabelHeight};

// Whole dollars with commas between thousands, for the grid lines.
std::string DollarsText(double value) {
  char digits[32];
  // The sign is left out while the commas are placed; counted as a digit, it would turn -123 into
  // "-,123".
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
  std::string text = digits;
  // Works from the right, so an inserted comma does not shift the places still to come: 1234567
  // becomes 1234,567 and then 1,234,567.
  for (std::size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, ",");
  return (value < 0 ? "-" : "") + text;
}

// Draws in the sheet's points from the top left, as the layout above gives them; libharu's
// origin is at the bottom left.
class ReportSurface {
 public:
  ReportSurface(std::FILE* file, const MonospacedFont& font) : pdf_(file, font) { NewPage(); }

  // The result is dropped here, so a caller that must know of a write failure calls Close itself.
  // PdfFile::Finish then runs a second time at destruction and has to allow that.
  ~ReportSurface() { Close(); }
  ReportSurface(const ReportSurface&) = delete;
  ReportSurface& operator=(const ReportSurface&) = delete;

  void Text(const Face& face, double x, double y, const std::string& bytes) {
    // Bars and dots leave their own fill colour behind, and text is painted with the fill colour.
    // The page is left with black.
    HPDF_Page_SetRGBFill(page_, 0, 0, 0);
    HPDF_Page_BeginText(page_);
    pdf_.SetFace(page_, face.bold, face.advance, face.height);
    HPDF_Page_TextOut(page_, Real(x), Real(kSheetHeight - y), bytes.c_str());
    HPDF_Page_EndText(page_);
  }

  void Chart(const BarChart& chart) {
    const double plotLeft = kLeft + kAxisRoom;
    const double plotTop = kTop + 40;
    const double plotBottom = kTop + kChartHeight - 30;
    Text(kBold, kLeft, kTop + kReportBaseline, chart.title);
    Legend(chart);

    // Both ends start at 0, so the zero line is always inside the plot and bars can grow from it
    // up or down.
    double low = 0;
    double high = 0;
    for (const BarChart::Bar& bar : chart.bars) {
      low = std::min(low, bar.value);
      high = std::max(high, bar.value);
    }
    for (double value : chart.line) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
    // When every value is 0 the range would be empty and yOf would divide by zero.
    if (high - low <= 0) high = low + 1;
    auto yOf = [&](double value) {
      // Larger values get a smaller y, as y runs down the sheet. With a range of 0 to 200 and a
      // plot from 94 to 288, a value of 50 lands at 288 - 0.25 * 194 = 239.5.
      return plotBottom - (value - low) / (high - low) * (plotBottom - plotTop);
    };

    HPDF_Page_SetLineWidth(page_, 0.5);
    // Four steps make five lines, both ends included: a range of -100 to 300 gives -100, 0, 100,
    // 200 and 300.
    for (int n = 0; n <= kGridLines; ++n) {
      const double value = low + (high - low) * n / kGridLines;
      HPDF_Page_SetRGBStroke(page_, 0.8f, 0.8f, 0.8f);
      Line(plotLeft, yOf(value), kRight, yOf(value));
      const std::string amount = DollarsText(value);
      Text(kLabel, plotLeft - 4 - kLabelAdvance * static_cast<double>(amount.size()),
           yOf(value) + 3, amount);
    }

    // Twelve bars share the 420 points of the plot in slots of 35, each bar 24.5 wide with its
    // middle at the slot's middle. The max keeps the division defined when there are no bars.
    const double slot = (kRight - plotLeft) / static_cast<double>(std::max<std::size_t>(1, chart.bars.size()));
    auto middleOf = [&](std::size_t n) { return plotLeft + slot * (static_cast<double>(n) + 0.5); };
    for (std::size_t n = 0; n < chart.bars.size(); ++n) {
      const BarChart::Bar& bar = chart.bars[n];
      const double top = yOf(std::max(0.0, bar.value));
      const double bottom = yOf(std::min(0.0, bar.value));
      // Set again for each bar, because the label of the bar before has set the fill to black.
      HPDF_Page_SetRGBFill(page_, 0.27f, 0.45f, 0.70f);
      FillBox(middleOf(n) - slot * 0.35, top, slot * 0.7, bottom - top);
      // Counts bytes as characters, which holds for the one-byte code page; a UTF-8 label would be
      // centred wrongly.
      const double width = kLabelAdvance * static_cast<double>(bar.label.size());
      Text(kLabel, middleOf(n) - width / 2, plotBottom + 12, bar.label);
    }
    HPDF_Page_SetRGBStroke(page_, 0, 0, 0);
    // Drawn after the bars so that it stays visible along their edges.
    Line(plotLeft, yOf(0), kRight, yOf(0));

    if (!chart.line.empty()) {
      HPDF_Page_SetRGBStroke(page_, 0.75f, 0.15f, 0.10f);
      // Both colours are set before MoveTo, since PDF allows no colour change between the start of
      // a path and its painting.
      HPDF_Page_SetRGBFill(page_, 0.75f, 0.15f, 0.10f);
      HPDF_Page_SetLineWidth(page_, 1.5);
      HPDF_Page_MoveTo(page_, Real(middleOf(0)), Real(kSheetHeight - yOf(chart.line[0])));
      for (std::size_t n = 1; n < chart.line.size(); ++n) {
        HPDF_Page_LineTo(page_, Real(middleOf(n)), Real(kSheetHeight - yOf(chart.line[n])));
      }
      // The line is painted before the dots begin paths of their own. A line of a single value
      // strokes nothing, and only its dot shows.
      HPDF_Page_Stroke(page_);
      for (std::size_t n = 0; n < chart.line.size(); ++n) {
        HPDF_Page_Circle(page_, Real(middleOf(n)), Real(kSheetHeight - yOf(chart.line[n])), 2);
        HPDF_Page_Fill(page_);
      }
    }
  }

  // The lines from y down; returns the first line that did not fit.
  std::size_t Lines(const std::vector<std::string>& lines, std::size_t first, double y) {
    // Steps of 12 points down to 738 give 57 lines from the top of a page, or 35 below a chart,
    // which ends at 318.
    std::size_t n = first;
    for (; n < lines.size() && y + kLineHeight <= kBottom; ++n, y += kLineHeight) {
      Text(kRegular, kLeft, y + kReportBaseline, lines[n]);
    }
    return n;
  }

  void NewPage() { page_ = pdf_.AddPage(); }

  // Writes the file and closes it; the errno of the first failure, or 0.
  int Close() { return pdf_.Finish(); }

 private:
  static HPDF_REAL Real(double value) { return static_cast<HPDF_REAL>(value); }

  void Line(double x1, double y1, double x2, double y2) {
    HPDF_Page_MoveTo(page_, Real(x1), Real(kSheetHeight - y1));
    HPDF_Page_LineTo(page_, Real(x2), Real(kSheetHeight - y2));
    HPDF_Page_Stroke(page_);
  }

  // A filled box from its top left corner.
  void FillBox(double x, double y, double width, double height) {
    // libharu takes a rectangle by its lower left corner, so the height is taken off as well: a
    // box 8 high at y 69 starts at 792 - 69 - 8 = 715.
    HPDF_Page_Rectangle(page_, Real(x), Real(kSheetHeight - y - height), Real(width),
                        Real(height));
    HPDF_Page_Fill(page_);
  }

  void Legend(const BarChart& chart) {
    double x = kLeft + kAxisRoom;
    const double y = kTop + 22;
    HPDF_Page_SetRGBFill(page_, 0.27f, 0.45f, 0.70f);
    FillBox(x, y - 7, 10, 8);
    Text(kLabel, x + 14, y, chart.barsMeaning);
    if (chart.line.empty()) return;
    // Moves past the first entry's text by its length, so the second entry follows however long
    // the first is.
    x += 14 + kLabelAdvance * static_cast<double>(chart.barsMeaning.size()) + 20;
    HPDF_Page_SetRGBStroke(page_, 0.75f, 0.15f, 0.10f);
    HPDF_Page_SetLineWidth(page_, 1.5);
    Line(x, y - 3, x + 14, y - 3);
    Text(kLabel, x + 18, y, chart.lineMeaning);
  }

  PdfFile pdf_;
  HPDF_Page page_ = nullptr;
};

}  // namespace

void WriteReportPdf(const std::string& path, const BarChart* chart,
                    const std::vector<std::string>& lines) {
  // Made before the file is opened, so a font that fails to load leaves an existing file at path
  // untouched. It is also declared before the surface that uses it and so outlives it.
  const MonospacedFont font;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) ThrowFromErrno(errno, "write " + path);
  ReportSurface surface(file, font);
  const bool charted = chart != nullptr && !chart->bars.empty();
  if (charted) surface.Chart(*chart);
  // Runs even for a report without lines, which comes out as the one page the surface starts with.
  std::size_t next = surface.Lines(lines, 0, kTop + (charted ? kChartHeight : 0));
  while (next < lines.size()) {
    surface.NewPage();
    // A fresh page has room for at least one line, so next grows on each pass and the loop ends.
    next = surface.Lines(lines, next, kTop);
  }
  // Closed here and not left to the destructor, since write errors may show only when the file is
  // finished.
  const int error = surface.Close();
  if (error != 0) ThrowFromErrno(error, "write " + path);
}

}  // namespace duebook
