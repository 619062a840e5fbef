#include "HelpText.h"

#include <sstream>

namespace t406 {

namespace {

constexpr std::size_t kHelpColumn = 24;

/// The words of text laid out in lines of at most width - indent columns after indent
/// blanks; the first line continues after first, which is already indent wide.
std::string Wrapped(std::string_view text, std::size_t indent, std::string first = "") {
  std::istringstream words{std::string(text)};
  std::string out = std::move(first);
  std::size_t column = out.size();
  bool lineHasWords = false;
  for (std::string word; words >> word;) {
    if (lineHasWords && column + 1 + word.size() > kHelpWidth) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      lineHasWords = false;
    }
    if (lineHasWords) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineHasWords = true;
  }
  return out + '\n';
}

/// One entry: the label, and the help beside it, or below it when the label is long.
std::string Entry(std::string label, std::string_view help) {
  if (label.size() + 2 > kHelpColumn) return label + '\n' + Wrapped(help, kHelpColumn, std::string(kHelpColumn, ' '));
  label.resize(kHelpColumn, ' ');
  return Wrapped(help, kHelpColumn, label);
}

std::string Paragraphs(std::string_view text) {
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\n\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (!out.empty()) out += '\n';
    out += Wrapped(text.substr(start, end - start), 0);
    start = end + 2;
  }
  return out;
}

}  // namespace

std::string HelpText(const HelpPage& page) {
  std::string help = "Usage: " + std::string(page.usage) + "\n" + Paragraphs(page.description);
  if (!page.arguments.empty()) {
    help += "\nArguments:\n";
    for (const HelpEntry& entry : page.arguments) help += Entry(entry.label, entry.help);
  }
  help += "\nOptions:\n";
  for (const HelpEntry& entry : page.options) help += Entry(entry.label, entry.help);
  if (!page.footer.empty()) {
    help += '\n';
    help += page.footer;
    help += '\n';
  }
  return help;
}

}  // namespace t406
