#pragma once

#include <string>
#include <vector>

namespace duebook {

// A bar chart above a report's table: one bar per value, and, when line is given (one value
// per bar), a line through the bars' middles, as a running total.
struct BarChart {
  struct Bar {
    std::string label;
    double value = 0;
  };
  std::string title;
  std::string barsMeaning;  // the legend of the bars
  std::vector<Bar> bars;
  std::string lineMeaning;  // the legend of the line
  std::vector<double> line;
};

// Writes a report as a PDF of US letter pages: the chart, when it has bars, at the top of the
// first page, then the lines (code page 437 bytes, at most 80 a line) in DejaVu Sans Mono,
// as many pages as they need. PlatformError when the font is missing or the file cannot be
// written.
void WriteReportPdf(const std::string& path, const BarChart* chart,
                    const std::vector<std::string>& lines);

}  // namespace duebook
