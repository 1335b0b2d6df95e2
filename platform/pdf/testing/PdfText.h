#pragma once

// The text of a PDF as poppler's pdftotext reads it, for tests that check a PDF the way a
// reader of the file would see it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Cp437.h"
#include "platform/process/ChildProcess.h"

namespace duebook {

// The output of pdftotext with options on the file; "" (and a test failure) when it fails.
inline std::string PdfToText(const std::string& pdf, std::vector<std::string> options) {
  const std::string out = pdf + ".txt";
  std::vector<std::string> arguments{"pdftotext"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(pdf);
  arguments.push_back(out);
  pid_t child = -1;
  if (SpawnQuietly(arguments, -1, child) != 0 || WaitForChild(child) != 0) {
    ADD_FAILURE() << "pdftotext could not read " << pdf;
    return "";
  }
  std::ifstream file(out, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::remove(out.c_str());
  return text.str();
}

// A word of a page as pdftotext -bbox places it, in points from the top left.
struct PdfWord {
  int page;
  double left, top;
  std::string text;
};

// The text of an XML element: pdftotext -bbox writes &, <, > and quotes as entities.
inline std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const std::string html = PdfToText(pdf, {"-bbox"});
  std::vector<PdfWord> words;
  int page = 0;
  const std::regex item(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (m[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod(m[1]), std::stod(m[2]), Unescaped(m[3])});
  }
  return words;
}

// The lines of page (from 1) in the band from top down height points, rebuilt from the words'
// places: each word in the column of the pitch (characterWidth points) it starts at, counted
// from the left margin, each line six to the inch below the band's first. No trailing blanks.
inline std::vector<std::string> PdfPageLines(const std::string& pdf, int page,
                                             double characterWidth, double top = 0,
                                             double height = 792, double leftMargin = 18) {
  std::vector<PdfWord> words;
  for (const PdfWord& word : PdfWords(pdf)) {
    if (word.page == page && word.top >= top && word.top < top + height) words.push_back(word);
  }
  if (words.empty()) return {};
  double first = words.front().top;
  for (const PdfWord& word : words) first = std::min(first, word.top);
  std::vector<std::string> lines;  // in code page 437, one byte a column
  for (const PdfWord& word : words) {
    const auto row = static_cast<std::size_t>(std::lround((word.top - first) / 12));
    const auto column =
        static_cast<std::size_t>(std::lround((word.left - leftMargin) / characterWidth));
    if (lines.size() <= row) lines.resize(row + 1);
    std::string& line = lines[row];
    const std::string text = Utf8ToCp437(word.text);
    if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
    line.replace(column, text.size(), text);
  }
  for (std::string& line : lines) {
    line.erase(line.find_last_not_of(' ') + 1);
    line = Cp437ToUtf8(line);
  }
  return lines;
}

// The number of pages, empty ones included.
inline int PdfPageCount(const std::string& pdf) {
  const std::string html = PdfToText(pdf, {"-bbox"});
  int pages = 0;
  for (std::size_t at = 0; (at = html.find("<page ", at)) != std::string::npos; ++at) ++pages;
  return pages;
}

}  // namespace duebook
