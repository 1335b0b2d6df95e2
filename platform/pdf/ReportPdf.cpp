#include "platform/pdf/ReportPdf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/Cp437.h"
#include "platform/PlatformError.h"
#include "platform/pdf/MonospacedFont.h"
#include "platform/pdf/PdfFile.h"
#include "platform/pdf/SheetLayout.h"

namespace duebook {
namespace {

// 80 characters at 12 to the inch, centred across the sheet, 6 lines to the inch.
constexpr double kAdvance = kPointsPerInch / 12;
constexpr double kReportEmHeight = 10;
constexpr double kLeft = (kSheetWidth - 80 * kAdvance) / 2;
constexpr double kRight = kSheetWidth - kLeft;
constexpr double kTop = 54;
constexpr double kBottom = kSheetHeight - 54;
constexpr double kReportBaseline = 9;
// The chart's band at the top of the first page, and its labels' smaller characters.
constexpr double kChartHeight = 264;
constexpr double kLabelAdvance = kPointsPerInch / 17;
constexpr double kLabelHeight = 8;
constexpr double kAxisRoom = 60;  // left of the plot, for the amounts of the grid lines
constexpr int kGridLines = 4;

// Whole dollars with commas between thousands, for the grid lines.
std::string DollarsText(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
  std::string text = digits;
  for (std::size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, ",");
  return (value < 0 ? "-" : "") + text;
}

class ReportSurface {
 public:
  ReportSurface(std::FILE* file, const MonospacedFont& font)
      : pdf_(file),
        cairo_(cairo_create(pdf_.Surface())),
        text_(font.Scaled(false, kAdvance, kReportEmHeight)),
        bold_(font.Scaled(true, kAdvance, kReportEmHeight)),
        label_(font.Scaled(false, kLabelAdvance, kLabelHeight)) {}

  ~ReportSurface() { Close(); }
  ReportSurface(const ReportSurface&) = delete;
  ReportSurface& operator=(const ReportSurface&) = delete;

  void Text(cairo_scaled_font_t* font, double x, double y, const std::string& bytes) {
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    cairo_set_scaled_font(cairo_, font);
    cairo_move_to(cairo_, x, y);
    cairo_show_text(cairo_, Cp437ToUtf8(bytes).c_str());
  }

  void Chart(const BarChart& chart) {
    const double plotLeft = kLeft + kAxisRoom;
    const double plotTop = kTop + 40;
    const double plotBottom = kTop + kChartHeight - 30;
    Text(bold_, kLeft, kTop + kReportBaseline, chart.title);
    Legend(chart);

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
    if (high - low <= 0) high = low + 1;
    auto yOf = [&](double value) {
      return plotBottom - (value - low) / (high - low) * (plotBottom - plotTop);
    };

    cairo_set_line_width(cairo_, 0.5);
    for (int n = 0; n <= kGridLines; ++n) {
      const double value = low + (high - low) * n / kGridLines;
      cairo_set_source_rgb(cairo_, 0.8, 0.8, 0.8);
      cairo_move_to(cairo_, plotLeft, yOf(value));
      cairo_line_to(cairo_, kRight, yOf(value));
      cairo_stroke(cairo_);
      const std::string amount = DollarsText(value);
      Text(label_, plotLeft - 4 - kLabelAdvance * static_cast<double>(amount.size()),
           yOf(value) + 3, amount);
    }

    const double slot = (kRight - plotLeft) / static_cast<double>(std::max<std::size_t>(1, chart.bars.size()));
    auto middleOf = [&](std::size_t n) { return plotLeft + slot * (static_cast<double>(n) + 0.5); };
    for (std::size_t n = 0; n < chart.bars.size(); ++n) {
      const BarChart::Bar& bar = chart.bars[n];
      const double top = yOf(std::max(0.0, bar.value));
      const double bottom = yOf(std::min(0.0, bar.value));
      cairo_set_source_rgb(cairo_, 0.27, 0.45, 0.70);
      cairo_rectangle(cairo_, middleOf(n) - slot * 0.35, top, slot * 0.7, bottom - top);
      cairo_fill(cairo_);
      const double width = kLabelAdvance * static_cast<double>(bar.label.size());
      Text(label_, middleOf(n) - width / 2, plotBottom + 12, bar.label);
    }
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    cairo_move_to(cairo_, plotLeft, yOf(0));
    cairo_line_to(cairo_, kRight, yOf(0));
    cairo_stroke(cairo_);

    if (!chart.line.empty()) {
      cairo_set_source_rgb(cairo_, 0.75, 0.15, 0.10);
      cairo_set_line_width(cairo_, 1.5);
      for (std::size_t n = 0; n < chart.line.size(); ++n) {
        cairo_line_to(cairo_, middleOf(n), yOf(chart.line[n]));
      }
      cairo_stroke(cairo_);
      for (std::size_t n = 0; n < chart.line.size(); ++n) {
        cairo_arc(cairo_, middleOf(n), yOf(chart.line[n]), 2, 0, 2 * std::numbers::pi);
        cairo_fill(cairo_);
      }
    }
  }

  // The lines from y down; returns the first line that did not fit.
  std::size_t Lines(const std::vector<std::string>& lines, std::size_t first, double y) {
    std::size_t n = first;
    for (; n < lines.size() && y + kLineHeight <= kBottom; ++n, y += kLineHeight) {
      Text(text_, kLeft, y + kReportBaseline, lines[n]);
    }
    return n;
  }

  void EndPage() { cairo_show_page(cairo_); }

  // Ends the surface and closes the file; the errno of the first failure, or 0.
  int Close() {
    if (cairo_ != nullptr) {
      cairo_destroy(cairo_);
      cairo_ = nullptr;
      for (cairo_scaled_font_t* font : {text_, bold_, label_}) cairo_scaled_font_destroy(font);
    }
    return pdf_.Finish();
  }

 private:
  void Legend(const BarChart& chart) {
    double x = kLeft + kAxisRoom;
    const double y = kTop + 22;
    cairo_set_source_rgb(cairo_, 0.27, 0.45, 0.70);
    cairo_rectangle(cairo_, x, y - 7, 10, 8);
    cairo_fill(cairo_);
    Text(label_, x + 14, y, chart.barsMeaning);
    if (chart.line.empty()) return;
    x += 14 + kLabelAdvance * static_cast<double>(chart.barsMeaning.size()) + 20;
    cairo_set_source_rgb(cairo_, 0.75, 0.15, 0.10);
    cairo_set_line_width(cairo_, 1.5);
    cairo_move_to(cairo_, x, y - 3);
    cairo_line_to(cairo_, x + 14, y - 3);
    cairo_stroke(cairo_);
    Text(label_, x + 18, y, chart.lineMeaning);
  }

  PdfFile pdf_;
  cairo_t* cairo_;
  cairo_scaled_font_t* text_;
  cairo_scaled_font_t* bold_;
  cairo_scaled_font_t* label_;
};

}  // namespace

void WriteReportPdf(const std::string& path, const BarChart* chart,
                    const std::vector<std::string>& lines) {
  const MonospacedFont font;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) ThrowFromErrno(errno, "write " + path);
  ReportSurface surface(file, font);
  const bool charted = chart != nullptr && !chart->bars.empty();
  if (charted) surface.Chart(*chart);
  std::size_t next = surface.Lines(lines, 0, kTop + (charted ? kChartHeight : 0));
  while (next < lines.size()) {
    surface.EndPage();
    next = surface.Lines(lines, next, kTop);
  }
  surface.EndPage();
  const int error = surface.Close();
  if (error != 0) ThrowFromErrno(error, "write " + path);
}

}  // namespace duebook
