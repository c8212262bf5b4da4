/*
 * Turns the text of a scenario script into numbered lines of words. readScript loads the file and
 * hands its text to parseScript, which cuts it at newlines and runs tokenize on each piece. Faults
 * become messages with file and line while parsing goes on, so one run can report several. A line
 * with an unclosed quote still ends up in the result, so callers must look at errors before they
 * use the Script.
 */
#include "engine/app/Script.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hover {

ScriptLine tokenize(const std::string& text, int number, std::string& error) {
  ScriptLine line;
  line.number = number;
  std::size_t b = text.find_first_not_of(" \t\r");
  std::size_t e = text.find_last_not_of(" \t\r");
  line.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
  std::string word;
  bool inWord = false, inQuote = false;
  // -1 means no leading quote, -2 a leading quote still open, and 0 or more its final length.
  // "My.Obj".position gives the word My.Obj.position with length 6.
  int quotedLength = -1;
  auto flush = [&] {
    // Testing inWord instead of word.empty() lets a pair of quotes with nothing between them count
    // as an empty word.
    if (inWord) {
      line.words.push_back(word);
      line.quoted.push_back(quotedLength);
    }
    word.clear();
    inWord = false;
    quotedLength = -1;
  };
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    const char c = line.text[i];
    if (inQuote) {
      if (c == '\\' && i + 1 < line.text.size() && (line.text[i + 1] == '"' || line.text[i + 1] == '\\')) {
        word += line.text[++i];
      } else if (c == '\\' && i + 1 < line.text.size() && line.text[i + 1] == 'n') {
        word += '\n';
        ++i;
      } else if (c == '"') {
        inQuote = false;
        if (quotedLength == -2) quotedLength = static_cast<int>(word.size());
      } else {
        word += c;
      }
      continue;
    }
    // A comment starts the line, or is a '#' standing alone: "#Type" is a target.
    const bool standalone = i + 1 == line.text.size() || line.text[i + 1] == ' ' || line.text[i + 1] == '\t';
    if (c == '#' && !inWord && (line.words.empty() || standalone)) break;
    if (c == ' ' || c == '\t') {
      flush();
    } else if (c == '"') {
      if (!inWord) quotedLength = -2;  // leading quote: length known at its end
      inQuote = inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inQuote) error = "unclosed quote";
  flush();
  return line;
}

Script parseScript(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
  Script script;
  script.file = file;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Without a final newline find gives npos, and min then ends the line at the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    ++number;
    std::string error;
    ScriptLine line = tokenize(std::string(text.substr(at, end - at)), number, error);
    if (!error.empty()) errors.push_back(fmt::format("{}:{}: {}", file, number, error));
    if (!line.words.empty()) script.lines.push_back(std::move(line));
    at = end + 1;
  }
  if (script.lines.empty() && errors.empty()) errors.push_back(fmt::format("{}: no commands in the script", file));
  return script;
}

Script readScript(const std::filesystem::path& path, std::vector<std::string>& errors) {
  const std::string file = path.string();
  std::error_code ec;
  // With ec passed, a path that cannot be examined gives false instead of throwing, and the failed
  // open below reports it.
  if (std::filesystem::is_directory(path, ec)) {
    errors.push_back(fmt::format("{}: is a folder; give the scripts in it ({}/*.scn)", file, file));
    return Script{file, {}};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();  // an empty file inserts nothing: not an error here
  if (!in || in.bad()) {
    errors.push_back(fmt::format("{}: cannot read the file", file));
    return Script{file, {}};
  }
  return parseScript(text.str(), file, errors);
}

}  // namespace hover
